#!/usr/bin/env bash
# Installs what Velmaro needs to build, test and run on Debian 12 (as root),
# and any further Debian packages named as arguments. Does nothing when
# everything is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev nlohmann-json3-dev libcli11-dev
  fonts-nanum desktop-file-utils dpkg-dev
  libswe-dev swe-basic-data
  libhowardhinnant-date-dev tzdata
  xvfb xauth x11-utils imagemagick
  pybind11-dev python3-dev python3-numpy python3-setuptools
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  # Installing needs root; everything after the set-up does not.
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing Debian packages: ${missing[*]}" >&2
    echo "setup: install them as root once (sudo bash scripts/setup.sh $*), then run this again as yourself" >&2
    exit 1
  fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
