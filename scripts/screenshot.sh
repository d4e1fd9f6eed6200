#!/usr/bin/env bash
# Shows the window on a virtual X display with February 2024 on its sheet
# and saves a picture of it.
#
#   scripts/screenshot.sh [BUILD_DIR] [OUTPUT.png] [YEAR MONTH] [--precise] [--today YYYY-MM-DD] [--saju YYYY-MM-DD HH:MM] [--menu MENU.png] [--keys KEY,KEY,...]
#
# BUILD_DIR defaults to build/, OUTPUT.png to docs/february-2024.png. With
# --precise the window shows the precise model; --today pins today's date
# (its cell gets the frame); --keys presses keys after the drawing, by Qt's
# names ("Tab,Right,Right" frames a day, "Ctrl+G" opens go to date). Needs xvfb-run (package xvfb) and the
# fonts-nanum package for Hangul and Hanja.
#
#   scripts/screenshot.sh build docs/february-2024-precise.png 2024 2 --precise --today 2024-02-15
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
output=${2:-"$root/docs/february-2024.png"}
year=${3:-2024}
month=${4:-2}
shift $(( $# < 4 ? $# : 4 ))

cmake --build "$build" --target velmaro_screenshot
mkdir -p "$(dirname "$output")"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb "$build/tests/window/velmaro_screenshot" "$output" "$year" "$month" "$@"
echo "saved $output"
