// What a fuzz target does when the calendar breaks one of its promises.
//
// Under libFuzzer a broken promise prints what was expected and aborts, so
// the input is saved as a crash. The corpus replay in the normal test run
// installs a handler that throws FuzzCheckFailure instead, so that one bad
// file fails one test and the others still run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmaro::fuzz {

// Not derived from std::exception: no catch of the calendar's own errors in
// a target can swallow it.
struct FuzzCheckFailure {
    std::string Message;
};

using CheckFailureHandler = void (*)(const std::string& Message);

inline CheckFailureHandler& FailureHandler() {
    static CheckFailureHandler Handler = nullptr;
    return Handler;
}

[[noreturn]] inline void Fail(const std::string& Message) {
    if (FailureHandler() != nullptr) FailureHandler()(Message);
    std::fprintf(stderr, "fuzz check failed: %s\n", Message.c_str());
    std::abort();
}

inline void Check(bool Condition, const std::string& Message) {
    if (!Condition) Fail(Message);
}

}  // namespace velmaro::fuzz
