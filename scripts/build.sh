#!/usr/bin/env bash
# Configures and builds Velmaro into build/ (or the directory given in
# VELMARO_BUILD_DIR; see scripts/build_dir.sh for a build/ that belongs to
# another user), passing any extra arguments on to CMake. Builds every
# target, or only those named in VELMARO_BUILD_TARGETS (blank-separated).
# Needs no root once scripts/setup.sh has installed the packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/build_dir.sh
source "$root/scripts/build_dir.sh"
build=$(velmaro_build_dir "$root")
[ "$build" = "$root/build" ] || [ -n "${VELMARO_BUILD_DIR:-}" ] || echo "build: $root/build belongs to another user; building in $build"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$build" -G Ninja -DVELMARO_WERROR=$werror "$@" >/dev/null
targets=()
for target in ${VELMARO_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
