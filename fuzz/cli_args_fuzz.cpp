// Fuzz target: the command-line companion's whole command line. The input is
// split at NUL bytes into the arguments. Whatever they are, a run ends with
// status 0, its result (perhaps none) on the output stream and nothing on the
// error stream, or with the usage status 2, nothing on the output and one
// line on the error stream. Status 1 (the calendar failed) never happens for
// a command line the program accepted, but for convert, whose dates that fail
// each get an error line on the output while the error stream stays empty.
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "fuzz_target.h"
#include "usage_error.h"

namespace velmaro::fuzz {
namespace {

constexpr size_t MostArguments = 8;

void Run(FuzzInput& In) {
    const bool Colors = In.Byte() % 2 == 1;
    const std::string_view Bytes = In.Rest();
    std::vector<std::string> Arguments{"velmaro-cli"};
    for (size_t From = 0; !Bytes.empty() && From <= Bytes.size() && Arguments.size() <= MostArguments;) {
        const size_t End = std::min(Bytes.find('\0', From), Bytes.size());
        Arguments.emplace_back(Bytes.substr(From, End - From));
        From = End + 1;
    }
    std::vector<const char*> Argv;
    for (const std::string& Argument : Arguments) Argv.push_back(Argument.c_str());
    Argv.push_back(nullptr);

    std::ostringstream Out;
    std::ostringstream Err;
    const int Status = cli::RunCommandLine(static_cast<int>(Arguments.size()), Argv.data(), Out, Err, Colors);

    std::string Line;
    for (const std::string& Argument : Arguments) Line += " [" + Argument + "]";
    const std::string What = "velmaro-cli" + Line + " ended with " + std::to_string(Status) + ", error \"" +
                             Err.str() + "\"";
    const bool Convert = Arguments.size() > 1 && Arguments[1] == "convert";
    if (Status == 1 && Convert) {
        Check(Err.str().empty() && Out.str().find("error") != std::string::npos, What + ": no error line");
        return;
    }
    Check(Status == 0 || Status == cli::UsageExitStatus, What);
    if (Status == 0) {
        Check(Err.str().empty(), What);
        return;
    }
    const std::string Message = Err.str();
    Check(Out.str().empty(), What + " and a result");
    Check(Message.rfind("velmaro-cli: ", 0) == 0 && Message.find('\n') == Message.size() - 1,
          What + ": not one line");
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
