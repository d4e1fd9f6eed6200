#include "dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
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

QString Title(TMsgDlgType Kind) {
    switch (Kind) {
        case TMsgDlgType::mtWarning: return QStringLiteral("Warning");
        case TMsgDlgType::mtError: return QStringLiteral("Error");
        case TMsgDlgType::mtInformation: break;
    }
    return QStringLiteral("Information");
}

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
    record.ButtonCount = static_cast<int32_t>(Box.buttons().size());
    record.ApplicationModal = Box.windowModality() == Qt::ApplicationModal && Box.isModal();
    record.Centred = (Box.frameGeometry().center() - ScreenArea().center()).manhattanLength() <= 2;
    return record;
}

}  // namespace

void SetDialogAnswerer(DialogAnswerer Answerer_) { Answerer() = std::move(Answerer_); }

int32_t MessageDlg(const std::string& Message, TMsgDlgType DlgType, TMsgDlgBtn /*Buttons*/, int32_t /*HelpCtx*/) {
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    CancelPressedButtons();

    CentredMessageBox box(Icon(DlgType), Title(DlgType), ScreenText(Message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);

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
