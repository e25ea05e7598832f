"""Times json.load on a file inside this process and prints the median seconds of a few runs.

Started by the master data benchmark, so that Python's start-up is not counted.
"""
import json
import statistics
import sys
import time


def main():
    path = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    times = []
    for _ in range(runs):
        with open(path, "rb") as f:
            start = time.perf_counter()
            json.load(f)
            times.append(time.perf_counter() - start)
    print("%.6f" % statistics.median(times))


if __name__ == "__main__":
    main()
