// The real main window as WindowTest builds it, with a settings directory of
// the test's own (written before the window starts, if the test wishes), a
// model asked for on the command line if any, and the means to choose the
// model from the window's menu as a person does.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "native.h"
#include "private_home.h"
#include "settings_seam.h"
#include "window_fixture.h"

namespace velmaro::testing {

class ModelWindowTest : public WindowTest {
protected:
    void SetUp() override {
        settingsRoot = FreshTestDirectory("velmaro-window-settings");
        settingsFile = settingsRoot / "Velmaro" / "velmaro.conf";
        toolkit::SetSettingsDirectoryForTesting(settingsRoot.string());
        BeforeTheWindow();
        WindowTest::SetUp();
    }

    void TearDown() override {
        WindowTest::TearDown();
        TForm1::ModelOption.reset();
        ::unsetenv("VELMARO_EPHEMERIS_PATH");
        UseEphemeris(EphemerisDirectory());
        std::error_code ignored;
        std::filesystem::remove_all(settingsRoot, ignored);
    }

    // Runs before the window is built: settings files, options, ephemeris.
    virtual void BeforeTheWindow() {}

    void PutSettings(const std::string& Bytes) {
        std::filesystem::create_directories(settingsFile.parent_path());
        std::ofstream(settingsFile, std::ios::binary) << Bytes;
    }

    std::string SettingsText() const {
        std::ifstream in(settingsFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Builds the window again, as a second run of the program does.
    void Restart() {
        delete Form1;
        Form1 = nullptr;
        toolkit::Application.CreateForm(Form1);
        ASSERT_NE(Form1, nullptr);
        ShowActive(*Form1);
    }

    std::string Caption() const { return Native(*Form1)->windowTitle().toStdString(); }

    // A right click near the top left corner, where no control is.
    void RightClickFreeArea() {
        EnsureActive();
        QTest::mouseClick(Native(*Form1)->windowHandle(), Qt::RightButton, {}, QPoint(6, 6));
    }

    QMenu* Menu() const { return toolkit::NativeMenu(*Form1->ModelMenu); }

    // A model's item clicked as a person does: right click, click.
    void ClickModelItem(ModelKind Kind) {
        RightClickFreeArea();
        ASSERT_TRUE(Menu()->isVisible()) << "the menu is open";
        QAction* Item = toolkit::NativeAction(*Form1->ModelMenuItem(Kind));
        QTest::mouseClick(Menu(), Qt::LeftButton, {}, Menu()->actionGeometry(Item).center());
        ASSERT_FALSE(Menu()->isVisible());
    }
    void ClickPreciseItem() { ClickModelItem(ModelKind::Precise); }
    void ClickClassicItem() { ClickModelItem(ModelKind::Classic); }

    // Whether the precise model's item is checked; the classic one's is
    // checked exactly when it is not.
    bool PreciseChecked() const {
        const bool Precise = Form1->ModelMenuItem(ModelKind::Precise)->Checked();
        EXPECT_NE(Form1->ModelMenuItem(ModelKind::Classic)->Checked(), Precise) << "one item checked";
        return Precise;
    }

    bool PreciseShown() const { return Form1->Model().Kind() == ModelKind::Precise; }

    // The cells show the month on display as the model computes it.
    void ExpectModelSheet(const CalendarModel& Model) {
        ExpectSheet(ComputeMonthSheet(Model, static_cast<int32_t>(ShownYear), static_cast<int16_t>(ShownMonth)),
                    false);
    }

    // An empty directory for the ephemeris: the precise model cannot start.
    void NoEphemeris() {
        const std::filesystem::path Empty = settingsRoot / "no-ephemeris";
        std::filesystem::create_directories(Empty);
        ::setenv("VELMARO_EPHEMERIS_PATH", Empty.c_str(), 1);
    }

    std::filesystem::path settingsRoot;
    std::filesystem::path settingsFile;
};

}  // namespace velmaro::testing
