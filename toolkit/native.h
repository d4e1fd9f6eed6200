// For tests: the Qt widget that shows a control, to drive it with Qt's test
// events. The window's code never includes this.
#pragma once

#include "control.h"

class QAction;
class QMenu;
class QWidget;

namespace velmaro::toolkit {

class TMenuItem;
class TPopupMenu;

QWidget* NativeWidget(const TControl& Control);
QMenu* NativeMenu(const TPopupMenu& Menu);
QAction* NativeAction(const TMenuItem& Item);

}  // namespace velmaro::toolkit
