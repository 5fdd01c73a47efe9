#!/usr/bin/env bash
# Installs the Python package the way its users do (pip, offline, into a
# fresh virtual environment of the system's Python) and uses it from outside
# the repository: the package must carry its engine library and type hints.
set -euo pipefail
cd "$(dirname "$0")/.."
repository="$PWD"

scripts/install-deps.sh
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 -m venv --system-site-packages "$work/env"
CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" "$work/env/bin/pip" install --no-index --quiet \
  "$repository/python"
rm -rf "$repository/python/build" "$repository/python/phraxis.egg-info"

cd "$work"
"$work/env/bin/python" - "$repository/samples/honey-bees.txt" <<'PYTHON'
import pathlib, sys
import phraxis, phraxis.dask

package = pathlib.Path(phraxis.__file__).parent
assert package.is_relative_to(sys.prefix), package
for name in ("py.typed", "__init__.pyi", "_phraxis.pyi", "libphx_api.so.0"):
    assert (package / name).is_file(), name
result = phraxis.extract_file(sys.argv[1], n=3)
assert [p.phrase for p in result.phrases] == ["bees", "forager bees", "waggle dance"], result
print("installed package works:", result.phrases)
PYTHON
