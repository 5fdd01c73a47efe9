"""Builds the extension with the repository's CMake build: the engine, the
front end and the module, laid out as the package phraxis."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = Path(__file__).resolve().parent
SOURCE = HERE.parent  # the repository: the engine is built from its sources


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        if not (SOURCE / "engine" / "CMakeLists.txt").exists():
            sys.exit("phraxis is built from the repository: run pip in its python/ folder")
        package_dir = Path(self.get_ext_fullpath(ext.name)).resolve().parent
        build_dir = Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake", "-S", str(SOURCE), "-B", str(build_dir),
            "-DCMAKE_BUILD_TYPE=Release",
            "-DPHX_BUILD_TESTS=OFF", "-DPHX_BUILD_BENCH=OFF", "-DPHX_BUILD_PYTHON=ON",
            f"-DPython3_EXECUTABLE={sys.executable}",
            f"-DPHX_PYTHON_PACKAGE_DIR={package_dir}",
        ]
        try:
            import pybind11

            configure.append(f"-Dpybind11_DIR={pybind11.get_cmake_dir()}")
        except ImportError:
            pass  # CMake finds pybind11-dev's configuration by itself
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", str(build_dir), "--target", "phraxis_python",
                        "--parallel", jobs], check=True)


setup(ext_modules=[CMakeExtension("phraxis._phraxis")], cmdclass={"build_ext": CMakeBuild})
