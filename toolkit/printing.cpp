#include "printing.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "qt_convert.h"

namespace velmaro::toolkit {

namespace {

// A margin of 10 mm all round, inside which the pages are drawn.
QPageLayout LayoutOf(const TPageSetup& Setup) {
    return QPageLayout(QPageSize(Setup.Paper == TPaperSize::A3 ? QPageSize::A3 : QPageSize::A4),
                       Setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

// Draws the pages through Painter, already begun on the device, scaled so
// that one unit is one point; false when a new page could not be begun.
bool DrawPages(QPainter& Painter, QPagedPaintDevice& Device, double DotsPerInch, int Pages, const TPageDrawer& Draw) {
    const QRectF Area = Device.pageLayout().paintRect(QPageLayout::Point);
    for (int Index = 0; Index < Pages; ++Index) {
        if (Index > 0 && !Device.newPage()) return false;
        Painter.save();
        Painter.scale(DotsPerInch / 72.0, DotsPerInch / 72.0);
        Painter.setRenderHint(QPainter::Antialiasing);
        TCanvas Canvas(Painter, Area.width(), Area.height());
        Draw(Canvas, Index);
        Painter.restore();
    }
    return true;
}

}  // namespace

std::string WritePdf(const std::string& Path, const std::string& Title, const TPageSetup& Setup, int Pages,
                     const TPageDrawer& Draw) {
    // A regular file (or a new one) is written under a temporary name and
    // renamed when whole; a device or a pipe (/dev/stdout) is written as it
    // is, never replaced.
    const QFileInfo Info(ToQString(Path));
    QSaveFile Whole(ToQString(Path));
    QFile Direct(ToQString(Path));
    const bool Special = Info.exists() && !Info.isFile() && !Info.isDir();
    QFileDevice& File = Special ? static_cast<QFileDevice&>(Direct) : static_cast<QFileDevice&>(Whole);
    const auto Problem = [&](const char* What, const QString& Why) {
        return std::string(What) + ": " + Path + " (" + FromQString(Why) + ")";
    };
    if (Info.isDir()) return Problem("PDF 파일을 만들 수 없습니다", QStringLiteral("디렉터리입니다"));
    if (!File.open(QIODevice::WriteOnly)) return Problem("PDF 파일을 만들 수 없습니다", File.errorString());
    bool Drawn = false;
    {
        QPdfWriter Writer(&File);
        Writer.setTitle(ToQString(Title));
        Writer.setCreator(QStringLiteral("Velmaro"));
        Writer.setResolution(300);
        Writer.setPageLayout(LayoutOf(Setup));
        QPainter Painter;
        if (Painter.begin(&Writer)) {
            Drawn = DrawPages(Painter, Writer, Writer.resolution(), Pages, Draw);
            Drawn = Painter.end() && Drawn;
        }
    }
    const bool Written = Drawn && File.error() == QFileDevice::NoError && File.flush();
    const QString Why = File.errorString();
    if (!Special) {
        if (!Written) Whole.cancelWriting();
        if (!Whole.commit() || !Written) return Problem("PDF 파일을 끝까지 쓸 수 없습니다", Why);
        return {};
    }
    Direct.close();
    if (!Written || Direct.error() != QFileDevice::NoError) return Problem("PDF 파일을 끝까지 쓸 수 없습니다", Why);
    return {};
}

bool PrintPages(const std::string& Title, const TPageSetup& Setup, int Pages, const TPageDrawer& Draw) {
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(ToQString(Title));
    Printer.setPageLayout(LayoutOf(Setup));
    QPrintDialog Dialog(&Printer);
    Dialog.setWindowTitle(QStringLiteral("인쇄"));
    if (Dialog.exec() != QDialog::Accepted) return false;
    QPainter Painter;
    if (!Painter.begin(&Printer)) return false;
    DrawPages(Painter, Printer, Printer.resolution(), Pages, Draw);
    Painter.end();
    return true;
}

std::optional<std::string> AskPdfPath(const std::string& Title, const std::string& Suggested) {
    QString Path = QFileDialog::getSaveFileName(QApplication::activeWindow(), ToQString(Title), ToQString(Suggested),
                                                QStringLiteral("PDF (*.pdf)"));
    if (Path.isEmpty()) return std::nullopt;
    if (!Path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) Path += QStringLiteral(".pdf");
    return FromQString(Path);
}

}  // namespace velmaro::toolkit
