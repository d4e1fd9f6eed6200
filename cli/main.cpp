// velmaro-cli: the Korean perpetual calendar on the command line.
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "commands.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
    // Before anything is opened: no file of ours may take a closed standard
    // descriptor's number.
    const velmaro::ClosedDescriptors closed = velmaro::OpenClosedStandardDescriptors();
    if (!closed.Opened) {
        std::cerr << "velmaro-cli: cannot open /dev/null in place of a closed standard descriptor\n";
        return 1;
    }
    // Colours only for a person at a terminal, and never when NO_COLOR is set.
    const bool colors = isatty(STDOUT_FILENO) != 0 && std::getenv("NO_COLOR") == nullptr;
    try {
        velmaro::cli::FileDescriptorSource standardInput(STDIN_FILENO);
        velmaro::cli::ClosedInputSource closedInput;
        velmaro::cli::ByteSource& input =
            closed.Input ? static_cast<velmaro::cli::ByteSource&>(closedInput) : standardInput;
        return velmaro::cli::RunCommandLine(argc, argv, input, std::cout, std::cerr, colors);
    } catch (...) {
        std::cerr << "velmaro-cli: unexpected failure\n";
        return 1;
    }
}
