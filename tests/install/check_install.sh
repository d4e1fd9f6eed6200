#!/usr/bin/env bash
# Installs a finished Velmaro build into a temporary prefix and checks what
# arrived there: the files in their places, the installed programs, and a
# small project that finds the engine's CMake package and links it.
#
# check_install.sh BUILD_DIR CONSUMER_DIR LIBDIR WINDOW(ON|OFF) VERSION CXX GENERATOR APP_ID
set -euo pipefail
build=$1 consumer=$2 libdir=$3 window=$4 version=$5 cxx=$6 generator=$7 app_id=$8 private_libdir=$9

work=$(mktemp -d "${TMPDIR:-/tmp}/velmaro-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

expect_file() {
  [ -f "$prefix/$1" ] || fail "$1 is not installed"
}

expect_program() {
  [ -x "$prefix/$1" ] || fail "$1 is not installed as a program"
}

# Width and height of a PNG, from its header chunk.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
}

echo "== installed files"
expect_program bin/velmaro-cli
expect_file include/velmaro/calendar_unit.h
expect_file "$libdir/libvelmaro_engine.a"
for f in VelmaroConfig.cmake VelmaroConfigVersion.cmake VelmaroTargets.cmake; do
  expect_file "$libdir/cmake/Velmaro/$f"
done
# Only the one public header of the engine is installed.
headers=$(find "$prefix/include" -type f | wc -l)
[ "$headers" -eq 1 ] || fail "$headers headers installed, expected calendar_unit.h alone"
# The package must not point back into the source or build tree.
source=$(cd "$consumer/../../.." && pwd)
if grep -rqF -e "$build" -e "$source" "$prefix/$libdir/cmake/Velmaro"; then
  fail "the installed CMake package refers to the source or build tree"
fi

# The manual pages, compressed; the bash completion; the Debian documents.
expect_gzip_page() {
  expect_file "share/man/man1/$1.1.gz"
  if [ -f "$prefix/share/man/man1/$1.1.gz" ]; then
    gzip -t "$prefix/share/man/man1/$1.1.gz" || fail "$1.1.gz is not gzip"
    zcat "$prefix/share/man/man1/$1.1.gz" | grep -q "^\.TH ${2} 1 " || fail "$1.1.gz is not the page of $1"
  fi
}
expect_gzip_page velmaro-cli VELMARO-CLI
completion=share/bash-completion/completions/velmaro-cli
expect_file "$completion"
if [ -f "$prefix/$completion" ]; then
  [ "$(bash -c 'source "$1"; complete -p velmaro-cli' _ "$prefix/$completion")" = "complete -F _velmaro_cli velmaro-cli" ] ||
    fail "the installed completion does not register itself for velmaro-cli"
fi
copyright=share/doc/velmaro/copyright
expect_file "$copyright"
if [ -f "$prefix/$copyright" ]; then
  head -n 1 "$prefix/$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$copyright is not machine-readable (DEP-5)"
  grep -qx 'License: AGPL-3.0-or-later' "$prefix/$copyright" || fail "$copyright names no AGPL-3.0-or-later"
  grep -q '^ GNU AFFERO GENERAL PUBLIC LICENSE$' "$prefix/$copyright" || fail "$copyright lacks the licence's text"
  grep -q 'Astrodienst' "$prefix/$copyright" || fail "$copyright does not name the Swiss Ephemeris"
  grep -q 'korean-lunar-calendar 0.4.0' "$prefix/$copyright" && grep -qx 'License: Expat' "$prefix/$copyright" ||
    fail "$copyright does not name the source and licence of the official months"
fi
expect_file share/doc/velmaro/changelog.gz
if [ -f "$prefix/share/doc/velmaro/changelog.gz" ]; then
  zcat "$prefix/share/doc/velmaro/changelog.gz" | head -n 1 | grep -q "^velmaro ($version) " ||
    fail "changelog.gz does not begin with version $version"
fi

desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
if [ "$window" = ON ]; then
  expect_gzip_page velmaro VELMARO
  expect_file "$metainfo"
  if [ -f "$prefix/$metainfo" ]; then
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" ||
      fail "$metainfo does not launch $app_id.desktop"
    grep -qF "<release version=\"$version\"" "$prefix/$metainfo" || fail "$metainfo has no release $version"
    if command -v appstreamcli >/dev/null; then
      appstreamcli validate --no-net --pedantic "$prefix/$metainfo" >"$work/appstream.log" 2>&1 || {
        cat "$work/appstream.log" >&2
        fail "appstreamcli rejects $metainfo"
      }
    else
      fail "appstreamcli is not installed (Debian package appstream)"
    fi
  fi
  expect_program bin/velmaro
  expect_file "$desktop"
  expect_file share/icons/hicolor/scalable/apps/velmaro.svg
  for size in 16 32 48 64 128 256; do
    png=share/icons/hicolor/${size}x${size}/apps/velmaro.png
    expect_file "$png"
    if [ -f "$prefix/$png" ] && [ "$(png_size "$prefix/$png")" != "${size}x${size}" ]; then
      fail "$png is $(png_size "$prefix/$png") pixels"
    fi
  done
  if [ -f "$prefix/$desktop" ]; then
    grep -qx 'Exec=velmaro' "$prefix/$desktop" || fail "the desktop entry does not start velmaro"
    grep -qx 'Icon=velmaro' "$prefix/$desktop" || fail "the desktop entry does not name the velmaro icon"
    if command -v desktop-file-validate >/dev/null; then
      # No hints either: its categories are the ones the menus expect.
      validation=$(desktop-file-validate "$prefix/$desktop" 2>&1) || fail "desktop-file-validate rejects $desktop"
      [ -z "$validation" ] || fail "desktop-file-validate has remarks on $desktop: $validation"
    else
      echo "note: desktop-file-validate is not installed; the desktop entry was not validated"
    fi
  fi
  # The window program starts from the prefix and keeps running until stopped.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/velmaro" >"$work/window.log" 2>&1 || status=$?
  [ "$status" -eq 124 ] || { cat "$work/window.log" >&2; fail "installed velmaro ended with status $status"; }
else
  [ ! -e "$prefix/bin/velmaro" ] || fail "bin/velmaro installed though the window is not built"
  [ ! -e "$prefix/$desktop" ] || fail "desktop entry installed though the window is not built"
  [ ! -e "$prefix/$metainfo" ] || fail "AppStream metadata installed though the window is not built"
  [ ! -e "$prefix/share/man/man1/velmaro.1.gz" ] || fail "velmaro(1) installed though the window is not built"
fi

echo "== installed velmaro-cli"
cli=$prefix/bin/velmaro-cli
if [ -x "$cli" ]; then
  out=$("$cli" --version) || fail "velmaro-cli --version failed"
  [ "$(echo "$out" | head -n 1)" = "velmaro-cli $version" ] || fail "velmaro-cli --version printed '$out'"
  case "$out" in *AGPL-3.0-or-later*"Swiss Ephemeris"*) ;; *) fail "velmaro-cli --version names no licence or ephemeris" ;; esac
  # 2024-02-10 is the Korean New Year's Day of 2024, a Saturday.
  out=$("$cli" day 2024-02-10) || fail "velmaro-cli day failed"
  grep -q '^양력 2024년 2월 10일 토요일' <<<"$out" || fail "velmaro-cli day: no Gregorian line in: $out"
  grep -q '^음력 2024년 1월 1일 소월 평달' <<<"$out" || fail "velmaro-cli day: wrong lunisolar line in: $out"
  # The four pillars load the time-zone module, the installed one: Seoul kept
  # UTC+09:00 in 1990.
  zones=$private_libdir/libvelmaro-zones.so
  expect_file "$zones"
  [ -x "$prefix/$zones" ] && fail "$zones is executable (a private library is not)"
  out=$(LD_DEBUG=files "$cli" saju 1990-05-15 10:30 --sex m 2>"$work/saju.log") || fail "velmaro-cli saju failed"
  grep -q '^순간: 1990-05-15T01:30:00Z (Asia/Seoul UTC+09:00)' <<<"$out" || fail "velmaro-cli saju: wrong instant in: $out"
  loaded=$(grep -o 'file=[^ ]*libvelmaro-zones\.so' "$work/saju.log" | head -n 1 || true)
  [ "$(realpath -m "${loaded#file=}")" = "$(realpath -m "$prefix/$zones")" ] ||
    fail "velmaro-cli saju loaded the time-zone module from '${loaded#file=}', not the installed one"
  # A copy of the tree without its module says so in one line, status 1, and
  # takes no other module (the build tree's is still where it was built).
  cp -a "$prefix" "$work/copy"
  rm "$work/copy/$zones"
  status=0
  LD_DEBUG=files "$work/copy/bin/velmaro-cli" saju 1990-05-15 10:30 --sex m >"$work/copy.out" 2>"$work/copy.log" ||
    status=$?
  [ "$status" = 1 ] || fail "velmaro-cli saju without its module ended with status $status"
  grep -v '^ *[0-9]*:' "$work/copy.log" >"$work/copy.err" || true
  [ "$(wc -l <"$work/copy.err")" = 1 ] && grep -q 'time-zone module libvelmaro-zones.so cannot be loaded' "$work/copy.err" ||
    fail "velmaro-cli saju without its module said: $(cat "$work/copy.err")"
  other=$(grep -o 'file=[^ ]*libvelmaro-zones\.so' "$work/copy.log" | grep -v "^file=$work/copy/" | head -n 1 || true)
  [ -z "$other" ] || fail "velmaro-cli saju without its module looked for ${other#file=}"
  # Without a zone asked for, the time-zone library is not loaded, nor the
  # C++ runtime it needs where the program has its own linked in: the
  # commands start sooner.
  LD_DEBUG=files "$cli" day 2024-02-10 >/dev/null 2>"$work/day.log" || fail "velmaro-cli day failed"
  grep -q 'file=[^ ]*libdate-tz' "$work/day.log" && fail "velmaro-cli day loads the time-zone library"
  if ! ldd "$cli" | grep -q 'libstdc++'; then
    grep -q 'file=[^ ]*libstdc++' "$work/day.log" && fail "velmaro-cli day loads the C++ runtime"
  fi
fi

echo "== consumer project"
if cmake -S "$consumer" -B "$work/consumer" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
     -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/consumer.log" 2>&1 &&
   cmake --build "$work/consumer" >>"$work/consumer.log" 2>&1; then
  out=$("$work/consumer/consumer") || fail "the consumer failed"
  expected=$'토요일 2024-1-1 small 甲辰\nrange error'
  [ "$out" = "$expected" ] || fail "the consumer printed '$out', expected '$expected'"
else
  cat "$work/consumer.log" >&2
  fail "the consumer project does not configure or build against the installed package"
fi

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed tree is complete"
