// Reading a fuzzer's bytes as the arguments of a call. Values are taken from
// the front in little-endian order; once the bytes run out every further
// value is zero, so any input, even an empty one, makes a complete call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmaro::fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* Data, size_t Size) : data_(Data), size_(Size) {}

    uint8_t Byte() { return Integer<uint8_t>(); }

    template <typename T>
    T Integer() {
        static_assert(std::is_integral_v<T>);
        using Unsigned = std::make_unsigned_t<T>;
        Unsigned Bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) Bits = static_cast<Unsigned>(Bits | (Unsigned{Next()} << (8 * i)));
        return static_cast<T>(Bits);
    }

    // A value in Low..High (inclusive), spread over the whole range.
    int64_t InRange(int64_t Low, int64_t High) {
        const uint64_t Span = static_cast<uint64_t>(High) - static_cast<uint64_t>(Low);
        const uint64_t Raw = Integer<uint64_t>();
        const uint64_t Offset = Span == UINT64_MAX ? Raw : Raw % (Span + 1);
        return static_cast<int64_t>(static_cast<uint64_t>(Low) + Offset);
    }

    // The ten bytes of an 80-bit extended real as they lie in memory: every
    // bit pattern, NaNs, infinities, denormals and unnormals included.
    long double Extended() {
        long double Value = 0;
        unsigned char Bytes[10];
        for (unsigned char& B : Bytes) B = Next();
        std::memcpy(&Value, Bytes, sizeof Bytes);
        return Value;
    }

    // The rest of the bytes, as they are.
    std::string_view Rest() {
        const std::string_view Text(reinterpret_cast<const char*>(data_), size_);
        data_ += size_;
        size_ = 0;
        return Text;
    }

    bool Empty() const { return size_ == 0; }

private:
    uint8_t Next() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }

    const uint8_t* data_;
    size_t size_;
};

}  // namespace velmaro::fuzz
