// The panel: a coloured, raised area with a centred caption.
#pragma once

#include <string>

#include "control.h"

namespace velmaro::toolkit {

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* Owner);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& Caption);

    // A text the panel keeps for its owner; it is never shown (no tooltips).
    std::string Hint() const { return hint_; }
    void SetHint(const std::string& Hint) { hint_ = Hint; }

    // A left click on the panel's free area; its child controls take the
    // clicks on themselves.
    TNotifyEvent OnClick;

private:
    friend class PanelWidget;
    std::string caption_;
    std::string hint_;
};

}  // namespace velmaro::toolkit
