#include "time_zones.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "four_pillars.h"

namespace velmaro::saju {
namespace {

// The installed program's directory.
std::string ProgramDirectory() {
    char path[PATH_MAX];
    const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (size <= 0) return {};
    const std::string program(path, static_cast<size_t>(size));
    return program.substr(0, program.rfind('/') + 1);
}

// The directory of the library this code is linked into, where a package
// that carries it (the Python module) puts the time-zone module beside it.
std::string LibraryDirectory() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ProgramDirectory), &info) == 0 || info.dli_fname == nullptr) return {};
    const std::string library(info.dli_fname);
    return library.substr(0, library.rfind('/') + 1);
}

ZoneModule Load() {
    std::string tried;
    for (const std::string& path : {ProgramDirectory() + VELMARO_ZONE_MODULE_FROM_BINDIR,
                                    std::string(VELMARO_ZONE_MODULE_BUILT), LibraryDirectory() + "libvelmaro-zones.so"}) {
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* why = ::dlerror();
            tried += "; " + (why != nullptr ? std::string(why) : path);
            continue;
        }
        const auto take = [&](const char* Name) {
            void* found = ::dlsym(module, Name);
            if (found == nullptr) throw TimeZoneDataError("the time-zone module " + path + " lacks " + Name);
            return found;
        };
        ZoneModule zones;
        zones.Locate = reinterpret_cast<decltype(zones.Locate)>(take("velmaro_zone_locate"));
        zones.Name = reinterpret_cast<decltype(zones.Name)>(take("velmaro_zone_name"));
        zones.AtUtc = reinterpret_cast<decltype(zones.AtUtc)>(take("velmaro_zone_at_utc"));
        zones.AtWall = reinterpret_cast<decltype(zones.AtWall)>(take("velmaro_zone_at_wall"));
        return zones;
    }
    throw TimeZoneDataError("the time-zone module libvelmaro-zones.so cannot be loaded" + tried);
}

}  // namespace

const ZoneModule& Zones() {
    static const ZoneModule zones = Load();
    return zones;
}

}  // namespace velmaro::saju
