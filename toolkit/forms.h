// The form: a top-level window with a caption, a client area that the
// window's code lays out itself, and the construction and resize events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "control.h"
#include "key_codes.h"

namespace velmaro::toolkit {

struct FormPrivate;
class TPopupMenu;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& Caption);

    // Outer bounds, frame included; the client area is smaller by the frame.
    void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height);
    int32_t Width() const;
    int32_t Height() const;

    int32_t ClientWidth() const;
    int32_t ClientHeight() const;
    // Resizing a shown form raises OnResize before these return.
    void SetClientWidth(int32_t Width);
    void SetClientHeight(int32_t Height);

    // The windowed control that holds, or last held, the focus in this form.
    TWinControl* ActiveControl() const;

    void Show();
    void Close();

    TNotifyEvent OnCreate;
    TNotifyEvent OnResize;
    // The form is closed (by the window's close button, the window manager
    // or Close), before the program ends with its main form.
    TNotifyEvent OnClose;

    // Left and Top as SetBounds takes them: the outer frame's top left corner.
    int32_t Left() const;
    int32_t Top() const;

    // The menu a right click on the form's free area opens (a point outside
    // every visible control); none by default. The form does not own it: a menu that goes
    // before the form is taken from it first.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* Menu) { popupMenu_ = Menu; }

    // With KeyPreview the form's OnKeyDown sees every key pressed in the
    // form before the control with the focus does, whichever it is; a
    // handler that sets Key to 0 keeps the key from that control. Keys
    // without a virtual key code (key_codes.h) and the keys of dialogs and
    // menus are not previewed.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool KeyPreview);
    TKeyEvent OnKeyDown;

    // A form that closes with Escape, whichever of its controls has the
    // focus (a dialog); off by default.
    void SetClosesWithEscape(bool Closes);

    // Runs OnCreate: the last step of constructing the form. A failure
    // passes on to whoever constructs the form.
    void DoCreate();

    // The frame that the outer bounds add to the client area: a sizeable
    // border of 4 pixels and a caption bar of 26.
    static constexpr int32_t FrameWidth = 8;
    static constexpr int32_t FrameHeight = 34;

private:
    friend class FormWidget;
    friend class KeyPreviewFilter;
    void FocusMoved(QWidget* Now);

    std::unique_ptr<FormPrivate> d_;
    TPopupMenu* popupMenu_ = nullptr;
    bool keyPreview_ = false;
};

// Whether a form placed at these outer bounds could be reached: a part of
// its caption bar, at least MinimumReachable pixels wide (or the whole width
// of a narrower form), lies within a screen's area for windows.
inline constexpr int32_t MinimumReachable = 100;
bool PlaceOnSomeScreen(int32_t Left, int32_t Top, int32_t Width, int32_t Height);

}  // namespace velmaro::toolkit
