"""Builds the Python package velmaro with the project's CMake build: the
module _velmaro and the time-zone module beside it. VELMARO_PYTHON_BUILD_DIR
names a CMake build directory to build in (an existing one is reused);
without it the build goes to build-python/ in the project's root, which also
holds setuptools' own files."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

root = pathlib.Path(__file__).parent.resolve()
build_dir = pathlib.Path(os.environ.get("VELMARO_PYTHON_BUILD_DIR") or root / "build-python").resolve()
version = re.search(r"project\(Velmaro VERSION ([0-9.]+)", (root / "CMakeLists.txt").read_text()).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        cmake = build_dir / "cmake"
        if (build_dir / "CMakeCache.txt").exists():
            cmake = build_dir
        if not (cmake / "CMakeCache.txt").exists():
            subprocess.check_call([
                "cmake", "-S", str(root), "-B", str(cmake), "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                "-DVELMARO_BUILD_WINDOW=OFF", "-DVELMARO_BUILD_TESTS=OFF", "-DVELMARO_BUILD_BENCH=OFF",
                "-DVELMARO_BUILD_PYTHON=ON", f"-DPython3_EXECUTABLE={sys.executable}"])
        subprocess.check_call(["cmake", "--build", str(cmake), "--target", "velmaro_python", "-j",
                               str(min(os.cpu_count() or 1, 4))])
        built = cmake / "python" / "velmaro"
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(built / target.name, target)
        shutil.copy2(built / "libvelmaro-zones.so", target.parent / "libvelmaro-zones.so")


setup(
    version=version,
    packages=["velmaro"],
    package_dir={"velmaro": "python/velmaro"},
    package_data={"velmaro": ["__init__.pyi", "py.typed"]},
    ext_modules=[Extension("velmaro._velmaro", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": str(build_dir / "setuptools")},
             "egg_info": {"egg_base": str(build_dir)}},
    zip_safe=False,
)
