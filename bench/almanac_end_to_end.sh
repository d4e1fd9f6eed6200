#!/usr/bin/env bash
# Times velmaro-cli almanac as a whole process: every entry of the 201 years
# 1900-2100, plain and JSON, each run from a fresh process (the ephemeris
# checked once in the user's cache, as a second run finds it).
# Goal: under 0.3 s a run.
#
#   bench/almanac_end_to_end.sh [VELMARO_CLI]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/cli/velmaro-cli}
"$cli" almanac 2024 >/dev/null
for format in "" "--json"; do
  echo "== almanac --from 1900 --to 2100 $format"
  for run in 1 2 3; do
    start=$(date +%s.%N)
    "$cli" almanac --from 1900 --to 2100 $format >/dev/null
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f s\n", e - s }'
  done
done
