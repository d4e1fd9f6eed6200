// The three standard descriptors made sure of at a program's start.
//
// A program started with standard input, output or error closed (`prog <&-`)
// would give that number to the next file it opens: the ephemeris file read
// as the input lines, a settings file written to by every message meant for
// standard error. Each closed one is opened on /dev/null before anything else
// is opened, in the direction it cannot be used in (standard input for
// writing, the outputs for reading), so that using it still fails with
// EBADF, as it did while it was closed, and no file of ours takes its place.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace velmaro {

struct ClosedDescriptors {
    bool Input = false, Output = false, Error = false;
    bool Opened = true;  // false: /dev/null could not be opened in place of one
};

inline ClosedDescriptors OpenClosedStandardDescriptors() {
    ClosedDescriptors closed;
    bool* const flags[3] = {&closed.Input, &closed.Output, &closed.Error};
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        *flags[descriptor] = true;
        // The lowest free number: this one, the ones below being open.
        const int opened = ::open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
        if (opened == descriptor) continue;
        if (opened >= 0) ::close(opened);
        closed.Opened = false;
    }
    return closed;
}

}  // namespace velmaro
