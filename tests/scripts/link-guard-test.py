#!/usr/bin/env python3
"""Runs scripts/link-guard.py on small maps of the form that GNU ld writes, and sees what it refuses, and that every
failure removes the library."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GUARD = Path(__file__).resolve().parent.parent.parent / "scripts" / "link-guard.py"
COLUMN = 50  # Where ld's table puts the files.
WINPTHREADS = "/usr/lib/gcc/x86_64-w64-mingw32/12-posix/../../../../x86_64-w64-mingw32/lib/libpthread.a(thread.o)"
OURS = "src/CMakeFiles/plugin.dir/hosts/windows/EntryPoints.cpp.obj"
SPACED = "/home/a user/My Projects/ondrima/build/toolbox/windows/lib/libFLAC.a(stream_decoder.o)"
LONG_CPP_NAME = "ondrima::Vst2::CreateVst2Plugin(long long (*)(ondrima::Vst2::AEffect*, int, int), void*)"


def entry(name, *files):
    """As ld lists a name: the first file beside it in the files' column, or after one space if it is longer."""
    return [name + " " * max(1, COLUMN - len(name)) + files[0]] + [" " * COLUMN + file for file in files[1:]]


def table(*entries):
    heading = ["Cross Reference Table", "", "Symbol".ljust(COLUMN) + "File"]
    return heading + [line for lines in entries for line in lines]


def map_text(*sections):
    members = [
        "Archive member included to satisfy reference by file (symbol)",
        "",
        SPACED,
        " " * 30 + f"{OURS} (FLAC__stream_decoder_new)",
        "",
        "Discarded input sections",
        "",
    ]
    return "\n".join(members + [line for section in sections for line in section]) + "\n"


# Every map that passes holds winpthreads' own names, since a table without them may be of another form.
OWN = entry("pthread_once", WINPTHREADS, WINPTHREADS.replace("thread.o", "once.o"))


class LinkGuard(unittest.TestCase):
    def guard(self, text):
        """The guard's exit code, its message, and whether the library is still there."""
        with tempfile.TemporaryDirectory() as folder:
            library, map_file = Path(folder) / "Ondrima.dll", Path(folder) / "Ondrima.map"
            library.write_bytes(b"MZ")
            if text is not None:
                map_file.write_text(text)
            run = subprocess.run([sys.executable, GUARD, map_file, library], capture_output=True, text=True)
            return run.returncode, run.stderr, library.exists()

    def test_passes_what_only_winpthreads_refers_to(self):
        for text in [
            map_text(table(OWN, entry("pthread_mutex_lock", WINPTHREADS, OURS, SPACED))),
            map_text(table(entry(LONG_CPP_NAME, OURS, SPACED), OWN)),
            map_text(table(entry("pthread_self_and_a_name_that_runs_on_past_the_column_of_the_files", OURS), OWN)),
        ]:
            self.assertEqual(self.guard(text), (0, "", True))

    def test_refuses_each_file_of_ours_that_refers_to_a_refused_name(self):
        cases = [
            ("ours", entry("pthread_self", WINPTHREADS, OURS), [OURS]),
            ("in a folder with a space", entry("pthread_self", WINPTHREADS, SPACED, OURS), [SPACED, OURS]),
            ("before others", entry("pthread_self", SPACED, WINPTHREADS, OURS), [SPACED, OURS]),
            ("through the import table", entry("__imp_pthread_create", OURS), [OURS]),
            ("a timed lock", entry("pthread_mutex_clocklock", WINPTHREADS, SPACED), [SPACED]),
        ]
        for case, refusing, files in cases:
            with self.subTest(case):
                code, message, kept = self.guard(map_text(table(entry(LONG_CPP_NAME, SPACED), refusing, OWN)))
                self.assertEqual((code, kept), (1, False), message)
                for file in files:
                    self.assertIn(f"{file} refers to", message)
        _, message, _ = self.guard(map_text(table(entry("pthread_self", WINPTHREADS, SPACED))))
        self.assertIn(f"linked for FLAC__stream_decoder_new, which {OURS} refers to", message)

    def test_fails_and_removes_the_library_whenever_it_cannot_check(self):
        cases = [
            ("no map", None),
            ("no table", map_text()),
            ("no heading", map_text(["Cross Reference Table", ""] + OWN)),
            ("none of the names", map_text(table(entry("pthread_mutex_lock", WINPTHREADS, OURS)))),
            ("a file before any name", map_text(table([" " * COLUMN + OURS], OWN))),
            ("a line out of the columns", map_text(table(OWN, ["  " + OURS]))),
            ("a name with no file", map_text(table(OWN, ["pthread_create"]))),
        ]
        for case, text in cases:
            with self.subTest(case):
                code, message, kept = self.guard(text)
                self.assertNotEqual(code, 0)
                self.assertFalse(kept)
                self.assertIn("link-guard.py: ", message)


if __name__ == "__main__":
    unittest.main()
