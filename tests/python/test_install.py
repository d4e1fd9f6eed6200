"""The package as a user meets it: imported in a fresh interpreter from the
build tree and from a copy pip installed, and its help."""

import os
import pathlib
import subprocess
import sys

SOURCE = pathlib.Path(os.environ.get("VELMARO_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
CHECK = ("import datetime, velmaro; print(velmaro.__file__); "
         "print(velmaro.to_lunar(datetime.date(2024, 2, 10))); "
         "print(velmaro.saju(datetime.date(1990, 5, 15), '14:30', sex='f')['pillars']['day'])")


def fresh(code, env, cwd):
    return subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, env=env, cwd=cwd)


def test_imported_from_the_build_tree(tmp_path):
    result = fresh(CHECK, {**os.environ}, tmp_path)
    assert result.returncode == 0, result.stderr
    lines = result.stdout.splitlines()
    assert lines[1:] == ["LunarDate(year=2024, month=1, day=1, leap=False)", "庚辰"]


def test_help_reads_well(tmp_path):
    result = fresh("import velmaro; help(velmaro)", {**os.environ, "PAGER": "cat", "TERM": "dumb"}, tmp_path)
    assert result.returncode == 0, result.stderr
    text = result.stdout
    for words in ("Korean perpetual calendar", "to_lunar(d, model: 'str' = 'auto')", "class DateError",
                  "The business days from ``a`` to ``b``, both included", "EphemerisError"):
        assert words in text, words


def test_imported_from_a_pip_installed_copy(tmp_path):
    # pip builds with the CMake build of the tests (VELMARO_PYTHON_BUILD_DIR),
    # offline, from the system's setuptools; nothing of it goes to /tmp.
    target = tmp_path / "site"
    env = {**os.environ, "TMPDIR": str(tmp_path), "PIP_NO_INDEX": "1", "PIP_DISABLE_PIP_VERSION_CHECK": "1",
           "HOME": str(tmp_path)}
    env.pop("PYTHONPATH", None)
    install = subprocess.run([sys.executable, "-m", "pip", "install", "--no-build-isolation", "--no-deps",
                              "--no-cache-dir", "--target", str(target), str(SOURCE)],
                             capture_output=True, text=True, env=env, cwd=tmp_path)
    assert install.returncode == 0, install.stdout + install.stderr
    installed = sorted(p.name for p in (target / "velmaro").iterdir() if p.name != "__pycache__")
    assert installed[:2] == ["__init__.py", "__init__.pyi"] and "libvelmaro-zones.so" in installed and "py.typed" in installed
    result = fresh(CHECK, {**env, "PYTHONPATH": str(target)}, tmp_path)
    assert result.returncode == 0, result.stderr
    lines = result.stdout.splitlines()
    assert lines[0] == str(target / "velmaro" / "__init__.py")
    assert lines[1:] == ["LunarDate(year=2024, month=1, day=1, leap=False)", "庚辰"]
