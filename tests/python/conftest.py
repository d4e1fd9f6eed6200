"""What the tests of the Python package share: the velmaro-cli of the same
build (VELMARO_CLI), run with the test's environment, to compare answers."""

import json
import os
import subprocess

import pytest

CLI = os.environ.get("VELMARO_CLI", "velmaro-cli")


def run_cli(*args, stdin=None, env=None, check=True):
    result = subprocess.run([CLI, *args], input=stdin, capture_output=True, text=True,
                            env={**os.environ, **(env or {})})
    if check and result.returncode != 0:
        raise AssertionError(f"velmaro-cli {' '.join(args)}: {result.stderr}")
    return result


def cli_json(*args):
    return json.loads(run_cli(*args).stdout)


def cli_error(*args):
    """The message velmaro-cli gives for a mistake, without its name."""
    result = run_cli(*args, check=False)
    assert result.returncode == 2, result
    assert result.stderr.startswith("velmaro-cli: ") and result.stderr.endswith("\n"), result.stderr
    return result.stderr[len("velmaro-cli: "):-1]


@pytest.fixture(scope="session")
def cli():
    return run_cli
