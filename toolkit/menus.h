// Pop-up menus: a menu of items that opens where the user right-clicks a
// form (TForm::SetPopupMenu), or wherever Popup puts it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "component.h"

class QAction;
class QMenu;

namespace velmaro::toolkit {

// One entry of a menu; an item captioned "-" is a line between items. A tab
// in the caption puts the rest at the right, where a key is named. An item with Checked shows a check mark. A click
// raises OnClick; with AutoCheck the click first turns Checked over, without
// it the mark stays as it is until OnClick sets it.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* Owner);
    ~TMenuItem() override;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& Caption);

    bool Checked() const { return checked_; }
    void SetChecked(bool Checked);

    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool AutoCheck) { autoCheck_ = AutoCheck; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Enabled);

    // A hidden item is not in the menu a person sees.
    bool Visible() const { return visible_; }
    void SetVisible(bool Visible);

    TNotifyEvent OnClick;

    // What a click on the item does, also when the program clicks it.
    void Click();

private:
    friend class TPopupMenu;
    friend QAction* NativeAction(const TMenuItem& Item);
    std::unique_ptr<QAction> action_;
    bool visible_ = true;
    std::string caption_;
    bool checked_ = false;
    bool autoCheck_ = false;
    bool enabled_ = true;
};

// A menu of items, one level deep, in the order they were added. The items
// may be owned by the menu or by anything else; an item deleted leaves the
// menu.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* Owner);
    ~TPopupMenu() override;

    void Add(TMenuItem* Item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int Index) const { return items_.at(static_cast<size_t>(Index)); }

    // Opens the menu with its top left corner at the screen point X, Y and
    // returns at once; a click on an item raises its OnClick after the menu
    // has closed.
    void Popup(int32_t X, int32_t Y);
    // The same for the control right-clicked (a panel), which PopupComponent
    // names until the next opening.
    void PopupFor(TComponent* Component, int32_t X, int32_t Y);
    TComponent* PopupComponent() const { return popupComponent_; }

private:
    TComponent* popupComponent_ = nullptr;
    friend QMenu* NativeMenu(const TPopupMenu& Menu);
    friend class TMenuItem;
    std::unique_ptr<QMenu> menu_;
    std::vector<TMenuItem*> items_;
};

}  // namespace velmaro::toolkit
