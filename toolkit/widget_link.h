// Inside the toolkit only: the tie between a control and the Qt widget that
// shows it. Each widget class of the toolkit derives from Linked<QtClass>; the
// link lets events find their control, and it breaks in both directions when
// either side goes first, so no event ever reaches a deleted control.
#pragma once

#include "control.h"

namespace velmaro::toolkit {

class WidgetLink {
public:
    explicit WidgetLink(TControl* Control) : control_(Control) {}
    WidgetLink(const WidgetLink&) = delete;
    WidgetLink& operator=(const WidgetLink&) = delete;
    virtual ~WidgetLink() {
        if (control_ != nullptr) control_->widget_ = nullptr;
    }

    TControl* Control() const { return control_; }
    void Detach() { control_ = nullptr; }
    void ThemeChanged() {
        if (control_ != nullptr) control_->ApplyTheme();
    }

    template <typename T>
    T* ControlAs() const {
        return dynamic_cast<T*>(control_);
    }

private:
    TControl* control_;
};

template <typename QtWidget>
class Linked : public QtWidget, public WidgetLink {
public:
    explicit Linked(TControl* Control) : QtWidget(nullptr), WidgetLink(Control) {}
};

// The control shown by Widget, or null when none (or when it is going away).
inline TControl* ControlOf(const QWidget* Widget) {
    const auto* link = dynamic_cast<const WidgetLink*>(Widget);
    return link != nullptr ? link->Control() : nullptr;
}

}  // namespace velmaro::toolkit
