#!/usr/bin/env python3
"""Writes the seed inputs of the zone_file fuzz target (fuzz/corpus/zone_file/):
small compiled zones made from the system's tzdata (the last transitions of a
zone, its local time types and its rule after them, in a version 2 file with an
empty version 1 block, as zic -b slim writes), each after the eight bytes that
choose the target's instants. Run at development time; the inputs are committed.

    python3 tools/zones/fuzz_seeds.py fuzz/corpus/zone_file
"""
import os
import struct
import sys

ZONES = ["America/New_York", "Australia/Sydney", "Australia/Lord_Howe", "America/Santiago",
         "America/Nuuk", "Asia/Jerusalem", "Asia/Seoul", "Etc/UTC", "Africa/Casablanca"]


def read(path):
    data = open(path, "rb").read()
    counts = struct.unpack(">6l", data[20:44])
    isut, isstd, leap, time, typ, char = counts
    skip = 44 + time * 5 + typ * 6 + char + leap * 8 + isstd + isut
    isut, isstd, leap, time, typ, char = struct.unpack(">6l", data[skip + 20:skip + 44])
    at = skip + 44
    times = struct.unpack(">%dq" % time, data[at:at + 8 * time]); at += 8 * time
    idx = list(data[at:at + time]); at += time
    types = [struct.unpack(">lBB", data[at + 6 * i:at + 6 * i + 6]) for i in range(typ)]; at += 6 * typ
    chars = data[at:at + char]; at += char + leap * 12 + isstd + isut
    footer = data[at:]
    return list(times), idx, types, chars, footer


def write(times, idx, types, chars, footer):
    v1 = b"TZif2" + bytes(15) + struct.pack(">6l", 0, 0, 0, 0, 1, 1) + struct.pack(">lBB", 0, 0, 0) + b"\0"
    used = sorted(set(idx)) or [0]
    remap = {t: i for i, t in enumerate(used)}
    body = struct.pack(">%dq" % len(times), *times) + bytes(remap[i] for i in idx)
    body += b"".join(struct.pack(">lBB", *types[t]) for t in used) + chars
    v2 = b"TZif2" + bytes(15) + struct.pack(">6l", 0, 0, 0, len(times), len(used), len(chars)) + body
    return v1 + v2 + footer


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for n, name in enumerate(ZONES):
        times, idx, types, chars, footer = read("/usr/share/zoneinfo/" + name)
        keep = 6
        seed = struct.pack("<q", 1700000000 + 977 * n)
        data = seed + write(times[-keep:], idx[-keep:], types, chars, footer)
        with open(os.path.join(out, "seed-" + name.replace("/", "-")), "wb") as f:
            f.write(data)


main()
