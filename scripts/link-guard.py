#!/usr/bin/env python3
"""link-guard.py MAP LIBRARY: fails, and removes LIBRARY, if anything in it but winpthreads itself refers to a name
that makes winpthreads keep a record of the calling thread (a thread handle, an event and two semaphores, which a host's
thread keeps after the library is unloaded) or of a condition. MAP is the linker's map of LIBRARY, with its cross
reference table (--cref), which lists every file that refers to each name.

winpthreads calls several of these names itself, so the linker's --wrap, which would refuse its own calls as well,
cannot tell the library's uses apart."""
import re
import sys
from pathlib import Path

# What uses them, and the names by which it reaches winpthreads.
REFUSED = [
    ("thread_local", r"__emutls_get_address"),
    ("std::thread", r"pthread_create"),
    ("std::this_thread::get_id", r"pthread_self"),
    ("std::call_once", r"pthread_once"),
    ("thread keys", r"pthread_getspecific|pthread_setspecific"),
    ("std::this_thread::sleep_for and sleep_until", r"nanosleep|clock_nanosleep|pthread_delay_np(_ms)?"),
    ("a cancellation point", r"pthread_testcancel"),
    ("std::shared_mutex and std::shared_timed_mutex", r"pthread_rwlock_\w+"),
    ("the timed waits of std::timed_mutex and std::recursive_timed_mutex", r"pthread_mutex_timedlock"),
    ("std::condition_variable and std::condition_variable_any", r"pthread_cond_\w+"),
]
WINPTHREADS = re.compile(r"/libpthread\.a\(")
# A name, then the file that defines it; each further line names a file that refers to it.
ENTRY = re.compile(r"^(\S+)\s+(\S+)$")
REFERENCE = re.compile(r"^\s+(\S+)$")
# A member of an archive, then the file and the name for which it was linked.
MEMBER = re.compile(r"^(\S+\.a\(.*\))$")
REASON = re.compile(r"^\s+(\S+) \((.*)\)$")


def reasons(map_text):
    """For each archive member that was linked, the file and the name that it was linked for."""
    end = map_text.find("\nDiscarded input sections")
    found, member = {}, None
    for line in map_text[:end].splitlines():
        if entry := MEMBER.match(line):
            member = entry[1]
        elif (reason := REASON.match(line)) and member:
            found[member] = (reason[1], reason[2])
            member = None
    return found


def why_linked(file, reasons):
    """How `file` came into the library, from the library's own code."""
    chain = []
    while file in reasons and len(chain) < 20:
        file, name = reasons[file]
        chain.append(f"linked for {name}, which {file} refers to")
    return "".join(f"\n    {step}" for step in chain)


def cross_references(map_text):
    """Each name of the table, with the files that refer to it."""
    start = map_text.find("\nCross Reference Table\n")
    if start < 0:
        sys.exit("link-guard.py: the map has no cross reference table; link with --cref.")
    references, name = {}, None
    for line in map_text[start:].splitlines():
        if entry := ENTRY.match(line):
            name = entry[1]
            references[name] = []
        elif (reference := REFERENCE.match(line)) and name:
            references[name].append(reference[1])
        else:
            name = None  # A name that the table writes with spaces, as a C++ one.
    return references


def main(map_file, library):
    text = Path(map_file).read_text(errors="replace")
    references, linked_for = cross_references(text), reasons(text)
    faults, seen = [], 0
    for what, names in REFUSED:
        pattern = re.compile(names)
        for name, files in sorted(references.items()):
            if pattern.fullmatch(name):
                seen += 1
                faults += [
                    f"{file} refers to {name} ({what}){why_linked(file, linked_for)}"
                    for file in files
                    if not WINPTHREADS.search(file)
                ]
    if seen == 0:  # winpthreads itself defines them, so a table of another form would let everything pass.
        sys.exit("link-guard.py: the cross reference table lists none of the names; has its form changed?")
    if faults:
        Path(library).unlink(missing_ok=True)
        sys.exit("\n".join(["error: the library would make winpthreads keep a record of a host's thread:"] + faults))


if __name__ == "__main__":
    main(*sys.argv[1:])
