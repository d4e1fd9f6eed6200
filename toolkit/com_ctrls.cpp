#include "com_ctrls.h"

#include <QProgressBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

#include "application.h"
#include "rtl.h"
#include "std_ctrls.h"
#include "widget_link.h"

namespace velmaro::toolkit {

// Two arrow buttons stacked, the up arrow on top. They take no focus: a
// press hands the focus to the associated edit, and then the step is made.
class UpDownWidget : public Linked<QWidget> {
public:
    explicit UpDownWidget(TUpDown* Control) : Linked(Control) {
        for (QToolButton* button : {&up_, &down_}) {
            button->setParent(this);
            button->setFocusPolicy(Qt::NoFocus);
            button->setAutoRepeat(true);
        }
        up_.setObjectName(QStringLiteral("up"));
        down_.setObjectName(QStringLiteral("down"));
        up_.setArrowType(Qt::UpArrow);
        down_.setArrowType(Qt::DownArrow);
        // An arrow says what it does to the position, not which way it points.
        up_.setAccessibleName(QStringLiteral("하나 늘리기"));
        down_.setAccessibleName(QStringLiteral("하나 줄이기"));
        Wire(&up_, 1);
        Wire(&down_, -1);
        setFocusPolicy(Qt::NoFocus);
    }

    void Arrange() {
        const int upper = height() / 2;
        up_.setGeometry(0, 0, width(), upper);
        down_.setGeometry(0, upper, width(), height() - upper);
    }

private:
    void Wire(QToolButton* Button, int32_t Delta) {
        QObject::connect(Button, &QToolButton::pressed, this, [this] {
            if (auto* upDown = ControlAs<TUpDown>(); upDown != nullptr && upDown->Associate() != nullptr)
                Guarded([&] { upDown->Associate()->SetFocus(); }, upDown);
        });
        QObject::connect(Button, &QToolButton::clicked, this, [this, Delta] {
            if (auto* upDown = ControlAs<TUpDown>()) Guarded([&] { upDown->Step(Delta); }, upDown);
        });
    }

    QToolButton up_;
    QToolButton down_;
};

TUpDown::TUpDown(TComponent* Owner) : TWinControl(Owner, new UpDownWidget(this)) {
    SetBounds(0, 0, 15, 24);
    static_cast<UpDownWidget*>(Widget())->Arrange();
}

TUpDown::~TUpDown() {
    if (associate_ != nullptr) associate_->upDown_ = nullptr;
}

void TUpDown::Resized() {
    if (Widget() != nullptr) static_cast<UpDownWidget*>(Widget())->Arrange();
}

void TUpDown::SetAssociate(TEdit* Edit) {
    if (associate_ != nullptr && associate_ != Edit) associate_->upDown_ = nullptr;
    associate_ = Edit;
    if (Edit == nullptr) return;
    if (Edit->upDown_ != nullptr && Edit->upDown_ != this) Edit->upDown_->associate_ = nullptr;
    Edit->upDown_ = this;
    SetBounds(Edit->Left() + Edit->Width(), Edit->Top(), Width(), Edit->Height());
    WritePosition();
}

void TUpDown::SetMin(int32_t Min) { min_ = Min; }
void TUpDown::SetMax(int32_t Max) { max_ = Max; }

void TUpDown::SetPosition(int32_t Position) {
    if (!HandleAllocated()) {
        position_ = Position;
        return;
    }
    position_ = std::clamp(Position, std::min(min_, max_), std::max(min_, max_));
    WritePosition();
}

void TUpDown::CreateWnd() {
    position_ = std::clamp(position_, std::min(min_, max_), std::max(min_, max_));
    if (associate_ != nullptr) SetAssociate(associate_);
}

void TUpDown::Step(int32_t Delta) {
    const int64_t next = std::clamp<int64_t>(int64_t{position_} + Delta, std::min(min_, max_), std::max(min_, max_));
    if (next == position_) return;
    position_ = static_cast<int32_t>(next);
    WritePosition();
}

void TUpDown::AssociateTextChanged(const std::string& Text) {
    if (!HandleAllocated()) return;
    int32_t value = 0;
    if (TryStrToInt(Text, value) && value >= std::min(min_, max_) && value <= std::max(min_, max_)) position_ = value;
}

void TUpDown::WritePosition() {
    if (associate_ != nullptr) associate_->SetText(IntToStr(position_));
}

TProgressBar::TProgressBar(TComponent* Owner) : TWinControl(Owner, new Linked<QProgressBar>(this)) {
    auto* bar = static_cast<QProgressBar*>(Widget());
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    SetBounds(0, 0, 150, 16);
}

int32_t TProgressBar::Min() const { return static_cast<QProgressBar*>(Widget())->minimum(); }
int32_t TProgressBar::Max() const { return static_cast<QProgressBar*>(Widget())->maximum(); }
int32_t TProgressBar::Position() const { return static_cast<QProgressBar*>(Widget())->value(); }
void TProgressBar::SetMin(int32_t Min) { static_cast<QProgressBar*>(Widget())->setMinimum(Min); }
void TProgressBar::SetMax(int32_t Max) { static_cast<QProgressBar*>(Widget())->setMaximum(Max); }

void TProgressBar::SetPosition(int32_t Position) {
    auto* bar = static_cast<QProgressBar*>(Widget());
    bar->setValue(std::clamp(Position, bar->minimum(), bar->maximum()));
    if (bar->isVisible()) bar->repaint();
}

void TProgressBar::StepIt() {
    const int64_t next = int64_t{Position()} + step_;
    SetPosition(static_cast<int32_t>(std::clamp<int64_t>(next, Min(), Max())));
}

}  // namespace velmaro::toolkit
