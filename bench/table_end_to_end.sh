#!/usr/bin/env bash
# Times velmaro-cli table as a whole process: every day of 1900-2100 (73,414
# rows), as CSV and as JSON Lines. Goal: the CSV under 0.5 s.
#
#   bench/table_end_to_end.sh [VELMARO_CLI]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/cli/velmaro-cli}

rows=$("$cli" table --from 1900-01-01 --to 2100-12-31 | tail -n +2 | wc -l)
echo "$rows rows of 1900-2100"
for format in --csv --json; do
  echo "== table $format"
  if command -v hyperfine >/dev/null; then
    hyperfine --runs 5 --output null "$cli table --from 1900-01-01 --to 2100-12-31 $format"
  else
    time "$cli" table --from 1900-01-01 --to 2100-12-31 $format >/dev/null
  fi
done
