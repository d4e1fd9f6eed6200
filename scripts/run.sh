#!/usr/bin/env bash
# Sets up the machine, builds Velmaro and starts the window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "$root/build/window/velmaro"
