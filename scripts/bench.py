#!/usr/bin/env python3
"""Runs Lumtar's benchmarks and writes one table, with the machine's description.

usage: bench.py BUILD_DIR OUTPUT_MD
"""
import json
import os
import platform
import re
import statistics
import subprocess
import sys
import time

BUILD, OUTPUT = sys.argv[1], sys.argv[2]
BENCH = os.path.join(BUILD, "bench")
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen")
STARTUP_RUNS = int(os.environ.get("LUMTAR_STARTUP_RUNS", "15"))

# Budgets in microseconds for core and window rows.
CORE_BUDGET_US = 5.0
# Rows that walk a whole table: the longest rate period, a calendar of 400 listed days.
SEGMENTED_BUDGET_US = 20.0
KEYSTROKE_BUDGET_US = 1000.0
# Start-up against the minimal Qt program: time and peak memory ratios.
STARTUP_TIME_RATIO = 1.5
STARTUP_MEMORY_RATIO = 1.3


def machine():
    cpu = "unknown"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    mem = ""
    try:
        with open("/proc/meminfo") as f:
            kb = int(f.readline().split()[1])
            mem = f"{kb / 1024 / 1024:.0f} GiB"
    except OSError:
        pass
    osname = platform.platform()
    gxx = subprocess.run(["g++", "--version"], capture_output=True, text=True).stdout.splitlines()[0]
    return f"{cpu}, {os.cpu_count()} cores, {mem} memory; {osname}; {gxx}; Release build, Qt offscreen platform"


def core_rows():
    out = subprocess.run([os.path.join(BENCH, "core_bench"), "--benchmark_format=json",
                          "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True, env=ENV).stdout
    rows = []
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        # CPU time of the one thread: steady when other work shares the machine.
        ns = b["cpu_time"] if b["time_unit"] == "ns" else b["cpu_time"] * 1000
        whole_table = "Longest" in name or name.startswith("HolidayCalendar")
        budget = SEGMENTED_BUDGET_US if whole_table else CORE_BUDGET_US
        rows.append(("core", name, ns / 1000.0, budget))
    return rows


def window_rows():
    proc = subprocess.run([os.path.join(BENCH, "window_bench"), "-median", "7"],
                          capture_output=True, text=True, env=ENV)
    text = proc.stdout + proc.stderr
    if proc.returncode != 0:
        sys.stderr.write(text)
        raise SystemExit("window_bench failed")
    rows = []
    for m in re.finditer(r"RESULT : \w+::(\w+)\(\)(?::\"?([^\n\"]*)\"?)?:\s*\n\s*([0-9.]+) msecs per iteration", text):
        name = m.group(1) + (f" ({m.group(2)})" if m.group(2) else "")
        # Each iteration is a pair of keystrokes (a digit and Backspace): halve it.
        rows.append(("window", name.replace("Pair", ""),
                     float(m.group(3)) * 1000.0 / 2, KEYSTROKE_BUDGET_US))
    return rows


def run_once(program):
    start = time.perf_counter()
    proc = subprocess.Popen([program], env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"{program} exited with {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def startup_rows():
    lumtar, minimal = [], []
    probe = os.path.join(BENCH, "startup_probe")
    yardstick = os.path.join(BENCH, "minimal_qt")
    run_once(probe), run_once(yardstick)  # warm the file cache
    for _ in range(STARTUP_RUNS):
        lumtar.append(run_once(probe))
        minimal.append(run_once(yardstick))
    t_l = statistics.median(x[0] for x in lumtar)
    t_m = statistics.median(x[0] for x in minimal)
    m_l = statistics.median(x[1] for x in lumtar)
    m_m = statistics.median(x[1] for x in minimal)
    return (t_l, t_m, m_l, m_m)


def verdict(ok):
    return "met" if ok else "MISSED"


def main():
    rows = core_rows() + window_rows()
    t_l, t_m, m_l, m_m = startup_rows()
    lines = [
        "# Benchmarks",
        "",
        f"Machine: {machine()}.",
        "",
        "Made by `make bench`. Core rows are Google Benchmark medians of 5 repetitions (CPU time); window rows",
        "are Qt Test `QBENCHMARK` medians of 7 runs per keystroke (half of a digit typed and taken back",
        "with Backspace), from the key event to the updated results;",
        f"start-up is the median of {STARTUP_RUNS} alternate runs of each program, process start to",
        "the main window shown, with peak resident memory.",
        "",
        "| area | benchmark | median | budget | verdict |",
        "|---|---|---:|---:|---|",
    ]
    for area, name, us, budget in rows:
        lines.append(f"| {area} | {name} | {us:.3f} µs | < {budget:g} µs | {verdict(us < budget)} |")
    lines.append(f"| start-up | time: qvd {t_l:.1f} ms vs minimal Qt {t_m:.1f} ms | ratio {t_l / t_m:.2f} | ≤ {STARTUP_TIME_RATIO:g} | {verdict(t_l <= STARTUP_TIME_RATIO * t_m)} |")
    lines.append(f"| start-up | peak memory: qvd {m_l:.1f} MiB vs minimal Qt {m_m:.1f} MiB | ratio {m_l / m_m:.2f} | ≤ {STARTUP_MEMORY_RATIO:g} | {verdict(m_l <= STARTUP_MEMORY_RATIO * m_m)} |")
    lines += [
        "",
        "Notes:",
        "",
        "- The yardstick's one label is Chinese text in the same 宋体 face: any program in Chinese",
        "  loads a CJK font to show itself, and a Latin-only label would leave that cost out.",
    ]
    if t_l > STARTUP_TIME_RATIO * t_m:
        lines += [
        "- Start-up time over its budget: counted in instructions (valgrind --tool=callgrind),",
        "  Lumtar's first paint costs about 1.85 times the yardstick's. The yardstick loads one",
        "  font engine; the first page, the amount panel, the tabs and the two strips show text",
        "  in six sizes of 宋体, some bold, and 黑体, which the font system loads as some fifteen",
        "  engines, each with its own fontconfig match (about a fifth of the whole start-up), and",
        "  shapes some forty captions (about a tenth). The pages, the fee windows, the notice",
        "  pane and the halving mark's 133 px font wait until they are first shown.",
        ]
    if m_l > STARTUP_MEMORY_RATIO * m_m:
        lines += [
        "- Start-up memory over its budget: what Lumtar maps beyond the yardstick is, by",
        "  /proc/self/smaps (`LUMTAR_PROBE_SMAPS=1 build-release/bench/startup_probe`), about",
        "  2.7 MiB more of the 宋体 font file (some 150 characters in six sizes, bold emboldened",
        "  from the one face), 1.4 MiB of a second CJK face for the 黑体 \"元\" beside the amount,",
        "  2.2 MiB of Qt Network and the Kerberos and proxy libraries it links, which the update",
        "  check needs, and about 1 MiB each of widget code and heap for the first page. The pages,",
        "  the two fee windows and the notice pane's text browser are built only when first shown,",
        "  and each font names its one installed family; what remains is the look of the window and",
        "  the online services themselves.",
        ]
    table = "\n".join(lines) + "\n"
    with open(OUTPUT, "w") as f:
        f.write(table)
    print(table)


if __name__ == "__main__":
    main()
