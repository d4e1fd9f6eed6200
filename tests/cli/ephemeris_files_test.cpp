// velmaro-cli and the ephemeris files across runs: every run reads the files
// whole, so no note in the user's cache can vouch for a damaged file, and
// none is read or written (a named pipe or an endless file in its place
// holds nothing up).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "private_directory.h"
#include "process_runner.h"

namespace velmaro::cli::testing {
namespace {

using velmaro::testing::PrivateDirectory;

namespace fs = std::filesystem;

constexpr const char* Ephemeris = "/usr/share/libswe/ephe";

class EphemerisFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ + "/ephe");
        fs::create_directories(dir_ + "/cache/velmaro");
        for (const char* file : {"sepl_18.se1", "semo_18.se1"})
            fs::copy_file(fs::path(Ephemeris) / file, fs::path(dir_) / "ephe" / file);
    }
    ProcessResult Day(const std::string& Date) {
        return RunCli({"day", Date, "--precise"},
                      RunOptions{{"VELMARO_EPHEMERIS_PATH=" + dir_ + "/ephe", "XDG_CACHE_HOME=" + dir_ + "/cache",
                                  "HOME=" + dir_},
                                 ""});
    }
    std::string Note() const { return dir_ + "/cache/velmaro/ephemeris-checked"; }
    PrivateDirectory private_;
    const std::string dir_ = private_.Path();
};

// Damage that keeps the file's size and times (here a write with the times
// set back, and a note naming the damaged file as checked, as earlier runs
// wrote it) is refused, not answered from.
TEST_F(EphemerisFiles, NoNoteVouchesForADamagedFile) {
    ASSERT_EQ(Day("2356-03-01").ExitStatus, 0);
    const std::string moon = dir_ + "/ephe/semo_18.se1";
    const fs::file_time_type written = fs::last_write_time(moon);
    {
        std::fstream f(moon, std::ios::in | std::ios::out | std::ios::binary);
        for (std::streamoff at = 4096; at < 1300000; at += 4096) {
            f.seekp(at);
            f.put('\x5a');
        }
    }
    fs::last_write_time(moon, written);
    {
        std::ofstream note(Note());
        for (const auto& [name, md5] : {std::pair{"sepl_18.se1", "76235ef7e2365da3e1e4492d5c3f7801"},
                                        std::pair{"semo_18.se1", "7d67f3203b5277865235529ed26eaf19"}}) {
            struct stat info {};
            ASSERT_EQ(::stat((dir_ + "/ephe/" + name).c_str(), &info), 0);
            note << name << ' ' << md5 << ' ' << info.st_dev << ' ' << info.st_ino << ' ' << info.st_size << ' '
                 << int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec << ' '
                 << int64_t(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec << '\n';
        }
    }
    const ProcessResult r = Day("2356-03-01");
    EXPECT_EQ(r.ExitStatus, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find("ephemeris file damaged"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find(moon), std::string::npos) << r.Err;
}

TEST_F(EphemerisFiles, ANoteOfAnyKindIsNeitherReadNorWritten) {
    const ProcessResult first = Day("2024-02-10");
    EXPECT_EQ(first.ExitStatus, 0) << first.Err;
    EXPECT_TRUE(fs::is_empty(dir_ + "/cache/velmaro"));
    // A named pipe (no writer: reading it would wait for ever) and an endless
    // file in the note's place.
    ASSERT_EQ(::mkfifo(Note().c_str(), 0600), 0);
    const ProcessResult piped = Day("2024-02-10");
    EXPECT_EQ(piped.ExitStatus, 0) << piped.Err;
    EXPECT_EQ(piped.Out, first.Out);
    fs::remove(Note());
    fs::create_symlink("/dev/zero", Note());
    const ProcessResult endless = Day("2024-02-10");
    EXPECT_EQ(endless.ExitStatus, 0) << endless.Err;
    EXPECT_EQ(endless.Out, first.Out);
}

}  // namespace
}  // namespace velmaro::cli::testing
