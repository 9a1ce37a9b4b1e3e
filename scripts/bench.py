#!/usr/bin/env python3
"""Runs the benchmark programs given as arguments, then shows each figure that has an aim beside its yardstick."""
import json
import subprocess
import sys
import tempfile

QUALITIES = ("Low", "Medium", "High", "Very high", "Extreme")
MICROSECONDS = {"ns": 1e-3, "us": 1, "ms": 1e3}

# What is measured, its benchmark, the yardstick's name, its benchmark, and the largest ratio that we accept.
RATIOS = [
    *((f"FFT there and back, {size}, {code}", f"OurFFT/{code}/{size}", "FFTW", f"FFTW/{size}", 1.5)
      for code in ("AVX2", "SSE2") for size in (2048, 4096, 8192)),
    *((f"Stereo block, {name}", f"Plugin/Steady/{index}", "bare FFTW loop", f"BareFFTW/{index}", 2)
      for index, name in enumerate(QUALITIES)),
    *((f"With a point automated, {name}", f"Plugin/Automated/{index}", "steady", f"Plugin/Steady/{index}", 4)
      for index, name in enumerate(QUALITIES)),
    *((f"Automated, minimum phase, {name}", f"Plugin/AutomatedMinimumPhase/{index}", "steady",
       f"Plugin/SteadyMinimumPhase/{index}", 3) for index, name in enumerate(QUALITIES)),
    ("Repaint, 2000 points, peak labels", "ManyPointsRepaint/1", "no peak labels", "ManyPointsRepaint/0", 1.5),
    ("Alphablend transfer", "AlphablendTransfer", "pixman OVER", "PixmanOverTransfer", 2),
    ("Alphablend fill", "AlphablendFill", "pixman OVER", "PixmanOverFill", 2),
]

# What is measured, its benchmark, the field, its unit, and the largest value that we accept.
LIMITS = [
    ("Full repaint, analyzer on", "FullRepaint", "real_time", "ms", 8),
    ("Opening the first editor", "FirstOpening", "real_time", "ms", 300),
    ("Memory of an instance, Extreme", "Plugin/Steady/4", "heapMB", "MB", 16),
    ("Memory, Extreme, analyzer listening", "Plugin/SteadyAnalyzing/4", "heapMB", "MB", 16),
    # A fifth of a block of 512 samples at 48 kHz.
    ("First take after a load, room full", "FirstTakeAfterALoad", "real_time", "us", 2000),
]

# What is reported, its benchmark, the field and its unit: figures with no aim, which the tests check.
FIGURES = [
    *((f"Latency, {name}", f"Plugin/Steady/{index}", "latency", "samples") for index, name in enumerate(QUALITIES)),
]


def run(program):
    with tempfile.NamedTemporaryFile() as output:
        subprocess.run([program, f"--benchmark_out={output.name}"], check=True)
        return {result["name"]: result for result in json.load(output)["benchmarks"] if "error_occurred" not in result}


def microseconds(result):
    return result["cpu_time"] * MICROSECONDS[result["time_unit"]]


def verdict(value, aim):
    return f"(aim {aim}){'' if value <= aim else '  MISSED'}"


def not_measured(what):
    print(f"{what:36}not measured in this run")


results = {name: result for program in sys.argv[1:] for name, result in run(program).items()}
print()
# Any subset of the programs may be given, and a program may skip a benchmark that its machine cannot run.
for what, ours, yardstick, theirs, aim in RATIOS:
    if ours not in results or theirs not in results:
        not_measured(what)
        continue
    time, other = microseconds(results[ours]), microseconds(results[theirs])
    print(f"{what:36}{time:8.1f} us   {yardstick:15}{other:8.1f} us   x{time / other:.2f} {verdict(time / other, aim)}")
for what, name, field, unit, aim in LIMITS:
    if field not in results.get(name, {}):
        not_measured(what)
        continue
    print(f"{what:36}{results[name][field]:8.1f} {unit}   {verdict(results[name][field], aim)}")
for what, name, field, unit in FIGURES:
    if field not in results.get(name, {}):
        not_measured(what)
        continue
    print(f"{what:36}{results[name][field]:8.0f} {unit}")
