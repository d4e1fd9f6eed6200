// A surface to draw on: a page of a PDF or of a printer, or a control's
// area (TPaintBox). Coordinates are in the surface's units from its top
// left corner: points (1/72 inch) on a page, pixels on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "control.h"
#include "graphics.h"

class QPainter;

namespace velmaro::toolkit {

enum class TTextAlign { Left, Centre, Right };

class TCanvas {
public:
    explicit TCanvas(QPainter& Painter, double Width, double Height) : painter_(Painter), width_(Width), height_(Height) {}

    double Width() const { return width_; }
    double Height() const { return height_; }

    // Text in the Korean face of the program's fonts, Size high (the face's
    // em), in Colour.
    void SetFont(double Size, bool Bold, TColor Colour);
    // Writes Text in the box, vertically centred, aligned as asked; a text
    // too wide for it is clipped.
    void TextBox(double Left, double Top, double Width, double Height, const std::string& Text, TTextAlign Align);
    double TextWidth(const std::string& Text) const;

    void FillRect(double Left, double Top, double Width, double Height, TColor Colour);
    // The outline of a box, a line Thickness wide.
    void FrameRect(double Left, double Top, double Width, double Height, TColor Colour, double Thickness);
    void Line(double X1, double Y1, double X2, double Y2, TColor Colour, double Thickness);

private:
    QPainter& painter_;
    double width_;
    double height_;
};

using TPaintEvent = std::function<void(TCanvas& Canvas)>;
// A click at X, Y of the control.
using TMouseClickEvent = std::function<void(TObject* Sender, double X, double Y)>;

// A control whose face its owner draws: OnPaint gets a canvas the size of
// the control each time it is shown or Invalidate is called.
class TPaintBox : public TWinControl {
public:
    explicit TPaintBox(TComponent* Owner);

    void Invalidate();
    // Draws the face into Canvas-sized pixels as OnPaint does, and returns
    // the milliseconds it took (for the benchmarks and tests).
    double PaintForTesting();

    TPaintEvent OnPaint;
    TMouseClickEvent OnClick;
};

}  // namespace velmaro::toolkit
