#!/usr/bin/env python3
"""check-waits.py [FOLDER...]: refuses each object of the Windows build (build/windows without a folder) that waits
on the pool that the toolchain's atomic waits share: the waits of std::latch, std::barrier, the semaphores,
std::atomic, std::atomic_flag and std::atomic_ref, and the removal of a std::stop_callback, which waits on a semaphore
while another thread runs the callback (std::condition_variable_any registers one when it waits with a stop token).
Built for Windows they lose wakeups under Wine, and a thread that waits on one may never go on. A mutex and a
condition variable do not, and tests/support/common/StartGate.h starts threads together on them.

It reads the symbols that the compiler left, not the sources, so a wait counts however the source spells it. This
toolchain's atomic waits are inline code in its headers, and whatever of it a source uses is compiled into that
source's object, inlined or as a copy of its own:
- An untimed wait refers to the pool and calls pthread_cond_wait. Nothing else in the toolchain's headers calls
  pthread_cond_wait: the pool's notification only signals and broadcasts, and std::condition_variable's own untimed
  wait is compiled into the library.
- A timed wait (a semaphore's try_acquire_for or try_acquire_until) calls pthread_cond_timedwait, as a condition
  variable's timed wait does too, so it is told by its spin instead, which only the timed waits have and which stays
  a function of its own.
A notification alone loses no wakeup and passes: a std::jthread's stop token releases a semaphore as a stop is
requested, but waits on it only to remove a stop callback. The linked programs are not read: in them pthread_cond_wait
comes with the library's condition variable too, and the libraries that they link beside these objects have no pool.
The rule reads an object as a whole, so a source that notifies and also calls pthread_cond_wait itself, which none
does, would be refused too."""
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from compile_commands import compiled

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = [Path(arg) for arg in sys.argv[1:]] or [ROOT / "build" / "windows"]
JOBS = int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))
NM = "x86_64-w64-mingw32-nm"
POOL = "std::__detail::__waiter_pool_base::_S_for(void const*)::__w"
UNTIMED_WAIT = "pthread_cond_wait"
TIMED_SPIN = "std::__detail::__timed_backoff_spin_policy"
FAULT = (
    "waits on the pool of the toolchain's atomic waits (a latch, barrier, semaphore, atomic wait or stop callback),"
    " which loses wakeups under Wine; use a mutex and a condition variable"
)


def symbols(objects):
    """The demangled names that each object defines or refers to."""
    if not shutil.which(NM):
        sys.exit(f"{NM} is missing: run scripts/setup.sh")
    names = {str(path): set() for path in objects}
    batches = [list(names)[start : start + 100] for start in range(0, len(names), 100)]
    with ThreadPoolExecutor(JOBS) as pool:
        for run in pool.map(lambda batch: subprocess.run([NM, "-A", "-C", *batch], capture_output=True, text=True),
                            batches):
            if run.returncode != 0:
                sys.exit(f"{NM} failed:\n{run.stderr}")
            for line in run.stdout.splitlines():
                # Each line is "object:value type name", its value 16 digits or blank.
                path, _, symbol = line.partition(":")
                names[path].add(symbol[19:])
    return {Path(path): found for path, found in names.items()}


def objects(folder):
    """The objects of a build folder, each with the source that it was compiled from: those that its compile commands
    list, so that one left behind by a source since removed is not read, or without them every object in it."""
    found = compiled(folder)
    return found if found is not None else {path: None for path in sorted(folder.rglob("*.obj"))}


def shown(path):
    return path.relative_to(ROOT) if path.is_relative_to(ROOT) else path


def waits(names):
    return (POOL in names and UNTIMED_WAIT in names) or any(TIMED_SPIN in name for name in names)


faults = []
read = 0
for folder in FOLDERS:
    made_from = objects(folder.resolve())
    read += len(made_from)
    missing = [shown(path) for path in made_from if not path.exists()]
    if not made_from:
        sys.exit(f"{shown(folder)} holds no objects: build it first")
    if missing:
        sys.exit(f"{shown(folder)} lacks {len(missing)} of the objects that it compiles, {missing[0]} first: build it")
    for path, names in symbols(list(made_from)).items():
        if waits(names):
            source = f"{shown(made_from[path])} ({shown(path)})" if made_from[path] else shown(path)
            faults.append(f"{source}: {FAULT}")
if faults:
    sys.exit("\n".join(faults))
print(f"None of the {read} objects built for Windows waits on the pool of the toolchain's atomic waits.")
