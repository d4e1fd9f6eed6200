// The floor for convert --precise as a whole process: a program that does
// nothing but look each date of 1900-2050 up in a table of its 55,152 days
// and write the same bytes as velmaro-cli convert --precise (for dates
// written YYYY-MM-DD, as bench/convert_end_to_end.sh writes them). The table
// comes from the precise engine once, before the timing.
//
//   velmaro_convert_floor --make-table TABLE   computes the table
//   velmaro_convert_floor TABLE <DATES >LINES  converts
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "precise_calendar.h"

namespace {

constexpr int32_t FirstYear = 1900;
constexpr int32_t LastYear = 2050;

// Days from 1900-01-01 (the civil calendar of these years is the plain
// Gregorian one).
int64_t DayIndex(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 693901;  // 1900-01-01 is day 693901 from 0000-03-01
}

// A lunar date packed in four bytes: year - 1800 (one byte would not do for
// the year, so two), month, and day with the leap flag in its top bit.
struct Packed {
    uint16_t Year;
    uint8_t Month;
    uint8_t DayAndLeap;
};

int MakeTable(const char* path) {
    std::vector<Packed> table;
    for (int32_t y = FirstYear; y <= LastYear; ++y) {
        for (int16_t m = 1; m <= 12; ++m) {
            const int days = m == 2 ? ((y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 29 : 28)
                                    : (m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31);
            for (int16_t d = 1; d <= days; ++d) {
                const velmaro::precise::LunarDate l = velmaro::precise::SolarToLunar({y, m, d});
                table.push_back({static_cast<uint16_t>(l.Year), static_cast<uint8_t>(l.Month),
                                 static_cast<uint8_t>(l.Day | (l.Leap ? 0x80 : 0))});
            }
        }
    }
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr || std::fwrite(table.data(), sizeof(Packed), table.size(), out) != table.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

char* TwoDigits(char* out, int value) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

int Convert(const char* path) {
    std::vector<Packed> table(static_cast<size_t>(DayIndex(LastYear, 12, 31) + 1));
    FILE* in = std::fopen(path, "rb");
    if (in == nullptr || std::fread(table.data(), sizeof(Packed), table.size(), in) != table.size()) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    std::fclose(in);

    // Blocks of whole lines in, their lines out.
    std::vector<char> input(1 << 16);
    std::vector<char> output(input.size() * 4 + 64);
    size_t kept = 0;
    for (;;) {
        const size_t got = std::fread(input.data() + kept, 1, input.size() - kept, stdin);
        const size_t size = kept + got;
        if (size == 0) break;
        const char* p = input.data();
        const char* end = p + size;
        char* out = output.data();
        for (;;) {
            const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (eol == nullptr) {
                if (got != 0) break;  // the rest comes with the next block
                if (p == end) break;
                eol = end;
            }
            // YYYY-MM-DD
            const int y = (p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0');
            const int m = (p[5] - '0') * 10 + (p[6] - '0');
            const int d = (p[8] - '0') * 10 + (p[9] - '0');
            const Packed l = table[static_cast<size_t>(DayIndex(y, m, d))];
            std::memcpy(out, p, static_cast<size_t>(eol - p));
            out += eol - p;
            *out++ = '\t';
            const int year = l.Year;
            out[0] = static_cast<char>('0' + year / 1000);
            out[1] = static_cast<char>('0' + year / 100 % 10);
            out[2] = static_cast<char>('0' + year / 10 % 10);
            out[3] = static_cast<char>('0' + year % 10);
            out[4] = '-';
            out = TwoDigits(out + 5, l.Month);
            *out++ = '-';
            out = TwoDigits(out, l.DayAndLeap & 0x7F);
            if (l.DayAndLeap & 0x80) {
                std::memcpy(out, "\tleap\tprecise\n", 14);
                out += 14;
            } else {
                std::memcpy(out, "\tnormal\tprecise\n", 16);
                out += 16;
            }
            p = eol == end ? end : eol + 1;
            if (p == end) break;
        }
        std::fwrite(output.data(), 1, static_cast<size_t>(out - output.data()), stdout);
        kept = static_cast<size_t>(end - p);
        std::memmove(input.data(), p, kept);
        if (got == 0) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--make-table") return MakeTable(argv[2]);
    if (argc == 2) return Convert(argv[1]);
    std::fprintf(stderr, "usage: velmaro_convert_floor --make-table TABLE | velmaro_convert_floor TABLE\n");
    return 2;
}
