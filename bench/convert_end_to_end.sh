#!/usr/bin/env bash
# Times velmaro-cli convert as a whole process: 1,000,000 uniformly random
# Gregorian dates of 1900-2050 (the same on every run) piped through it, in
# the precise and the classic model, with hyperfine (or time). Goals: convert
# --precise within twice the CPU time of the floor, velmaro_convert_floor (a
# table look-up of the 55,152 days that writes the same bytes, checked here);
# the classic model within 10% of the engine's own SolarToLunar rate
# (velmaro_bench --benchmark_filter=Classic gives both without the process);
# convert --precise --to-solar of the same dates' lunisolar dates (leap
# months written "YYYY-MM-DD leap") within 1.5 times the time of convert
# --precise, writing the same bytes as the general path (checked here: the
# lines with a blank before each, which the quick path leaves to it).
#
#   bench/convert_end_to_end.sh [VELMARO_CLI] [LINES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/cli/velmaro-cli}
floor=$(dirname "$cli")/../bench/velmaro_convert_floor
lines=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Day numbers to dates (Howard Hinnant's civil_from_days), from a fixed seed.
awk -v n="$lines" 'BEGIN {
  srand(20240210)
  first = -25567   # 1900-01-01 in days since 1970-01-01
  span = 55151     # days to 2050-12-31
  for (i = 0; i < n; i++) {
    z = first + int(rand() * (span + 1)) + 719468
    era = int((z >= 0 ? z : z - 146096) / 146097)
    doe = z - era * 146097
    yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
    y = yoe + era * 400
    doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100))
    mp = int((5 * doy + 2) / 153)
    d = doy - int((153 * mp + 2) / 5) + 1
    m = mp < 10 ? mp + 3 : mp - 9
    printf "%d-%02d-%02d\n", y + (m <= 2), m, d
  }
}' >"$work/dates.txt"
echo "$(wc -l <"$work/dates.txt") dates of 1900-2050 in $work/dates.txt"

time_command() {
  local name=$1
  shift
  echo "== $name"
  if command -v hyperfine >/dev/null; then
    hyperfine --runs 5 --input "$work/dates.txt" --output null "$*"
  else
    time sh -c "$* <'$work/dates.txt' >/dev/null"
  fi
}

if [ -x "$floor" ]; then
  "$floor" --make-table "$work/table.bin"
  "$floor" "$work/table.bin" <"$work/dates.txt" >"$work/floor.txt"
  "$cli" convert --precise <"$work/dates.txt" >"$work/precise.txt"
  cmp "$work/floor.txt" "$work/precise.txt" && echo "the floor writes the same bytes as convert --precise"
  rm -f "$work/floor.txt" "$work/precise.txt"
  time_command "floor: table look-up, $lines lines" "$floor" "$work/table.bin"
fi
time_command "convert --precise, $lines lines" "$cli" convert --precise

# The lunisolar dates of the same days, back to them.
"$cli" convert --precise <"$work/dates.txt" | awk -F'\t' '{ print $2 ($3 == "leap" ? " leap" : "") }' >"$work/lunar.txt"
"$cli" convert --precise --to-solar <"$work/lunar.txt" | cut -f2 | cmp - "$work/dates.txt" &&
  echo "convert --precise --to-solar gives back every date"
sed 's/^/ /' "$work/lunar.txt" | "$cli" convert --precise --to-solar | sed 's/^ //' >"$work/general.txt"
"$cli" convert --precise --to-solar <"$work/lunar.txt" | cmp - "$work/general.txt" &&
  echo "its quick path writes the same bytes as the general one"
rm -f "$work/general.txt"
mv "$work/dates.txt" "$work/solar.txt"
mv "$work/lunar.txt" "$work/dates.txt"
time_command "convert --precise --to-solar, $lines lines" "$cli" convert --precise --to-solar
mv "$work/solar.txt" "$work/dates.txt"
time_command "convert --precise --json, $lines lines" "$cli" convert --precise --json
# The classic engine takes about 25 us a date: a tenth of the lines is enough.
head -n $((lines / 10)) "$work/dates.txt" >"$work/classic.txt"
mv "$work/classic.txt" "$work/dates.txt"
time_command "convert (classic), $((lines / 10)) lines" "$cli" convert --classic
