// The ephemeris files the precise engine accepts: the files of the Swiss
// Ephemeris (Astrodienst AG, after JPL's DE431; CC0-1.0 as Debian ships them)
// as Debian publishes them in the package swe-basic-data, version
// 4.0-20221111-2 (source package swe-data). The sizes are the files' and the
// MD5 digests those of the package's list (/var/lib/dpkg/info/
// swe-basic-data.md5sums); a file of another size or digest is damaged or
// not a published file, and is refused.
#pragma once

#include <cstdint>

namespace velmaro::precise::detail {

struct PublishedFile {
    const char* Name;
    uint64_t Size;
    const char* Md5;
    const char* Source;  // package and version that publishes it
};

inline constexpr PublishedFile PublishedFiles[] = {
    {"sepl_18.se1", 484055, "76235ef7e2365da3e1e4492d5c3f7801", "swe-basic-data 4.0-20221111-2"},
    {"semo_18.se1", 1304771, "7d67f3203b5277865235529ed26eaf19", "swe-basic-data 4.0-20221111-2"},
};

}  // namespace velmaro::precise::detail
