// The program's settings file in the desktop's place for settings: on Linux
// $XDG_CONFIG_HOME/ORGANISATION/APPLICATION.conf (by default under
// ~/.config), keys and values in INI form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmaro::toolkit {

enum class TIniStatus {
    isOk,          // read, or not there yet
    isUnreadable,  // there but not to be read (no permission, a directory)
    isDamaged,     // read but not in INI form
    isTooLarge,    // longer than LongestIniFile: not read
};

// The longest settings file read; a longer one is no file this program wrote.
inline constexpr uintmax_t LongestIniFile = 1 << 20;

struct IniFilePrivate;

// The file is read once, when the object is made, and only when it is a
// regular file of at most LongestIniFile bytes (a named pipe or a device in
// its place is unreadable, and never opened); nothing is written before
// WriteString. Keys live at the file's top (its [General] group).
class TIniFile {
public:
    TIniFile(const std::string& Organisation, const std::string& Application);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    std::string FileName() const;
    TIniStatus Status() const { return status_; }

    // A file that cannot be read or is damaged holds no values.
    bool ValueExists(const std::string& Ident) const;
    std::string ReadString(const std::string& Ident, const std::string& Default) const;

    // Writes the value to the file at once. Writing into a damaged or too
    // large file starts it afresh: whatever could be read of it is dropped. False when
    // the file could not be written; the status then says why.
    bool WriteString(const std::string& Ident, const std::string& Value);

private:
    std::unique_ptr<IniFilePrivate> d_;
    TIniStatus status_ = TIniStatus::isOk;
};

}  // namespace velmaro::toolkit
