#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ini_files.h"
#include "private_home.h"
#include "settings_seam.h"

namespace velmaro::testing {
namespace {

namespace fs = std::filesystem;
using toolkit::TIniFile;
using toolkit::TIniStatus;

// Each test keeps its settings in a directory of its own.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = FreshTestDirectory("velmaro-ini");
        toolkit::SetSettingsDirectoryForTesting(root.string());
        file = root / "Velmaro" / "velmaro.conf";
    }
    void TearDown() override { fs::remove_all(root); }

    void Put(const std::string& Bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << Bytes;
    }
    std::string Contents() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    fs::path file;
};

TEST_F(IniFileTest, NoFileYetReadsTheDefaultsAndWritesNothing) {
    {
        TIniFile settings("Velmaro", "velmaro");
        EXPECT_EQ(settings.FileName(), file.string());
        EXPECT_EQ(settings.Status(), TIniStatus::isOk);
        EXPECT_FALSE(settings.ValueExists("model"));
        EXPECT_EQ(settings.ReadString("model", "none"), "none");
    }
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(IniFileTest, AWrittenValueIsInTheFileAtOnceAndReadBackLater) {
    TIniFile settings("Velmaro", "velmaro");
    ASSERT_TRUE(settings.WriteString("model", "precise"));
    EXPECT_EQ(Contents(), "[General]\nmodel=precise\n");
    TIniFile later("Velmaro", "velmaro");
    EXPECT_TRUE(later.ValueExists("model"));
    EXPECT_EQ(later.ReadString("model", ""), "precise");
}

struct DamageCase {
    const char* name;
    std::string bytes;
};

class DamagedIniFile : public IniFileTest, public ::testing::WithParamInterface<DamageCase> {};

// A damaged file is reported and left as it is until a value is written;
// then it starts afresh with that value alone.
TEST_P(DamagedIniFile, IsReportedKeptAndWrittenAfresh) {
    Put(GetParam().bytes);
    {
        TIniFile settings("Velmaro", "velmaro");
        EXPECT_EQ(settings.Status(), TIniStatus::isDamaged);
        EXPECT_EQ(settings.ReadString("model", "none"), "none");
    }
    EXPECT_EQ(Contents(), GetParam().bytes) << "reading changes nothing";
    TIniFile settings("Velmaro", "velmaro");
    ASSERT_TRUE(settings.WriteString("model", "classic"));
    EXPECT_EQ(settings.Status(), TIniStatus::isOk);
    EXPECT_EQ(Contents(), "[General]\nmodel=classic\n");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedIniFile,
                         ::testing::Values(DamageCase{"Garbage", std::string("\x00\xff\xfe[[[\x01x=\xff\n\x80", 14)},
                                           DamageCase{"BrokenGroup", "[General\nmodel=precise\n"}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(IniFileTest, ADirectoryInTheFilesPlaceIsUnreadableAndUnwritable) {
    fs::create_directories(file);
    TIniFile settings("Velmaro", "velmaro");
    EXPECT_EQ(settings.Status(), TIniStatus::isUnreadable);
    EXPECT_EQ(settings.ReadString("model", "none"), "none");
    EXPECT_FALSE(settings.WriteString("model", "precise"));
    EXPECT_EQ(settings.Status(), TIniStatus::isUnreadable);
    EXPECT_TRUE(fs::is_directory(file));
}

// Opening a named pipe would wait for a writer for good: what is not a
// regular file is never opened, neither to read nor to write.
TEST_F(IniFileTest, ANamedPipeInTheFilesPlaceIsNeverOpened) {
    fs::create_directories(file.parent_path());
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    TIniFile settings("Velmaro", "velmaro");
    EXPECT_EQ(settings.Status(), TIniStatus::isUnreadable);
    EXPECT_EQ(settings.FileName(), file.string());
    EXPECT_EQ(settings.ReadString("model", "none"), "none");
    EXPECT_FALSE(settings.WriteString("model", "precise"));
    EXPECT_EQ(fs::status(file).type(), fs::file_type::fifo);
}

// A file longer than any this program writes is not read at all (the
// settings library would take minutes and its size in memory); like a
// damaged file it is kept until a value is written, then started afresh.
TEST_F(IniFileTest, AFileTooLargeIsNotReadAndWrittenAfresh) {
    const std::string big = "[General]\nmodel=precise\n; " + std::string(toolkit::LongestIniFile, 'x') + "\n";
    Put(big);
    {
        TIniFile settings("Velmaro", "velmaro");
        EXPECT_EQ(settings.Status(), TIniStatus::isTooLarge);
        EXPECT_FALSE(settings.ValueExists("model"));
    }
    EXPECT_EQ(Contents(), big);
    TIniFile settings("Velmaro", "velmaro");
    ASSERT_TRUE(settings.WriteString("model", "classic"));
    EXPECT_EQ(Contents(), "[General]\nmodel=classic\n");
    // Just within the limit is read.
    Put("[General]\nmodel=precise\n; " + std::string(toolkit::LongestIniFile - 40, 'x') + "\n");
    TIniFile within("Velmaro", "velmaro");
    EXPECT_EQ(within.Status(), TIniStatus::isOk);
    EXPECT_EQ(within.ReadString("model", ""), "precise");
}

TEST_F(IniFileTest, OtherKeysAreKeptWhenAValueIsWritten) {
    Put("[General]\nmodel=classic\nother=1\n");
    TIniFile settings("Velmaro", "velmaro");
    ASSERT_TRUE(settings.WriteString("model", "precise"));
    TIniFile later("Velmaro", "velmaro");
    EXPECT_EQ(later.ReadString("other", ""), "1");
    EXPECT_EQ(later.ReadString("model", ""), "precise");
}

}  // namespace
}  // namespace velmaro::testing
