// One subcommand of velmaro-cli: its options, added to the parser, and its
// run function. The command line is read once (commands.cpp): parsed, the
// model resolved for whichever command was chosen, then the command run with
// that model. A new subcommand is a file of its own with a Make function, and
// a row of the table in commands.cpp.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "calendar_model.h"
#include "line_reader.h"
#include "model_option.h"

namespace CLI {
class App;
}

namespace velmaro::cli {

// What every command is given once the command line is read.
struct Context {
    const ModelChoice& Models;   // the model asked for; ForYear gives each date's
    const ModelOption& Asked;    // the model options given, before or after the command
    ByteSource& In;              // standard input
    std::ostream& Out;           // the result and nothing else
    bool ColorsByDefault;        // a terminal that takes colours
};

class Command {
public:
    virtual ~Command() = default;

    // Adds the subcommand with its options to App.
    virtual CLI::App* Add(CLI::App& App) = 0;

    // The model options given to it (filled by the parse).
    virtual const ModelOption& Model() const = 0;

    // Runs the command and gives the exit status. Errors are thrown
    // (UsageError, the models' errors, StreamError) and reported by the caller.
    virtual int Run(const Context& With) = 0;
};

using CommandMaker = std::unique_ptr<Command> (*)();

// A command whose options are one struct with a ModelOption Model: the
// function that adds it to the parser and the one that runs it.
template <typename Options>
class CommandOf final : public Command {
public:
    using AddFunction = CLI::App* (*)(CLI::App&, Options&);
    using RunFunction = int (*)(const Options&, const Context&);

    CommandOf(AddFunction AddTo, RunFunction RunWith) : add_(AddTo), run_(RunWith) {}

    CLI::App* Add(CLI::App& App) override { return add_(App, options_); }
    const ModelOption& Model() const override { return options_.Model; }
    int Run(const Context& With) override { return run_(options_, With); }

private:
    AddFunction add_;
    RunFunction run_;
    Options options_;
};

template <typename Options>
std::unique_ptr<Command> MakeCommand(typename CommandOf<Options>::AddFunction AddTo,
                                     typename CommandOf<Options>::RunFunction RunWith) {
    return std::make_unique<CommandOf<Options>>(AddTo, RunWith);
}

// "cannot write the output: " and the reason the system gave (errno).
std::string WriteFailureText();

// Writes a command's whole text: a command completes its text before any of
// it is written, so a failure leaves the output empty. Throws StreamError
// when the output cannot be written (a full disk is no success).
int WriteText(std::ostream& Out, const std::string& Text);

// The commands, one file each.
std::unique_ptr<Command> MakeMonthCommand();
std::unique_ptr<Command> MakeDayCommand();
std::unique_ptr<Command> MakeSolarCommand();
std::unique_ptr<Command> MakeHolidaysCommand();
std::unique_ptr<Command> MakeAlmanacCommand();
std::unique_ptr<Command> MakeConvertCommand();
std::unique_ptr<Command> MakeIcsCommand();
std::unique_ptr<Command> MakeSajuCommand();
std::unique_ptr<Command> MakeWorkdaysCommand();
std::unique_ptr<Command> MakeTableCommand();
std::unique_ptr<Command> MakeSunCommand();

}  // namespace velmaro::cli
