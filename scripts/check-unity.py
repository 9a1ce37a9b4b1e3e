#!/usr/bin/env python3
"""check-unity.py BUILD_FOLDER...: refuses a unit of a unity build in which a source could mean something else than it
does on its own. In a unit a source sees what the sources before it declare. A name declared twice in one scope fails
the build, but a later source may find a name of an earlier one where on its own it finds another: a function of
internal linkage joins the overloads of a call, and a variable, a constant or an enumerator of an inner namespace
hides the one of the same name in an outer namespace.

It refuses a later source of a unit whose own text (not its headers') names, alone or after :: or ondrima::, what the
unit's debug information declares at namespace level in an earlier source: a function or a variable without external
linkage (static, const, constexpr, or in an anonymous namespace), or an enumerator of an unscoped enumeration. The
debug information lists variables and enumerators from -g2 on, as the native and ThreadSanitizer builds compile; an
object whose compiler records a lower level, or none, fails, and so does one whose line table names none of the unit's
sources, as what they declare could then not be told by source. It reads the units that the folder's
compile_commands.json lists, and their objects: a unit that no command lists, left behind as a target's sources became
fewer, is not read, and one that is listed but not built is passed over. What it cannot read fails, in one line that
says what and why.

That refuses more than it must, as a member or a local of the same name in the later source, which a rename mends.
It does not see:
- what the debug information leaves out: an enumeration that no code of the unit uses as a value, so that an
  enumerator that the later source uses only where nothing is compiled (a member array's bound, a template argument of
  an alias, a static_assert) is not seen, where a constexpr variable used so is; and a constexpr function that only
  constant expressions use;
- a name after a qualifier other than ondrima:: (gui::Clamp from within ondrima), which is passed over since a name
  after a class's or a namespace's qualifier is most often that one's own, though an earlier source of that namespace
  could still add to what it finds;
- what headers bring in: a name of internal linkage that a header declares, which the debug information places in the
  header, when only the earlier source includes it; and a name that the later source reaches only through a header's
  macro or template, as the check reads only the source's own text;
- a function or a variable of external linkage: the debug information does not tell those of the headers from a
  source's own, and refusing them would refuse about 90 sound pairs of sources in this tree;
- an operator, as its name is not spelled where it is used;
- a type or a type's alias that hides an outer one of the same name: a later source that means the outer one seldom
  compiles with it, as it lacks the other's members and constructors.
The sources that reach the rest of the unit otherwise are built on their own (cmake/Folders.cmake), found in their
text as this tree writes them: a macro, and at namespace level a using directive or declaration, a using enum or a
namespace alias, or the program's own operator new or delete. The debug information records a using or an alias, as
an imported declaration, but not the names that it brings in, which a later source spells and its earlier one does
not declare; a macro it does not record at -g2. Finding the form in the text is sure and simpler than following each
import to the names of what it imports.

Why that is safe enough: the Windows build compiles each source on its own and runs the same tests, so that what slips
past the check still meets the tests in the meaning that each source has alone. That does not hold for the posix/
sources (about 30), which only the native builds compile, and in units: for them only this check and their own tests
stand."""
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from compile_commands import compiled

# GNU's, as llvm-dwarfdump-14 crashes on types of the standard library that g++ 12 describes at -g2.
READELF = "readelf"
UNIT = re.compile(r"unity_\d+_cxx\.cxx$")
INCLUDE = re.compile(r'^#include "(.+)"$', re.M)
# How readelf shows an entry of the debug information, with its depth; one without a tag ends its parent's children.
ENTRY = re.compile(r"^ <(\d+)><[0-9a-f]+>: Abbrev Number: \d+(?: \((DW_TAG_\w+)\))?")
STRING = r"(?:\(indirect (?:line )?string, offset: (?:0x)?[0-9a-f]+\): )?(.*)"
ATTRIBUTE = re.compile(r"^    <[0-9a-f]+>\s+(DW_AT_\w+)\s*: " + STRING)
# The line table's folders and files, by which DW_AT_decl_file names a file.
FOLDER = re.compile(r"^  (\d+)\t" + STRING)
# DWARF 5 gives a file's entry, folder and name; DWARF 4 a time and a size before the name, and its folder 0, which
# is not in its table, is the compile unit's working folder.
FILE = re.compile(r"^  (\d+)\t(\d+)\t(?:\d+\t\d+\t)?" + STRING)
# Entries that hold names at namespace level.
SCOPES = {"DW_TAG_compile_unit", "DW_TAG_namespace"}
# What is named at namespace level, and the enumeration whose enumerators are named there unless it is scoped.
KINDS = {"DW_TAG_subprogram": "function", "DW_TAG_variable": "variable", "DW_TAG_enumerator": "enumerator"}
ENUMERATION = "DW_TAG_enumeration_type"
# The last of these options that the compiler records sets the level; without a digit it is 2.
LEVEL = re.compile(r"(?<!\S)-g(?:gdb)?(\d?)(?!\S)")
# Comments, then string and character literals (raw ones included), so that only code is searched for names.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
# A name that could find a function, variable or enumerator of the namespace: alone, after :: or after ondrima::, but
# not a member's (after . or ->, which are passed over) nor one in a class or another namespace (after X::).
NAME = re.compile(r"(?<![\w.>:])(?:(?:ondrima)?\s*::\s*)?([A-Za-z_]\w*)|(?:\.|->)\s*[A-Za-z_]\w*")


class Unreadable(Exception):
    pass


def debug_information(obj):
    """What the debug information of an object shows: the debug level that its compiler records (None where it records
    none), and (name, source, kind) of each function and variable at namespace level without external linkage and of
    each enumerator of an unscoped enumeration there, and the paths of the files that its line table names."""
    run = subprocess.run([READELF, "--debug-dump=info", "--debug-dump=rawline", str(obj)], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, text=True)
    # On an object cut short it may still end well, having said what it could not read.
    errors = [line.strip() for line in run.stderr.splitlines() if "Error:" in line]
    if run.returncode != 0 or errors:
        said = errors or run.stderr.strip().splitlines() or ["it gives no reason"]
        raise Unreadable(f"{READELF} cannot read it: {said[0]}")
    found, folders, files, table = set(), {}, {}, None
    entry = enumeration = unit = None
    namespaces = 0  # The depth of the entries that lie at namespace level.

    def close():
        if entry and entry["tag"] in KINDS and "DW_AT_name" in entry and "DW_AT_external" not in entry \
                and "DW_AT_decl_file" in entry:
            # An instance of a template is named with its arguments, which a use need not spell.
            name = entry["DW_AT_name"]
            found.add((name if name.startswith("operator") else name.split("<")[0], int(entry["DW_AT_decl_file"]),
                       KINDS[entry["tag"]]))

    for line in run.stdout.splitlines():
        if line.startswith(" <"):
            close()
            entry = None
            # Most entries lie inside a class or a function, below the namespaces, and need no more reading.
            depth = int(line[2:line.index(">")])
            if depth > namespaces + 1 or not (match := ENTRY.match(line)):
                continue
            tag = match[2]
            if depth > namespaces:
                if tag == "DW_TAG_enumerator" and enumeration and "DW_AT_enum_class" not in enumeration \
                        and "DW_AT_decl_file" in enumeration:
                    entry = {"tag": tag, "DW_AT_decl_file": enumeration["DW_AT_decl_file"]}
                continue
            if depth > 0 and (tag in KINDS or tag == ENUMERATION):
                entry = {"tag": tag}
            elif tag == "DW_TAG_compile_unit" and unit is None:
                entry = unit = {"tag": tag}
            enumeration = entry if tag == ENUMERATION else None
            namespaces = depth + 1 if tag in SCOPES else depth
        elif line.startswith("    <"):
            if entry is not None and (match := ATTRIBUTE.match(line)):
                entry[match[1]] = match[2]
        elif line.startswith(" The "):
            close()
            entry, table = None, folders if "Directory Table" in line else files if "File Name Table" in line else None
        elif table is folders and (match := FOLDER.match(line)):
            folders[int(match[1])] = match[2]
        elif table is files and (match := FILE.match(line)):
            files[int(match[1])] = (int(match[2]), match[3])
    close()
    if unit is None:
        raise Unreadable("it has no debug information")
    if not files:
        raise Unreadable("its line table names no files")
    # A folder of the table lies in the first, the compiler's working folder, unless it is absolute.
    folders.setdefault(0, unit.get("DW_AT_comp_dir", ""))
    paths = {number: os.path.join(folders[0], folders.get(folder, ""), name)
             for number, (folder, name) in files.items()}
    levels = LEVEL.findall(unit.get("DW_AT_producer", ""))
    level = None if not levels else int(levels[-1] or 2)
    return level, {(name, paths.get(file), kind) for name, file, kind in found}, set(paths.values())


def names_in(source):
    return set(NAME.findall(NOT_CODE.sub(" ", Path(source).read_text(encoding="utf-8", errors="replace")))) - {""}


def check_unit(unit, obj):
    """The faults of one unit, as lines; a string, the one line that says why, where it cannot be checked; None where
    it is not built."""
    if not obj.exists():
        return None
    try:
        sources = INCLUDE.findall(unit.read_text(encoding="utf-8"))
        if len(sources) < 2:
            return []  # Alone, as if compiled on its own.
        level, declared, files = debug_information(obj)
        if level is None or level < 2:
            recorded = "records no debug level" if level is None else f"records -g{level}"
            return (f"{obj}: its compiler {recorded}, and below -g2 the debug information lists no variables and no"
                    " classes, so it cannot be checked.")
        if not files.intersection(sources):
            return (f"{obj}: its line table names none of the sources of {unit}, so what each declares cannot be told"
                    " apart, and the unit cannot be checked.")
        faults, later = [], {source: names_in(source) for source in sources}
        for name, source, kind in sorted(declared):
            if source not in later:
                continue
            shown = f"{name}()" if kind == "function" else name
            for other in sources[sources.index(source) + 1:]:
                if name in later[other]:
                    faults.append(f"{source}: its own {shown} would be seen by {other}, which names {name}, in {unit}.")
        return faults
    except Unreadable as error:
        return f"{obj}: {error}"
    except OSError as error:
        return f"{unit}: cannot read {error.filename}: {error.strerror}."
    except UnicodeDecodeError as error:
        return f"{unit}: is not UTF-8 text: {error.reason} at byte {error.start}."


def units(folder):
    """Each unit of a unity build that the folder's compile commands list, with its object."""
    try:
        made = compiled(folder)
    except (OSError, ValueError) as error:
        sys.exit(f"{folder}/compile_commands.json cannot be read: {error!r}")
    except (TypeError, KeyError):
        sys.exit(f"{folder}/compile_commands.json is not a list of objects, each with a directory, a command and a"
                 " file.")
    if made is None:
        sys.exit(f"{folder} has no compile_commands.json, which names the units that its build uses: configure it with"
                 " CMAKE_EXPORT_COMPILE_COMMANDS.")
    return sorted((unit, obj) for obj, unit in made.items() if unit.parent.name == "Unity" and UNIT.match(unit.name))


def main():
    if len(sys.argv) < 2:
        sys.exit(f"Usage: {sys.argv[0]} BUILD_FOLDER..., the build folders whose unity builds it checks.")
    if not shutil.which(READELF):
        sys.exit(f"{READELF} is missing: run scripts/setup.sh")
    listed = [unit for folder in sys.argv[1:] for unit in units(Path(folder))]
    with ProcessPoolExecutor(max_workers=int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))) as pool:
        results = list(pool.map(check_unit, *zip(*listed))) if listed else []
    unchecked = [found for found in results if isinstance(found, str)]
    faults = [fault for found in results if isinstance(found, list) for fault in found]
    for line in unchecked + faults:
        print(line)
    if faults:
        sys.exit("Failed. Where a source would see in a unit what another declares, rename one of the two, or set"
                 " SKIP_UNITY_BUILD_INCLUSION on one of them.")
    if unchecked:
        sys.exit(1)
    built = sum(found is not None for found in results)
    unbuilt = f", and passed over {len(results) - built} that are not built" if built < len(results) else ""
    print(f"Checked the {built} units of the unity builds in {', '.join(sys.argv[1:])}{unbuilt}")


if __name__ == "__main__":
    main()
