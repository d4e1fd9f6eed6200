// A mistake in what the user typed. The program reports it as one line on
// standard error and ends with UsageExitStatus, writing nothing else.
#pragma once

#include <stdexcept>

namespace velmaro::cli {

inline constexpr int UsageExitStatus = 2;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velmaro::cli
