#include "model_setting.h"

namespace velmaro {
namespace {

// Every warning says what is wrong, then names the file on a line of its
// own, then says what the window does about it.
constexpr const char* StartsClassic = "\r기본 계산으로 시작합니다. 계산 방식을 고르면 파일을 새로 씁니다.";

}  // namespace

RememberedModel ReadRememberedModel(const toolkit::TIniFile& Settings) {
    RememberedModel Remembered;
    const std::string File = Settings.FileName();
    switch (Settings.Status()) {
        case toolkit::TIniStatus::isUnreadable:
            Remembered.Problem = "설정 파일을 읽을 수 없습니다.\r" + File + StartsClassic;
            return Remembered;
        case toolkit::TIniStatus::isDamaged:
            Remembered.Problem = "설정 파일이 손상되었습니다 (INI 형식이 아닙니다).\r" + File + StartsClassic;
            return Remembered;
        case toolkit::TIniStatus::isOk: break;
    }
    if (!Settings.ValueExists(ModelKey)) return Remembered;
    const std::string Value = Settings.ReadString(ModelKey, "");
    Remembered.Kind = ModelKindNamed(Value);
    if (!Remembered.Kind) {
        Remembered.Problem = "설정 파일의 model 값 \"" + Value + "\"을(를) 알 수 없습니다 (classic 또는 precise).\r" +
                             File + StartsClassic;
    }
    return Remembered;
}

std::string RememberModel(toolkit::TIniFile& Settings, ModelKind Kind) {
    const RememberedModel Remembered = ReadRememberedModel(Settings);
    if (Remembered.Problem.empty() && Remembered.Kind == Kind) return {};
    if (Settings.WriteString(ModelKey, ModelName(Kind))) return {};
    return "계산 방식을 설정 파일에 저장할 수 없습니다.\r" + Settings.FileName();
}

}  // namespace velmaro
