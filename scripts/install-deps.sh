#!/usr/bin/env bash
# Installs from Debian's packages what the build needs and the machine lacks;
# does nothing when everything is there. Every package the project needs is
# named here, and nowhere else.
#   scripts/install-deps.sh          everything: the tests, the sanitizers,
#                                    fuzzing, the benchmarks and the Java bridge
#   scripts/install-deps.sh sample   only what building phraxis needs
set -euo pipefail

# Building the engine and phraxis (libgmime-3.0-dev: the MIME parser of the
# front end's e-mail decoding, found with pkg-config).
sample_packages=(g++ cmake ninja-build pkg-config libgmime-3.0-dev)
# Everything else: tests, sanitizer and fuzzing runtimes, benchmarks, the Java
# bridge, and the Python package (pybind11 and the headers to build it,
# setuptools and pip to install it, Dask, distributed and pandas for
# phraxis.dask, pytest).
test_packages=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev python3 binutils
               default-jdk-headless
               python3-dev pybind11-dev python3-pybind11 python3-setuptools python3-wheel python3-pip
               python3-venv python3-dask python3-distributed python3-pandas python3-pytest)

packages=("${sample_packages[@]}")
[ "${1:-all}" = sample ] || packages+=("${test_packages[@]}")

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
