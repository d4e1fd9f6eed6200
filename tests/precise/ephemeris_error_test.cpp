// A directory without the ephemeris files, with an unreadable or a damaged
// file, gives EphemerisError with a clear message, and the directory in use
// stays as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "precise_calendar.h"

namespace velmaro::precise {
namespace {

namespace fs = std::filesystem;

class EphemerisDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("velmaro-precise-ephemeris-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        SetEphemerisPath(DefaultEphemerisPath);
        std::error_code ignored;
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root_, ignored);
    }

    // A directory with copies of the real files, changed by 'damage'.
    fs::path Copy(const std::string& name, const std::function<void(const fs::path&)>& damage) {
        const fs::path dir = root_ / name;
        fs::create_directories(dir);
        for (const char* file : {"sepl_18.se1", "semo_18.se1"}) {
            fs::copy_file(fs::path(DefaultEphemerisPath) / file, dir / file);
        }
        damage(dir);
        return dir;
    }

    static void ExpectError(const fs::path& dir, const std::string& words) {
        try {
            SetEphemerisPath(dir.string());
            ADD_FAILURE() << "no error for " << dir;
        } catch (const EphemerisError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(words), std::string::npos) << message;
            EXPECT_NE(message.find(dir.string()), std::string::npos) << message;
        }
        EXPECT_EQ(EphemerisPath(), DefaultEphemerisPath);
        // The engine goes on with the directory it had.
        EXPECT_EQ(SolarToLunar({2016, 2, 8}).Month, 1);
        EXPECT_EQ(SolarToLunar({2016, 2, 8}).Day, 1);
    }

    fs::path root_;
};

TEST_F(EphemerisDirectory, MissingDirectoryOrFiles) {
    SetEphemerisPath(DefaultEphemerisPath);
    ExpectError(root_ / "no-such-directory", "directory missing");
    fs::create_directories(root_ / "empty");
    ExpectError(root_ / "empty", "sepl_18.se1");
    ExpectError(Copy("no-moon", [](const fs::path& d) { fs::remove(d / "semo_18.se1"); }), "semo_18.se1");
    ExpectError(Copy("dangling", [](const fs::path& d) {
                    fs::remove(d / "sepl_18.se1");
                    fs::create_symlink(d / "nowhere.se1", d / "sepl_18.se1");
                }),
                "missing");
}

TEST_F(EphemerisDirectory, UnreadableFile) {
    ExpectError(Copy("directory-in-place", [](const fs::path& d) {
                    fs::remove(d / "semo_18.se1");
                    fs::create_directory(d / "semo_18.se1");
                }),
                "unreadable");
    if (::geteuid() != 0) {  // permissions do not stop root
        ExpectError(Copy("no-permission", [](const fs::path& d) {
                        fs::permissions(d / "sepl_18.se1", fs::perms::none);
                    }),
                    "unreadable");
    }
}

TEST_F(EphemerisDirectory, DamagedFiles) {
    ExpectError(Copy("truncated", [](const fs::path& d) { fs::resize_file(d / "sepl_18.se1", 200000); }), "damaged");
    ExpectError(Copy("empty-file", [](const fs::path& d) { fs::resize_file(d / "semo_18.se1", 0); }), "semo_18.se1");
    ExpectError(Copy("bad-header", [](const fs::path& d) {
                    std::fstream f(d / "semo_18.se1", std::ios::in | std::ios::out | std::ios::binary);
                    f.write("garbage garbage garbage", 23);
                }),
                "damaged");
}

// Within 1800-2399 the files are required at every calculation: when they
// disappear after the directory was accepted, a thread that opens them
// afresh gets an error, never the Moshier theory in their place; outside
// that span the Moshier theory is used anyway.
TEST_F(EphemerisDirectory, NoSilentFallbackWhenFilesDisappear) {
    const fs::path copy = Copy("vanishing", [](const fs::path&) {});
    SetEphemerisPath(copy.string());
    fs::remove(copy / "sepl_18.se1");
    ClearCacheForTesting();
    std::string message;
    LunarDate far;
    std::thread fresh([&] {
        try {
            SolarToLunar({2016, 2, 8});
        } catch (const EphemerisError& e) {
            message = e.what();
        }
        far = SolarToLunar({1500, 6, 1});
    });
    fresh.join();
    EXPECT_NE(message.find("ephemeris file missing"), std::string::npos) << message;
    EXPECT_NE(message.find(copy.string()), std::string::npos) << message;
    EXPECT_GE(far.Day, 1);
}

TEST_F(EphemerisDirectory, AGoodCopyGivesTheSameResults) {
    SetEphemerisPath(DefaultEphemerisPath);
    const Lunation before = LunationOfDate({2024, 4, 8});
    const fs::path copy = Copy("good", [](const fs::path&) {});
    SetEphemerisPath(copy.string() + "/");
    EXPECT_EQ(EphemerisPath(), copy.string());
    EXPECT_EQ(LunationOfDate({2024, 4, 8}), before);
    EXPECT_EQ(LibraryVersion().substr(0, 2), "2.");
}

}  // namespace
}  // namespace velmaro::precise
