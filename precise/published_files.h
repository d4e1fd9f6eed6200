// The ephemeris files the precise engine accepts: the files of the Swiss
// Ephemeris (Astrodienst AG, after JPL's DE431; CC0-1.0 as Debian ships them)
// as Debian publishes them in the package swe-basic-data, version
// 4.0-20221111-2 (source package swe-data). The sizes are the files' and the
// MD5 digests those of the package's list (/var/lib/dpkg/info/
// swe-basic-data.md5sums); the XXH64 hashes are those of the same files
// (xxhsum -H1). A file of another size or hash is damaged or not a published
// file, and is refused.
#pragma once

#include <cstdint>

namespace velmaro::precise::detail {

struct PublishedFile {
    const char* Name;
    uint64_t Size;
    const char* Md5;
    uint64_t Xxh64;      // the same bytes' content hash (md5.h), checked every run
    const char* Source;  // package and version that publishes it
};

inline constexpr PublishedFile PublishedFiles[] = {
    {"sepl_18.se1", 484055, "76235ef7e2365da3e1e4492d5c3f7801", 0xef60acaa25400ff3, "swe-basic-data 4.0-20221111-2"},
    {"semo_18.se1", 1304771, "7d67f3203b5277865235529ed26eaf19", 0x4c96a4749dd918d0, "swe-basic-data 4.0-20221111-2"},
};

}  // namespace velmaro::precise::detail
