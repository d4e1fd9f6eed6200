// MD5 (RFC 1321) of a byte stream: the digest Debian publishes for every file
// of a package (/var/lib/dpkg/info/<package>.md5sums), by which the ephemeris
// files are recognised as the published ones.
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

}  // namespace velmaro::precise::detail
