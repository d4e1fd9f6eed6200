#include "ini_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <filesystem>

#include "qt_convert.h"
#include "settings_seam.h"

namespace velmaro::toolkit {
namespace {

// The directory the settings files are kept below; empty for the desktop's.
QString& DirectoryForTesting() {
    static QString directory;
    return directory;
}

// The desktop's place for settings, as Qt's own settings use it on Linux:
// $XDG_CONFIG_HOME, by default ~/.config.
QString SettingsFileName(const QString& Organisation, const QString& Application) {
    QString directory = DirectoryForTesting();
    if (directory.isEmpty()) directory = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return directory + QLatin1Char('/') + Organisation + QLatin1Char('/') + Application + QLatin1String(".conf");
}

// What the file is before anything opens it: opening a named pipe or a
// device waits for a writer, and a huge file takes the settings library
// minutes and the memory of its size. Ok for no file or a regular file of
// a sensible size.
TIniStatus CheckKindAndSize(const QString& FileName) {
    namespace fs = std::filesystem;
    const fs::path path = FileName.toStdString();
    std::error_code ec;
    const fs::file_status target = fs::status(path, ec);
    if (!fs::exists(target)) {
        return fs::is_symlink(fs::symlink_status(path, ec)) ? TIniStatus::isUnreadable : TIniStatus::isOk;
    }
    if (!fs::is_regular_file(target)) return TIniStatus::isUnreadable;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) return TIniStatus::isUnreadable;
    return size > LongestIniFile ? TIniStatus::isTooLarge : TIniStatus::isOk;
}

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

// On Linux the native format is the INI form, in a file named .conf. The
// settings library only ever sees the file once it is known to be a regular
// file of a sensible size (and no file of the organisation or the system
// besides).
struct IniFilePrivate {
    explicit IniFilePrivate(const QString& FileName) : fileName(FileName) {}
    void Open() { settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat); }
    QString fileName;
    std::unique_ptr<QSettings> settings;  // none while the file is not to be opened
};

TIniFile::TIniFile(const std::string& Organisation, const std::string& Application)
    : d_(std::make_unique<IniFilePrivate>(SettingsFileName(ToQString(Organisation), ToQString(Application)))) {
    status_ = CheckKindAndSize(d_->fileName);
    if (status_ != TIniStatus::isOk) return;
    d_->Open();
    status_ = StatusOf(d_->settings->status());
    // Qt reads a file once per process and then keeps what it made of it,
    // its verdict included: the file's own check decides.
    const TIniStatus checked = CheckFile(d_->fileName);
    if (checked != TIniStatus::isOk) status_ = checked;
}

TIniFile::~TIniFile() = default;

std::string TIniFile::FileName() const { return FromQString(d_->fileName); }

bool TIniFile::ValueExists(const std::string& Ident) const {
    return status_ == TIniStatus::isOk && d_->settings->contains(ToQString(Ident));
}

std::string TIniFile::ReadString(const std::string& Ident, const std::string& Default) const {
    if (status_ != TIniStatus::isOk) return Default;
    const QVariant value = d_->settings->value(ToQString(Ident));
    return value.isValid() ? FromQString(value.toString()) : Default;
}

bool TIniFile::WriteString(const std::string& Ident, const std::string& Value) {
    if (status_ == TIniStatus::isDamaged || status_ == TIniStatus::isTooLarge) {
        // Qt keeps the first error it met for good, and would merge what it
        // made of the damaged text into the new file: the file goes first.
        d_->settings.reset();
        QFile::remove(d_->fileName);
        status_ = CheckKindAndSize(d_->fileName);
        if (status_ == TIniStatus::isOk) {
            d_->Open();
            status_ = CheckFile(d_->fileName);
        }
        if (status_ != TIniStatus::isOk) return false;
    }
    if (!d_->settings) return false;  // not a file to open
    d_->settings->setValue(ToQString(Ident), ToQString(Value));
    d_->settings->sync();
    status_ = StatusOf(d_->settings->status());
    return status_ == TIniStatus::isOk;
}

void SetSettingsDirectoryForTesting(const std::string& Directory) {
    DirectoryForTesting() = ToQString(Directory);
}

}  // namespace velmaro::toolkit
