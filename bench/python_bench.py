#!/usr/bin/python3
"""Speed of the Python package velmaro, against its goals:

- to_lunar over 1,000,000 numpy dates of 1900-2050 within 3 times the time of
  a numpy table look-up of the same dates (np.take on a precomputed table of
  the packed lunisolar dates), once warm;
- to_lunar at least 100 times faster per date than Debian's pure-Python
  python3-lunardate (LunarDate.fromSolarDate), for the array and one date at
  a time;
- workdays over a fifty-year span under 10 us a call.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py
(python3-lunardate: apt-get install python3-lunardate)
"""

import datetime
import time
import timeit

import numpy as np

import velmaro


def best(function, runs=5):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times)


rng = np.random.default_rng(20240210)
first = np.datetime64("1900-01-01", "D")
span = (np.datetime64("2050-12-31", "D") - first).astype(int) + 1
dates = first + rng.integers(0, span, 1_000_000)

start = time.perf_counter()
velmaro.to_lunar(dates)
print(f"to_lunar, 1,000,000 dates, first call (the days of 1900-2050 worked out): {time.perf_counter() - start:.3f} s")
ours = best(lambda: velmaro.to_lunar(dates))

table_days = first + np.arange(span)
lunar = velmaro.to_lunar(table_days)
packed = (lunar.year.data.astype(np.int64) << 16) | (lunar.month.data.astype(np.int64) << 8) | \
         (lunar.day.data.astype(np.int64) << 1) | lunar.leap.data.astype(np.int64)
index = (dates - first).astype(np.int64)
floor = best(lambda: np.take(packed, index))
print(f"to_lunar, 1,000,000 dates: {ours * 1e3:.1f} ms; np.take on a table: {floor * 1e3:.1f} ms; "
      f"ratio {ours / floor:.2f} (goal: at most 3)")

try:
    import lunardate
except ImportError:
    lunardate = None
if lunardate is not None:
    sample = [d.item() for d in dates[:5000]]
    theirs = best(lambda: [lunardate.LunarDate.fromSolarDate(d.year, d.month, d.day) for d in sample], 3) / len(sample)
    one = best(lambda: [velmaro.to_lunar(d) for d in sample], 3) / len(sample)
    print(f"python3-lunardate: {theirs * 1e6:.2f} us a date; velmaro array: {ours / len(dates) * 1e9:.1f} ns a date "
          f"({theirs / (ours / len(dates)):.0f} times faster), one date a call: {one * 1e6:.2f} us "
          f"({theirs / one:.0f} times faster) (goal: at least 100 times)")
else:
    print("python3-lunardate is not installed: apt-get install python3-lunardate")

a, b = datetime.date(2000, 3, 15), datetime.date(2049, 11, 20)
velmaro.workdays(a, b, "krx")
calls = 200_000
per_call = min(timeit.repeat(lambda: velmaro.workdays(a, b, "krx"), number=calls, repeat=5)) / calls
print(f"workdays over fifty years: {per_call * 1e6:.2f} us a call (goal: under 10 us)")
