#!/usr/bin/env python3
"""check-waits.py [FOLDER...]: refuses the toolchain's atomic waits in the sources (src, tests, tools, bench and fuzz
without a folder): std::latch, std::barrier, the semaphores, and the waits and notifications of std::atomic,
std::atomic_flag and std::atomic_ref; and std::stop_callback and std::condition_variable_any, whose waits with a stop
token register one, since a stop callback that is removed while another thread runs it waits on a semaphore. Built for
Windows they lose wakeups under Wine, and a thread that waits on one may never go on. A mutex and a condition variable
do not, and tests/support/common/StartGate.h starts threads together on them. A std::jthread's stop token alone never
waits.

A member's wait is told from a condition variable's by its object: a name declared, in any of the files read, with an
atomic type or a name given to one (using or typedef). Comments are left out; a statement may span lines."""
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
ATOMIC = r"\bstd::atomic(?:_\w+)?\b"
ALIAS = re.compile(rf"\busing\s+(\w+)\s*=\s*{ATOMIC}|\btypedef\s+{ATOMIC}\s*(?:<[^;]*>)?\s*(\w+)\s*;")
# A string or a character is passed over whole, so that what looks like a comment inside it is none.
COMMENT = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.S)
IDENTIFIER = re.compile(r"\s*[&*]?\s*(\w+)")
QUALIFIERS = {"const", "volatile", "static", "mutable", "inline", "constexpr"}


def sources():
    for folder in FOLDERS:
        yield from (file for file in sorted(folder.rglob("*")) if file.suffix in (".h", ".cpp", ".inc"))


def without_comments(text):
    """The text with each comment blanked, its line feeds kept, so that offsets keep their lines."""
    return COMMENT.sub(lambda found: found[0] if found[0][0] in "\"'" else re.sub(r"[^\n]", " ", found[0]), text)


def skip_balanced(text, at, opening, closing):
    """Where a bracketed part that begins at `at` ends, or `at` if none begins there."""
    if at >= len(text) or text[at] != opening:
        return at
    depth = 0
    for index in range(at, len(text)):
        depth += {opening: 1, closing: -1}.get(text[index], 0)
        if depth == 0:
            return index + 1
    return len(text)


def declared_after(text, at):
    """The names declared after a type that ends at `at`: one, or a list of them, alone, in an array or behind a
    reference or a pointer, with or without an initialiser; past the > of a template that holds the type."""
    at = skip_balanced(text, at, "<", ">")
    enclosing = re.match(r"(?:[^;(){}<>]*>)+", text[at:])
    if enclosing:
        at += enclosing.end()
    names = []
    while found := IDENTIFIER.match(text, at):
        at = found.end()
        if found[1] in QUALIFIERS:
            continue
        names.append(found[1])
        while at < len(text) and text[at] in " \t\n":
            at += 1
        at = skip_balanced(text, at, "[", "]")
        at = skip_balanced(text, at, "(", ")")
        at = skip_balanced(text, at, "{", "}")
        if text.startswith("=", at):
            ends = re.compile(r"[,;)]").search(text, at)
            at = ends.start() if ends else len(text)
        if not text.startswith(",", at):
            break
        at += 1
    return names


def atomic_names(texts):
    aliases = [name for text in texts for found in ALIAS.finditer(text) for name in found.groups() if name]
    types = [ATOMIC] + [rf"\b{re.escape(name)}\b" for name in aliases]
    declaration = re.compile("|".join(rf"(?:{type_})" for type_ in types))
    names = set()
    for text in texts:
        for found in declaration.finditer(text):
            names.update(declared_after(text, found.end()))
    return names


def faults(files, texts, names):
    member = re.compile(
        r"\b(" + "|".join(sorted(names)) + r")\b(?:\s*\[[^\]]*\])?\s*(?:\.|->)\s*(wait|notify_one|notify_all)\s*\("
    )
    atomic_ref_wait = re.compile(
        r"\bstd::atomic_ref\s*<[^;]*?>\s*\([^;]*?\)\s*\.\s*(?:wait|notify_one|notify_all)\s*\("
    )
    for file, text in zip(files, texts):
        place = file.relative_to(ROOT) if file.is_relative_to(ROOT) else file

        def line(found):
            return text.count("\n", 0, found.start()) + 1

        for found in HEADER.finditer(text):
            yield f"{place}:{line(found)}: includes <{found[1]}>, {ADVICE}"
        for found in NAME.finditer(text):
            yield f"{place}:{line(found)}: uses std::{found[1]}, {ADVICE}"
        for found in member.finditer(text) if names else ():
            yield f"{place}:{line(found)}: waits with the atomic {found[1]}.{found[2]}, {ADVICE}"
        for found in atomic_ref_wait.finditer(text):
            yield f"{place}:{line(found)}: waits with an atomic reference, {ADVICE}"


files = list(sources())
texts = [without_comments(file.read_text(errors="replace")) for file in files]
found = list(dict.fromkeys(faults(files, texts, atomic_names(texts))))
sys.exit("\n".join(found) or None)
