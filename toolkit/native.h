// For tests: the Qt widget that shows a control, to drive it with Qt's test
// events. The window's code never includes this.
#pragma once

#include "control.h"

class QWidget;

namespace velmaro::toolkit {

QWidget* NativeWidget(const TControl& Control);

}  // namespace velmaro::toolkit
