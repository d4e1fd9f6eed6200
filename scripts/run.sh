#!/usr/bin/env bash
# Sets up the machine, builds the window program (and nothing else) and
# starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
VELMARO_BUILD_TARGETS=velmaro "$root/scripts/build.sh"
exec "$root/build/window/velmaro"
