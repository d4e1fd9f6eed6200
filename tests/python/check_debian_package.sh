#!/usr/bin/env bash
# Builds the Debian package python3-velmaro of a finished build with CPack
# into a directory of its own below the current one, checks it with lintian
# (no error), and imports the package from its unpacked files in a fresh
# interpreter, as a user of the installed package would.
#
# check_debian_package.sh BUILD_DIR VERSION PYTHON
set -euo pipefail
build=$1 version=$2 python=$3
work=$(mktemp -d "$PWD/python-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig-python3-velmaro.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$work/python3-velmaro_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in python3 python3-numpy swe-basic-data libswe2.0; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
contents=$(dpkg-deb -c "$deb")
site=usr/lib/python3/dist-packages/velmaro
for file in $site/__init__.py $site/__init__.pyi $site/py.typed $site/libvelmaro-zones.so \
  usr/share/doc/python3-velmaro/copyright usr/share/doc/python3-velmaro/changelog.gz; do
  grep -qE " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
done
grep -qE " \./$site/_velmaro\.cpython-[0-9]+-[a-z0-9_]+-linux-gnu\.so$" <<<"$contents" || fail "the package lacks the module"
! grep -qE 'usr/bin|velmaro-cli' <<<"$contents" || fail "the package holds the programs of the package velmaro"

if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  ! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"
fi

dpkg-deb -x "$deb" "$work/root"
out=$(cd "$work" && env -u PYTHONPATH PYTHONPATH="$work/root/usr/lib/python3/dist-packages" PYTHONDONTWRITEBYTECODE=1 \
  "$python" -c 'import datetime, velmaro
print(velmaro.__file__)
print(velmaro.to_lunar(datetime.date(2024, 2, 10)))
print(velmaro.saju(datetime.date(1990, 5, 15), "14:30", sex="f", tz="America/New_York", longitude=-74)["pillars"]["day"])') ||
  fail "the unpacked package does not import"
expected="$work/root/$site/__init__.py
LunarDate(year=2024, month=1, day=1, leap=False)
庚辰"
[ "$out" = "$expected" ] || fail "the unpacked package answers '$out'"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "python3-velmaro has no lintian error and imports from its files"
