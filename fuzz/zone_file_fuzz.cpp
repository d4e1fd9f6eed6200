// Fuzz target: the reader of compiled time zones (saju/zone_file.h). Any
// bytes are read or refused as Damage, never more; a zone that is read
// answers every instant with the one period that holds it (an offset the
// format allows, its changes in order), and every wall-clock reading as the
// one period, the two periods or the gap between two periods that hold it.
// The input: eight bytes that choose the instants, then the file.
#include <string>

#include "fuzz_target.h"
#include "zone_file.h"

namespace velmaro::fuzz {
namespace {

namespace z = saju::zone_file;

bool Holds(const VelmaroZonePeriod& P, int64_t T) { return P.Begin <= T && T < P.End; }

void CheckInstant(const z::Zone& Zone, int64_t T) {
    const std::string What = "instant " + std::to_string(T);
    const VelmaroZonePeriod P = Zone.At(T);
    Check(Holds(P, T), What + ": the period does not hold it");
    Check(P.OffsetSeconds >= z::LeastOffset && P.OffsetSeconds <= z::GreatestOffset, What + ": an impossible offset");
    // The wall clock's reading at the instant is the instant's own (or one
    // of two, when it repeats).
    const int64_t Wall = T + P.OffsetSeconds;
    VelmaroWallInfo Info;
    Check(z::AtWall(Zone, Wall, Info), What + ": its wall-clock reading is not answered");
    const auto Reads = [&](const VelmaroZonePeriod& Q) { return Holds(Q, Wall - Q.OffsetSeconds); };
    switch (Info.Result) {
        case VelmaroWallUnique:
            Check(Reads(Info.First) && Info.First.OffsetSeconds == P.OffsetSeconds, What + ": a unique reading elsewhere");
            break;
        case VelmaroWallAmbiguous:
            Check(Reads(Info.First) && Reads(Info.Second) && Info.First.End <= Info.Second.Begin,
                  What + ": a repeated reading not held twice in order");
            Check(Info.First.Begin <= P.Begin && P.End <= Info.Second.End, What + ": the instant's reading is not among them");
            break;
        default: Fail(What + ": the instant's own reading called skipped");
    }
}

void CheckWall(const z::Zone& Zone, int64_t Wall) {
    VelmaroWallInfo Info;
    if (!z::AtWall(Zone, Wall, Info)) return;  // (beyond any calendar)
    const std::string What = "wall " + std::to_string(Wall);
    const auto Reads = [&](const VelmaroZonePeriod& Q) { return Holds(Q, Wall - Q.OffsetSeconds); };
    if (Info.Result == VelmaroWallNonexistent) {
        Check(Info.First.End == Info.Second.Begin && !Reads(Info.First) && !Reads(Info.Second) &&
                  Wall >= Info.Second.Begin + Info.First.OffsetSeconds &&
                  Wall < Info.Second.Begin + Info.Second.OffsetSeconds,
              What + ": a skipped reading outside the gap");
    } else {
        Check(Reads(Info.First), What + ": the reading's period does not hold it");
        if (Info.Result == VelmaroWallAmbiguous) Check(Reads(Info.Second), What + ": the second period does not hold it");
    }
}

void Run(FuzzInput& In) {
    const int64_t Seed = In.Integer<int64_t>();
    z::Zone Zone;
    try {
        z::ReadZone(In.Rest(), Zone);
    } catch (const z::Damage&) {
        return;
    }
    for (size_t i = 1; i < Zone.Changes.size(); ++i)
        Check(Zone.Changes[i - 1] < Zone.Changes[i], "changes out of order");
    // Around the changes, after the last of them (the rule), and where the
    // input says.
    for (size_t i = 0; i < Zone.Changes.size() && i < 64; ++i)
        for (const int64_t d : {-1, 0, 1}) CheckInstant(Zone, Zone.Changes[i] + d);
    constexpr int64_t Year = 31556952;
    for (int64_t y = 0; y < 130; y += 7) CheckInstant(Zone, 2145916800 + y * Year + Seed % Year);
    CheckInstant(Zone, Seed % (int64_t{1} << 45));
    for (int64_t y = 0; y < 130; y += 11)
        for (int64_t m = 0; m < 12; ++m) CheckWall(Zone, 2145916800 + y * Year + m * (Year / 12) + (Seed >> 8) % 86400);
    CheckWall(Zone, Seed % (int64_t{1} << 45));
}

}  // namespace
}  // namespace velmaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    return velmaro::fuzz::RunTarget(Data, Size, velmaro::fuzz::Run);
}
