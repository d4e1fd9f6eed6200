#!/usr/bin/env bash
# Sets up the machine, builds Velmaro and runs every test: once in a normal
# build, once more (engine, month sheet and command line) under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# What only the tests need: a real iCalendar parser and calendar program for
# velmaro-cli ics, the AppStream validator, lintian for the Debian package,
# the locales' sources, from which the build makes a locale with a decimal
# comma, a PostgreSQL server for the day table, pytest, pandas and pip for the
# Python package, and poppler's tools, which read the wall calendar's PDF back.
"$root/scripts/setup.sh" python3-icalendar khal appstream lintian locales postgresql python3-pytest python3-pandas \
  python3-pip poppler-utils

export QT_QPA_PLATFORM=offscreen

# shellcheck source=scripts/build_dir.sh
source "$root/scripts/build_dir.sh"
build=$(velmaro_build_dir "$root")

echo "== build and test"
VELMARO_BUILD_DIR="$build" "$root/scripts/build.sh" -DVELMARO_SANITIZE=OFF -DVELMARO_BUILD_WINDOW=ON
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
VELMARO_BUILD_DIR="$build-sanitize" "$root/scripts/build.sh" -DVELMARO_SANITIZE=ON -DVELMARO_BUILD_WINDOW=OFF \
  -DVELMARO_BUILD_BENCH=OFF
ctest --test-dir "$build-sanitize" --output-on-failure -j"$(nproc)"
