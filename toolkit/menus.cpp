#include "menus.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "application.h"
#include "qt_convert.h"

namespace velmaro::toolkit {
namespace {

// The menus an item was added to, so that it can leave them when it goes.
std::vector<TPopupMenu*>& Menus() {
    static std::vector<TPopupMenu*> menus;
    return menus;
}

}  // namespace

TMenuItem::TMenuItem(TComponent* Owner) : TComponent(Owner), action_(std::make_unique<QAction>()) {
    QObject::connect(action_.get(), &QAction::triggered, action_.get(), [this] { Guarded([&] { Click(); }, this); });
}

TMenuItem::~TMenuItem() {
    for (TPopupMenu* menu : Menus()) {
        auto& items = menu->items_;
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
    }
}

void TMenuItem::SetCaption(const std::string& Caption) {
    caption_ = Caption;
    action_->setSeparator(Caption == "-");
    action_->setText(ToQString(Caption));
}

void TMenuItem::SetChecked(bool Checked) {
    checked_ = Checked;
    // A checkable action shows its mark place even unchecked, so that the
    // item does not jump when it is checked.
    action_->setCheckable(true);
    action_->setChecked(Checked);
}

void TMenuItem::SetEnabled(bool Enabled) {
    enabled_ = Enabled;
    action_->setEnabled(Enabled);
}

void TMenuItem::SetVisible(bool Visible) {
    visible_ = Visible;
    action_->setVisible(Visible);
}

void TMenuItem::Click() {
    if (!enabled_) return;
    // Qt has already turned the mark of a checkable action over: undone, the
    // mark follows Checked alone.
    if (action_->isCheckable()) action_->setChecked(checked_);
    if (autoCheck_) SetChecked(!checked_);
    if (OnClick) OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent* Owner) : TComponent(Owner), menu_(std::make_unique<QMenu>()) {
    Menus().push_back(this);
}

TPopupMenu::~TPopupMenu() {
    auto& menus = Menus();
    menus.erase(std::remove(menus.begin(), menus.end(), this), menus.end());
}

void TPopupMenu::Add(TMenuItem* Item) {
    if (Item == nullptr || std::find(items_.begin(), items_.end(), Item) != items_.end()) return;
    items_.push_back(Item);
    menu_->addAction(Item->action_.get());
}

void TPopupMenu::Popup(int32_t X, int32_t Y) {
    popupComponent_ = nullptr;
    menu_->popup(QPoint(X, Y));
}

void TPopupMenu::PopupFor(TComponent* Component, int32_t X, int32_t Y) {
    popupComponent_ = Component;
    menu_->popup(QPoint(X, Y));
}

}  // namespace velmaro::toolkit
