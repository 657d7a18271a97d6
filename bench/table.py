#!/usr/bin/env python3
"""Prints the table of bench/run from the results measure.py wrote: every
path with its elapsed (wall) and CPU time, its floor measured in the same
run, their ratio and the target, medians of the repetitions.
Usage: table.py RESULTS_DIR"""

import json
import os
import statistics
import sys

MIB = 1024 * 1024
# Above this many processors kept busy by other processes, or a load
# average above this before the run, the run was on a busy machine.
BUSY_OTHERS = 0.5
BUSY_LOAD = 1.0


def gbench(path):
    """Medians of the repetitions in a Google Benchmark JSON file: name ->
    (wall ms, CPU ms)."""
    runs = {}
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        data = json.load(f)
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration" or "error_occurred" in b:
            continue
        name = b["run_name"].replace("/process_time", "").replace("/real_time", "")
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        runs.setdefault(name, []).append((b["real_time"] * scale, b["cpu_time"] * scale))
    return {name: (statistics.median(w for w, _ in values), statistics.median(c for _, c in values))
            for name, values in runs.items()}


def ms(value):
    if value is None:
        return f"{'-':>10}"
    return f"{value:7.1f} ms" if value >= 1 else f"{value * 1000:7.1f} us"


def row(label, wall, cpu, floor, target, better_below=True, note=""):
    ratio = wall / floor if wall is not None and floor else None
    verdict = ""
    if ratio is not None and target is not None:
        verdict = "ok" if (ratio <= target) == better_below else "MISSED"
    ratio_text = f"{ratio:6.2f}" if ratio is not None else f"{'-':>6}"
    target_text = f"<= {target:g}" if target is not None else "-"
    print(f"{label:44} {ms(wall)} {ms(cpu)} {ms(floor)} {ratio_text} {target_text:>7} "
          f"{verdict:6} {note}".rstrip())


def verdict(ok):
    return "ok" if ok else "MISSED"


class Paths:
    """Medians of the fresh-process measurements."""

    def __init__(self, paths):
        self.paths = paths

    def has(self, name):
        return bool(self.paths.get(name))

    def median(self, name, key):
        values = [r[key] for r in self.paths.get(name, []) if key in r]
        return statistics.median(values) if values else None


def main():
    results = sys.argv[1]
    g = {}
    for name in ("bench", "view_bench"):
        g.update(gbench(os.path.join(results, name + ".json")))
    xvfb = gbench(os.path.join(results, "view_bench_xvfb.json"))
    xvfb_one = gbench(os.path.join(results, "view_bench_xvfb_one_thread.json"))
    with open(os.path.join(results, "paths.json")) as f:
        measured = json.load(f)
    machine = measured["machine"]
    p = Paths(measured["paths"])

    def wall(name):
        return g[name][0] if name in g else None

    def cpu(name):
        return g[name][1] if name in g else None

    threads = p.median("load-packed", "threads")
    la_before = " ".join(f"{x:.2f}" for x in machine["load_average_before"])
    la_after = " ".join(f"{x:.2f}" for x in machine["load_average_after"])
    busy = machine["other_cpus_busy"] > BUSY_OTHERS or machine["load_average_before"][0] > BUSY_LOAD
    print(f"{machine['cpus']} processors, {machine['usable']} allowed, the pool and the loader "
          f"use {threads:.0f} threads; medians of {machine['repetitions']} repetitions; "
          f"{machine['seconds']:.0f} s")
    print(f"load average before {la_before}, after {la_after}; other processes kept "
          f"{machine['other_cpus_busy']:.1f} processors busy on average")
    warning = ("WARNING: busy machine: other processes ran during the measurement; times are "
               "longer and spread wider than on a quiet machine, and ratios move with them")
    if busy:
        print(warning)

    print(f"\n{'path':44} {'wall':>10} {'CPU':>10} {'floor':>10} {'ratio':>6} {'target':>7}")
    for label, path, floor, target in [
        ("load 8125 micro files, rotation", "BM_LoadMicroFiles/rotation",
         "BM_FloorReadMicroFiles/rotation", 2),
        ("load 7920 micro files, full analysis", "BM_LoadMicroFiles/full",
         "BM_FloorReadMicroFiles/full", 2),
        ("load packed file, rotation", "BM_LoadPackedFile/rotation",
         "BM_FloorReadPackedFile/rotation", 2),
        ("load packed file, full analysis", "BM_LoadPackedFile/full",
         "BM_FloorReadPackedFile/full", 2),
        ("pack, rotation", "BM_PackMicroFiles/rotation", "BM_FloorWritePackedBytes/rotation", 2),
        ("pack, full analysis", "BM_PackMicroFiles/full", "BM_FloorWritePackedBytes/full", 2),
    ]:
        row(label, wall(path), cpu(path), wall(floor), target)
    print(f"  (read floors: {threads:.0f} threads, each a contiguous share, into fresh pages; "
          f"one thread into resident pages takes "
          f"{ms(wall('BM_FloorReadMicroFilesResident/rotation')).strip()} for the micro files, "
          f"{ms(wall('BM_FloorReadPackedFileResident/rotation')).strip()} for the packed file)")

    prep_floor = wall("BM_FloorWritePreparationParallel/rotation")
    load_floor_packed = wall("BM_FloorReadPackedFile/rotation")
    load_floor_micro = wall("BM_FloorReadMicroFiles/rotation")
    for kind in ("rotation", "full"):
        row(f"prepare the views again, {kind}", wall(f"BM_PrepareViews/{kind}"),
            cpu(f"BM_PrepareViews/{kind}"), wall(f"BM_FloorWritePreparationParallel/{kind}"),
            None, note="(resident pages; floor: fresh)")
    open_wall = p.median("open-packed", "wall_ms")
    load_wall = p.median("load-packed", "wall_ms")
    first_prep = open_wall - load_wall if open_wall is not None and load_wall is not None else None
    row("first preparation, fresh pages (open - load)", first_prep, None, prep_floor, None,
        note="(fresh processes, Xvfb)")
    if load_floor_packed and prep_floor:
        row("open the packed set, chosen to shown", open_wall, p.median("open-packed", "cpu_ms"),
            load_floor_packed + prep_floor, 3, note="(fresh process, Xvfb)")
    if load_floor_micro and prep_floor:
        row("open the micro files, chosen to shown", p.median("open-micro", "wall_ms"),
            p.median("open-micro", "cpu_ms"), load_floor_micro + prep_floor, 3,
            note="(fresh process, Xvfb)")
    print(f"  (views floor: what the preparation writes, {threads:.0f} threads into fresh pages, "
          f"{ms(prep_floor).strip()}; one thread "
          f"{ms(wall('BM_FloorWritePreparationOneThread/rotation')).strip()})")
    frame_floor = wall("BM_FloorWriteFrameOneThread1024x746")
    row("one frame of the show, Xvfb", xvfb.get("BM_ShowFrame1024x746", (None,))[0],
        xvfb.get("BM_ShowFrame1024x746", (None, None))[1], frame_floor, 5)
    row("one frame, Xvfb, one thread", xvfb_one.get("BM_ShowFrame1024x746", (None,))[0],
        xvfb_one.get("BM_ShowFrame1024x746", (None, None))[1], frame_floor, None)
    row("one frame, offscreen", wall("BM_ShowFrame1024x746"), cpu("BM_ShowFrame1024x746"),
        frame_floor, None)
    print(f"  (frame floor: its cells and pixels written once by one thread into resident "
          f"memory; by {threads:.0f} threads {ms(wall('BM_FloorWriteFrameParallel1024x746')).strip()})")
    for kind in ("packed", "micro"):
        load_kind = f"load-{kind}"
        row(f"vistel-cli info, {kind}", p.median(f"info-{kind}", "process_wall_ms"),
            p.median(f"info-{kind}", "process_cpu_ms"),
            p.median(load_kind, "process_wall_ms"), 2,
            note="(floor: the load alone, fresh process)")
    row("vistel-cli pack of the packed file", p.median("pack", "process_wall_ms"),
        p.median("pack", "process_cpu_ms"), p.median("cp-packed", "process_wall_ms"), None,
        note="(floor: cp)")

    print(f"\n{'the show on Xvfb':22} {'frames/s':>9} {'CPU/frame':>10} {'CPU-s/s':>8}   "
          f"{'one thread:':>11} {'frames/s':>9} {'CPU/frame':>10}   CPU ratio (<= 1.25)")
    for interval in (0, 40, 100):
        name = f"show-{interval}"
        one = name + "@one-thread"
        if not p.has(name):
            continue
        fps, cpf, cps = (p.median(name, k) for k in ("frames_per_s", "cpu_ms_per_frame",
                                                    "cpu_s_per_s"))
        fps1, cpf1 = p.median(one, "frames_per_s"), p.median(one, "cpu_ms_per_frame")
        ratio = cpf / cpf1 if cpf1 else None
        extra = ""
        if interval == 0:
            w, w1 = p.median(name, "wall_ms_per_frame"), p.median(one, "wall_ms_per_frame")
            extra = f"; wall/frame {w:.3f} ms, one thread {w1:.3f} ms {verdict(w <= w1)}"
        if interval == 100:
            extra = f"; {cps:.4f} CPU-s/s <= 0.04 {verdict(cps <= 0.04)}"
        print(f"  interval {interval:3} ms        {fps:9.1f} {cpf:7.3f} ms {cps:8.4f}   "
              f"{'':11} {fps1:9.1f} {cpf1:7.3f} ms   {ratio:5.2f} {verdict(ratio <= 1.25)}"
              f"{extra}")
    idle = p.median("open-packed", "idle_cpu_ms_per_s")
    if idle is not None:
        print(f"  idle after loading: {idle / 1000:.5f} CPU-s/s (target 0) "
              f"{verdict(idle < 1.0)}")

    data = machine["data_bytes"]
    print("\npeak resident memory (target: data + 200 MiB at most)")
    for label, name, key, source in [
        ("viewer after opening the packed rotation set", "open-packed", "peak_after_open_kb",
         "rotation.pmi"),
        ("render polar", "render-polar", "maxrss_kb", "rotation.pmi"),
        ("render hotspot", "render-hotspot", "maxrss_kb", "rotation.pmi"),
        ("render profile", "render-profile", "maxrss_kb", "rotation.pmi"),
        ("render full", "render-full", "maxrss_kb", "full.pmi"),
        ("the load alone", "load-packed", "peak_kb", "rotation.pmi"),
    ]:
        peak = p.median(name, key)
        if peak is None:
            continue
        over = peak * 1024 / MIB - data[source] / MIB
        print(f"  {label:46} data {data[source] / MIB:6.1f} MiB, peak {peak * 1024 / MIB:6.1f} MiB: "
              f"data + {over:5.1f} MiB {verdict(over <= 200)}")

    print(f"\nwith fewer processors (taskset), elapsed time against the one-thread run "
          f"(VISTEL_THREADS=1; target: at most 1.05)")
    print(f"  {'path':34} {'one thread':>11} " + " ".join(f"{f'{n} CPU':>14}" for n in (1, 2, 4)))
    for label, name, key in [
        ("load micro files", "load-micro", "wall_ms"),
        ("load packed file", "load-packed", "wall_ms"),
        ("open the packed set", "open-packed", "wall_ms"),
        ("vistel-cli info, packed", "info-packed", "process_wall_ms"),
        ("show at 0 ms, wall per frame", "show-0", "wall_ms_per_frame"),
        ("show at 0 ms, CPU per frame", "show-0", "cpu_ms_per_frame"),
    ]:
        base = p.median(name + "@one-thread", key)
        if base is None:
            continue
        cells = []
        for n in (1, 2, 4):
            v = p.median(f"{name}@{n}cpu", key)
            cells.append(f"{ms(v).strip():>8} {v / base:4.2f}{'' if v / base <= 1.05 else '!'}"
                         if v is not None else f"{'-':>14}")
        print(f"  {label:34} {ms(base).strip():>11} " + " ".join(f"{c:>14}" for c in cells))
    print("  (! marks a ratio above 1.05)")
    if busy:
        print(warning)


if __name__ == "__main__":
    main()
