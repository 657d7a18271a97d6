#!/usr/bin/env python3
"""Measures every path of bench/run and writes the results into OUT:
the Google Benchmark programs (their JSON), then the paths a user waits
for, each in a fresh process, repetitions interleaved: loading, opening the
viewer and its show on Xvfb, vistel-cli info, pack and render, each also
with one thread (VISTEL_THREADS=1) and with 1, 2 and 4 processors allowed
(taskset). Beside them the load average before and after and the CPU time
other processes took meanwhile.

Usage: measure.py BUILD DATA OUT REPETITIONS"""

import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time

BUILD, DATA, OUT = sys.argv[1], sys.argv[2], sys.argv[3]
REPS = int(sys.argv[4])
BENCH = os.path.join(BUILD, "bench")
SESSION = os.path.join(BENCH, "vistel_session_bench")
CLI = os.path.join(BUILD, "src", "cli", "vistel-cli")
HZ = os.sysconf("SC_CLK_TCK")

# The show runs this many seconds per measurement.
SHOW_SECONDS = 2.0
# Processor counts the limited runs allow.
LIMITS = [1, 2, 4]


def busy_seconds():
    """CPU-seconds every processor of the machine has spent working."""
    with open("/proc/stat") as f:
        fields = f.readline().split()[1:]
    user, nice, system, idle, iowait, irq, softirq, steal = (int(x) for x in fields[:8])
    return (user + nice + system + irq + softirq + steal) / HZ


def own_seconds():
    """CPU-seconds of this script and of every child it has waited for."""
    t = os.times()
    return t.user + t.system + t.children_user + t.children_system


def load_average():
    with open("/proc/loadavg") as f:
        return [float(x) for x in f.read().split()[:3]]


def start_xvfb():
    """An Xvfb server of our own on a free display; (process, display)."""
    for n in range(90, 200):
        if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        server = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1920x1200x24",
                                   "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return server, f":{n}"
            if server.poll() is not None:
                break
            time.sleep(0.05)
        if server.poll() is None:
            server.terminate()
            server.wait()
    sys.exit("bench: no Xvfb display could be started")


def run(cmd, env=None, cpus=None, quiet=True):
    """Runs cmd in a fresh process: its elapsed time, CPU time and peak
    memory as the system counts them, and the JSON of its last line."""
    full = (["taskset", "-c", f"0-{cpus - 1}"] if cpus else []) + cmd
    # Only the session program's output is read; the floors' (cat) is not.
    capture = cmd[0] == SESSION
    start = time.perf_counter()
    child = subprocess.Popen(full, stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL if quiet else None,
                             env=dict(os.environ, **(env or {})))
    out = child.stdout.read().decode() if capture else ""
    _, status, usage = os.wait4(child.pid, 0)
    result = {"process_wall_ms": (time.perf_counter() - start) * 1e3,
              "process_cpu_ms": (usage.ru_utime + usage.ru_stime) * 1e3,
              "maxrss_kb": usage.ru_maxrss, "status": os.waitstatus_to_exitcode(status)}
    lines = [l for l in out.splitlines() if l.startswith("{")]
    if lines:
        result.update(json.loads(lines[-1]))
    return result


def google_benchmarks(display):
    """The in-process benchmarks, each program's repetitions interleaved."""
    common = [f"--benchmark_repetitions={REPS}", "--benchmark_enable_random_interleaving=true",
              "--benchmark_min_time=0.3", "--benchmark_format=json"]
    env = dict(os.environ, VISTEL_BENCH_DATA=DATA, QT_QPA_PLATFORM="offscreen")
    jobs = [
        ("bench", [os.path.join(BENCH, "vistel_bench"),
                   "--benchmark_filter=Load|FloorRead|Pack|FloorWrite"], env),
        ("view_bench", [os.path.join(BENCH, "vistel_view_bench"),
                        "--benchmark_filter=PrepareViews|FloorWrite|BM_ShowFrame"], env),
        ("view_bench_xvfb", [os.path.join(BENCH, "vistel_view_bench"),
                             "--benchmark_filter=BM_ShowFrame1024x746/|FloorWriteFrame"],
         dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=display)),
        ("view_bench_xvfb_one_thread", [os.path.join(BENCH, "vistel_view_bench"),
                                        "--benchmark_filter=BM_ShowFrame1024x746/"],
         dict(env, QT_QPA_PLATFORM="xcb", DISPLAY=display, VISTEL_THREADS="1")),
    ]
    for name, cmd, job_env in jobs:
        print(f"   {name}", flush=True)
        with open(os.path.join(OUT, name + ".json"), "w") as out:
            subprocess.run(cmd + common, stdout=out, stderr=subprocess.DEVNULL, env=job_env,
                           check=True)


def fresh_process_paths(display):
    rotation = sorted(os.path.join(DATA, "rotation", f)
                      for f in os.listdir(os.path.join(DATA, "rotation")) if f.endswith(".mic"))
    packed = os.path.join(DATA, "rotation.pmi")
    full_packed = os.path.join(DATA, "full.pmi")
    xvfb = {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display}
    one = {"VISTEL_THREADS": "1"}
    packed_out = os.path.join(OUT, "packed-by-bench.pmi")

    # (name, command, environment, processors allowed)
    jobs = []

    def variants(name, cmd, env=None):
        env = env or {}
        jobs.append((name, cmd, env, None))
        jobs.append((name + "@one-thread", cmd, dict(env, **one), None))
        for n in LIMITS:
            jobs.append((f"{name}@{n}cpu", cmd, env, n))

    variants("load-micro", [SESSION, "load"] + rotation)
    variants("load-packed", [SESSION, "load", packed])
    jobs.append(("open-packed", [SESSION, "open", "2", packed], xvfb, None))
    for n in LIMITS:
        jobs.append((f"open-packed@{n}cpu", [SESSION, "open", "0", packed], xvfb, n))
    jobs.append(("open-packed@one-thread", [SESSION, "open", "0", packed], dict(xvfb, **one),
                 None))
    jobs.append(("open-micro", [SESSION, "open", "0"] + rotation, xvfb, None))
    variants("info-packed", [CLI, "info", packed])
    jobs.append(("info-micro", [CLI, "info"] + rotation, {}, None))
    jobs.append(("cat-packed", ["cat", packed], {}, None))
    jobs.append(("pack", [CLI, "pack", "--force", "-o", packed_out, packed], {}, None))
    jobs.append(("cp-packed", ["cp", packed, packed_out + ".copy"], {}, None))
    show_reps = max(1, min(REPS, 3))
    show_jobs = []
    for interval in (0, 40, 100):
        cmd = [SESSION, "show", str(interval), str(SHOW_SECONDS), packed]
        show_jobs.append((f"show-{interval}", cmd, xvfb, None))
        show_jobs.append((f"show-{interval}@one-thread", cmd, dict(xvfb, **one), None))
    for n in LIMITS:
        show_jobs.append((f"show-0@{n}cpu", [SESSION, "show", "0", str(SHOW_SECONDS), packed],
                          xvfb, n))

    results = {}

    def measure(job_list):
        order = list(job_list)
        random.shuffle(order)
        for name, cmd, env, cpus in order:
            results.setdefault(name, []).append(run(cmd, env, cpus))

    for rep in range(REPS):
        print(f"   fresh processes, round {rep + 1} of {REPS}", flush=True)
        measure(jobs)
        if rep < show_reps:
            measure(show_jobs)
    for f in (packed_out, packed_out + ".copy"):
        if os.path.exists(f):
            os.remove(f)

    # Peak memory of each render, once: it does not vary.
    pictures = os.path.join(OUT, "render")
    os.makedirs(pictures, exist_ok=True)
    for kind, source in (("polar", packed), ("hotspot", packed), ("profile", packed),
                         ("full", full_packed)):
        results[f"render-{kind}"] = [
            run([CLI, "render", kind, "--force", "-o", os.path.join(pictures, kind + ".bmp"),
                 source], {"QT_QPA_PLATFORM": "offscreen"})]
    shutil.rmtree(pictures, ignore_errors=True)
    sizes = {"rotation.pmi": os.path.getsize(packed), "full.pmi": os.path.getsize(full_packed)}
    return results, sizes


def main():
    os.makedirs(OUT, exist_ok=True)
    server, display = start_xvfb()
    try:
        before = {"load_average": load_average(), "busy_s": busy_seconds(),
                  "own_s": own_seconds(), "time": time.time()}
        print("== measuring", flush=True)
        google_benchmarks(display)
        paths, sizes = fresh_process_paths(display)
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait()
    after = {"load_average": load_average(), "busy_s": busy_seconds(), "own_s": own_seconds(),
             "time": time.time()}
    elapsed = after["time"] - before["time"]
    others = (after["busy_s"] - before["busy_s"]) - (after["own_s"] - before["own_s"])
    machine = {"cpus": os.cpu_count(), "usable": len(os.sched_getaffinity(0)),
               "load_average_before": before["load_average"],
               "load_average_after": after["load_average"], "seconds": elapsed,
               "other_cpus_busy": max(0.0, others / elapsed), "repetitions": REPS,
               "data_bytes": sizes}
    with open(os.path.join(OUT, "paths.json"), "w") as f:
        json.dump({"machine": machine, "paths": paths}, f, indent=1)


if __name__ == "__main__":
    main()
