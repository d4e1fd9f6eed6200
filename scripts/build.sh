#!/usr/bin/env bash
# Configures and builds Velmaro into build/ (or the directory given in
# VELMARO_BUILD_DIR), passing any extra arguments on to CMake. Builds every
# target, or only those named in VELMARO_BUILD_TARGETS (blank-separated).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELMARO_BUILD_DIR:-$root/build}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$build" -G Ninja -DVELMARO_WERROR=$werror "$@" >/dev/null
targets=()
for target in ${VELMARO_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
