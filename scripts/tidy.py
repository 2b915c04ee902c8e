#!/usr/bin/env python3
"""tidy.py BUILD_DIR [PATH...]: runs clang-tidy, in parallel, on the build's sources (or on those below the paths).

A source that has passed is not checked again until it, one of its headers, its flags or the checks change.
"""

import hashlib
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TIDY = "clang-tidy-16"
ROOT = Path(__file__).resolve().parent.parent
PASSED = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orvenda/tidy"
JOBS = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or len(os.sched_getaffinity(0)))


def plain_command(entry):
    """The compiler and its flags, without input, output and precompiled header."""
    command = shlex.split(entry["command"])
    for flag in {"-o", "-c", "-include"}.intersection(command):
        at = command.index(flag)
        del command[at : at + 2]
    return command


def fingerprint(entry, setup):
    """A hash of all that decides the verdict on a source. It is the same in every clone."""
    command = plain_command(entry) + [entry["file"]]
    rule = subprocess.run(command + ["-MM"], cwd=entry["directory"], capture_output=True, text=True).stdout
    digest = hashlib.sha256(setup + " ".join(command).replace(str(ROOT), "").encode())
    for path in shlex.split(rule.replace("\\\n", " "))[1:]:
        digest.update(Path(entry["directory"], path).read_bytes())
    return digest.hexdigest()


def check(entry, setup):
    mark = PASSED / fingerprint(entry, setup)
    if mark.exists():
        return True
    run = subprocess.run([TIDY, "--quiet", entry["file"], "--", *plain_command(entry)[1:]], capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stdout or run.stderr, end="", flush=True)
        return False
    mark.touch()
    return True


def main(build, *paths):
    folders = [Path(path).resolve() for path in paths] or [ROOT]
    entries = {
        entry["file"]: entry
        for entry in json.loads(Path(build, "compile_commands.json").read_text())
        if any(Path(entry["file"]).resolve().is_relative_to(folder) for folder in folders)
        and not Path(entry["file"]).resolve().is_relative_to(Path(build).resolve())
    }
    setup = subprocess.check_output([TIDY, "--version"])
    setup += b"".join(path.read_bytes() for path in [ROOT / ".clang-tidy", *sorted(ROOT.glob("*/.clang-tidy"))])
    PASSED.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(JOBS) as pool:
        verdicts = list(pool.map(lambda entry: check(entry, setup), entries.values()))
    print(f"clang-tidy has findings in {verdicts.count(False)} of {len(verdicts)} sources")
    return 0 if all(verdicts) else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) > 1 else __doc__)
