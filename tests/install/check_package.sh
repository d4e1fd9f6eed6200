#!/usr/bin/env bash
# Builds the Debian package of a finished build with CPack into a temporary
# directory and checks it as Debian would: lintian must report no error
# (E:); its warnings are printed. Also checks the package's own fields and
# files that a user or packager would look for.
#
# check_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/velmaro-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

command -v lintian >/dev/null || { echo "FAIL: lintian is not installed" >&2; exit 1; }

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
}
deb=$(find "$work" -maxdepth 1 -name "velmaro_${version}_*.deb" | head -n 1)
[ -n "$deb" ] || { cat "$work/cpack.log" >&2; echo "FAIL: no velmaro_${version}_*.deb" >&2; exit 1; }
echo "== $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The package names of Depends, without versions.
names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
expect_dependency() { grep -qxF "$1" <<<"$names" || fail "Depends lacks $1"; }
for package in swe-basic-data tzdata libswe2.0 libc6 libstdc++6; do expect_dependency "$package"; done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -qw bash-completion <<<"$recommends" || fail "Recommends lacks bash-completion (velmaro-cli's completion)"
contents=$(dpkg-deb -c "$deb")
if grep -q ' ./usr/bin/velmaro$' <<<"$contents"; then
  expect_dependency fonts-nanum
fi
for file in ./usr/bin/velmaro-cli ./usr/share/doc/velmaro/copyright ./usr/share/doc/velmaro/changelog.gz \
  ./usr/share/man/man1/velmaro-cli.1.gz ./usr/share/bash-completion/completions/velmaro-cli; do
  grep -qE " $file\$" <<<"$contents" || fail "the package lacks $file"
done

echo "== lintian"
lintian --tag-display-limit 0 --info "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^E: ' "$work/lintian.log"; then
  fail "lintian reports errors"
fi

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the Debian package has no lintian error"
