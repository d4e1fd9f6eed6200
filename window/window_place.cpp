#include "window_place.h"

#include <cstdio>
#include <string>

#include "ini_files.h"
#include "model_setting.h"

namespace velmaro {

namespace {

// The sheet stays legible down to this size, as the window keeps it.
constexpr int SmallestWidth = 478 + toolkit::TForm::FrameWidth;
constexpr int SmallestHeight = 400 + toolkit::TForm::FrameHeight;
constexpr int LargestSide = 20000;

}  // namespace

void RestoreWindowPlace(toolkit::TForm& Form) {
    const toolkit::TIniFile Settings(SettingsOrganisation, SettingsApplication);
    if (Settings.Status() != toolkit::TIniStatus::isOk) return;
    const std::string Text = Settings.ReadString(WindowPlaceKey, "");
    int Left = 0, Top = 0, Width = 0, Height = 0;
    char After = 0;
    if (std::sscanf(Text.c_str(), "%dx%d%d%d%c", &Width, &Height, &Left, &Top, &After) != 4) return;
    if (Width < SmallestWidth || Height < SmallestHeight || Width > LargestSide || Height > LargestSide) return;
    if (!toolkit::TForm::OnScreen(Left, Top, Width, Height)) return;
    Form.SetBounds(Left, Top, Width, Height);
}

void RememberWindowPlace(const toolkit::TForm& Form) {
    toolkit::TIniFile Settings(SettingsOrganisation, SettingsApplication);
    if (Settings.Status() != toolkit::TIniStatus::isOk) return;
    const auto Signed = [](int Value) { return (Value < 0 ? "" : "+") + std::to_string(Value); };
    const std::string Text =
        std::to_string(Form.Width()) + "x" + std::to_string(Form.Height()) + Signed(Form.Left()) + Signed(Form.Top());
    if (Settings.ReadString(WindowPlaceKey, "") != Text) Settings.WriteString(WindowPlaceKey, Text);
}

}  // namespace velmaro
