#!/usr/bin/env bash
# The publisher's settings as a packager sets them: a build configured with
# its own home page, contact address and application id names them in the
# package's Homepage and Maintainer, its copyright file and changelog, the
# AppStream metadata and the desktop id, and nowhere the placeholders; the
# application id follows the home page's host unless it is set; a value that
# would not fit where it goes is refused with a message naming the setting.
#
# check_settings.sh SOURCE_DIR GENERATOR
set -euo pipefail
source_dir=$1 generator=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/velmaro-settings.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

configure() {
  local dir=$1
  shift
  cmake -S "$source_dir" -B "$dir" -G "$generator" -DVELMARO_BUILD_TESTS=OFF -DVELMARO_BUILD_BENCH=OFF \
    -DVELMARO_BUILD_WINDOW=OFF "$@" >"$dir.log" 2>&1
}
expect_line() {  # FILE TEXT: a line of FILE holds TEXT
  grep -qF -- "$2" "$1" || fail "$(basename "$1") lacks: $2"
}

set_dir=$work/set
configure "$set_dir" -DVELMARO_HOMEPAGE=https://calendar.example.net/velmaro -DVELMARO_EMAIL=packager@example.net \
  -DVELMARO_APP_ID=net.example.Velmaro || { cat "$set_dir.log" >&2; fail "configure with the settings"; exit 1; }
expect_line "$set_dir/CPackConfig.cmake" 'set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://calendar.example.net/velmaro")'
expect_line "$set_dir/CPackConfig.cmake" 'set(CPACK_PACKAGE_CONTACT "Velmaro developers <packager@example.net>")'
expect_line "$set_dir/debian/copyright" 'Upstream-Contact: Velmaro developers <packager@example.net>'
expect_line "$set_dir/debian/copyright" 'Source: https://calendar.example.net/velmaro'
expect_line "$set_dir/debian/changelog" ' -- Velmaro developers <packager@example.net>'
expect_line "$set_dir/generated/velmaro_version.h" 'DesktopEntryName = "net.example.Velmaro";'
metainfo=$set_dir/metainfo/net.example.Velmaro.metainfo.xml
if [ -f "$metainfo" ]; then
  expect_line "$metainfo" '<id>net.example.Velmaro</id>'
  expect_line "$metainfo" '<launchable type="desktop-id">net.example.Velmaro.desktop</launchable>'
  expect_line "$metainfo" '<url type="homepage">https://calendar.example.net/velmaro</url>'
else
  fail "no metainfo/net.example.Velmaro.metainfo.xml"
fi
for file in CPackConfig.cmake debian/copyright debian/changelog generated/velmaro_version.h "${metainfo#"$set_dir/"}"; do
  ! grep -q 'example\.org' "$set_dir/$file" 2>/dev/null || fail "$file still names example.org"
done

# Without an id of its own: the home page's host reversed, a hyphen as _.
derived_dir=$work/derived
configure "$derived_dir" -DVELMARO_HOMEPAGE=https://my-calendar.example.net || fail "configure with a home page alone"
expect_line "$derived_dir/generated/velmaro_version.h" 'DesktopEntryName = "net.example.my_calendar";'

# Values that would not fit: each refused, naming its setting.
refused() {  # SETTING=VALUE
  local dir
  dir=$work/refused-$((++refusals))
  if configure "$dir" "-D$1"; then
    fail "-D$1 was accepted"
  elif ! grep -q "${1%%=*} is" "$dir.log"; then
    fail "-D$1 was refused without naming ${1%%=*}: $(cat "$dir.log")"
  fi
}
refusals=0
refused 'VELMARO_HOMEPAGE=ftp://velmaro.example.net'
refused 'VELMARO_HOMEPAGE=https://localhost'
refused 'VELMARO_HOMEPAGE=https://velmaro.example.net/"quoted"'
refused 'VELMARO_EMAIL=velmaro'
refused 'VELMARO_EMAIL=Velmaro <velmaro@example.net>'
refused 'VELMARO_APP_ID=velmaro'
refused 'VELMARO_APP_ID=org.example.9velmaro'
refused 'VELMARO_APP_ID=org.example.vel-maro'

[ "$failures" -eq 0 ] || exit 1
echo "the settings reach every place that names them"
