// MD5 (RFC 1321) of a byte stream: the digest Debian publishes for every file
// of a package (/var/lib/dpkg/info/<package>.md5sums), by which the ephemeris
// files are recognised as the published ones; and a fast content hash.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velmaro::precise::detail {

class Md5 {
public:
    Md5();
    void Update(const unsigned char* data, size_t size);
    // The digest as 32 lower-case hexadecimal digits; the object is spent.
    std::string HexDigest();

private:
    void Block(const unsigned char* block);

    std::array<uint32_t, 4> state_;
    std::array<unsigned char, 64> buffer_{};
    uint64_t length_ = 0;  // bytes so far
};

// The digest of a whole file; throws std::runtime_error when it cannot be read.
std::string Md5OfFile(const std::string& path);

// XXH64 (Yann Collet's xxHash, 64 bits, seed 0) of a byte stream: a content
// hash some twenty times faster than MD5, by which every run tells that an
// ephemeris file still holds the published bytes (their hashes are in
// published_files.h beside the published MD5 digests).
class Xxh64 {
public:
    void Update(const unsigned char* data, size_t size);
    uint64_t Digest() const;

private:
    uint64_t lanes_[4] = {0x9E3779B185EBCA87ull + 0xC2B2AE3D27D4EB4Full, 0xC2B2AE3D27D4EB4Full, 0,
                          0 - 0x9E3779B185EBCA87ull};
    unsigned char buffer_[32] = {};
    size_t buffered_ = 0;
    uint64_t length_ = 0;
};

// The hash of a whole file, read with a descriptor that does not wait for a
// writer (a named pipe in the file's place is an error, as is any file that
// is not a regular one); throws std::runtime_error when it cannot be read.
uint64_t Xxh64OfFile(const std::string& path);

}  // namespace velmaro::precise::detail
