// Fuzz target: the command-line companion's whole command line. The input is
// split at NUL bytes into the arguments. Whatever they are, a run ends with
// status 0, its result (perhaps none) on the output stream and nothing on the
// error stream, or with the usage status 2, nothing on the output and one
// line on the error stream. Status 1 (the calendar failed) never happens for
// a command line the program accepted, but for convert, whose dates that fail
// each get an error line on the output while the error stream stays empty.
// A command line may ask for more output than a run should wait for (table
// over 200,000 years): the output takes 1 MiB and then fails as a full disk
// does, and the command stops at the first block it cannot write with the
// write's failure, status 1 and its one line.
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "commands.h"
#include "fuzz_target.h"
#include "usage_error.h"

namespace velmaro::fuzz {
namespace {

constexpr size_t MostArguments = 8;

// An output that holds at most Capacity bytes; a write past them fails.
class BoundedOutput : public std::streambuf {
public:
    static constexpr size_t Capacity = size_t{1} << 20;

    const std::string& Text() const { return text_; }
    bool Full() const { return full_; }

protected:
    int_type overflow(int_type C) override {
        if (traits_type::eq_int_type(C, traits_type::eof())) return traits_type::not_eof(C);
        const char Byte = traits_type::to_char_type(C);
        return xsputn(&Byte, 1) == 1 ? C : traits_type::eof();
    }
    std::streamsize xsputn(const char* Bytes, std::streamsize Count) override {
        if (text_.size() + static_cast<size_t>(Count) > Capacity) {
            full_ = true;
            return 0;
        }
        text_.append(Bytes, static_cast<size_t>(Count));
        return Count;
    }

private:
    std::string text_;
    bool full_ = false;
};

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

    BoundedOutput Output;
    std::ostream Out(&Output);
    std::ostringstream Err;
    const int Status = cli::RunCommandLine(static_cast<int>(Arguments.size()), Argv.data(), Out, Err, Colors);

    std::string Line;
    for (const std::string& Argument : Arguments) Line += " [" + Argument + "]";
    const std::string What = "velmaro-cli" + Line + " ended with " + std::to_string(Status) + ", error \"" +
                             Err.str() + "\"";
    if (Output.Full()) {
        Check(Status == 1 && Err.str().rfind("velmaro-cli: cannot write the output: ", 0) == 0 &&
                  Err.str().find('\n') == Err.str().size() - 1,
              What + " when its output was full");
        return;
    }
    const bool Convert = Arguments.size() > 1 && Arguments[1] == "convert";
    if (Status == 1 && Convert) {
        Check(Err.str().empty() && Output.Text().find("error") != std::string::npos, What + ": no error line");
        return;
    }
    Check(Status == 0 || Status == cli::UsageExitStatus, What);
    if (Status == 0) {
        Check(Err.str().empty(), What);
        return;
    }
    const std::string Message = Err.str();
    Check(Output.Text().empty(), What + " and a result");
    Check(Message.rfind("velmaro-cli: ", 0) == 0 && Message.find('\n') == Message.size() - 1,
          What + ": not one line");
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
