#!/usr/bin/env python3
"""check-unity.py BUILD_FOLDER...: refuses a unit of a unity build in which a source could mean something else than it
does on its own. In a unit a source sees what the sources before it declare. A type or a constant of the same name
fails the build, but a function of another source's anonymous namespace, or a static one, could silently join the
overloads of a call. So each function of internal linkage that a unit's debug information places in one of its sources
may not be named in a later source of the unit. That refuses more than it must, as a member or a variable of the same
name in the later source, which a rename mends; it cannot see a function that left no debug information, as one used
only as a constant expression, nor an operator. The sources that reach the rest of the unit otherwise (a using at
namespace level, a macro, the program's own operator new) are built on their own (cmake/Folders.cmake)."""
import os
import re
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

DUMP = "llvm-dwarfdump-14"
INCLUDE = re.compile(r'^#include "(.+)"$', re.M)
ENTRY = re.compile(r"^0x[0-9a-f]+:\s+(DW_TAG_\w+)")
ATTRIBUTE = re.compile(r'^\s+(DW_AT_\w+)\s+\((?:"(.*)"|(.*))\)$')
# Comments, then string and character literals (raw ones included), so that only code is searched for names.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
# A name that could find a function of the namespace: alone, after :: or after ondrima::, but not a member's (after .
# or ->, which are passed over) nor one in a class or another namespace (after X::).
NAME = re.compile(r"(?<![\w.>:])(?:(?:ondrima)?\s*::\s*)?([A-Za-z_]\w*)|(?:\.|->)\s*[A-Za-z_]\w*")


def is_member(entry, lines):
    """Whether a function is a class's, which a later source cannot name unqualified. The little debug information of
    these builds does not say, but the source does: a class's own are indented in it, as the layout check keeps
    namespaces unindented, and one defined outside its class is named after its class and ::."""
    if entry.keys() & {"DW_AT_accessibility", "DW_AT_virtuality"}:
        return True
    if "DW_AT_decl_line" not in entry:
        return False
    line = lines[int(entry["DW_AT_decl_line"], 0) - 1]
    before = line[:int(entry.get("DW_AT_decl_column", "1"), 0) - 1]
    return line[:1].isspace() or before.rstrip().endswith("::")


def internal_functions(obj, sources):
    """(name, source) of each function of a namespace, without external linkage, that the object's debug information
    declares in one of `sources`; None where it has no debug information."""
    dump = subprocess.run([DUMP, "--debug-info", str(obj)], stdout=subprocess.PIPE, text=True, check=True).stdout
    if "DW_TAG_compile_unit" not in dump:
        return None
    found, entry, lines = set(), None, {}

    def close():
        if entry and entry.get("tag") == "DW_TAG_subprogram" and "DW_AT_name" in entry:
            source = entry.get("DW_AT_decl_file")
            if "DW_AT_external" in entry or source not in sources:
                return
            if source not in lines:
                lines[source] = Path(source).read_text(encoding="utf-8").splitlines()
            if not is_member(entry, lines[source]):
                # An instance of a function template is named with its arguments, which a call need not spell.
                name = entry["DW_AT_name"]
                found.add((name if name.startswith("operator") else name.split("<")[0], source))

    for line in dump.splitlines():
        if match := ENTRY.match(line):
            close()
            entry = {"tag": match[1]}
        elif entry is not None and (match := ATTRIBUTE.match(line)):
            entry[match[1]] = match[2] if match[2] is not None else match[3]
    close()
    return found


def names_in(source):
    return set(NAME.findall(NOT_CODE.sub(" ", Path(source).read_text(encoding="utf-8")))) - {""}


def check_unit(unit):
    """The faults of one unit, as lines."""
    sources = INCLUDE.findall(unit.read_text())
    built = [unit.with_name(unit.name + suffix) for suffix in (".o", ".obj")]
    obj = next((path for path in built if path.exists()), None)
    if obj is None or len(sources) < 2:
        return []  # Not built, so nothing of it is tested; or alone, as if compiled on its own.
    functions = internal_functions(obj, set(sources))
    if functions is None:
        return [f"{obj}: no debug information to read."]
    faults, later = [], {source: names_in(source) for source in sources}
    for name, source in sorted(functions):
        for other in sources[sources.index(source) + 1:]:
            if name in later[other]:
                faults.append(f"{source}: its own {name}() would be seen by {other}, which names {name}, in {unit}.")
    return faults


def main():
    units = [unit for folder in sys.argv[1:] for unit in sorted(Path(folder).glob("**/Unity/unity_*_cxx.cxx"))]
    with ProcessPoolExecutor(max_workers=int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))) as pool:
        faults = [fault for found in pool.map(check_unit, units) for fault in found]
    for fault in faults:
        print(fault)
    if faults:
        sys.exit("Failed: in a unity build these sources would see each other's functions. Rename one of the two, or"
                 " set SKIP_UNITY_BUILD_INCLUSION on one of them.")
    print(f"Checked the {len(units)} units of the unity builds in {', '.join(sys.argv[1:])}")


if __name__ == "__main__":
    main()
