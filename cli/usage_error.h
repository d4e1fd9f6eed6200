// A mistake in what the user typed. The program reports it as one line on
// standard error and ends with UsageExitStatus, writing nothing else.
#pragma once

#include <string>

#include "failure.h"

namespace velmaro::cli {

inline constexpr int UsageExitStatus = 2;

// A Failure of kind Input, as the commands name it.
class UsageError : public Failure {
public:
    explicit UsageError(const std::string& What) : Failure(FailureKind::Input, What) {}
};

}  // namespace velmaro::cli
