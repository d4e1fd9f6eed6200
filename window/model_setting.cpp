#include "model_setting.h"

namespace velmaro {
namespace {

// Every warning says what is wrong, then names the file on a line of its
// own, then says what the window does about it.
constexpr const char* StartsClassic = "\r기본 계산으로 시작합니다. 계산 방식을 고르면 파일을 새로 씁니다.";
constexpr const char* StartsAsAsked = "\r명령줄에서 고른 계산 방식으로 시작하며, 파일은 그대로 둡니다.";

}  // namespace

std::string ValueForWarning(const std::string& Value) {
    // Up to the first control character, and at most ValueShownLength
    // characters (UTF-8 sequences kept whole).
    std::string Shown;
    size_t Characters = 0;
    for (size_t At = 0; At < Value.size(); ++At) {
        const unsigned char Byte = static_cast<unsigned char>(Value[At]);
        if (Byte < 0x20 || Byte == 0x7f) return Shown + "…";
        if ((Byte & 0xc0) != 0x80 && Characters++ == ValueShownLength) return Shown + "…";
        Shown += Value[At];
    }
    return Shown;
}

RememberedModel ReadRememberedModel(const toolkit::TIniFile& Settings, bool ChosenOnCommandLine) {
    RememberedModel Remembered;
    const std::string File = Settings.FileName();
    const char* Then = ChosenOnCommandLine ? StartsAsAsked : StartsClassic;
    switch (Settings.Status()) {
        case toolkit::TIniStatus::isUnreadable:
            Remembered.Problem = "설정 파일을 읽을 수 없습니다.\r" + File + Then;
            return Remembered;
        case toolkit::TIniStatus::isDamaged:
            Remembered.Problem = "설정 파일이 손상되었습니다 (INI 형식이 아닙니다).\r" + File + Then;
            return Remembered;
        case toolkit::TIniStatus::isTooLarge:
            Remembered.Problem = "설정 파일이 손상되었습니다 (1 MiB보다 큽니다).\r" + File + Then;
            return Remembered;
        case toolkit::TIniStatus::isOk: break;
    }
    if (!Settings.ValueExists(ModelKey)) return Remembered;
    const std::string Value = Settings.ReadString(ModelKey, "");
    Remembered.Kind = ModelKindNamed(Value);
    if (!Remembered.Kind) {
        Remembered.Problem = "설정 파일의 model 값 \"" + ValueForWarning(Value) +
                             "\"을(를) 알 수 없습니다 (classic 또는 precise).\r" + File + Then;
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
