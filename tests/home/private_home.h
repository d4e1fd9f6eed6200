// A home of a test's own: every test process (and every program it starts)
// keeps its settings, caches and temporary files in a fresh directory below
// the build tree, removed when the test ends, never in the home, the
// ~/.cache or the /tmp of whoever runs the tests.
#pragma once

#include <filesystem>
#include <string>

namespace velmaro::testing {

// Makes the directory and points HOME, TMPDIR, XDG_CACHE_HOME,
// XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME and XDG_RUNTIME_DIR of this
// process into it; the destructor removes it with all it holds.
class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

// An empty directory of the running test's own in the temporary directory:
// Prefix and the test's name (a parameterised test's "/" as "-"). The test
// removes it when it ends.
std::filesystem::path FreshTestDirectory(const std::string& Prefix);

}  // namespace velmaro::testing
