// The up-down (a pair of arrow buttons that steps a number in an edit) and
// the progress bar.
#pragma once

#include <cstdint>
#include <string>

#include "control.h"

namespace velmaro::toolkit {

class TEdit;

class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* Owner);
    ~TUpDown() override;

    TEdit* Associate() const { return associate_; }
    // Places the up-down against the right edge of Edit (the edit keeps its
    // width) and writes the position into the edit's text; the edit raises
    // OnChange only when that changes its text.
    void SetAssociate(TEdit* Edit);

    int32_t Min() const { return min_; }
    int32_t Max() const { return max_; }
    void SetMin(int32_t Min);
    void SetMax(int32_t Max);

    // While the up-down has no native window, setting the position only
    // records it; the native window writes it into the associate when it
    // comes to exist. Afterwards the position is kept within Min..Max and
    // written at once. Like a native up-down that reads its buddy, the
    // position also follows a number within Min..Max written into the
    // associate's text, typed or set.
    int32_t Position() const { return position_; }
    void SetPosition(int32_t Position);

protected:
    void CreateWnd() override;
    void Resized() override;

private:
    friend class TEdit;
    friend class EditWidget;
    friend class UpDownWidget;

    // One step of the arrows or the Up and Down keys; no wrapping at the ends.
    void Step(int32_t Delta);
    void AssociateTextChanged(const std::string& Text);
    void WritePosition();

    TEdit* associate_ = nullptr;
    int32_t min_ = 0;
    int32_t max_ = 100;
    int32_t position_ = 0;
};

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* Owner);

    int32_t Min() const;
    int32_t Max() const;
    int32_t Position() const;
    int32_t Step() const { return step_; }
    void SetMin(int32_t Min);
    void SetMax(int32_t Max);
    void SetStep(int32_t Step) { step_ = Step; }
    // The bar is repainted at once, so that it moves while its owner works.
    void SetPosition(int32_t Position);
    void StepIt();

private:
    int32_t step_ = 10;
};

}  // namespace velmaro::toolkit
