#include "native.h"

#include "menus.h"

namespace velmaro::toolkit {

QWidget* NativeWidget(const TControl& Control) { return Control.widget_; }
QMenu* NativeMenu(const TPopupMenu& Menu) { return Menu.menu_.get(); }
QAction* NativeAction(const TMenuItem& Item) { return Item.action_.get(); }

}  // namespace velmaro::toolkit
