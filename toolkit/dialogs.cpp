#include "dialogs.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QAccessible>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "dialog_seam.h"
#include "qt_convert.h"

namespace velmaro::toolkit {
namespace {

DialogAnswerer& Answerer() {
    static DialogAnswerer answerer;
    return answerer;
}

// The window speaks Korean: 경고 (warning), 오류 (error), 정보 (information).
QString Title(TMsgDlgType Kind) {
    switch (Kind) {
        case TMsgDlgType::mtWarning: return QStringLiteral("경고");
        case TMsgDlgType::mtError: return QStringLiteral("오류");
        case TMsgDlgType::mtInformation: break;
    }
    return QStringLiteral("정보");
}

// 확인: the OK button.
const QString OkText = QStringLiteral("확인");

QMessageBox::Icon Icon(TMsgDlgType Kind) {
    switch (Kind) {
        case TMsgDlgType::mtWarning: return QMessageBox::Warning;
        case TMsgDlgType::mtError: return QMessageBox::Critical;
        case TMsgDlgType::mtInformation: break;
    }
    return QMessageBox::Information;
}

// The texts break their lines with a bare carriage return.
QString ScreenText(const std::string& Message) {
    QString text = ToQString(Message);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QRect ScreenArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// Qt wraps a message box's text at half the screen's width (at most 500
// pixels), which breaks a long line of the day's details in two. The text
// gets the width of its longest line instead, as far as the screen allows.
void WidenForLongestLine(QMessageBox& Box, const QString& Text) {
    auto* label = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return;
    const QFontMetrics metrics(label->font());
    int longest = 0;
    for (const QString& line : Text.split(QLatin1Char('\n'))) longest = std::max(longest, metrics.horizontalAdvance(line));
    // Qt's own limit for a message box (the screen's width less 480 pixels,
    // at most 1000; the whole width of a small screen), less room for the
    // icon and the margins beside the text.
    const int screen = ScreenArea().width();
    const int hardLimit = screen <= 1024 ? screen : std::min(screen - 480, 1000);
    label->setMinimumWidth(std::min(longest + 2, std::max(hardLimit - 120, 0)));
}

// A dialog that opens takes the mouse from whatever was pressed: a held
// button (the up-down's arrows repeat while held) lets go instead of
// repeating behind the dialog.
void CancelPressedButtons() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && button->isDown())
            button->setDown(false);
    }
}

// Qt sizes a message box as it shows it; the centring follows that.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* Event) override {
        QMessageBox::showEvent(Event);
        QRect frame = frameGeometry();
        frame.moveCenter(ScreenArea().center());
        move(frame.topLeft());
    }
};

DialogRecord Describe(const QMessageBox& Box, TMsgDlgType Kind, const std::string& Message) {
    DialogRecord record;
    record.Kind = Kind;
    switch (Box.icon()) {
        case QMessageBox::Warning: record.IconKind = TMsgDlgType::mtWarning; break;
        case QMessageBox::Critical: record.IconKind = TMsgDlgType::mtError; break;
        default: record.IconKind = TMsgDlgType::mtInformation; break;
    }
    record.Text = Message;
    record.ShownText = FromQString(Box.text());
    record.Title = FromQString(Box.windowTitle());
    if (const QAbstractButton* ok = Box.button(QMessageBox::Ok)) record.ButtonText = FromQString(ok->text());
    if (const auto* label = Box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        record.LinesUnbroken = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= label->contentsRect().width();
        });
    }
    record.ButtonCount = static_cast<int32_t>(Box.buttons().size());
    record.ApplicationModal = Box.windowModality() == Qt::ApplicationModal && Box.isModal();
    record.Centred = (Box.frameGeometry().center() - ScreenArea().center()).manhattanLength() <= 2;
    if (QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(const_cast<QMessageBox*>(&Box))) {
        record.AccessibleAsDialog = Accessible->role() == QAccessible::Dialog || Accessible->role() == QAccessible::AlertMessage;
        record.AccessibleName = FromQString(Accessible->text(QAccessible::Name));
        record.AccessibleDescription = FromQString(Accessible->text(QAccessible::Description));
    }
    return record;
}

}  // namespace

void SetDialogAnswerer(DialogAnswerer Answerer_) { Answerer() = std::move(Answerer_); }

int32_t MessageDlg(const std::string& Message, TMsgDlgType DlgType, TMsgDlgBtn /*Buttons*/, int32_t /*HelpCtx*/) {
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    CancelPressedButtons();

    CentredMessageBox box(Icon(DlgType), Title(DlgType), ScreenText(Message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(OkText);
    WidenForLongestLine(box, box.text());
    box.setWindowModality(Qt::ApplicationModal);
    // A screen reader names the dialog by its title and reads its text whole.
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(box.text());

    if (Answerer()) {
        QTimer::singleShot(0, &box, [&box, DlgType, &Message] {
            const DialogRecord record = Describe(box, DlgType, Message);
            if (Answerer()) Answerer()(record);
            box.button(QMessageBox::Ok)->click();
        });
    }
    box.exec();

    // As on closing any modal dialog, its owner window becomes active again.
    if (previouslyActive != nullptr && previouslyActive->isVisible()) previouslyActive->activateWindow();
    return mrOk;
}

}  // namespace velmaro::toolkit
