// For tests: answer the message dialogs without a person and read what they
// showed. The window's code never includes this.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "dialogs.h"

namespace velmaro::toolkit {

struct DialogRecord {
    TMsgDlgType Kind = TMsgDlgType::mtInformation;
    TMsgDlgType IconKind = TMsgDlgType::mtInformation;  // read back from the icon shown
    std::string Text;       // as the caller composed it
    std::string ShownText;  // as the dialog shows it, line breaks as "\n"
    std::string Title;
    int32_t ButtonCount = 0;
    std::string ButtonText;     // the OK button's
    bool LinesUnbroken = false; // every line fits the text's width, none wrapped
    bool ApplicationModal = false;
    bool Centred = false;   // its centre is the centre of the screen
    // What a screen reader is told of the dialog, read back through Qt's
    // accessibility interface: its role, name and description.
    bool AccessibleAsDialog = false;
    std::string AccessibleName;
    std::string AccessibleDescription;
};

// While an answerer is set, every dialog is shown as usual, handed to the
// answerer from within its modal loop, and then closed with its OK button.
// An empty answerer gives the dialogs back to the person at the screen.
using DialogAnswerer = std::function<void(const DialogRecord&)>;
void SetDialogAnswerer(DialogAnswerer Answerer);

}  // namespace velmaro::toolkit
