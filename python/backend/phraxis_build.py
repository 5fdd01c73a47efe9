"""The build backend: setuptools' own, taken from the interpreter's system
packages.

pip builds a package in an isolated environment and would download the build
requirements into it. The build needs nothing beyond what the system's
Python already has (setuptools and pybind11 from the distribution's
packages), so this backend declares no requirements and makes the system's
packages visible instead: ``pip install .`` then works without a network.
"""

import site
import sys
import sysconfig


def _system_packages():
    candidates = []
    try:
        candidates += site.getsitepackages()
    except AttributeError:  # old virtualenv
        pass
    # A venv's interpreter: its base installation's packages too.
    for prefix in {sys.base_prefix, getattr(sys, "real_prefix", sys.base_prefix)}:
        for scheme_path in ("purelib", "platlib"):
            candidates.append(sysconfig.get_path(scheme_path, vars={"base": prefix,
                                                                    "platbase": prefix}))
    # Debian keeps its packages apart from pip's.
    version = f"{sys.version_info[0]}"
    candidates.append(f"/usr/lib/python{version}/dist-packages")
    return [path for path in candidates if path]


try:
    import setuptools  # noqa: F401  (a non-isolated build has it already)
except ImportError:
    for _path in _system_packages():
        if _path not in sys.path:
            sys.path.append(_path)

from setuptools.build_meta import *  # noqa: E402,F401,F403
from setuptools.build_meta import __all__  # noqa: E402,F401


def _importable(requirement):
    name = requirement.split(";")[0].split("[")[0]
    for separator in "<>=!~ ":
        name = name.split(separator)[0]
    try:
        __import__(name.strip().replace("-", "_"))
        return True
    except ImportError:
        return False


def get_requires_for_build_wheel(config_settings=None):
    # setuptools asks for "wheel", which the system has as well.
    from setuptools import build_meta

    return [requirement for requirement in build_meta.get_requires_for_build_wheel(config_settings)
            if not _importable(requirement)]
