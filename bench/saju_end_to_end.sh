#!/usr/bin/env bash
# Times velmaro-cli saju as a whole process: 1,000,000 random births of
# 1900-2050 (DATE TIME SEX, the same on every run) piped through it.
# Goals: more than 300,000 lines a second (plain output); --json within twice
# the plain run's time.
#
#   bench/saju_end_to_end.sh [VELMARO_CLI] [LINES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/cli/velmaro-cli}
lines=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$lines" 'BEGIN {
  srand(19900515)
  for (i = 0; i < n; i++)
    printf "%d-%02d-%02d %02d:%02d %s\n", 1900 + int(rand() * 151), 1 + int(rand() * 12), 1 + int(rand() * 28),
      int(rand() * 24), int(rand() * 60), rand() < 0.5 ? "m" : "f"
}' >"$work/births.txt"
echo "$(wc -l <"$work/births.txt") births of 1900-2050"

for format in "" "--json"; do
  echo "== saju $format, $lines lines"
  start=$(date +%s.%N)
  "$cli" saju $format <"$work/births.txt" >/dev/null
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" -v n="$lines" 'BEGIN { printf "%.2f s, %.0f lines/s\n", e - s, n / (e - s) }'
done
