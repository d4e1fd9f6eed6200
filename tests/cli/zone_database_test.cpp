// velmaro-cli saju on a time-zone database that cannot be read: absent,
// damaged or a named pipe in a zone's place (a private copy, through TZDIR).
// One line, status 1; never a crash, a hang or "unknown time zone".
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "private_directory.h"
#include "process_runner.h"

namespace velmaro::cli::testing {
namespace {

using velmaro::testing::PrivateDirectory;

namespace fs = std::filesystem;

class ZoneDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ + "/Asia");
        std::ofstream(dir_ + "/tzdata.zi") << "# version test\nZ Asia/Seoul 8:27:52 - LMT 1908 Ap\n";
    }
    ProcessResult Saju(const std::string& Directory) {
        return RunCli({"saju", "1990-05-15", "14:30", "--sex", "m"}, RunOptions{{"TZDIR=" + Directory}, ""});
    }
    static void ExpectUnreadable(const ProcessResult& R, const std::string& Directory) {
        EXPECT_EQ(R.ExitStatus, 1) << R.Err;
        EXPECT_EQ(R.Out, "");
        EXPECT_EQ(R.Err.find('\n'), R.Err.size() - 1) << R.Err;
        EXPECT_NE(R.Err.find("the time-zone database (tzdata, " + Directory + ") cannot be read"), std::string::npos)
            << R.Err;
        EXPECT_EQ(R.Err.find("unknown time zone"), std::string::npos) << R.Err;
    }
    PrivateDirectory private_;
    const std::string dir_ = private_.Path();
};

TEST_F(ZoneDatabase, AnAbsentDatabaseIsSaidToBeUnreadable) { ExpectUnreadable(Saju(dir_ + "/none"), dir_ + "/none"); }

TEST_F(ZoneDatabase, ADamagedZoneIsOneLineAndStatusOne) {
    std::ifstream in("/usr/share/zoneinfo/Asia/Seoul", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string good = bytes.str();
    ASSERT_GT(good.size(), 44u);
    for (const std::string& damaged : {std::string(good.size(), '\0'), good.substr(0, 4) + "\x07" + good.substr(5),
                                       good.substr(0, 60)}) {
        std::ofstream(dir_ + "/Asia/Seoul", std::ios::binary | std::ios::trunc) << damaged;
        ExpectUnreadable(Saju(dir_), dir_);
    }
    fs::remove(dir_ + "/Asia/Seoul");
    ASSERT_EQ(::mkfifo((dir_ + "/Asia/Seoul").c_str(), 0600), 0);
    ExpectUnreadable(Saju(dir_), dir_);
}

}  // namespace
}  // namespace velmaro::cli::testing
