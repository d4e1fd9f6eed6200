// velmaro_in_private_home COMMAND [ARGUMENT...]: runs a test that is a script
// or another program in a home of its own (private_home.h), removed after
// it, and ends with its status (128 + the signal that ended it).
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "private_home.h"

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: velmaro_in_private_home COMMAND [ARGUMENT...]\n";
        return 2;
    }
    const velmaro::testing::PrivateHome home;
    pid_t child = 0;
    const int failed = ::posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ);
    if (failed != 0) {
        std::cerr << "velmaro_in_private_home: cannot run " << argv[1] << ": " << std::strerror(failed) << '\n';
        return 127;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
