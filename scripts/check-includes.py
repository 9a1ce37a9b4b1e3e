#!/usr/bin/env python3
"""Checks that includes in src/ point only downwards, and that the operating system stays in its folders."""
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
FOLDERS = re.findall(r"^ondrima_library\(([\w/]+)", (SOURCE / "CMakeLists.txt").read_text(), re.M)
WINDOWS_FOLDERS = ("base/platform/windows/", "gui/graphics/gdi/", "gui/window/win32/", "hosts/windows/")
WINDOWS_ONLY = re.compile(r"#\s*include <(windows|winsock2?)\.h>|#\s*if.*\b_WIN(32|64)\b")


def folder_of(path):
    return max((folder for folder in FOLDERS if path.startswith(folder + "/")), key=len, default=None)


def may_include(path, included):
    if included.startswith(WINDOWS_FOLDERS) and not path.startswith(WINDOWS_FOLDERS):
        return False
    if path.startswith("hosts/windows/"):  # The entry points stand on top of everything.
        return True
    own, other = folder_of(path), folder_of(included)
    if other is None or {own.split("/")[0], other.split("/")[0]} == {"audio", "gui"}:
        return False
    return FOLDERS.index(other) <= FOLDERS.index(own)


def faults(file):
    path = file.relative_to(SOURCE).as_posix()
    if folder_of(path) is None:
        yield f"src/{path}: its folder is not listed in src/CMakeLists.txt"
        return
    for number, line in enumerate(file.read_text().splitlines(), 1):
        include = re.match(r'#\s*include "([^"]+)"', line)
        if include and not may_include(path, include[1]):
            yield f"src/{path}:{number}: may not include {include[1]}; see docs/architecture.md"
        if WINDOWS_ONLY.match(line) and not path.startswith(WINDOWS_FOLDERS):
            yield f"src/{path}:{number}: Windows belongs in {', '.join(WINDOWS_FOLDERS)}"


files = [file for file in sorted(SOURCE.rglob("*")) if file.suffix in (".h", ".cpp", ".inc")]
found = [fault for file in files for fault in faults(file)]
if found:
    sys.exit("\n".join(found))
print(f"All {len(files)} sources of src/ include only what docs/architecture.md lets them, and Windows only in "
      f"{', '.join(WINDOWS_FOLDERS)}.")
