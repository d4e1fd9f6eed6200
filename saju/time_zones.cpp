#include "time_zones.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "four_pillars.h"

namespace velmaro::saju {
namespace {

// The running program's directory, with its links resolved.
std::string ProgramDirectory() {
    char path[PATH_MAX];
    const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (size <= 0) return {};
    const std::string program(path, static_cast<size_t>(size));
    return program.substr(0, program.rfind('/') + 1);
}

// The directory of the shared library this code is linked into, or nothing
// when it is linked into the program itself. A package that carries the code
// as a library (the Python module) puts the time-zone module beside it.
std::string LibraryDirectory() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ProgramDirectory), &info) == 0 || info.dli_fname == nullptr) return {};
    const std::string library(info.dli_fname);
    const size_t slash = library.rfind('/');
    if (library.find(".so", slash == std::string::npos ? 0 : slash) == std::string::npos) return {};
    return library.substr(0, slash + 1);
}

// Where the module is looked for: beside the library the code is linked
// into; beside an installed program, in its own tree's private library
// directory, and only there (another tree's module, or a stale one where a
// build once was, is never taken); a program of the build tree takes the
// build tree's.
std::string ModulePath() {
    if (const std::string library = LibraryDirectory(); !library.empty()) return library + "libvelmaro-zones.so";
    const std::string directory = ProgramDirectory();
    // A program beside an installed tree's private library directory is an
    // installed one, wherever that tree lies (a prefix inside a build
    // directory too): it takes that tree's module or none.
    const std::string installed = directory + VELMARO_ZONE_MODULE_FROM_BINDIR;
    struct stat libdir {};
    if (::stat(installed.substr(0, installed.rfind('/')).c_str(), &libdir) == 0 && S_ISDIR(libdir.st_mode))
        return installed;
    char built[PATH_MAX];
    if (::realpath(VELMARO_BUILD_TREE, built) != nullptr) {
        const std::string tree = std::string(built) + "/";
        if (directory.compare(0, tree.size(), tree) == 0) return VELMARO_ZONE_MODULE_BUILT;
    }
    return installed;
}

ZoneModule Load() {
    const std::string path = ModulePath();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = ::dlerror();
        throw TimeZoneDataError("the time-zone module libvelmaro-zones.so cannot be loaded: " +
                                (why != nullptr ? std::string(why) : path));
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

}  // namespace

const ZoneModule& Zones() {
    static const ZoneModule zones = Load();
    return zones;
}

}  // namespace velmaro::saju
