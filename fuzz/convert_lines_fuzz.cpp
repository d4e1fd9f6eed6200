// Fuzz target: velmaro-cli convert on any input. The first byte chooses the
// direction, JSON, --leap and the model, the second the size of the pieces
// the input arrives in; the rest is the input. Whatever it holds, the output
// keeps the batch commands' promises (batch_lines.h), and the quick reading
// of a date agrees with the full one.
#include <sstream>
#include <string>

#include "batch_lines.h"
#include "convert_command.h"
#include "date_argument.h"
#include "fuzz_target.h"

namespace velmaro::fuzz {
namespace {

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

    CheckBatchOutput({what, options.Json, cli::LongestConvertLine, options.ToSolar ? "dates" : "date", "", 2}, input,
                     output, status);
    // The quick reading of a date agrees with the full one.
    for (const std::string_view line : LinesOf(input)) {
        std::optional<dates::CivilDate> full;
        try {
            full = cli::ParseCivilDate(line);
        } catch (const std::exception&) {
        }
        const std::optional<dates::CivilDate> quick = cli::ReadCivilDate(line);
        Check(quick.has_value() == full.has_value() && (!quick || *quick == *full),
              "ReadCivilDate and ParseCivilDate differ on \"" + std::string(line) + "\"");
    }
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
