// The window program on a real X server that goes away under it: the program
// ends with a message and status 1, not with a crash in its teardown. The
// test starts a private Xvfb on a display number the server picks itself,
// and is skipped where Xvfb or xwininfo is not installed.
#include <gmock/gmock.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace velmaro::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string Found(const std::string& Program) {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const fs::path path = fs::path(dir) / Program;
        if (::access(path.c_str(), X_OK) == 0) return path.string();
    }
    return {};
}

std::string ReadAll(const fs::path& File) {
    std::ifstream in(File);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits at most Limit for a child; true with its status when it ended.
bool WaitFor(pid_t Child, int& Status, std::chrono::seconds Limit) {
    const auto end = std::chrono::steady_clock::now() + Limit;
    while (std::chrono::steady_clock::now() < end) {
        const pid_t got = ::waitpid(Child, &Status, WNOHANG);
        if (got == Child) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

pid_t Spawn(const std::vector<std::string>& Arguments, const std::vector<std::string>& Environment,
            posix_spawn_file_actions_t* Actions) {
    std::vector<char*> argv;
    for (const std::string& a : Arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : Environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], Actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

class DisplayLossTest : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb_ = Found("Xvfb");
        xwininfo_ = Found("xwininfo");
        if (xvfb_.empty() || xwininfo_.empty()) GTEST_SKIP() << "Xvfb or xwininfo is not installed";
        root_ = fs::temp_directory_path() / ("velmaro-display-loss-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "config");
        // Qt takes a runtime directory only when no one else may enter it.
        fs::create_directories(root_ / "runtime");
        fs::permissions(root_ / "runtime", fs::perms::owner_all);
    }
    void TearDown() override {
        for (const pid_t pid : {program_, server_}) {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                int status = 0;
                ::waitpid(pid, &status, 0);
            }
        }
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Starts Xvfb, which writes the display number it chose to a pipe once
    // it accepts clients; the number, or -1.
    int StartServer() {
        int fds[2];
        if (::pipe(fds) != 0) return -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, (root_ / "xvfb.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        server_ = Spawn({xvfb_, "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
                        {"PATH=/usr/bin:/bin"}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        std::string number;
        pollfd wanted{fds[0], POLLIN, 0};
        while (::poll(&wanted, 1, 60000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        return number.empty() ? -1 : std::stoi(number);
    }

    bool WindowShown(int Display) {
        const std::string command = xwininfo_ + " -display :" + std::to_string(Display) + " -root -tree 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return false;
        std::string text;
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
        ::pclose(pipe);
        return text.find("Velmaro") != std::string::npos;
    }

    std::string xvfb_, xwininfo_;
    fs::path root_;
    pid_t server_ = -1;
    pid_t program_ = -1;
};

TEST_F(DisplayLossTest, EndsWithAMessageAndStatus1) {
    // Another server may take the display number between Xvfb's choice and
    // the program's connection (tests run side by side): then again.
    int display = -1;
    int status = 0;
    bool shown = false;
    for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
        if (server_ > 0) {
            ::kill(server_, SIGKILL);
            ::waitpid(server_, &status, 0);
            server_ = -1;
        }
        display = StartServer();
        ASSERT_GE(display, 0) << ReadAll(root_ / "xvfb.log");

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, (root_ / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        program_ = Spawn({VELMARO_PROGRAM},
                         {"DISPLAY=:" + std::to_string(display), "QT_QPA_PLATFORM=xcb", "HOME=" + root_.string(),
                          "XDG_CONFIG_HOME=" + (root_ / "config").string(),
                          "XDG_RUNTIME_DIR=" + (root_ / "runtime").string(), "TMPDIR=" + root_.string(),
                          "PATH=/usr/bin:/bin"},
                         &actions);
        posix_spawn_file_actions_destroy(&actions);
        ASSERT_GT(program_, 0);

        // The window is up once the server knows it by its title.
        bool ended = false;
        for (int tries = 0; tries < 1200 && !shown && !ended; ++tries) {
            ended = ::waitpid(program_, &status, WNOHANG) == program_;
            shown = !ended && WindowShown(display);
            if (!shown && !ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (ended) {
            program_ = -1;
            const std::string errors = ReadAll(root_ / "stderr");
            if (errors.find("could not connect to display") == std::string::npos)
                FAIL() << "the program ended before its window showed: " << errors;
        }
    }
    ASSERT_TRUE(shown) << "no window on the display: " << ReadAll(root_ / "stderr");

    ::kill(server_, SIGTERM);
    ASSERT_TRUE(WaitFor(server_, status, std::chrono::seconds(60)));
    server_ = -1;

    ASSERT_TRUE(WaitFor(program_, status, std::chrono::seconds(60))) << "the program went on without its display";
    program_ = -1;
    const std::string errors = ReadAll(root_ / "stderr");
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ": "
                                   << errors;
    EXPECT_EQ(WEXITSTATUS(status), 1) << errors;
    EXPECT_THAT(errors, HasSubstr("velmaro: the connection to the display was lost\n"));
}

}  // namespace
}  // namespace velmaro::testing
