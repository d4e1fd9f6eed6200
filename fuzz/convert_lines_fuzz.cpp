// Fuzz target: velmaro-cli convert on any input. The first byte chooses the
// direction, JSON, --leap and the model, the second the size of the pieces
// the input arrives in; the rest is the input. Whatever it holds, the output
// is UTF-8 with one line for each line that is not blank (a line of blanks
// longer than the limit counts, as an error), every JSON line is an object
// with the model and the input and either an answer or an error, the status
// is 1 exactly when some line failed, and the quick reading of a date agrees
// with the full one.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "convert_command.h"
#include "date_argument.h"
#include "fuzz_target.h"
#include "utf8_text.h"

namespace velmaro::fuzz {
namespace {

bool Blank(std::string_view Line) { return Line.find_first_not_of(" \t") == std::string_view::npos; }

// The input's lines as the command is to read them: after a UTF-8
// byte-order mark at the start, ended by LF, CRLF or a CR alone.
std::vector<std::string_view> LinesOf(std::string_view Input) {
    if (Input.substr(0, 3) == "\xEF\xBB\xBF") Input.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!Input.empty()) {
        const size_t end = std::min(Input.find_first_of("\r\n"), Input.size());
        lines.push_back(Input.substr(0, end));
        size_t next = end + 1;
        if (end < Input.size() && Input[end] == '\r' && next < Input.size() && Input[next] == '\n') ++next;
        Input.remove_prefix(std::min(next, Input.size()));
    }
    return lines;
}

void Run(FuzzInput& In) {
    const uint8_t flags = In.Byte();
    const size_t chunk = 1 + In.Byte() % 64;
    const std::string_view input = In.Rest();

    cli::ConvertOptions options;
    options.ToSolar = (flags & 1) != 0;
    options.Json = (flags & 2) != 0;
    options.Leap = options.ToSolar && (flags & 4) != 0;
    options.Model.Kind = (flags & 8) != 0 ? ModelKind::Precise : ModelKind::Classic;

    cli::StringSource source(std::string(input), chunk);
    std::ostringstream out;
    const int status = cli::RunConvert(options, cli::ModelChoice(cli::RequestedModel(options.Model)), source, out);
    const std::string output = out.str();
    const std::string what = "convert (flags " + std::to_string(flags) + ")";

    Check(IsValidUtf8(output), what + ": output is not UTF-8");
    Check(output.empty() || output.back() == '\n', what + ": output does not end a line");
    size_t expectedLines = 0;
    for (const std::string_view line : LinesOf(input)) {
        if (line.size() > cli::LongestConvertLine || !Blank(line)) ++expectedLines;
        // The quick reading agrees with the full one.
        std::optional<dates::CivilDate> full;
        try {
            full = cli::ParseCivilDate(line, std::nullopt);
        } catch (const std::exception&) {
        }
        const std::optional<dates::CivilDate> quick = cli::ReadCivilDate(line, std::nullopt);
        Check(quick.has_value() == full.has_value() && (!quick || *quick == *full),
              "ReadCivilDate and ParseCivilDate differ on \"" + std::string(line) + "\"");
    }
    size_t lines = 0, errors = 0;
    std::istringstream read(output);
    for (std::string line; std::getline(read, line); ++lines) {
        if (!options.Json) {
            Check(line.find('\t') != std::string::npos, what + ": a line without its columns: " + line);
            errors += line.find("\terror: ") != std::string::npos ? 1 : 0;
            continue;
        }
        Check(nlohmann::json::accept(line), what + ": not JSON: " + line);
        const nlohmann::json object = nlohmann::json::parse(line);
        Check(object.is_object() && object.contains("model") && object.at("input").is_string(), what + ": " + line);
        const bool answer = object.contains(options.ToSolar ? "dates" : "date");
        Check(answer != object.contains("error"), what + ": neither or both answer and error: " + line);
        errors += answer ? 0 : 1;
    }
    Check(lines == expectedLines, what + ": " + std::to_string(lines) + " lines for " + std::to_string(expectedLines));
    Check(status == (errors > 0 ? 1 : 0), what + ": status " + std::to_string(status));
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
