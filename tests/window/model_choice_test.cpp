// Which model the window opens with: the command line's, else the one
// remembered in the settings file; a settings file that cannot be read is
// warned of and left alone until the person chooses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <tuple>

#include "model_window_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using RememberedModelTest = ModelWindowTest;

TEST_F(RememberedModelTest, TheChoiceOfTheMenuIsRememberedForTheNextRun) {
    ClickPreciseItem();
    EXPECT_EQ(SettingsText(), "[General]\nmodel=precise\n");
    Restart();
    EXPECT_TRUE(PreciseShown());
    EXPECT_TRUE(PreciseChecked());
    EXPECT_EQ(Caption(), "Velmaro V0.93 — 정밀");
    ExpectSheet(ComputeFirstDrawing(PreciseModel(), 2024, 2), true);

    ClickClassicItem();
    EXPECT_EQ(SettingsText(), "[General]\nmodel=classic\n");
    Restart();
    EXPECT_FALSE(PreciseShown());
    EXPECT_EQ(Caption(), "Velmaro V0.93");
    EXPECT_THAT(dialogs.Records(), IsEmpty());
}

TEST_F(RememberedModelTest, AStartWithoutASettingsFileIsClassicAndWritesNothing) {
    EXPECT_FALSE(PreciseShown());
    Restart();
    EXPECT_FALSE(std::filesystem::exists(settingsFile));
}

struct Damage {
    const char* name;
    std::string bytes;  // the file's bytes; a directory in its place when empty
    std::string says;   // what the warning says is wrong
};

// What stands in the settings file's place: the bytes of a file, else a
// directory, or a named pipe (which no one writes: opening it would wait for
// good).
constexpr const char* NamedPipe = "named pipe";

void PutDamage(const std::filesystem::path& File, const Damage& D) {
    if (D.bytes == NamedPipe) {
        std::filesystem::create_directories(File.parent_path());
        ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
    } else if (D.bytes.empty()) {
        std::filesystem::create_directories(File);
    } else {
        std::filesystem::create_directories(File.parent_path());
        std::ofstream(File, std::ios::binary) << D.bytes;
    }
}

class DamagedSettingsTest : public ModelWindowTest, public ::testing::WithParamInterface<Damage> {
protected:
    void BeforeTheWindow() override { PutDamage(settingsFile, GetParam()); }
};

// The warning names the file and what is wrong; the window opens classic;
// the file stays as it was until the person chooses a model, and is then
// written afresh.
TEST_P(DamagedSettingsTest, IsWarnedOfAndLeftAloneUntilAChoice) {
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtWarning);
    EXPECT_THAT(dialogs.Records()[0].Text, HasSubstr(settingsFile.string()));
    EXPECT_THAT(dialogs.Records()[0].Text, HasSubstr(GetParam().says));
    EXPECT_FALSE(PreciseShown());
    EXPECT_EQ(Caption(), "Velmaro V0.93");
    ExpectSheet(ComputeFirstDrawing(ClassicModel(), 2024, 2), true);

    // A warning is short whatever the file holds: a value shows on one line.
    EXPECT_LT(dialogs.Records()[0].Text.size(), 400u);
    EXPECT_EQ(std::count(dialogs.Records()[0].Text.begin(), dialogs.Records()[0].Text.end(), '\r'), 2);

    const std::filesystem::file_type Type = std::filesystem::status(settingsFile).type();
    const bool Directory = Type != std::filesystem::file_type::regular;  // nothing to write into
    const std::string Before = Directory ? "" : SettingsText();
    GoTo(2030, 5);
    Restart();
    EXPECT_EQ(dialogs.Records().size(), 2u) << "warned of again at the next start";
    EXPECT_EQ(std::filesystem::status(settingsFile).type(), Type);
    if (!Directory) {
        EXPECT_EQ(SettingsText(), Before) << "untouched until a choice";
    }

    dialogs.Clear();
    ClickPreciseItem();
    EXPECT_TRUE(PreciseShown());
    if (Directory) {
        ASSERT_EQ(dialogs.Records().size(), 1u) << "the choice cannot be kept";
        EXPECT_THAT(dialogs.Records()[0].Text, HasSubstr(settingsFile.string()));
    } else {
        EXPECT_THAT(dialogs.Records(), IsEmpty());
        EXPECT_EQ(SettingsText(), "[General]\nmodel=precise\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsTest,
    ::testing::Values(Damage{"GarbageBytes", std::string("\x00\xff\xfe[[[\x01=\x80\n", 10), "손상"},
                      Damage{"NoIniLines", "model is precise\n", "손상"},
                      Damage{"UnknownModel", "[General]\nmodel=astronomical\n", "\"astronomical\""},
                      Damage{"EmptyModel", "[General]\nmodel=\n", "model 값 \"\""},
                      Damage{"UpperCaseModel", "[General]\nmodel=Precise\n", "\"Precise\""},
                      Damage{"DirectoryInItsPlace", "", "읽을 수 없습니다"},
                      Damage{"NamedPipeInItsPlace", NamedPipe, "읽을 수 없습니다"},
                      Damage{"LongValue", "[General]\nmodel=" + std::string(200000, 'x') + "\n",
                             "\"" + std::string(40, 'x') + "…\""},
                      Damage{"ValueOfManyLines", "[General]\nmodel=pre\\ncise\\r\\n\n", "\"pre…\""},
                      Damage{"LongKoreanValue", "[General]\nmodel=" + std::string(39, 'x') + "정밀\n",
                             "\"" + std::string(39, 'x') + "정…\""},
                      Damage{"TooLarge", "[General]\nmodel=precise\n; " + std::string(2 << 20, 'x') + "\n",
                             "1 MiB"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

struct Start {
    const char* name;
    std::optional<ModelKind> option;
    const char* remembered;  // the settings file's text, or null for none
    bool precise;            // the model the window opens with
    const char* afterwards;  // the settings file's text then, or null for none
};

class StartModelTest : public ModelWindowTest, public ::testing::WithParamInterface<Start> {
protected:
    void BeforeTheWindow() override {
        TForm1::ModelOption = GetParam().option;
        if (GetParam().remembered != nullptr) PutSettings(GetParam().remembered);
    }
};

// An option of the command line wins over the remembered model, and is
// remembered itself.
TEST_P(StartModelTest, TheOptionElseTheRememberedModel) {
    const Start& s = GetParam();
    EXPECT_EQ(PreciseShown(), s.precise);
    EXPECT_EQ(PreciseChecked(), s.precise);
    EXPECT_EQ(Caption(), s.precise ? "Velmaro V0.93 — 정밀" : "Velmaro V0.93");
    ExpectSheet(ComputeFirstDrawing(s.precise ? PreciseModel() : ClassicModel(), 2024, 2), true);
    EXPECT_THAT(dialogs.Records(), IsEmpty());
    if (s.afterwards == nullptr) {
        EXPECT_FALSE(std::filesystem::exists(settingsFile));
    } else {
        EXPECT_EQ(SettingsText(), s.afterwards);
    }
}

constexpr const char* RememberedPrecise = "[General]\nmodel=precise\n";
constexpr const char* RememberedClassic = "[General]\nmodel=classic\n";

INSTANTIATE_TEST_SUITE_P(
    Starts, StartModelTest,
    ::testing::Values(Start{"Nothing", std::nullopt, nullptr, false, nullptr},
                      Start{"RememberedPrecise", std::nullopt, RememberedPrecise, true, RememberedPrecise},
                      Start{"RememberedClassic", std::nullopt, RememberedClassic, false, RememberedClassic},
                      Start{"PreciseOption", ModelKind::Precise, nullptr, true, RememberedPrecise},
                      Start{"PreciseOverClassic", ModelKind::Precise, RememberedClassic, true, RememberedPrecise},
                      Start{"ClassicOverPrecise", ModelKind::Classic, RememberedPrecise, false, RememberedClassic},
                      Start{"ClassicOption", ModelKind::Classic, nullptr, false, RememberedClassic}),
    [](const ::testing::TestParamInfo<Start>& info) { return info.param.name; });

// A model chosen on the command line never replaces a settings file that
// cannot be read: the file is warned of and left as it is, and the choice
// holds for the run.
class OptionOverDamagedSettingsTest : public ModelWindowTest,
                                      public ::testing::WithParamInterface<std::tuple<ModelKind, Damage>> {
protected:
    void BeforeTheWindow() override {
        TForm1::ModelOption = std::get<0>(GetParam());
        PutDamage(settingsFile, std::get<1>(GetParam()));
    }
};

TEST_P(OptionOverDamagedSettingsTest, IsWarnedOfAndLeftAsItIs) {
    const bool Precise = std::get<0>(GetParam()) == ModelKind::Precise;
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtWarning);
    EXPECT_THAT(dialogs.Records()[0].Text, HasSubstr(settingsFile.string()));
    EXPECT_THAT(dialogs.Records()[0].Text, HasSubstr(std::get<1>(GetParam()).says));
    EXPECT_THAT(dialogs.Records()[0].Text, HasSubstr("명령줄"));
    EXPECT_EQ(PreciseShown(), Precise);
    const std::string& Bytes = std::get<1>(GetParam()).bytes;
    if (Bytes.empty()) {
        EXPECT_TRUE(std::filesystem::is_directory(settingsFile));
    } else if (Bytes == NamedPipe) {
        EXPECT_EQ(std::filesystem::status(settingsFile).type(), std::filesystem::file_type::fifo);
    } else {
        EXPECT_EQ(SettingsText(), Bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, OptionOverDamagedSettingsTest,
    ::testing::Combine(::testing::Values(ModelKind::Precise, ModelKind::Classic),
                       ::testing::Values(Damage{"UnknownModel", "model=what\n", "\"what\""},
                                         Damage{"GarbageBytes", std::string("\x00\xff\xfe[[[\x01=\x80\n", 10), "손상"},
                                         Damage{"NoIniLines", "model is precise\n", "손상"},
                                         Damage{"DirectoryInItsPlace", "", "읽을 수 없습니다"},
                                         Damage{"NamedPipeInItsPlace", NamedPipe, "읽을 수 없습니다"})),
    [](const ::testing::TestParamInfo<std::tuple<ModelKind, Damage>>& info) {
        return std::string(std::get<0>(info.param) == ModelKind::Precise ? "Precise" : "Classic") +
               std::get<1>(info.param).name;
    });

class StartWithoutEphemeris : public ModelWindowTest {
protected:
    void BeforeTheWindow() override {
        PutSettings(RememberedPrecise);
        NoEphemeris();
    }
};

// Never a classic sheet under the precise caption: the error, then classic.
TEST_F(StartWithoutEphemeris, OpensClassicAfterAnError) {
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtError);
    EXPECT_THAT(dialogs.Records()[0].Text, HasSubstr("정밀 계산을 쓸 수 없습니다"));
    EXPECT_FALSE(PreciseShown());
    EXPECT_FALSE(PreciseChecked());
    EXPECT_EQ(Caption(), "Velmaro V0.93");
    ExpectSheet(ComputeFirstDrawing(ClassicModel(), 2024, 2), true);
    EXPECT_EQ(SettingsText(), RememberedPrecise) << "the choice stays for a run that has the files";
}

class StartOutsidePreciseYears : public ModelWindowTest {
protected:
    void BeforeTheWindow() override { TForm1::ModelOption = ModelKind::Precise; }
    void SetUp() override {
        ModelWindowTest::SetUp();
        delete Form1;
        Form1 = nullptr;
        dialogs.Clear();
        SetTodayForTesting(dates::CivilDate{3100, 7, 4});
        toolkit::Application.CreateForm(Form1);
        ShowActive(*Form1);
    }
};

TEST_F(StartOutsidePreciseYears, OpensClassicAfterTheWarning) {
    EXPECT_THAT(dialogs.Texts(), ElementsAre("정밀 계산의 년 범위는 -2999~2999입니다"));
    EXPECT_FALSE(PreciseShown());
    EXPECT_EQ(ShownYear, 3100);
    ExpectSheet(ComputeFirstDrawing(ClassicModel(), 3100, 7), true);
}

}  // namespace
}  // namespace velmaro::testing
