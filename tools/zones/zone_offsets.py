#!/usr/bin/env python3
"""Writes tests/data/saju/zone_offsets.tsv: wall-clock readings of 2038-2100
in zones with summer time, read by Python's zoneinfo on the system's tzdata
(with its own reading of the zone files' rule after their last transition).
Run at development time; the table is committed.

    python3 tools/zones/zone_offsets.py > tests/data/saju/zone_offsets.tsv
"""
import datetime as dt
import sys
import zoneinfo

ZONES = [
    "America/New_York",      # EST5EDT,M3.2.0,M11.1.0
    "America/Los_Angeles",
    "Europe/London",         # GMT0BST,M3.5.0/1,M10.5.0
    "Europe/Berlin",
    "Australia/Sydney",      # southern: summer across the new year
    "Australia/Lord_Howe",   # a change of half an hour
    "America/Santiago",      # <-04>4<-03>,M9.1.6/24,M4.1.6/24
    "Pacific/Auckland",
    "America/Havana",        # changes at midnight
    "Asia/Jerusalem",        # M3.4.4/26: an hour past the day's end
    "America/Nuuk",          # M3.5.0/-1: an hour before the day begins
]
# Every year just after the database's last written transitions, then every
# fourth to the end of the four pillars' range.
YEARS = list(range(2038, 2046)) + list(range(2048, 2101, 4)) + [2100]
UTC = dt.timezone.utc


def offset(zone, wall, fold):
    return int(wall.replace(tzinfo=zone, fold=fold).utcoffset().total_seconds())


def changes(zone, year):
    """The UTC instants (whole minutes) where the zone's offset changes in a year."""
    t = dt.datetime(year, 1, 1, tzinfo=UTC) - dt.timedelta(days=1)
    end = dt.datetime(year + 1, 1, 1, tzinfo=UTC)
    step = dt.timedelta(hours=6)
    found = []
    while t < end:
        a, b = t.astimezone(zone).utcoffset(), (t + step).astimezone(zone).utcoffset()
        if a != b:
            lo, hi = t, t + step  # offset(lo) = a, offset(hi) = b
            while hi - lo > dt.timedelta(minutes=1):
                mid = lo + (hi - lo) / 2
                mid = mid.replace(second=0, microsecond=0)
                if mid <= lo:
                    mid = lo + dt.timedelta(minutes=1)
                if mid.astimezone(zone).utcoffset() == a:
                    lo = mid
                else:
                    hi = mid
            found.append(hi)
        t += step
    return [c for c in found if c.year == year]


def row(name, zone, wall):
    first, second = offset(zone, wall, 0), offset(zone, wall, 1)
    if first == second:
        return f"{name}\t{wall:%Y-%m-%d %H:%M}\tunique\t{first}\t{first}\t-"
    utc = (wall - dt.timedelta(seconds=first)).replace(tzinfo=UTC)
    back = utc.astimezone(zone).replace(tzinfo=None)
    kind = "repeated" if back == wall else "skipped"
    # The change's instant: the one between the two readings.
    lo = (wall - dt.timedelta(seconds=max(first, second))).replace(tzinfo=UTC)
    hi = (wall - dt.timedelta(seconds=min(first, second))).replace(tzinfo=UTC)
    cs = [c for y in (wall.year - 1, wall.year, wall.year + 1) for c in changes(zone, y) if lo <= c <= hi]
    assert len(cs) == 1, (name, wall, cs)
    boundary = int(cs[0].timestamp())
    return f"{name}\t{wall:%Y-%m-%d %H:%M}\t{kind}\t{first}\t{second}\t{boundary}"


def main():
    out = sys.stdout
    with open("/usr/share/zoneinfo/tzdata.zi") as source:
        version = source.readline().split()[-1]  # "# version 2025b"
    out.write("# Wall-clock readings of 2038-2100 read by Python %s's zoneinfo on tzdata %s\n"
              "# (tools/zones/zone_offsets.py).\n" % (sys.version.split()[0], version))
    out.write("# kind: unique, skipped (no such reading: first = the offset before the change, second = after)\n")
    out.write("# or repeated (first = the earlier reading's offset, second = the later's); offsets in seconds\n")
    out.write("# east of UTC; change: the UTC second of the change the reading meets (skipped, repeated).\n")
    # Each zone's rule after its last transition, as the table read it: a
    # later tzdata that changes a rule makes that zone's rows another
    # database's answers.
    for name in ZONES:
        with open("/usr/share/zoneinfo/" + name, "rb") as f:
            out.write("# rule %s %s\n" % (name, f.read().rstrip(b"\n").rsplit(b"\n", 1)[-1].decode()))
    out.write("zone\twall\tkind\tfirst\tsecond\tchange\n")
    for name in ZONES:
        zone = zoneinfo.ZoneInfo(name)
        for year in YEARS:
            out.write(row(name, zone, dt.datetime(year, 1, 15, 12, 0)) + "\n")
            out.write(row(name, zone, dt.datetime(year, 7, 15, 12, 0)) + "\n")
            for c in changes(zone, year):
                before = int((c - dt.timedelta(seconds=1)).astimezone(zone).utcoffset().total_seconds())
                after = int(c.astimezone(zone).utcoffset().total_seconds())
                # A reading inside the skipped or repeated span, and one just
                # past it (unique).
                start = (c + dt.timedelta(seconds=min(before, after))).replace(tzinfo=None)
                span = abs(after - before)
                out.write(row(name, zone, start + dt.timedelta(seconds=span // 2)) + "\n")
                out.write(row(name, zone, start + dt.timedelta(seconds=span + 60)) + "\n")


main()
