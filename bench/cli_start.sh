#!/usr/bin/env bash
# Times velmaro-cli from start to its first answer against an empty C++
# program (velmaro_empty_main), with hyperfine (or time): a day's details in
# the classic and the precise model, and a month sheet. Goal: within 3 ms of
# CPU time of the empty program.
#
#   bench/cli_start.sh [VELMARO_CLI]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/cli/velmaro-cli}
empty=$(dirname "$cli")/../bench/velmaro_empty_main

time_command() {
  echo "== $*"
  if command -v hyperfine >/dev/null; then
    hyperfine --warmup 3 --runs 50 --output null "$*"
  else
    time (for _ in $(seq 50); do "$@" >/dev/null; done)
  fi
}

time_command "$empty"
time_command "$cli" day 2024-02-10
time_command "$cli" day 2024-02-10 --precise
time_command "$cli" month 2024 2
