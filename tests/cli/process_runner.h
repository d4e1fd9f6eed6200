// Runs velmaro-cli as a child process and collects what it wrote.
#pragma once

#include <string>
#include <vector>

namespace velmaro::cli::testing {

struct ProcessResult {
    int ExitStatus = -1;  // 128 + the signal number when a signal ended it
    std::string Out;
    std::string Err;
};

struct RunOptions {
    // Variables to set ("NAME=value") or remove ("NAME") for the child.
    std::vector<std::string> Environment;
    // Standard input; empty gives /dev/null.
    std::string Input;
    // Standard descriptors (0, 1, 2) the child starts with closed.
    std::vector<int> Closed = {};
};

// Runs the built velmaro-cli with Args (argv[1] onwards); standard output and
// standard error go to files, so neither is a terminal.
ProcessResult RunCli(const std::vector<std::string>& Args);
ProcessResult RunCli(const std::vector<std::string>& Args, const RunOptions& Options);

}  // namespace velmaro::cli::testing
