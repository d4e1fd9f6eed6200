#include "window_place.h"

#include "dialogs.h"
#include "ini_files.h"
#include "model_setting.h"

namespace velmaro {

void RestoreWindowPlace(toolkit::TForm& Form) {
    const toolkit::TIniFile Settings(SettingsOrganisation, SettingsApplication);
    if (Settings.Status() != toolkit::TIniStatus::isOk || !Settings.ValueExists(WindowPlaceKey)) return;
    const std::string Value = Settings.ReadString(WindowPlaceKey, "");
    const std::optional<WindowPlace> Place = ReadWindowPlace(Value);
    if (!Place) {
        toolkit::MessageDlg("설정 파일의 window 값 \"" + ValueForWarning(Value) +
                                "\"을(를) 읽을 수 없습니다 (왼쪽 위 너비 높이).\r" + Settings.FileName() +
                                "\r창을 처음 자리에 엽니다. 창을 닫으면 그 자리를 새로 씁니다.",
                            toolkit::mtWarning, toolkit::mbOK, 0);
        return;
    }
    const bool Reachable = toolkit::PlaceOnSomeScreen(Place->Left, Place->Top, Place->Width, Place->Height);
    Form.SetBounds(Reachable ? Place->Left : Form.Left(), Reachable ? Place->Top : Form.Top(), Place->Width,
                   Place->Height);
}

void RememberWindowPlace(const toolkit::TForm& Form) {
    toolkit::TIniFile Settings(SettingsOrganisation, SettingsApplication);
    if (Settings.Status() != toolkit::TIniStatus::isOk) return;
    const std::string Value = WindowPlaceText({Form.Left(), Form.Top(), Form.Width(), Form.Height()});
    if (Settings.ReadString(WindowPlaceKey, "") == Value) return;
    if (!Settings.WriteString(WindowPlaceKey, Value)) {
        toolkit::MessageDlg("창의 크기와 자리를 설정 파일에 저장할 수 없습니다.\r" + Settings.FileName(),
                            toolkit::mtWarning, toolkit::mbOK, 0);
    }
}

}  // namespace velmaro
