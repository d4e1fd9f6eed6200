// velmaro-cli: the Korean perpetual calendar on the command line.
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "commands.h"

int main(int argc, char** argv) {
    // Colours only for a person at a terminal, and never when NO_COLOR is set.
    const bool colors = isatty(STDOUT_FILENO) != 0 && std::getenv("NO_COLOR") == nullptr;
    try {
        velmaro::cli::FileDescriptorSource input(STDIN_FILENO);
        return velmaro::cli::RunCommandLine(argc, argv, input, std::cout, std::cerr, colors);
    } catch (...) {
        std::cerr << "velmaro-cli: unexpected failure\n";
        return 1;
    }
}
