// The one error of every layer above the engines: a kind, a message and an
// optional help line. The engines keep their own typed errors; the models
// translate them into a Failure where they are called (the models' seam),
// and every surface reports a Failure by its kind alone: the command line by
// its exit status, the window in a dialog.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace velmaro {

enum class FailureKind {
    Input,   // what was given cannot be read: a date, time, place or option that does not exist
    Range,   // outside the years a model, the holidays or the four pillars compute
    Data,    // data the calculation needs (the ephemeris files) is missing, unreadable or damaged
    Stream,  // reading the input or writing the output failed
};

class Failure : public std::runtime_error {
public:
    // Message is one line naming what failed; Help, when not empty, says how
    // to mend it.
    Failure(FailureKind Kind, const std::string& Message, std::string Help = {})
        : std::runtime_error(Message), kind_(Kind), help_(std::move(Help)) {}

    FailureKind Kind() const noexcept { return kind_; }
    const std::string& Help() const noexcept { return help_; }
    // The message with its help after it: "MESSAGE; HELP".
    std::string Text() const { return help_.empty() ? std::string(what()) : std::string(what()) + "; " + help_; }

private:
    FailureKind kind_;
    std::string help_;
};

// The kind of the Failure that Run throws, nothing when it throws none (any
// other exception passes on).
template <typename Action>
std::optional<FailureKind> FailureOf(Action&& Run) {
    try {
        Run();
    } catch (const Failure& Thrown) {
        return Thrown.Kind();
    }
    return std::nullopt;
}

}  // namespace velmaro
