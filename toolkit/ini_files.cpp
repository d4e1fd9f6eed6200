#include "ini_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include "qt_convert.h"
#include "settings_seam.h"

namespace velmaro::toolkit {
namespace {

TIniStatus StatusOf(QSettings::Status Status) {
    switch (Status) {
        case QSettings::AccessError: return TIniStatus::isUnreadable;
        case QSettings::FormatError: return TIniStatus::isDamaged;
        case QSettings::NoError: break;
    }
    return TIniStatus::isOk;
}

bool IniLine(const QString& Line) {
    const QString text = Line.trimmed();
    if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#'))) return true;
    if (text.startsWith(QLatin1Char('['))) return text.endsWith(QLatin1Char(']')) && text.size() > 2;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    return equals > 0;
}

// What Qt makes of a file also when it is not in INI form (it keeps
// whatever lines it can), so the form is checked here: UTF-8 text without
// control characters, each line blank, a comment, a [group] or key=value.
TIniStatus CheckFile(const QString& FileName) {
    const QFileInfo info(FileName);
    if (!info.exists() && !info.isSymLink()) return TIniStatus::isOk;
    QFile file(FileName);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return TIniStatus::isUnreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return TIniStatus::isUnreadable;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) return TIniStatus::isDamaged;
    for (const QChar character : text) {
        if (character.unicode() < 0x20 && character != QLatin1Char('\n') && character != QLatin1Char('\r') &&
            character != QLatin1Char('\t'))
            return TIniStatus::isDamaged;
    }
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!IniLine(line)) return TIniStatus::isDamaged;
    }
    return TIniStatus::isOk;
}

}  // namespace

// On Linux the native format is the INI form, in a file named .conf.
struct IniFilePrivate {
    IniFilePrivate(const QString& Organisation, const QString& Application)
        : organisation(Organisation),
          application(Application),
          settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organisation,
                                               Application)) {}
    QString organisation;
    QString application;
    std::unique_ptr<QSettings> settings;
};

TIniFile::TIniFile(const std::string& Organisation, const std::string& Application)
    : d_(std::make_unique<IniFilePrivate>(ToQString(Organisation), ToQString(Application))),
      status_(StatusOf(d_->settings->status())) {
    // Qt reads a file once per process and then keeps what it made of it,
    // its verdict included: the file's own check decides.
    const TIniStatus checked = CheckFile(d_->settings->fileName());
    if (checked != TIniStatus::isOk) status_ = checked;
}

TIniFile::~TIniFile() = default;

std::string TIniFile::FileName() const { return FromQString(d_->settings->fileName()); }

bool TIniFile::ValueExists(const std::string& Ident) const {
    return status_ == TIniStatus::isOk && d_->settings->contains(ToQString(Ident));
}

std::string TIniFile::ReadString(const std::string& Ident, const std::string& Default) const {
    if (status_ != TIniStatus::isOk) return Default;
    const QVariant value = d_->settings->value(ToQString(Ident));
    return value.isValid() ? FromQString(value.toString()) : Default;
}

bool TIniFile::WriteString(const std::string& Ident, const std::string& Value) {
    if (status_ == TIniStatus::isDamaged) {
        // Qt keeps the first error it met for good, and would merge what it
        // made of the damaged text into the new file: the file goes first.
        QFile::remove(d_->settings->fileName());
        d_->settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, d_->organisation,
                                                   d_->application);
        status_ = CheckFile(d_->settings->fileName());
        if (status_ != TIniStatus::isOk) return false;
    }
    d_->settings->setValue(ToQString(Ident), ToQString(Value));
    d_->settings->sync();
    status_ = StatusOf(d_->settings->status());
    return status_ == TIniStatus::isOk;
}

void SetSettingsDirectoryForTesting(const std::string& Directory) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ToQString(Directory));
}

}  // namespace velmaro::toolkit
