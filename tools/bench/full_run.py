#!/usr/bin/python3
"""Times complete piped runs of korvex against an empty C++ program.

Both are started the same way, many times, each korvex run in an empty
directory of its own answering the typical dialogue; prints the medians and
their ratio.

    /usr/bin/python3 tools/bench/full_run.py --korvex build-bench/korvex \\
        --empty build-bench/empty_program [--runs 500]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

ANSWERS = b"Kalispell, MT\n48 11 45 N\n114 18 47 W\n1995\n7\n"


def time_runs(command, runs, parent):
    """Wall times of runs, each in a new empty directory under parent, made
    and removed outside the timed span."""
    times = []
    for _ in range(runs):
        work = tempfile.mkdtemp(dir=parent)
        start = time.perf_counter()
        subprocess.run(command, input=ANSWERS, cwd=work, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - start)
        shutil.rmtree(work)
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--korvex", default="build-bench/korvex")
    parser.add_argument("--empty", default="build-bench/empty_program")
    parser.add_argument("--runs", type=int, default=500)
    options = parser.parse_args()
    korvex = [os.path.abspath(options.korvex)]
    empty = [os.path.abspath(options.empty)]
    with tempfile.TemporaryDirectory() as work:
        time_runs(korvex + ["/24"], 20, work)  # warm the caches
        time_runs(empty, 20, work)
        korvex_times, help_times, empty_times = [], [], []
        for _ in range(10):  # interleaved, so that all see the same machine
            korvex_times += time_runs(korvex, options.runs // 10, work)
            help_times += time_runs(korvex + ["?"], options.runs // 10, work)
            empty_times += time_runs(empty, options.runs // 10, work)
    k = statistics.median(korvex_times) * 1e6
    h = statistics.median(help_times) * 1e6
    e = statistics.median(empty_times) * 1e6
    print(f"korvex, whole piped run:     median {k:.0f} us over {len(korvex_times)} runs")
    print(f"korvex ?, start and help:    median {h:.0f} us")
    print(f"empty C++ program:           median {e:.0f} us")
    print(f"ratio of medians, whole run / empty program: {k / e:.2f}")


if __name__ == "__main__":
    main()
