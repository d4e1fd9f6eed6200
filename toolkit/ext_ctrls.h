// The panel (a coloured, raised area with a centred caption) and the timer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "component.h"
#include "control.h"

namespace velmaro::toolkit {

class TPopupMenu;

// The frame a highlighted panel shows instead of its bevel: dark orange,
// apart from the colours the window gives its texts.
inline constexpr TColor clPanelHighlight = RGB(255, 128, 0);
inline constexpr int32_t PanelHighlightWidth = 2;
// The focus frame: a dark blue that stays apart from the red, blue and
// fuchsia of the cells' texts and from the highlight's orange.
inline constexpr TColor clPanelFocus = RGB(0, 0, 128);
inline constexpr int32_t PanelFocusInset = 3;

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* Owner);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& Caption);

    // A text the panel keeps for its owner; it is never shown (no tooltips).
    std::string Hint() const { return hint_; }
    void SetHint(const std::string& Hint) { hint_ = Hint; }

    // A highlighted panel has a frame of PanelHighlightWidth pixels in
    // clPanelHighlight where the one-pixel raised bevel was; its colour,
    // caption and children stay as they are.
    bool Highlight() const { return highlight_; }
    void SetHighlight(bool Highlight);

    // A panel with the focus frame shows a dotted line of clPanelFocus just
    // inside its edge (the day the keyboard is on), beside its bevel or its
    // highlighted frame.
    bool FocusFrame() const { return focusFrame_; }
    void SetFocusFrame(bool Shown);
    // A tab stop takes the keyboard focus by Tab (and SetFocus), never by a
    // click: clicks stay with whatever they did before.
    void SetTabStop(bool TabStop);

    // A left click on the panel's free area; its child controls take the
    // clicks on themselves.
    TNotifyEvent OnClick;
    // The keyboard focus came to the panel (by Tab or SetFocus).
    TNotifyEvent OnEnter;

    // The menu a right click on the panel (or on a label on it) opens, with
    // the panel as the menu's PopupComponent; none by default. The panel
    // does not own it.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* Menu) { popupMenu_ = Menu; }

protected:
    void DoEnter() override;

private:
    friend class PanelWidget;
    TPopupMenu* popupMenu_ = nullptr;
    std::string caption_;
    std::string hint_;
    bool highlight_ = false;
    bool focusFrame_ = false;
};

struct TimerPrivate;

// Raises OnTimer every Interval milliseconds while it is Enabled, has an
// Interval above 0 and an OnTimer handler. Setting Interval or Enabled
// starts the count anew. The count is kept to the millisecond, so a long
// interval ends when it should, not some minutes early.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* Owner);
    ~TTimer() override;

    uint32_t Interval() const { return interval_; }
    void SetInterval(uint32_t Interval);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Enabled);

    TNotifyEvent OnTimer;
    // Whether OnTimer would be raised when the interval ends.
    bool Running() const;

private:
    friend void FireTimerForTesting(TTimer& Timer);
    void Restart();
    void Fire();

    std::unique_ptr<TimerPrivate> d_;
    uint32_t interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace velmaro::toolkit
