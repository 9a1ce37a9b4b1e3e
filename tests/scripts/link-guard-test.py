#!/usr/bin/env python3
"""Runs scripts/link-guard.py on small maps of the form that GNU ld writes, with a small disassembly of winpthreads of
the form that objdump writes, and sees what it refuses, and that every failure removes the library; and, where the
cross compiler is there, on small DLLs that use each refused construct."""
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from concurrent.futures import ThreadPoolExecutor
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
OWN = entry("sem_wait", WINPTHREADS, WINPTHREADS.replace("thread.o", "barrier.o"))


def symbols(*names):
    """A member's symbol table: (section, storage class, offset, name); class 2 exports the name, 3 keeps it."""
    lines = ["", "SYMBOL TABLE:"]
    for index, (section, storage, offset, name) in enumerate(names):
        lines.append(f"[{index:3}](sec {section:2})(fl 0x00)(ty   20)(scl {storage:3}) (nx 0) 0x{offset:016x} {name}")
    return lines


def disassembly(section, *functions):
    """A section's functions, each with its instructions: (offset, bytes, text, the relocation's offset and name)."""
    lines = ["", f"Disassembly of section {section}:"]
    for start, name, instructions in functions:
        lines += ["", f"{start:016x} <{name}>:"]
        for offset, code, text, *relocation in instructions:
            lines.append(f"{offset:4x}:\t{code:48}\t{text}")
            if relocation:
                lines.append(f"\t\t\t{relocation[0]:x}: IMAGE_REL_AMD64_REL32\t{relocation[1]}")
    return lines


def calls(offset, name):
    return (offset, "ff 15 00 00 00 00", f"call   *0x0(%rip)        # {offset + 6:x} <x+0x6>", offset + 2, name)


# winpthreads in small: pthread_self makes the record in a local function whose last call, through an import loaded
# into a register, the compiler moved to a cold section, where the jump there is a relocation of the section's own
# symbol with the offset in its bytes; sem_wait reaches it from another member. pthread_join reaches it only by going on
# into a label inside it, pthread_once only by the address of the function that it passes on, while pthread_detach
# returns before the label that follows it, and sem_post's tail jump shows the address of sem_wait, which follows it,
# but goes elsewhere; pthread_mutex_lock calls only one of the three.
def winpthreads(tls_set_value="__imp_TlsSetValue"):
    thread = ["", "libwinpthread_la-thread.o:     file format pe-x86-64"]
    thread += symbols(
        (1, 3, 0, "self_lite.part.0"),
        (1, 2, 0x20, "pthread_self"),
        (1, 2, 0x30, "pthread_detach"),
        (1, 2, 0x36, "pthread_join"),
        (1, 6, 0x39, ".join_wait"),
        (1, 2, 0x40, "pthread_once"),
        (0, 2, 0, "__imp_TlsSetValue"),
        (2, 3, 0, "once.cold"),
        (2, 3, 6, "self_lite.part.0.cold"),
    )
    thread += disassembly(
        ".text",
        (
            0,
            "self_lite.part.0",
            [
                calls(0, "__imp_CreateEventA"),
                calls(6, "__imp_DuplicateHandle"),
                (0xC, "0f 84 06 00 00 00", "je     18 <self_lite.part.0+0x18>", 0xE, ".text.unlikely"),
                (0x12, "c3", "ret"),
            ],
        ),
        (0x20, "pthread_self", [(0x20, "e8 db ff ff ff", "call   0 <self_lite.part.0>"), (0x25, "c3", "ret")]),
        (
            0x30,
            "pthread_detach",
            [(0x30, "31 c0", "xor    %eax,%eax"), (0x32, "c3", "ret"), (0x33, "0f 1f 00", "nopl   (%rax)")],
        ),
        (0x36, "pthread_join", [(0x36, "31 c0", "xor    %eax,%eax"), (0x38, "90", "nop")]),
        (0x39, ".join_wait", [(0x39, "e8 c2 ff ff ff", "call   0 <self_lite.part.0>"), (0x3E, "c3", "ret")]),
        (
            0x40,
            "pthread_once",
            [
                (0x40, "48 8d 15 00 00 00 00", "lea    0x0(%rip),%rdx        # 47 <pthread_once+0x7>", 0x43, ".text"),
                (0x47, "e9 00 00 00 00", "jmp    4c <pthread_once+0xc>", 0x48, "_pthread_once_raw"),
            ],
        ),
    )
    thread += disassembly(
        ".text.unlikely",
        (0, "once.cold", [(0, "e8 00 00 00 00", "call   5 <once.cold+0x5>", 1, "abort"), (5, "90", "nop")]),
        (
            6,
            "self_lite.part.0.cold",
            [
                (6, "48 8b 05 00 00 00 00", "mov    0x0(%rip),%rax        # d <x+0x7>", 9, tls_set_value),
                (0xD, "ff d0", "call   *%rax"),
            ],
        ),
    )
    sem = ["", "libwinpthread_la-sem.o:     file format pe-x86-64"]
    sem += symbols((1, 2, 0, "sem_post"), (1, 2, 0x10, "sem_wait"), (1, 2, 0x20, "sem_trywait"))
    sem += disassembly(
        ".text",
        (0, "sem_post", [calls(0, "__imp_ReleaseSemaphore"),
                      (6, "e9 00 00 00 00", "jmp    10 <sem_wait>", 7, "sem_trywait")]),
        (0x10, "sem_wait", [(0x10, "e8 00 00 00 00", "call   15 <sem_wait+0x5>", 0x11, "pthread_self")]),
        (0x20, "sem_trywait", [(0x20, "c3", "ret")]),
    )
    mutex = ["", "libwinpthread_la-mutex.o:     file format pe-x86-64"]
    mutex += symbols((1, 2, 0, "pthread_mutex_lock"))
    mutex += disassembly(".text", (0, "pthread_mutex_lock", [calls(0, "__imp_CreateEventA"), (6, "c3", "ret")]))
    return "\n".join(["In archive libpthread.a:"] + thread + sem + mutex) + "\n"


# In other folders, an archive of winpthreads whose record's creation calls no TlsSetValue, and one of which objdump
# writes what is not text.
CHANGED = WINPTHREADS.replace("/lib/", "/changed/lib/")
GARBLED = WINPTHREADS.replace("/lib/", "/garbled/lib/")
OBJDUMP = f"""#!{sys.executable}
import sys
archive = {WINPTHREADS[: WINPTHREADS.index("(")]!r}
changed, garbled = archive.replace("/lib/", "/changed/lib/"), archive.replace("/lib/", "/garbled/lib/")
if sys.argv[1:3] != ["-drt", "--insn-width=16"] or sys.argv[3] not in (archive, changed, garbled):
    sys.exit("objdump: no such archive")
if sys.argv[3] == garbled:
    sys.stdout.buffer.write(b"\\xff\\xfe")
print({winpthreads()!r} if sys.argv[3] == archive else {winpthreads("__imp_TlsGetValue")!r}, end="")
"""


class LinkGuard(unittest.TestCase):
    def guard(self, text, objdump="objdump"):
        """The guard's exit code, its message, and whether the library is still there; with no objdump, it is run
        without one, as when the build found none."""
        with tempfile.TemporaryDirectory() as folder:
            library, map_file = Path(folder) / "Ondrima.dll", Path(folder) / "Ondrima.map"
            library.write_bytes(b"MZ")
            (Path(folder) / "objdump").write_text(OBJDUMP)
            (Path(folder) / "objdump").chmod(0o755)
            if text is not None:
                map_file.write_text(text)
            command = [sys.executable, GUARD, map_file, library] + ([Path(folder) / objdump] if objdump else [])
            run = subprocess.run(command, capture_output=True, text=True)
            return run.returncode, run.stderr, library.exists()

    def test_passes_what_only_winpthreads_refers_to(self):
        for text in [
            map_text(table(OWN, entry("pthread_mutex_lock", WINPTHREADS, OURS, SPACED))),
            map_text(table(OWN, entry("sem_post", WINPTHREADS, OURS), entry("__imp_sem_trywait", OURS))),
            map_text(table(OWN, entry("pthread_detach", WINPTHREADS, OURS))),
            map_text(table(entry(LONG_CPP_NAME, OURS, SPACED), OWN)),
            map_text(table(entry("pthread_self_and_a_name_that_runs_on_past_the_column_of_the_files", OURS), OWN)),
        ]:
            self.assertEqual(self.guard(text), (0, "", True))

    def test_refuses_each_file_of_ours_that_refers_to_a_refused_name(self):
        cases = [
            ("ours", entry("pthread_self", WINPTHREADS, OURS), [OURS]),
            ("in a folder with a space", entry("pthread_self", WINPTHREADS, SPACED, OURS), [SPACED, OURS]),
            ("before others", entry("pthread_self", SPACED, WINPTHREADS, OURS), [SPACED, OURS]),
            ("through the import table", entry("__imp_sem_wait", OURS), [OURS]),
            ("a timed lock", entry("pthread_mutex_clocklock", WINPTHREADS, SPACED), [SPACED]),
            ("thread_local", entry("__emutls_get_address", SPACED), [SPACED]),
            ("a condition", entry("pthread_cond_init", WINPTHREADS, OURS), [OURS]),
            ("on into a label inside it", entry("pthread_join", WINPTHREADS, OURS), [OURS]),
            ("by an address that it passes on", entry("pthread_once", WINPTHREADS, OURS), [OURS]),
        ]
        for case, refusing, files in cases:
            with self.subTest(case):
                code, message, kept = self.guard(map_text(table(entry(LONG_CPP_NAME, SPACED), refusing, OWN)))
                self.assertEqual((code, kept), (1, False), message)
                for file in files:
                    self.assertIn(f"{file} refers to", message)
        _, message, _ = self.guard(map_text(table(entry("sem_wait", WINPTHREADS, SPACED))))
        self.assertIn("(winpthreads creates the record from it: sem_wait -> pthread_self -> self_lite.part.0)", message)
        self.assertIn(f"linked for FLAC__stream_decoder_new, which {OURS} refers to", message)
        _, message, _ = self.guard(map_text(table(entry("pthread_join", WINPTHREADS, SPACED))))
        self.assertIn("(winpthreads creates the record from it: pthread_join -> .join_wait -> self_lite.part.0)",
                      message)

    def test_fails_and_removes_the_library_whenever_it_cannot_check(self):
        cases = [
            ("no map", None),
            ("no table", map_text()),
            ("no heading", map_text(["Cross Reference Table", ""] + OWN)),
            ("none of the names", map_text(table(entry("pthread_mutex_lock", WINPTHREADS, OURS)))),
            ("a file before any name", map_text(table([" " * COLUMN + OURS], OWN))),
            ("a line out of the columns", map_text(table(OWN, ["  " + OURS]))),
            ("a name with no file", map_text(table(OWN, ["pthread_create"]))),
            ("no member of winpthreads", map_text(table(entry("sem_wait", OURS)))),
            ("an unreadable archive", map_text(table(entry("sem_wait", WINPTHREADS.replace("lib/", ""))))),
            ("nothing in the archive creates the record", map_text(table(entry("sem_wait", CHANGED)))),
            ("objdump writes what is not text", map_text(table(entry("sem_wait", GARBLED)))),
            ("no objdump", map_text(table(OWN)), "no-objdump"),
            ("no objdump given", map_text(table(OWN)), None),
        ]
        for case, text, *objdump in cases:
            with self.subTest(case):
                code, message, kept = self.guard(text, *objdump)
                self.assertNotEqual(code, 0)
                self.assertFalse(kept)
                self.assertIn("link-guard.py: ", message)


CROSS = shutil.which("x86_64-w64-mingw32-g++-posix")
CROSS_OBJDUMP = shutil.which("x86_64-w64-mingw32-objdump")
SOURCES = GUARD.parent.parent / "src"
RUNTIME = ["StaticGuards", "ThreadExceptions"]
FLAGS = ["-std=c++20", "-O1", "-pthread"]


@unittest.skipUnless(CROSS and CROSS_OBJDUMP, "no MinGW-w64 posix toolchain")
class ScratchBuilds(unittest.TestCase):
    """Small DLLs, linked as the plug-in is, each with one use that the guard must refuse by the name shown."""

    REFUSED = [
        ("std::thread", "<thread>", "std::thread([] {}).join();", "pthread_create"),
        ("std::this_thread::get_id", "<thread>", "(void)std::this_thread::get_id();", "pthread_self"),
        ("std::call_once", "<mutex>", "static std::once_flag once; std::call_once(once, [] {});", "pthread_once"),
        ("sleep_for", "<thread>", "std::this_thread::sleep_for(std::chrono::milliseconds(1));", "nanosleep"),
        ("std::shared_mutex", "<shared_mutex>", "static std::shared_mutex m; m.lock_shared(); m.unlock_shared();",
         "pthread_rwlock_unlock"),
        ("std::timed_mutex", "<mutex>",
         "static std::timed_mutex m; if (m.try_lock_for(std::chrono::milliseconds(1))) m.unlock();",
         "pthread_mutex_timedlock"),
        ("std::condition_variable", "<condition_variable>", "static std::condition_variable c; c.notify_one();",
         "pthread_cond_signal"),
        ("std::counting_semaphore", "<semaphore>", "static std::binary_semaphore s(1); s.acquire(); s.release();",
         "pthread_cond_"),
        ("thread_local", "<cstdio>", "static thread_local int n; std::printf(\"%d\", ++n);", "__emutls_get_address"),
        ("sem_wait", "<semaphore.h>", "static sem_t s; sem_wait(&s);", "sem_wait"),
        ("sem_timedwait", "<semaphore.h>", "static sem_t s; sem_timedwait(&s, nullptr);", "sem_timedwait"),
        ("pthread_barrier_wait", "<pthread.h>", "static pthread_barrier_t b; pthread_barrier_wait(&b);",
         "pthread_barrier_wait"),
        ("pthread_setcancelstate", "<pthread.h>", "int old; pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);",
         "pthread_setcancelstate"),
        ("pthread_setcanceltype", "<pthread.h>", "int old; pthread_setcanceltype(PTHREAD_CANCEL_DEFERRED, &old);",
         "pthread_setcanceltype"),
    ]

    @classmethod
    def setUpClass(cls):
        """The DLL's own guards of statics and record of exceptions, which stand in for the C++ runtime's."""
        cls.folder = tempfile.TemporaryDirectory()
        cls.runtime = [Path(cls.folder.name) / f"{name}.o" for name in RUNTIME]
        for name, runtime in zip(RUNTIME, cls.runtime):
            source = SOURCES / "hosts" / "windows" / f"{name}.cpp"
            subprocess.run([CROSS, *FLAGS, "-I", SOURCES, "-c", "-o", runtime, source], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def link(self, header, body):
        """The guard's exit code and message for a DLL that exports a function doing `body`, and whether the DLL is
        still there."""
        with tempfile.TemporaryDirectory() as folder:
            source, library, map_file = (Path(folder) / name for name in ("use.cpp", "use.dll", "use.map"))
            source.write_text(f"#include {header}\nextern \"C\" __declspec(dllexport) void use() {{ {body} }}\n")
            command = [CROSS, *FLAGS, "-shared", "-static", "-o", library, source, *self.runtime,
                       f"-Wl,-Map={map_file},--cref"]
            build = subprocess.run(command, capture_output=True, text=True)
            self.assertEqual(build.returncode, 0, build.stderr)
            run = subprocess.run([sys.executable, GUARD, map_file, library, CROSS_OBJDUMP], capture_output=True,
                                 text=True)
            return run.returncode, run.stderr, library.exists()

    def test_refuses_each_use_and_passes_a_plain_mutex(self):
        cases = self.REFUSED + [("std::mutex", "<mutex>", "static std::mutex m; m.lock(); m.unlock();", None)]
        with ThreadPoolExecutor(3) as pool:
            results = list(pool.map(lambda case: self.link(case[1], case[2]), cases))
        for (case, _, _, name), (code, message, kept) in zip(cases, results):
            with self.subTest(case):
                if name is None:
                    self.assertEqual((code, message, kept), (0, "", True))
                else:
                    self.assertEqual((code, kept), (1, False), message)
                    self.assertIn(f" refers to {name}", message)


if __name__ == "__main__":
    unittest.main()
