#!/usr/bin/env python3
"""Prints the table of bench/run from Google Benchmark's JSON output: each
path, its median time, the median of its floor from the same run, their
ratio and the target ratio; then the whole-process figures of hyperfine.
Usage: table.py BENCH.json[,BENCH.json...] [HYPERFINE.json...]"""

import json
import sys

# (what the user waits for, benchmark, its floor, target ratio)
ROWS = [
    ("load micro files, rotation", "BM_LoadMicroFiles/rotation",
     "BM_FloorReadMicroFiles/rotation", 1.5),
    ("load micro files, full analysis", "BM_LoadMicroFiles/full",
     "BM_FloorReadMicroFiles/full", 1.5),
    ("load packed file, rotation", "BM_LoadPackedFile/rotation",
     "BM_FloorReadPackedFile/rotation", 1.5),
    ("load packed file, full analysis", "BM_LoadPackedFile/full",
     "BM_FloorReadPackedFile/full", 1.5),
    ("pack, rotation", "BM_PackMicroFiles/rotation",
     "BM_FloorWritePackedBytes/rotation", 2.0),
    ("pack, full analysis", "BM_PackMicroFiles/full",
     "BM_FloorWritePackedBytes/full", 2.0),
    ("prepare the views, rotation", "BM_PrepareViews/rotation",
     "BM_FloorWriteProfilesAndRaster/rotation", 5.0),
    ("prepare the views, full analysis", "BM_PrepareViews/full",
     "BM_FloorWriteProfilesAndRaster/full", 5.0),
    ("one frame of the show, 1024 x 746", "BM_ShowFrame1024x746",
     "BM_FloorWriteFramePixels1024x746", 5.0),
]

# Floors read into pages made resident first, shown beside the fresh ones.
RESIDENT = [
    ("read micro files into resident pages, rotation",
     "BM_FloorReadMicroFilesResident/rotation", "BM_FloorReadMicroFiles/rotation"),
    ("read packed file into resident pages, rotation",
     "BM_FloorReadPackedFileResident/rotation", "BM_FloorReadPackedFile/rotation"),
]


def medians(paths):
    out = {}
    for path in paths.split(","):
        with open(path) as f:
            out.update(medians_of(json.load(f)))
    return out


def medians_of(data):
    out = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].removesuffix("/real_time")
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        out[name] = b["real_time"] * scale
    return out


def ms(value):
    return f"{value:9.1f} ms" if value >= 1 else f"{value * 1000:9.1f} us"


def shorten(command):
    """The command with its long file lists and paths cut down."""
    words = []
    for w in command.split():
        w = w.rsplit("/", 2)
        w = "/".join(w[-2:]) if len(w) > 1 else w[0]
        if not words or w != words[-1]:
            words.append(w)
    return " ".join(words)[:58]


def main():
    times = medians(sys.argv[1])
    print(f"{'path':36} {'time':>12} {'floor':>12} {'ratio':>6} {'target':>7}")
    for label, path, floor, target in ROWS:
        if path not in times or floor not in times:
            continue
        ratio = times[path] / times[floor]
        verdict = "ok" if ratio <= target else "MISSED"
        print(f"{label:36} {ms(times[path])} {ms(times[floor])} {ratio:6.2f} "
              f"{'<= ' + format(target, '.1f'):>7} {verdict}")
    for label, resident, fresh in RESIDENT:
        if resident in times and fresh in times:
            print(f"  ({label}: {ms(times[resident]).strip()}, "
                  f"fresh pages: {ms(times[fresh]).strip()})")
    if "BM_OpenSet/rotation" in times:
        print(f"  (opening the packed rotation set in the viewer, from the chosen "
              f"file to all views shown: {ms(times['BM_OpenSet/rotation']).strip()})")
    if len(sys.argv) > 2:
        print(f"\nwhole process (hyperfine, median; ratio to the last line of each group)")
    for path in sys.argv[2:]:
        with open(path) as f:
            results = json.load(f)["results"]
        base = results[-1]
        for r in results:
            print(f"  {shorten(r['command']):58} {r['median'] * 1000:9.1f} ms "
                  f"{r['median'] / base['median']:6.2f}")


if __name__ == "__main__":
    main()
