// The compiled zones of the IANA database: RFC 8536's format read with
// every count checked against the file's size before anything is allocated,
// and the POSIX TZ rule of the footer.
#include "zone_file.h"

#include <cctype>
#include <string>
#include <utility>

namespace velmaro::saju::zone_file {
namespace {

constexpr int64_t Day = 86400;
// Changes further than this from 1970 (some 36 billion years; zic writes
// -2^59 for the beginning of time) would overflow with an offset added.
constexpr int64_t FarthestChange = int64_t{1} << 60;

// ---------------------------------------------------------------------------
// Civil days (days from 1970-01-01 of the proleptic Gregorian calendar)

int64_t DaysFromCivil(int64_t Y, int M, int D) {
    Y -= M <= 2;
    const int64_t era = (Y >= 0 ? Y : Y - 399) / 400;
    const int64_t yoe = Y - era * 400;
    const int64_t doy = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int64_t YearOfDays(int64_t Z) {
    Z += 719468;
    const int64_t era = (Z >= 0 ? Z : Z - 146096) / 146097;
    const int64_t doe = Z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    return yoe + era * 400 + (mp >= 10);
}

bool IsLeap(int64_t Y) { return Y % 4 == 0 && (Y % 100 != 0 || Y % 400 == 0); }

int64_t FloorDiv(int64_t A, int64_t B) { return A / B - ((A % B != 0) && ((A < 0) != (B < 0))); }

// ---------------------------------------------------------------------------
// The footer: a POSIX TZ string with RFC 8536's extensions (hours of a
// change's time from -167 to 167).

class TzString {
public:
    explicit TzString(std::string_view Text) : s_(Text) {}

    Rule Read() {
        Rule r;
        if (s_.empty()) return r;
        r.Present = true;
        Abbreviation();
        r.Standard = -Offset(24);
        if (i_ == s_.size()) return r;
        Abbreviation();
        r.Summer = true;
        r.Daylight = i_ < s_.size() && s_[i_] != ',' ? -Offset(24) : r.Standard + 3600;
        if (i_ == s_.size()) {
            // No rule given: the United States' (as the C library assumes).
            r.Start = {'M', 3, 2, 0, 7200};
            r.End = {'M', 11, 1, 0, 7200};
            return r;
        }
        Expect(',');
        r.Start = Change();
        Expect(',');
        r.End = Change();
        if (i_ != s_.size()) Fail();
        return r;
    }

private:
    [[noreturn]] void Fail() const { throw Damage{"its rule after the last change \"" + std::string(s_) + "\" cannot be read"}; }
    void Expect(char C) {
        if (i_ >= s_.size() || s_[i_] != C) Fail();
        ++i_;
    }
    bool Digit() const { return i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; }
    int Number(int Most) {
        if (!Digit()) Fail();
        int n = 0;
        while (Digit()) {
            n = n * 10 + (s_[i_++] - '0');
            if (n > Most) Fail();
        }
        return n;
    }
    void Abbreviation() {
        size_t n = 0;
        if (i_ < s_.size() && s_[i_] == '<') {
            ++i_;
            while (i_ < s_.size() && s_[i_] != '>') {
                const char c = s_[i_++];
                if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-')) Fail();
                ++n;
            }
            Expect('>');
        } else {
            while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) ++i_, ++n;
        }
        if (n < 3) Fail();
    }
    // [+-]hh[:mm[:ss]] in seconds.
    int32_t Offset(int Hours) {
        int sign = 1;
        if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) sign = s_[i_++] == '-' ? -1 : 1;
        int32_t v = Number(Hours) * 3600;
        if (i_ < s_.size() && s_[i_] == ':') {
            ++i_;
            v += Number(59) * 60;
            if (i_ < s_.size() && s_[i_] == ':') {
                ++i_;
                v += Number(59);
            }
        }
        return sign * v;
    }
    ChangeDay Change() {
        ChangeDay d;
        if (i_ < s_.size() && s_[i_] == 'J') {
            ++i_;
            d.Kind = 'J';
            d.A = Number(365);
            if (d.A < 1) Fail();
        } else if (i_ < s_.size() && s_[i_] == 'M') {
            ++i_;
            d.A = Number(12);
            Expect('.');
            d.B = Number(5);
            Expect('.');
            d.C = Number(6);
            if (d.A < 1 || d.B < 1) Fail();
        } else {
            d.Kind = 'N';
            d.A = Number(365);
        }
        if (i_ < s_.size() && s_[i_] == '/') {
            ++i_;
            d.Time = Offset(167);
        }
        return d;
    }

    std::string_view s_;
    size_t i_ = 0;
};

// The day (from 1970-01-01) of a change in a year.
int64_t DayOfChange(const ChangeDay& C, int64_t Year) {
    const int64_t jan1 = DaysFromCivil(Year, 1, 1);
    if (C.Kind == 'J') return jan1 + C.A - 1 + (IsLeap(Year) && C.A >= 60);
    if (C.Kind == 'N') return jan1 + C.A;
    static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int64_t first = DaysFromCivil(Year, C.A, 1);
    const int64_t weekday = ((first + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday; Sunday is 0
    int64_t day = first + (C.C - weekday + 7) % 7 + (C.B - 1) * 7;
    const int length = Lengths[C.A - 1] + (C.A == 2 && IsLeap(Year));
    while (day >= first + length) day -= 7;
    return day;
}

// Big-endian integers of a TZif file.
class Bytes {
public:
    explicit Bytes(std::string_view B) : b_(B) {}
    size_t Left() const { return b_.size() - i_; }
    void Need(uint64_t N, const char* What) const {
        if (N > Left()) throw Damage{std::string("its ") + What + " runs past the end of the file"};
    }
    uint8_t U8() { return static_cast<uint8_t>(b_[i_++]); }
    uint32_t U32() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v = v << 8 | U8();
        return v;
    }
    int64_t I64() {
        uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v = v << 8 | U8();
        return static_cast<int64_t>(v);
    }
    int64_t Time(bool Wide) { return Wide ? I64() : static_cast<int32_t>(U32()); }
    std::string_view Take(size_t N) {
        const std::string_view s = b_.substr(i_, N);
        i_ += N;
        return s;
    }
    void Skip(uint64_t N) { i_ += static_cast<size_t>(N); }

private:
    std::string_view b_;
    size_t i_ = 0;
};

struct Counts {
    uint32_t IsUt, IsStd, Leap, Time, Type, Char;
    uint64_t Size(bool Wide) const {
        return uint64_t{Time} * (Wide ? 9 : 5) + uint64_t{Type} * 6 + Char + uint64_t{Leap} * (Wide ? 12 : 8) +
               IsStd + IsUt;
    }
};

Counts Header(Bytes& In) {
    In.Need(44, "header");
    if (In.Take(4) != "TZif") throw Damage{"it is not a compiled zone (no TZif mark)"};
    const uint8_t version = In.U8();
    if (version != 0 && (version < '2' || version > '9'))
        throw Damage{"its format version " + std::to_string(version) + " is unknown"};
    In.Skip(15);
    Counts c{In.U32(), In.U32(), In.U32(), In.U32(), In.U32(), In.U32()};
    if (c.Type == 0 || c.Type > 256) throw Damage{"its count of local time types " + std::to_string(c.Type) + " is impossible"};
    if (c.Char == 0) throw Damage{"it has no abbreviations"};
    if ((c.IsUt != 0 && c.IsUt != c.Type) || (c.IsStd != 0 && c.IsStd != c.Type))
        throw Damage{"its counts of indicators do not match its local time types"};
    return c;
}

bool Holds(const VelmaroZonePeriod& P, int64_t T) { return P.Begin <= T && T < P.End; }

}  // namespace

// The rule's clock over an interval around T (T at or after the last
// change): its changes in the years about T, with the offset each brings.
VelmaroZonePeriod Zone::RulePeriod(int64_t T) const {
    const int64_t floor = Changes.empty() ? Earliest : Changes.back();
    if (!After.Summer) return {floor, Latest, After.Standard};
    // Far beyond any birth the rule's years repeat; the year is bounded so
    // that no sum overflows.
    const int64_t year = YearOfDays(FloorDiv(T, Day));
    if (year < -1000000 || year > 1000000) return {floor, Latest, After.Standard};
    struct Step {
        int64_t At;
        int32_t Offset;
    } steps[10];
    int n = 0;
    for (int64_t y = year - 2; y <= year + 2; ++y) {
        steps[n++] = {DayOfChange(After.Start, y) * Day + After.Start.Time - After.Standard, After.Daylight};
        steps[n++] = {DayOfChange(After.End, y) * Day + After.End.Time - After.Daylight, After.Standard};
    }
    // In time order (a southern rule ends its summer before it starts one).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && steps[j].At < steps[j - 1].At; --j) std::swap(steps[j], steps[j - 1]);
    // The offset in force at T, and the nearest changes of it either side.
    int32_t offset = steps[0].Offset == After.Daylight ? After.Standard : After.Daylight;
    int64_t begin = Earliest, end = Latest;
    for (int i = 0; i < n; ++i) {
        if (steps[i].Offset == offset) continue;
        if (steps[i].At <= T) {
            offset = steps[i].Offset;
            begin = steps[i].At;
        } else {
            end = steps[i].At;
            break;
        }
    }
    return {begin < floor ? floor : begin, end, offset};
}

VelmaroZonePeriod Zone::At(int64_t T) const {
    if (Changes.empty()) {
        if (After.Present) return RulePeriod(T);
        return {Earliest, Latest, Offsets[0]};
    }
    if (T < Changes.front()) return {Earliest, Changes.front(), Offsets[0]};
    size_t lo = 0, hi = Changes.size();  // the last change at or before T
    while (hi - lo > 1) {
        const size_t mid = lo + (hi - lo) / 2;
        (Changes[mid] <= T ? lo : hi) = mid;
    }
    if (hi < Changes.size()) return {Changes[lo], Changes[hi], Offsets[TypeAfter[lo]]};
    if (After.Present) return RulePeriod(T);
    return {Changes[lo], Latest, Offsets[TypeAfter[lo]]};
}

bool HasMagic(std::string_view File) { return File.substr(0, 4) == "TZif"; }

void ReadZone(std::string_view File, Zone& Z) {
    Bytes in(File);
    Counts c = Header(in);
    const bool wide = File[4] != 0;
    in.Need(c.Size(false), "data");
    if (wide) {
        // The version 1 block (32-bit times) is skipped for the 64-bit one.
        in.Skip(c.Size(false));
        c = Header(in);
        in.Need(c.Size(true), "data");
    }
    Z.Changes.resize(c.Time);
    Z.TypeAfter.resize(c.Time);
    for (uint32_t i = 0; i < c.Time; ++i) {
        Z.Changes[i] = in.Time(wide);
        if (i > 0 && Z.Changes[i] <= Z.Changes[i - 1]) throw Damage{"its changes are out of order"};
        if (Z.Changes[i] < -FarthestChange || Z.Changes[i] > FarthestChange)
            throw Damage{"a change lies at an impossible time"};
    }
    for (uint32_t i = 0; i < c.Time; ++i) {
        Z.TypeAfter[i] = in.U8();
        if (Z.TypeAfter[i] >= c.Type)
            throw Damage{"a change names local time type " + std::to_string(Z.TypeAfter[i]) + " of " +
                         std::to_string(c.Type)};
    }
    Z.Offsets.resize(c.Type);
    std::vector<uint8_t> abbreviation(c.Type);
    for (uint32_t i = 0; i < c.Type; ++i) {
        const int32_t offset = static_cast<int32_t>(in.U32());
        const uint8_t dst = in.U8();
        abbreviation[i] = in.U8();
        if (offset < LeastOffset || offset > GreatestOffset)
            throw Damage{"a local time type's offset of " + std::to_string(offset) + " s is outside " +
                         std::to_string(LeastOffset) + ".." + std::to_string(GreatestOffset)};
        if (dst > 1) throw Damage{"a local time type's daylight-saving mark is " + std::to_string(dst)};
        if (abbreviation[i] >= c.Char) throw Damage{"a local time type's abbreviation lies past the table"};
        Z.Offsets[i] = offset;
    }
    if (in.Take(c.Char).back() != '\0') throw Damage{"its abbreviations are not terminated"};
    // (A zone of the database's right/ tree counts leap seconds in its
    // times: not a clock on UTC.)
    Z.CountsLeapSeconds = c.Leap != 0;
    in.Skip(uint64_t{c.Leap} * (wide ? 12 : 8));
    for (uint32_t i = 0; i < c.IsStd + c.IsUt; ++i)
        if (in.U8() > 1) throw Damage{"an indicator of its local time types is neither 0 nor 1"};
    if (!wide) return;
    // The footer: the rule for the years after the last change, between
    // newlines.
    in.Need(1, "rule after the last change");
    const std::string_view rest = in.Take(in.Left());
    const size_t close = rest.find('\n', 1);
    if (rest[0] != '\n' || close == std::string_view::npos) throw Damage{"its rule after the last change is missing"};
    Z.After = TzString(rest.substr(1, close - 1)).Read();
    for (const int32_t o : {Z.After.Standard, Z.After.Daylight})
        if (o < LeastOffset || o > GreatestOffset) throw Damage{"its rule after the last change has an impossible offset"};
}


bool AtWall(const Zone& Z, int64_t Wall, VelmaroWallInfo& Info) {
    Info = {};
    // Offsets lie within a day and a bit of UTC: the reading's instant lies in
    // [Wall - 93599, Wall + 89999]. The periods over that span, in order: the
    // reading is each one's whose offset takes it into that period; when it is
    // none's, it fell in the gap of a change forward.
    constexpr int64_t Span = 93600;
    if (Wall < Earliest / 2 || Wall > Latest / 2) return false;
    int found = 0;
    bool gap = false;
    VelmaroWallInfo skipped{};
    VelmaroZonePeriod previous{};
    bool havePrevious = false;
    VelmaroZonePeriod p = Z.At(Wall - Span);
    for (int guard = 0; guard < 64; ++guard) {
        if (Holds(p, Wall - p.OffsetSeconds)) {
            // (the first and the last of them, should a damaged zone give
            // more than two)
            (found == 0 ? Info.First : Info.Second) = p;
            ++found;
        } else if (!gap && havePrevious && previous.End == p.Begin && Wall >= p.Begin + previous.OffsetSeconds &&
                   Wall < p.Begin + p.OffsetSeconds) {
            gap = true;
            skipped = {VelmaroWallNonexistent, previous, p};
        }
        if (p.End == Latest || p.Begin > Wall + Span) break;
        previous = p;
        havePrevious = true;
        p = Z.At(p.End);
    }
    if (found == 0) {
        Info = skipped;
        return gap;
    }
    Info.Result = found >= 2 ? VelmaroWallAmbiguous : VelmaroWallUnique;
    return true;
}

}  // namespace velmaro::saju::zone_file
