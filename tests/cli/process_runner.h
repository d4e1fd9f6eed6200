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

// Runs the built velmaro-cli with Args (argv[1] onwards); standard output and
// standard error go to files, so neither is a terminal.
ProcessResult RunCli(const std::vector<std::string>& Args);

}  // namespace velmaro::cli::testing
