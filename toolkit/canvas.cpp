#include "canvas.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "application.h"
#include "qt_convert.h"
#include "widget_link.h"

namespace velmaro::toolkit {

namespace {

// The Korean faces the program prints in, the first one found.
QFont KoreanFont(double Size, bool Bold) {
    QFont Font;
    Font.setFamilies({QStringLiteral("NanumGothic"), QStringLiteral("Nanum Gothic"), QStringLiteral("Noto Sans CJK KR"),
                      QStringLiteral("Gulim")});
    Font.setPixelSize(std::max(1, static_cast<int>(Size + 0.5)));
    Font.setBold(Bold);
    return Font;
}

}  // namespace

void TCanvas::SetFont(double Size, bool Bold, TColor Colour) {
    painter_.setFont(KoreanFont(Size, Bold));
    painter_.setPen(ToQColor(Colour));
}

// Word by word: Qt's PDF output names the space glyph of the Korean faces
// as U+0001, which a viewer would copy out; the gaps between words drawn
// apart read as spaces.
void TCanvas::TextBox(double Left, double Top, double Width, double Height, const std::string& Text, TTextAlign Align) {
    const QString Line = ToQString(Text);
    const QFontMetricsF Metrics(painter_.font());
    const double Whole = Metrics.horizontalAdvance(Line);
    double X = Align == TTextAlign::Left    ? Left
               : Align == TTextAlign::Right ? Left + Width - Whole
                                            : Left + (Width - Whole) / 2;
    const double Baseline = Top + (Height - Metrics.height()) / 2 + Metrics.ascent();
    const double Space = Metrics.horizontalAdvance(QLatin1Char(' '));
    painter_.save();
    painter_.setClipRect(QRectF(Left, Top, Width, Height), Qt::IntersectClip);
    for (const QString& Word : Line.split(QLatin1Char(' '))) {
        if (!Word.isEmpty()) painter_.drawText(QPointF(X, Baseline), Word);
        X += Metrics.horizontalAdvance(Word) + Space;
    }
    painter_.restore();
}

double TCanvas::TextWidth(const std::string& Text) const {
    return QFontMetricsF(painter_.font()).horizontalAdvance(ToQString(Text));
}

void TCanvas::FillRect(double Left, double Top, double Width, double Height, TColor Colour) {
    painter_.fillRect(QRectF(Left, Top, Width, Height), ToQColor(Colour));
}

void TCanvas::FrameRect(double Left, double Top, double Width, double Height, TColor Colour, double Thickness) {
    painter_.save();
    painter_.setPen(QPen(ToQColor(Colour), Thickness));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(QRectF(Left, Top, Width, Height));
    painter_.restore();
}

void TCanvas::Line(double X1, double Y1, double X2, double Y2, TColor Colour, double Thickness) {
    painter_.save();
    painter_.setPen(QPen(ToQColor(Colour), Thickness));
    painter_.drawLine(QPointF(X1, Y1), QPointF(X2, Y2));
    painter_.restore();
}

class PaintBoxWidget : public Linked<QWidget> {
public:
    using Linked::Linked;

protected:
    void paintEvent(QPaintEvent*) override {
        auto* box = ControlAs<TPaintBox>();
        if (box == nullptr || !box->OnPaint) return;
        QPainter Painter(this);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setRenderHint(QPainter::TextAntialiasing);
        TCanvas Canvas(Painter, width(), height());
        Guarded([&] { box->OnPaint(Canvas); }, box);
    }
    void mousePressEvent(QMouseEvent* Event) override {
        pressed_ = Event->button() == Qt::LeftButton;
        Event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        Event->accept();
        const QPointF At = Event->position();
        const bool Click = pressed_ && Event->button() == Qt::LeftButton && rect().contains(At.toPoint());
        pressed_ = false;
        auto* box = ControlAs<TPaintBox>();
        if (!Click || box == nullptr || !box->OnClick) return;
        const TMouseClickEvent Handler = box->OnClick;
        Guarded([&] { Handler(box, At.x(), At.y()); }, box);
    }

private:
    bool pressed_ = false;
};

TPaintBox::TPaintBox(TComponent* Owner) : TWinControl(Owner, new PaintBoxWidget(this)) {}

void TPaintBox::Invalidate() {
    if (Widget() != nullptr) Widget()->update();
}

double TPaintBox::PaintForTesting() {
    if (Widget() == nullptr || !OnPaint) return 0;
    QImage Image(Widget()->size(), QImage::Format_RGB32);
    QElapsedTimer Clock;
    Clock.start();
    {
        QPainter Painter(&Image);
        Painter.setRenderHint(QPainter::Antialiasing);
        TCanvas Canvas(Painter, Image.width(), Image.height());
        OnPaint(Canvas);
    }
    return static_cast<double>(Clock.nsecsElapsed()) / 1e6;
}

}  // namespace velmaro::toolkit
