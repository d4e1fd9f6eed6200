#include "private_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#ifndef VELMARO_TEST_HOMES
#error "VELMARO_TEST_HOMES must be defined by the build"
#endif

namespace velmaro::testing {

PrivateHome::PrivateHome() {
    const std::filesystem::path homes = VELMARO_TEST_HOMES;
    std::filesystem::create_directories(homes);
    std::string name = (homes / (std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot make a test home in " + homes.string() + ": " + std::strerror(errno));
    root_ = name;
    const struct {
        const char* Variable;
        const char* Directory;
    } places[] = {
        {"HOME", "home"},
        {"TMPDIR", "tmp"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_STATE_HOME", "state"},
        {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto& place : places) {
        const std::filesystem::path directory = root_ / place.Directory;
        std::filesystem::create_directory(directory);
        ::setenv(place.Variable, directory.c_str(), 1);
    }
    // Programs refuse a runtime directory that others may enter.
    ::chmod((root_ / "runtime").c_str(), 0700);
}

PrivateHome::~PrivateHome() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path FreshTestDirectory(const std::string& Prefix) {
    std::string name = Prefix + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    const std::filesystem::path directory = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

}  // namespace velmaro::testing
