#!/usr/bin/env python3
"""link-guard.py MAP LIBRARY: fails if anything in LIBRARY but winpthreads itself refers directly to a name that makes
winpthreads keep a record of the calling thread (a thread handle, an event and two semaphores, which a host's thread
keeps after the library is unloaded) or of a condition. MAP is the linker's map of LIBRARY, with its cross reference
table (--cref), which lists every file that refers to each name. It sees only direct references: what winpthreads calls
in turn is its own.

Whenever it fails, for whatever reason (no map, no table, a line of the table that it cannot read), it removes LIBRARY,
so that the next build links and checks it again rather than keeping a library that was never checked.

winpthreads calls several of these names itself, so the linker's --wrap, which would refuse its own calls as well,
cannot tell the library's uses apart."""
import re
import sys
from pathlib import Path

# What uses them, and the names by which it reaches winpthreads; each also with the __imp_ of a call through a pointer
# of the import table.
REFUSED = [
    ("thread_local", r"__emutls_get_address"),
    ("std::thread", r"pthread_create"),
    ("std::this_thread::get_id", r"pthread_self"),
    ("std::call_once", r"pthread_once"),
    ("thread keys", r"pthread_getspecific|pthread_setspecific"),
    ("std::this_thread::sleep_for and sleep_until", r"nanosleep|clock_nanosleep|pthread_delay_np(_ms)?"),
    ("a cancellation point", r"pthread_testcancel"),
    ("std::shared_mutex and std::shared_timed_mutex", r"pthread_rwlock_\w+"),
    (
        "the timed waits of std::timed_mutex and std::recursive_timed_mutex",
        r"pthread_mutex_timedlock|pthread_mutex_clocklock",
    ),
    ("std::condition_variable and std::condition_variable_any", r"pthread_cond_\w+"),
]
WINPTHREADS = re.compile(r"/libpthread\.a\(")
# The column at which an archive member's reason starts, unless the member's name reaches it.
REASON_COLUMN = 30


class Unchecked(Exception):
    """The map does not say what the library refers to."""


def split_at_column(line, column):
    """A line's first column and the rest, where the first is padded to `column` unless it is longer: then one space
    ends it. Only a first column without spaces is sure to be split where it ends."""
    if len(line) > column and line[column - 1] == " " and line[column] != " ":
        return line[:column].rstrip(), line[column:]
    first, _, rest = line.partition(" ")
    return first, rest


def reasons(map_text):
    """For each archive member that was linked, the file and the name that it was linked for: "file (name)", after the
    member on its line if the member ends before the column of the reasons, else on the next line."""
    end = map_text.find("\nDiscarded input sections")
    lines = map_text[: end if end >= 0 else len(map_text)].split("\n")[1:]
    found = {}
    for index, line in enumerate(lines):
        if not line or line.startswith(" "):
            continue
        if index + 1 < len(lines) and lines[index + 1].startswith(" "):
            member, reason = line, lines[index + 1].strip()
        else:
            member, reason = split_at_column(line, REASON_COLUMN)
        if reason.endswith(")"):
            # The name may hold parentheses of its own, and the file spaces.
            depth, start = 0, len(reason)
            while start > 0 and (depth > 0 or start == len(reason)):
                start -= 1
                depth += {")": 1, "(": -1}.get(reason[start], 0)
            found[member] = (reason[:start].rstrip(), reason[start + 1 : -1])
    return found


def why_linked(file, reasons):
    """How `file` came into the library, from the library's own code."""
    chain = []
    while file in reasons and len(chain) < 20:
        file, name = reasons[file]
        chain.append(f"linked for {name}, which {file} refers to")
    return "".join(f"\n    {step}" for step in chain)


def cross_references(map_text):
    """Each name of the table, with the files that refer to it. A name takes a column of its own, padded to that of
    the files unless it is longer; each further file of the name is on a line of its own in the files' column. Paths
    may hold spaces, and so may the names of C++, but those that are refused hold none and are short."""
    start = map_text.find("\nCross Reference Table\n")
    if start < 0:
        raise Unchecked("the map has no cross reference table; link with --cref.")
    first_line = map_text.count("\n", 0, start) + 3
    lines = map_text[start:].split("\n")[2:]
    heading = next((index for index, line in enumerate(lines) if line), len(lines))
    if heading == len(lines) or not re.fullmatch(r"Symbol +File", lines[heading]):
        raise Unchecked("the cross reference table has no heading of the form 'Symbol   File'.")
    column = lines[heading].index("File")
    references, name = {}, None
    for number, line in enumerate(lines[heading + 1 :], first_line + heading + 1):
        if not line:
            continue
        if line[0] != " ":
            name, file = split_at_column(line, column)
            references.setdefault(name, [])
        elif len(line) > column and not line[:column].strip() and line[column] != " " and name is not None:
            file = line[column:]
        else:
            raise Unchecked(f"line {number} of the map is neither a name with the file that defines it nor a file.")
        if not file or file[0] == " ":
            raise Unchecked(f"line {number} of the map names no file.")
        references[name].append(file)
    return references


def faults_of(map_text):
    references, linked_for = cross_references(map_text), reasons(map_text)
    faults, seen = [], 0
    for what, names in REFUSED:
        pattern = re.compile(rf"(__imp_)?({names})")
        for name, files in sorted(references.items()):
            if pattern.fullmatch(name):
                seen += 1
                faults += [
                    f"{file} refers to {name} ({what}){why_linked(file, linked_for)}"
                    for file in files
                    if not WINPTHREADS.search(file)
                ]
    if seen == 0:  # winpthreads itself defines them, so a table of another form would let everything pass.
        raise Unchecked("the cross reference table lists none of the names; has its form changed?")
    return faults


def main(map_file, library):
    checked = False
    try:
        try:
            faults = faults_of(Path(map_file).read_text(errors="replace"))
        except (OSError, Unchecked) as error:
            sys.exit(f"link-guard.py: {error}")
        if faults:
            heading = "error: the library would make winpthreads keep a record of a host's thread:"
            sys.exit("\n".join([heading] + faults))
        checked = True
    finally:
        if not checked:
            Path(library).unlink(missing_ok=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
