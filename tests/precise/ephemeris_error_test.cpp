// A directory without the ephemeris files, with an unreadable or a damaged
// file, gives EphemerisError with a clear message, and the directory in use
// stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "md5.h"
#include "precise_calendar.h"
#include "published_files.h"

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

// Damage that keeps a file's size and passes the probe calculations (zeroed
// blocks far from the probed instants, a flipped bit) as well as damage that
// changes its size: each file in use is compared with the published one.
TEST_F(EphemerisDirectory, FilesThatAreNotThePublishedOnes) {
    const auto overwrite = [](const char* file, std::streamoff at, const std::string& bytes) {
        return [=](const fs::path& d) {
            std::fstream f(d / file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(at);
            f.write(bytes.data(), std::streamsize(bytes.size()));
        };
    };
    const auto flipBit = [](const char* file, std::streamoff at) {
        return [=](const fs::path& d) {
            std::fstream f(d / file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekg(at);
            char byte = 0;
            f.get(byte);
            f.seekp(at);
            f.put(char(byte ^ 0x10));
        };
    };
    const struct {
        const char* Name;
        const char* File;
        std::function<void(const fs::path&)> Damage;
    } cases[] = {
        {"moon-64k-zeroed", "semo_18.se1", overwrite("semo_18.se1", 900000, std::string(65536, '\0'))},
        {"planets-64k-zeroed", "sepl_18.se1", overwrite("sepl_18.se1", 300000, std::string(65536, '\0'))},
        {"moon-one-bit", "semo_18.se1", flipBit("semo_18.se1", 700001)},
        {"planets-last-byte", "sepl_18.se1", flipBit("sepl_18.se1", 484054)},
        {"moon-byte-appended",
         "semo_18.se1",
         [](const fs::path& d) { std::ofstream(d / "semo_18.se1", std::ios::app | std::ios::binary) << 'x'; }},
        {"planets-one-byte-short",
         "sepl_18.se1",
         [](const fs::path& d) { fs::resize_file(d / "sepl_18.se1", 484054); }},
        {"moon-file-as-planets",
         "sepl_18.se1",
         [](const fs::path& d) {
             fs::copy_file(d / "semo_18.se1", d / "sepl_18.se1", fs::copy_options::overwrite_existing);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path dir = Copy(c.Name, c.Damage);
        ExpectError(dir, "damaged");
        ExpectError(dir, (dir / c.File).string());
    }
}

// A file accepted once is not read again while it stays the same; one that
// was written to since is checked afresh.
TEST_F(EphemerisDirectory, AFileChangedAfterItsCheckIsCheckedAgain) {
    const fs::path dir = Copy("changed-later", [](const fs::path&) {});
    SetEphemerisPath(dir.string());
    SetEphemerisPath(DefaultEphemerisPath);
    {
        std::fstream f(dir / "semo_18.se1", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(1000000);
        f.write("\0\0\0\0", 4);
    }
    // A different modification time, whatever the file system's resolution.
    fs::last_write_time(dir / "semo_18.se1", fs::last_write_time(dir / "semo_18.se1") + std::chrono::hours(1));
    ExpectError(dir, "damaged");
}

// The library reads the files as it goes: a file damaged, replaced or joined
// by a Delta T table while in use is seen before the next computation from
// it (the caches emptied, every later one failing until the files are good
// again).
TEST_F(EphemerisDirectory, AChangeWhileInUseIsSeenBeforeTheNextAnswer) {
    SetEphemerisPath(DefaultEphemerisPath);
    const Lunation expected = LunationOfDate({2301, 6, 1});
    const auto wait = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    const fs::path dir = Copy("in-use", [](const fs::path&) {});
    const struct {
        const char* Name;
        const char* Words;
        std::function<void()> Damage;
        std::function<void()> Mend;
    } cases[] = {
        {"written in place", "semo_18.se1",
         [&] {
             std::fstream f(dir / "semo_18.se1", std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(900000);
             f.write(std::string(65536, '\0').data(), 65536);
         },
         [&] {
             fs::copy_file(fs::path(DefaultEphemerisPath) / "semo_18.se1", dir / "semo_18.se1",
                           fs::copy_options::overwrite_existing);
         }},
        {"replaced", "sepl_18.se1",
         [&] {
             fs::copy_file(dir / "semo_18.se1", dir / "other");
             fs::rename(dir / "other", dir / "sepl_18.se1");
         },
         [&] {
             fs::copy_file(fs::path(DefaultEphemerisPath) / "sepl_18.se1", dir / "sepl_18.se1",
                           fs::copy_options::overwrite_existing);
         }},
        {"a Delta T table beside", "Delta T",
         [&] { std::ofstream(dir / "sedeltat.txt") << "2000 63.8\n"; }, [&] { fs::remove(dir / "sedeltat.txt"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetEphemerisPath(dir.string());
        EXPECT_EQ(SolarToLunar({2016, 2, 8}).Day, 1);
        c.Damage();
        wait();
        for (int again = 0; again < 2; ++again) {
            try {
                LunationOfDate({2301, 6, 1});
                ADD_FAILURE() << "answered from the changed files";
            } catch (const EphemerisError& e) {
                EXPECT_NE(std::string(e.what()).find(c.Words), std::string::npos) << e.what();
            }
        }
        c.Mend();
        wait();
        EXPECT_EQ(LunationOfDate({2301, 6, 1}), expected);
    }
}

// The library would take Delta T from a table of either name in the
// ephemeris directory in place of its own: such a directory is refused.
TEST_F(EphemerisDirectory, ADeltaTTableBesideTheFilesIsRefused) {
    for (const char* name : {"swe_deltat.txt", "sedeltat.txt"}) {
        const fs::path dir = Copy(std::string("delta-t-") + name, [&](const fs::path& d) {
            fs::copy_file(fs::path(DefaultEphemerisPath) / "sedeltat.txt.inactive", d / name);
        });
        ExpectError(dir, "damaged");
        ExpectError(dir, (dir / name).string());
    }
}

// The digest against the test vectors of RFC 1321, whole and in pieces that
// cross the 64-byte blocks, and the installed files against the table.
TEST(PublishedFiles, Md5OfTheRfcVectorsAndOfTheInstalledFiles) {
    const struct {
        std::string Text;
        const char* Digest;
    } vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& v : vectors) {
        for (const size_t piece : {size_t(1), size_t(7), size_t(64), size_t(100)}) {
            detail::Md5 md5;
            for (size_t at = 0; at < v.Text.size(); at += piece) {
                const size_t n = std::min(piece, v.Text.size() - at);
                md5.Update(reinterpret_cast<const unsigned char*>(v.Text.data()) + at, n);
            }
            EXPECT_EQ(md5.HexDigest(), v.Digest) << v.Text << " in pieces of " << piece;
        }
    }
    for (const detail::PublishedFile& file : detail::PublishedFiles) {
        const fs::path path = fs::path(DefaultEphemerisPath) / file.Name;
        EXPECT_EQ(fs::file_size(path), file.Size) << path;
        EXPECT_EQ(detail::Md5OfFile(path.string()), file.Md5) << path;
        EXPECT_EQ(detail::Xxh64OfFile(path.string()), file.Xxh64) << path;
    }
}

// XXH64 against xxhsum 0.8.1 (-H1), whole and in pieces that cross its
// 32-byte stripes.
TEST(PublishedFiles, Xxh64OfKnownTexts) {
    const struct {
        std::string Text;
        uint64_t Hash;
    } vectors[] = {
        {"", 0xef46db3751d8e999},
        {"a", 0xd24ec4f1a98c6e5b},
        {"abc", 0x44bc2cf5ad770999},
        {"message digest", 0x066ed728fceeb3be},
        {"abcdefghijklmnopqrstuvwxyz", 0xcfe1f278fa89835c},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 0xaaa46907d3047814},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890", 0xe04a477f19ee145d},
    };
    for (const auto& v : vectors) {
        for (const size_t piece : {size_t(1), size_t(7), size_t(32), size_t(33), size_t(100)}) {
            detail::Xxh64 hash;
            for (size_t at = 0; at < v.Text.size(); at += piece) {
                const size_t n = std::min(piece, v.Text.size() - at);
                hash.Update(reinterpret_cast<const unsigned char*>(v.Text.data()) + at, n);
            }
            EXPECT_EQ(hash.Digest(), v.Hash) << v.Text << " in pieces of " << piece;
        }
    }
    // A named pipe is not waited for.
    const fs::path pipe = fs::temp_directory_path() / ("velmaro-xxh64-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(detail::Xxh64OfFile(pipe.string()), std::runtime_error);
    fs::remove(pipe);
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
