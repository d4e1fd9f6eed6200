// Modal message dialogs with one OK button, centred on the screen.
#pragma once

#include <cstdint>
#include <string>

namespace velmaro::toolkit {

enum class TMsgDlgType { mtWarning, mtError, mtInformation };
inline constexpr TMsgDlgType mtWarning = TMsgDlgType::mtWarning;
inline constexpr TMsgDlgType mtError = TMsgDlgType::mtError;
inline constexpr TMsgDlgType mtInformation = TMsgDlgType::mtInformation;

// The dialogs offer the OK button alone.
enum class TMsgDlgBtn { mbOK };
inline constexpr TMsgDlgBtn mbOK = TMsgDlgBtn::mbOK;

inline constexpr int32_t mrOk = 1;

// Shows Message and returns when the user closes the dialog. A bare
// carriage return in Message is a line break on screen. HelpCtx is kept for
// the callers' sake; there is no help.
int32_t MessageDlg(const std::string& Message, TMsgDlgType DlgType, TMsgDlgBtn Buttons, int32_t HelpCtx);

}  // namespace velmaro::toolkit
