#!/usr/bin/env python3
"""check-waits.py [FOLDER...]: refuses the toolchain's atomic waits in the sources (src, tests, tools, bench and fuzz
without a folder): std::latch, std::barrier, the semaphores, and the waits and notifications of std::atomic and
std::atomic_flag; and std::stop_callback and std::condition_variable_any, whose waits with a stop token register one,
since a stop callback that is removed while another thread runs it waits on a semaphore. Built for Windows they lose
wakeups under Wine, and a thread that waits on one may never go on. A mutex and a condition variable do not, and
tests/support/common/StartGate.h starts threads together on them. A std::jthread's stop token alone never waits.

A member's wait is told from a condition variable's by its object: a name declared with an atomic type in any of the
files read."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FOLDERS = [Path(arg) for arg in sys.argv[1:]] or [ROOT / name for name in ("src", "tests", "tools", "bench", "fuzz")]
ADVICE = "which loses wakeups under Wine; use a mutex and a condition variable"

HEADER = re.compile(r"#\s*include\s*<(latch|barrier|semaphore)>")
NAME = re.compile(
    r"\bstd::(latch|barrier|counting_semaphore|binary_semaphore|atomic_wait(?:_explicit)?|atomic_notify_(?:one|all)"
    r"|atomic_flag_wait(?:_explicit)?|atomic_flag_notify_(?:one|all)|stop_callback|condition_variable_any)\b"
)
# The name declared after an atomic type, whether alone, in an array or behind a reference or a pointer.
ATOMIC = re.compile(r"\bstd::atomic(?:_\w+)?\b")
DECLARED = re.compile(r"^(?:<[^;(){}]*>)?(?:[^;(){}]*>)?\s*[&*]?\s*(\w+)\s*(?:\[[^\]]*\]\s*)?[;={,)]")
ATOMIC_REF_WAIT = re.compile(r"\bstd::atomic_ref\b[^;]*\)\s*\.\s*(?:wait|notify_one|notify_all)\s*\(")


def sources():
    for folder in FOLDERS:
        yield from (file for file in sorted(folder.rglob("*")) if file.suffix in (".h", ".cpp", ".inc"))


def lines_of(file):
    for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
        yield number, line.split("//")[0]


def atomic_names(files):
    names = set()
    for file in files:
        for _, line in lines_of(file):
            for found in ATOMIC.finditer(line):
                declared = DECLARED.match(line[found.end() :])
                if declared:
                    names.add(declared[1])
    return names


def faults(files, names):
    member = re.compile(
        r"\b(" + "|".join(sorted(names)) + r")\b(?:\s*\[[^\]]*\])?\s*(?:\.|->)\s*(wait|notify_one|notify_all)\s*\("
    )
    for file in files:
        for number, line in lines_of(file):
            place = f"{file.relative_to(ROOT) if file.is_relative_to(ROOT) else file}:{number}"
            if found := HEADER.search(line):
                yield f"{place}: includes <{found[1]}>, {ADVICE}"
            elif found := NAME.search(line):
                yield f"{place}: uses std::{found[1]}, {ADVICE}"
            elif names and (found := member.search(line)):
                yield f"{place}: waits with the atomic {found[1]}.{found[2]}, {ADVICE}"
            elif ATOMIC_REF_WAIT.search(line):
                yield f"{place}: waits with an atomic reference, {ADVICE}"


files = list(sources())
found = list(faults(files, atomic_names(files)))
sys.exit("\n".join(found) or None)
