#!/usr/bin/env python3
"""link-guard.py MAP LIBRARY OBJDUMP: fails if anything in LIBRARY but winpthreads itself refers directly to a name
from which winpthreads creates a record of the calling thread (a thread handle, an event and two semaphores, which a
host's thread keeps after the library is unloaded), or to one of a few names listed here. MAP is the linker's map of
LIBRARY, with its cross reference table (--cref), which lists every file that refers to each name. It sees only direct
references: what winpthreads calls in turn is its own.

The names of winpthreads are read from the archive that the map names, with OBJDUMP: each function that the archive
exports and from whose code CreateEventA, DuplicateHandle and TlsSetValue can be reached, as the function that creates
the record calls all three. Every reference to code that an instruction makes is followed, within a member and between
members (a call, a jump, or an address loaded into a register, of a function or of an import), and code that does not
end in an unconditional jump, a return or ud2 goes on into the next label. Only code is followed, not addresses kept in
data, and every path counts, whatever the arguments, also one on past a call that never returns, so it may refuse a
name that reaches the record only on a path never taken.

Whenever it fails, for whatever reason (no map, no table, a line of the table that it cannot read, no OBJDUMP, an
archive that it cannot read, or in which nothing creates the record), it removes LIBRARY, so that the next build links
and checks it again rather than keeping a library that was never checked.

winpthreads calls several of these names itself, so the linker's --wrap, which would refuse its own calls as well,
cannot tell the library's uses apart."""
import bisect
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

# What the record's creation calls, each through the import table.
RECORD = {"__imp_CreateEventA", "__imp_DuplicateHandle", "__imp_TlsSetValue"}
# Refused for reasons of their own, whatever they reach, by what uses them and the names by which it reaches them;
# each also with the __imp_ of a call through a pointer of the import table.
LISTED = [
    # The emulated storage of libgcc, outside winpthreads, keeps each thread's variables under a thread key.
    ("thread_local", r"__emutls_get_address"),
    # A condition is a record of its own (two semaphores and a lock), and so is each of a read-write lock's.
    ("std::condition_variable and std::condition_variable_any", r"pthread_cond_\w+"),
    ("std::shared_mutex and std::shared_timed_mutex", r"pthread_rwlock_\w+"),
    # Waits with a time limit, which the DLL has no use for, whether or not winpthreads makes a record for them.
    (
        "the timed waits of std::timed_mutex and std::recursive_timed_mutex",
        r"pthread_mutex_timedlock|pthread_mutex_clocklock",
    ),
]
WINPTHREADS = re.compile(r"/lib(win)?pthread\.a\(")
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


class Code:
    """An archive's functions and the functions and imports that each one's code refers to, from `objdump -drt`: its
    symbol table tells which names each member exports, and each instruction refers to the name of its relocation, or
    else to the function of the same section at the address that it shows. A relocation of a section's own symbol
    holds the offset in that section in the instruction's bytes. Every label that objdump shows starts a function, also
    one inside a function, so code whose last instruction other than padding may continue goes on into the next label
    of its section: that label is one more function that it refers to."""

    SYMBOL = re.compile(r"\[ *\d+\]\(sec +(-?\d+)\)\(fl \w+\)\(ty +\w+\)\(scl +(\d+)\) \(nx \d+\) 0x[0-9a-f]+ (\S+)$")
    MEMBER = re.compile(r"(\S+):\s+file format ")
    SECTION = re.compile(r"Disassembly of section (\S+):$")
    FUNCTION = re.compile(r"([0-9a-f]+) <(\S+)>:$")
    INSTRUCTION = re.compile(r" *([0-9a-f]+):\t([0-9a-f ]+?) *\t(.*)$")
    RELOCATION = re.compile(r"\t+([0-9a-f]+): IMAGE_REL_\w+\t(\S+)$")
    SHOWN = re.compile(r"\b([0-9a-f]+) <[^<>]+>$")
    EXTERNAL = "2"  # The storage class of a name that a member exports.
    PADDING = re.compile(r"(?:(?:data16|cs|ds|rex\S*) +)*(?:nop[wlq]?\b|xchg +%ax,%ax$)")
    ENDS = re.compile(r"(?:(?:rex\S*|repz?|bnd|notrack) +)*(?:jmpq?|retq?|ud2)\b")  # Goes on nowhere after itself.

    def __init__(self, text):
        self.exported, self.defined = {}, defaultdict(set)
        self.starts = defaultdict(list)  # (member, section): the functions' offsets and names, in order
        instructions, relocations = defaultdict(list), defaultdict(dict)
        continues = {}  # (member, section, function): whether its last instruction but padding may go on
        member = section = function = None
        for line in text.split("\n"):
            if match := self.MEMBER.match(line):
                member, section, function = match[1], None, None
            elif match := self.SYMBOL.match(line):
                if int(match[1]) > 0 and not match[3].startswith("."):
                    self.defined[member].add(match[3])
                    if match[2] == self.EXTERNAL:
                        self.exported[match[3]] = member
            elif match := self.SECTION.match(line):
                section, function = match[1], None
            elif section and (match := self.FUNCTION.match(line)):
                function = match[2]
                self.starts[member, section].append((int(match[1], 16), function))
                continues[member, section, function] = True
            elif function and (match := self.INSTRUCTION.match(line)):
                if not self.PADDING.match(match[3]):
                    continues[member, section, function] = not self.ENDS.match(match[3])
                shown = self.SHOWN.search(match[3])
                instructions[member, section].append(
                    (int(match[1], 16), bytes.fromhex(match[2]), shown and int(shown[1], 16), function)
                )
            elif function and (match := self.RELOCATION.match(line)):
                relocations[member, section][int(match[1], 16)] = match[2]
        self.calls = defaultdict(set)  # (member, function): the (member, name) of each name it refers to
        for (member, section), items in instructions.items():
            offsets = sorted(relocations[member, section])
            for address, code, shown, function in items:
                first = bisect.bisect_left(offsets, address)
                inside = [offset for offset in offsets[first:] if offset < address + len(code)]
                for offset in inside:
                    name = relocations[member, section][offset]
                    if not name.startswith("."):
                        target = self.named(member, name)
                    else:  # A section's symbol; data sections have no functions.
                        offset_there = int.from_bytes(code[offset - address :][:4], "little", signed=True)
                        target = self.at(member, name, offset_there)
                    self.calls[member, function].add(target)
                if not inside and shown is not None:
                    self.calls[member, function].add(self.at(member, section, shown))
        for (member, section), starts in self.starts.items():
            for (_, function), (_, label) in zip(starts, starts[1:]):
                if continues[member, section, function]:
                    self.calls[member, function].add((member, label))
        self.calls = {caller: targets - {None} for caller, targets in self.calls.items()}

    def named(self, member, name):
        if name in self.defined[member]:
            return (member, name)
        return (self.exported.get(name), name)

    def at(self, member, section, offset):
        starts = self.starts.get((member, section), [])
        index = bisect.bisect_right(starts, (offset, "\uffff")) - 1
        return (member, starts[index][1]) if index >= 0 else None

    def reached(self, function):
        """The functions and imports that `function` reaches, each with the function that refers to it first."""
        came_from, queue = {function: None}, [function]
        for caller in queue:
            for target in sorted(self.calls.get(caller, ()), key=str):
                if target not in came_from:
                    came_from[target] = caller
                    queue.append(target)
        return came_from

    def making_the_record(self):
        """Each exported name that reaches the record's creation, with the way there: its calls down to the first
        function that refers to one of the calls of the creation itself and reaches the other two."""
        imports = {(None, call) for call in RECORD}
        reaching = {caller for caller in self.calls if imports <= set(self.reached(caller))}
        refused = {}
        for name, member in sorted(self.exported.items()):
            if (member, name) not in reaching:
                continue
            came_from = self.reached((member, name))
            step = next((f for f in came_from if f in reaching and self.calls[f] & imports), (member, name))
            way = []
            while step is not None:
                way.append(step[1])
                step = came_from[step]
            refused[name] = " -> ".join(reversed(way))
        return refused


def derived_names(references, objdump):
    """The names from which each winpthreads archive that the table names creates the record, with the way there."""
    files = {file for files in references.values() for file in files}
    archives = sorted({file[: file.rindex("(")] for file in files if WINPTHREADS.search(file)})
    if not archives:
        raise Unchecked("the cross reference table names no member of winpthreads.")
    names = {}
    for archive in archives:
        try:
            run = subprocess.run([objdump, "-drt", "--insn-width=16", archive], capture_output=True, text=True)
        except OSError as error:
            raise Unchecked(f"{objdump} could not be run: {error}")
        except UnicodeDecodeError:
            raise Unchecked(f"{objdump} wrote what is not text for {archive}.")
        if run.returncode != 0:
            raise Unchecked(f"{objdump} could not read {archive}: {run.stderr.strip()}")
        found = Code(run.stdout).making_the_record()
        if not found:
            raise Unchecked(
                f"no function of {archive} reaches CreateEventA, DuplicateHandle and TlsSetValue, which create the "
                "record of a thread; has winpthreads changed?"
            )
        names.update(found)
    return names


def faults_of(map_text, objdump):
    references, linked_for = cross_references(map_text), reasons(map_text)
    derived = derived_names(references, objdump)
    listed = [(re.compile(rf"(__imp_)?({names})"), what) for what, names in LISTED]
    faults, seen = [], 0
    for name, files in sorted(references.items()):
        bare = name.removeprefix("__imp_")
        whys = [f"winpthreads creates the record from it: {derived[bare]}"] if bare in derived else []
        whys += [what for pattern, what in listed if pattern.fullmatch(name)]
        if not whys:
            continue
        seen += 1
        faults += [
            f"{file} refers to {name} ({'; '.join(whys)}){why_linked(file, linked_for)}"
            for file in files
            if not WINPTHREADS.search(file)
        ]
    if seen == 0:  # winpthreads itself defines them, so a table of another form would let everything pass.
        raise Unchecked("the cross reference table lists none of the names; has its form changed?")
    return faults


def main(map_file, library, objdump):
    checked = False
    try:
        try:
            faults = faults_of(Path(map_file).read_text(errors="replace"), objdump)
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
    if len(sys.argv) != 4:  # As when the build found no objdump.
        if len(sys.argv) > 2:
            Path(sys.argv[2]).unlink(missing_ok=True)
        sys.exit("link-guard.py: usage: link-guard.py MAP LIBRARY OBJDUMP; was no objdump found?")
    main(*sys.argv[1:])
