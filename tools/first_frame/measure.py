#!/usr/bin/env python3
"""Times the first frame of the game against an empty window, runs of each build alternating; see docs/speed.md.

Usage: measure.py [--runs N] BIN_FOLDER [OTHER_BIN_FOLDER]
The display is the one in DISPLAY. Each build's first frame is taken for a returning player and for a first start
on an empty documents folder, with the ratio of each run to the empty window's run of the same round; with a second
build, the ratios of each run to the other build's run beside it too.
"""

import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

# The display server takes a moment to let go of the last window; a launch at once would wait for it.
PAUSE_S = 0.3
LINE = re.compile(r"first frame ([0-9.]+) s, processor ([0-9.]+) s")


def first_frame(bin_folder, program, data_home):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=str(data_home))
    time.sleep(PAUSE_S)
    run = subprocess.run([str(bin_folder / "kestrane-first-frame"), str(program)], env=env, capture_output=True,
                         text=True, timeout=60)
    found = LINE.search(run.stderr)
    if not found:
        raise SystemExit(f"{program} showed no frame: {run.stderr}")
    return float(found.group(1))


def returning_player(bin_folder, home):
    documents = home / "Brenvik" / "Kestrane"
    subprocess.run([str(bin_folder / "kestrane-drive"), "--documents", str(documents)], input="frames 300\n",
                   capture_output=True, text=True, check=True, timeout=120)
    return home


def summary(name, values):
    return (f"{name:28} median {statistics.median(values):.3f} s, "
            f"{min(values):.3f} to {max(values):.3f} ({len(values)} runs)")


def ratios(name, other, values, others):
    each = [a / b for a, b in zip(values, others)]
    return f"{name:28} over {other}: median {statistics.median(each):.2f}, {min(each):.2f} to {max(each):.2f}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("builds", type=Path, nargs="+")
    arguments = parser.parse_args()
    builds = [folder.resolve() for folder in arguments.builds]
    times = {}
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        homes = [returning_player(folder, work / f"returning{i}") for i, folder in enumerate(builds)]
        for _ in range(arguments.runs):
            for i, folder in enumerate(builds):
                times.setdefault((i, "returning"), []).append(first_frame(folder, folder / "kestrane", homes[i]))
                fresh = Path(tempfile.mkdtemp(dir=work))
                times.setdefault((i, "first start"), []).append(first_frame(folder, folder / "kestrane", fresh))
            empty = builds[0] / "kestrane-empty-window"
            times.setdefault((0, "empty window"), []).append(first_frame(builds[0], empty, work))
    for (i, kind), values in times.items():
        print(summary(f"build {i + 1}, {kind}", values))
    # Each run over the empty window's of the same round, which the machine's load moves alike.
    empty = times[(0, "empty window")]
    for (i, kind), values in times.items():
        if kind != "empty window":
            print(ratios(f"build {i + 1}, {kind}", "the empty window", values, empty))
    if len(builds) > 1:
        for kind in ("returning", "first start"):
            print(ratios(f"build 1, {kind}", "build 2", times[(0, kind)], times[(1, kind)]))
    print("load average:", " ".join(Path("/proc/loadavg").read_text().split()[:3]))


if __name__ == "__main__":
    main()
