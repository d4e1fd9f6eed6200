#!/usr/bin/env bash
# Sets up the machine, builds the window program and the command-line
# companion (build/window/velmaro and build/cli/velmaro-cli, nothing else)
# and starts the window, passing the arguments on to it:
#
#   bash scripts/run.sh --precise
#
# The set-up installs missing Debian packages and so needs root the first
# time; building and running do not (see scripts/build_dir.sh for where a
# user's build goes when build/ belongs to root).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/build_dir.sh
source "$root/scripts/build_dir.sh"
"$root/scripts/setup.sh"
build=$(velmaro_build_dir "$root")
VELMARO_BUILD_DIR=$build VELMARO_BUILD_TARGETS="velmaro velmaro-cli" "$root/scripts/build.sh"
echo "run: the window is $build/window/velmaro, the command line $build/cli/velmaro-cli" >&2
exec "$build/window/velmaro" "$@"
