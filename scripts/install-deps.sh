#!/usr/bin/env bash
# Installs from Debian's packages whatever the build and the tests need and
# the machine lacks. Does nothing when everything is there.
set -euo pipefail

# libgmime-3.0-dev: the MIME parser of the front end (e-mail decoding).
# The Python package: pybind11 and the headers to build it, setuptools and
# pip to install it, Dask, distributed and pandas for phraxis.dask, pytest.
packages=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev python3 binutils
          default-jdk-headless pkg-config libgmime-3.0-dev
          python3-dev pybind11-dev python3-pybind11 python3-setuptools python3-wheel python3-pip
          python3-venv python3-dask python3-distributed python3-pandas python3-pytest)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
