// The driver that the fuzz targets of the batch commands (convert_lines,
// saju_lines) share: the input's lines as the batch server reads them, and
// the promises every batch command's output keeps, whatever the input holds:
// it is UTF-8 and ends a line; there is one line out for each line in that is
// not blank (a line of blanks longer than the limit counts, as an error);
// every JSON line is an object with the model and the input and either an
// answer or an error; every plain line has its columns or is an error line;
// and the status is 1 exactly when some line failed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "utf8_text.h"

namespace velmaro::fuzz {

inline bool Blank(std::string_view Line) { return Line.find_first_not_of(" \t") == std::string_view::npos; }

// The input's lines as the batch server is to read them: after a UTF-8
// byte-order mark at the start, ended by LF, CRLF or a CR alone.
inline std::vector<std::string_view> LinesOf(std::string_view Input) {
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

// What a run of a batch command promises.
struct BatchRun {
    std::string What;            // the run, for the messages
    bool Json = false;
    size_t LongestLine = 0;      // the command's limit
    std::string AnswerKey;       // the JSON key of an answer ("date", "pillars")
    std::string Model;           // the model every JSON line names; empty: any
    size_t Columns = 1;          // the tabs at least of a plain answer line
};

// Checks Output and Status of a run over Input against the promises.
inline void CheckBatchOutput(const BatchRun& Run, std::string_view Input, const std::string& Output, int Status) {
    const std::string& what = Run.What;
    Check(IsValidUtf8(Output), what + ": output is not UTF-8");
    Check(Output.empty() || Output.back() == '\n', what + ": output does not end a line");
    size_t expectedLines = 0;
    for (const std::string_view line : LinesOf(Input))
        if (line.size() > Run.LongestLine || !Blank(line)) ++expectedLines;
    size_t lines = 0, errors = 0;
    std::istringstream read(Output);
    for (std::string line; std::getline(read, line); ++lines) {
        if (!Run.Json) {
            const bool error = line.find("\terror: ") != std::string::npos;
            errors += error ? 1 : 0;
            Check(error || static_cast<size_t>(std::count(line.begin(), line.end(), '\t')) >= Run.Columns,
                  what + ": a line without its columns: " + line);
            continue;
        }
        Check(nlohmann::json::accept(line), what + ": not JSON: " + line);
        const nlohmann::json object = nlohmann::json::parse(line);
        Check(object.is_object() && object.contains("model") && object.at("input").is_string(), what + ": " + line);
        Check(Run.Model.empty() || object.at("model") == Run.Model, what + ": another model: " + line);
        const bool answer = object.contains(Run.AnswerKey);
        Check(answer != object.contains("error"), what + ": neither or both answer and error: " + line);
        errors += answer ? 0 : 1;
    }
    Check(lines == expectedLines, what + ": " + std::to_string(lines) + " lines for " + std::to_string(expectedLines));
    Check(Status == (errors > 0 ? 1 : 0), what + ": status " + std::to_string(Status));
}

}  // namespace velmaro::fuzz
