#include "native.h"

namespace velmaro::toolkit {

QWidget* NativeWidget(const TControl& Control) { return Control.widget_; }

}  // namespace velmaro::toolkit
