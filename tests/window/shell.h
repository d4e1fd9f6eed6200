// A command run through the shell for the tests that read a program's
// output back: its exit status and what it wrote (standard error with it).
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace velmaro::testing {

struct Ran {
    int Status = -1;
    std::string Out;
};

inline Ran Shell(const std::string& Command) {
    Ran Result;
    FILE* Pipe = ::popen((Command + " 2>&1").c_str(), "r");
    if (Pipe == nullptr) return Result;
    std::array<char, 4096> Buffer{};
    while (const size_t Read = std::fread(Buffer.data(), 1, Buffer.size(), Pipe)) Result.Out.append(Buffer.data(), Read);
    const int Status = ::pclose(Pipe);
    Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    return Result;
}

}  // namespace velmaro::testing
