// The time-zone module: the IANA database as the system's tzdata compiles it
// (/usr/share/zoneinfo, or the directory TZDIR names), one file a zone, each
// read whole and checked by zone_file.h before it is believed, its rule for
// the years after its last written change (2037 in Debian's files) applied.
// A damaged database never crashes or hangs the program: a file is opened
// without blocking, read only if it is a regular file of a zone's size, and
// one that fails is reported as the database that cannot be read.
#include "zone_module.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "zone_file.h"

namespace {

namespace zone_file = velmaro::saju::zone_file;
using zone_file::Damage;

// The largest zone file of the database is a few kilobytes; its text source a
// few hundred.
constexpr off_t LargestZoneFile = 1 << 20;
constexpr off_t LargestSource = 4 << 20;

std::string ZoneDirectory() {
    const char* dir = std::getenv("TZDIR");
    std::string path = dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo";
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

enum class Opened { Found, Absent, NotAFile };

// A regular file read whole, opened without blocking (a named pipe or a
// device in its place would hold the program).
Opened ReadFile(const std::string& Path, off_t Largest, std::string& Bytes) {
    const int fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Opened::Absent;
        throw Damage{Path + ": " + std::strerror(errno)};
    }
    struct Closer {
        int Fd;
        ~Closer() { ::close(Fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw Damage{Path + ": " + std::strerror(errno)};
    if (S_ISDIR(st.st_mode)) return Opened::NotAFile;
    if (!S_ISREG(st.st_mode)) throw Damage{Path + " is not a regular file"};
    if (st.st_size > Largest) throw Damage{Path + " is too large (" + std::to_string(st.st_size) + " bytes)"};
    Bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < Bytes.size()) {
        const ssize_t got = ::read(fd, Bytes.data() + done, Bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw Damage{Path + ": " + std::strerror(errno)};
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    Bytes.resize(done);
    return Opened::Found;
}

// Whether the database's text source (tzdata.zi) names a zone or a link of
// this name: a file of the name that is not a compiled zone is then a damaged
// one, else a file of another kind (zone.tab, leapseconds).
bool SourceNames(const std::string& Directory, std::string_view Name) {
    std::string source;
    try {
        if (ReadFile(Directory + "/tzdata.zi", LargestSource, source) != Opened::Found) return true;
    } catch (const Damage&) {
        return true;
    }
    size_t at = 0;
    while (at < source.size()) {
        size_t end = source.find('\n', at);
        if (end == std::string::npos) end = source.size();
        const std::string_view line(source.data() + at, end - at);
        at = end + 1;
        // "Z America/New_York -4:56:2 - LMT 1883 N 18 17u" and
        // "L America/New_York US/Eastern": the name is the second field of a
        // zone, the third of a link.
        if (line.size() < 3 || line[1] != ' ' || (line[0] != 'Z' && line[0] != 'L')) continue;
        std::string_view name = line.substr(2);
        if (line[0] == 'L') {
            const size_t space = name.find(' ');
            if (space == std::string_view::npos) continue;
            name = name.substr(space + 1);
        }
        name = name.substr(0, name.find(' '));
        if (name == Name) return true;
    }
    return false;
}

// A name the database could hold: relative, without empty, "." or ".."
// components, of printable ASCII.
bool PlausibleName(std::string_view Name) {
    if (Name.empty() || Name.size() > 255 || Name.front() == '/' || Name.back() == '/') return false;
    for (const char c : Name)
        if (c <= ' ' || c > '~') return false;
    size_t at = 0;
    while (at <= Name.size()) {
        size_t end = Name.find('/', at);
        if (end == std::string_view::npos) end = Name.size();
        const std::string_view part = Name.substr(at, end - at);
        if (part.empty() || part == "." || part == "..") return false;
        at = end + 1;
    }
    return true;
}

// The zones read so far, by their files' paths.
std::mutex lock;
std::map<std::string, std::unique_ptr<zone_file::Zone>, std::less<>>& Loaded() {
    static auto* zones = new std::map<std::string, std::unique_ptr<zone_file::Zone>, std::less<>>;
    return *zones;
}

void Tell(char* Why, size_t WhySize, const std::string& Text) {
    if (Why == nullptr || WhySize == 0) return;
    const size_t n = Text.size() < WhySize - 1 ? Text.size() : WhySize - 1;
    std::memcpy(Why, Text.data(), n);
    Why[n] = '\0';
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int velmaro_zone_locate(const char* Name, size_t Size, const void** Found, char* Why,
                                                      size_t WhySize) {
    *Found = nullptr;
    const std::string_view name(Name, Size);
    const std::string directory = ZoneDirectory();
    const std::string database = "the time-zone database (tzdata, " + directory + ") cannot be read: ";
    try {
        const std::lock_guard<std::mutex> hold(lock);
        auto& zones = Loaded();
        const std::string path = directory + "/" + std::string(name);
        if (const auto known = zones.find(path); known != zones.end()) {
            *Found = known->second.get();
            return VelmaroZoneFound;
        }
        // The directory first: an absent or closed database is not an unknown
        // name.
        struct stat st {};
        if (::stat(directory.c_str(), &st) != 0) throw Damage{directory + ": " + std::strerror(errno)};
        if (!S_ISDIR(st.st_mode)) throw Damage{directory + " is not a directory"};
        if (::access(directory.c_str(), R_OK | X_OK) != 0) throw Damage{directory + ": " + std::strerror(errno)};
        if (!PlausibleName(name)) return VelmaroZoneUnknown;
        std::string file;
        if (ReadFile(path, LargestZoneFile, file) != Opened::Found) return VelmaroZoneUnknown;
        if (!zone_file::HasMagic(file) && !SourceNames(directory, name)) return VelmaroZoneUnknown;
        auto zone = std::make_unique<zone_file::Zone>();
        zone->Name = std::string(name);
        try {
            zone_file::ReadZone(file, *zone);
        } catch (const Damage& d) {
            throw Damage{path + " is damaged: " + d.What};
        }
        if (zone->CountsLeapSeconds) return VelmaroZoneUnknown;
        *Found = zone.get();
        zones.emplace(path, std::move(zone));
        return VelmaroZoneFound;
    } catch (const Damage& d) {
        Tell(Why, WhySize, database + d.What);
    } catch (const std::exception& e) {
        Tell(Why, WhySize, database + e.what());
    }
    return VelmaroZoneUnreadable;
}

[[gnu::visibility("default")]] const char* velmaro_zone_name(const void* Zone, size_t* Size) {
    const std::string& name = static_cast<const zone_file::Zone*>(Zone)->Name;
    *Size = name.size();
    return name.data();
}

[[gnu::visibility("default")]] int velmaro_zone_at_utc(const void* Zone, int64_t Utc, VelmaroZonePeriod* Period) {
    *Period = static_cast<const zone_file::Zone*>(Zone)->At(Utc);
    return 0;
}

[[gnu::visibility("default")]] int velmaro_zone_at_wall(const void* Zone, int64_t Wall, VelmaroWallInfo* Info) {
    return zone_file::AtWall(*static_cast<const zone_file::Zone*>(Zone), Wall, *Info) ? 0 : -1;
}

}  // extern "C"
