#!/usr/bin/env bash
# Times velmaro-cli saju as a whole process: 1,000,000 random births of
# 1900-2050 (DATE TIME SEX, the same on every run) piped through it.
# Goals: more than 300,000 lines a second (plain output); --json within twice
# the plain run's time. The two runs alternate RUNS times (default 5) and
# their medians are compared, as the machine's other work comes and goes.
#
#   bench/saju_end_to_end.sh [VELMARO_CLI] [LINES] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/cli/velmaro-cli}
lines=${2:-1000000}
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$lines" 'BEGIN {
  srand(19900515)
  for (i = 0; i < n; i++)
    printf "%d-%02d-%02d %02d:%02d %s\n", 1900 + int(rand() * 151), 1 + int(rand() * 12), 1 + int(rand() * 28),
      int(rand() * 24), int(rand() * 60), rand() < 0.5 ? "m" : "f"
}' >"$work/births.txt"
echo "$(wc -l <"$work/births.txt") births of 1900-2050, $runs runs of each format"

for run in $(seq "$runs"); do
  for format in plain json; do
    start=$(date +%s.%N)
    "$cli" saju $([ "$format" = json ] && echo --json) <"$work/births.txt" >/dev/null
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { print e - s }' >>"$work/$format"
  done
done

median() { sort -n "$1" | awk '{ t[NR] = $1 } END { print NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'; }
plain=$(median "$work/plain")
json=$(median "$work/json")
awk -v p="$plain" -v j="$json" -v n="$lines" 'BEGIN {
  printf "== saju, %d lines: median %.2f s, %.0f lines/s (goal: more than 300000) %s\n", n, p, n / p, (n / p > 300000 ? "met" : "NOT MET")
  printf "== saju --json, %d lines: median %.2f s, %.0f lines/s\n", n, j, n / j
  printf "== --json / plain: %.2f (goal: at most 2.00) %s\n", j / p, (j / p <= 2 ? "met" : "NOT MET")
}'
