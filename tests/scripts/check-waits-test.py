#!/usr/bin/env python3
"""Compiles small sources as the Windows build compiles the product and the tests, and runs scripts/check-waits.py
on their objects: each form of a wait is refused, whatever its spelling, and what never waits passes."""
import json
import os
import shlex
import shutil
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
CHECK = ROOT / "scripts" / "check-waits.py"
BUILD = ROOT / "build" / "windows"

HEADERS = "".join(
    f"#include <{name}>\n"
    for name in ("array", "atomic", "barrier", "chrono", "condition_variable", "latch", "mutex", "semaphore", "thread")
)
WAITS = {
    "latch": "void Wait(std::latch& gate) { gate.count_down(); gate.wait(); }",
    "barrier": "void Wait(std::barrier<>& gate) { gate.arrive_and_wait(); }",
    "counting-semaphore": "void Wait(std::counting_semaphore<8>& free) { free.acquire(); }",
    "binary-semaphore": "void Wait(std::binary_semaphore& one) { one.acquire(); }",
    "timed-semaphore": "bool Wait(std::binary_semaphore& one) { return one.try_acquire_for(std::chrono::seconds(1)); }",
    "atomic": "void Wait(std::atomic<int>& count) { count.wait(0, std::memory_order_acquire); }",
    "atomic-flag": "void Wait(std::atomic_flag& ready) { ready.wait(false); }",
    "atomic-ref": "void Wait(int& value) { std::atomic_ref<int>(value).wait(1); }",
    "atomic-wait": "void Wait(std::atomic<int>* value) { std::atomic_wait(value, 1); }",
    "range-for": "std::array<std::atomic<int>, 4> slots;\nvoid Wait() { for (auto& slot : slots) slot.wait(0); }",
    "auto-reference": "std::array<std::atomic<int>, 4> slots;\nvoid Wait() { auto& first = slots[0]; first.wait(0); }",
    "generic-lambda": "void Wait(std::atomic<int>& flag) { [](auto& held) { held.wait(1); }(flag); }",
    "list-after-call": "int Make(int x, int y) { return x + y; }\n"
    "void Wait() { std::atomic<int> a = Make(1, 2), b{0}; b.wait(0); a.notify_all(); }",
    "getter": "std::atomic<bool>& Flag() { static std::atomic<bool> flag; return flag; }\n"
    "void Wait() { Flag().wait(true); }",
    "deduced-atomic-ref": "void Wait(long& value) { std::atomic_ref shared(value); shared.wait(1); }",
    # Its removal waits while another thread runs it.
    "stop-callback": "void Wait(std::stop_token stop) { std::stop_callback wake(stop, [] {}); }",
    # It registers a stop callback to wake itself.
    "condition-variable-any": "void Wait(std::stop_token stop, std::mutex& held,\n"
    "          std::condition_variable_any& changed) {\n"
    "    std::unique_lock lock(held);\n"
    "    changed.wait(lock, stop, [] { return false; });\n"
    "}",
}
# Together in one object, which neither the pool's notification nor a timed wait of a condition variable makes a wait.
SOUND = """std::mutex held;
std::condition_variable ready; // Named as atomics are elsewhere.
std::condition_variable_any changed;
bool done = false;
void Run(std::atomic<int>& count, std::atomic_flag& going, std::latch& gate, std::binary_semaphore& one) {
    // Its stop token releases a semaphore, which notifies the pool.
    std::jthread worker([](std::stop_token stop) { while (!stop.stop_requested()) {} });
    std::unique_lock lock(held);
    ready.wait(lock, [] { return done; });
    ready.wait_for(lock, std::chrono::seconds(1), [] { return done; });
    changed.wait(lock, [] { return done; });
    ready.notify_all();
    count.notify_all();
    going.notify_one();
    gate.count_down();
    one.release();
}"""


def build_options():
    """The compiler and options of one product source and of one test, as the Windows build's commands give them,
    without their source and object."""
    commands = BUILD / "compile_commands.json"
    if not commands.exists():
        raise RuntimeError(f"{commands} is missing: configure the Windows build first")
    entries = json.loads(commands.read_text())
    found = {}
    for part in ("src", "tests"):
        entry = next(entry for entry in entries if Path(entry["file"]).is_relative_to(ROOT / part))
        words = shlex.split(entry["command"])
        for option in ("-o", "-c"):
            at = words.index(option)
            del words[at : at + 2]
        found[part] = words
    return found


class CheckWaits(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        folder = cls.where = Path(cls.folder.name).resolve()
        ways = build_options()
        compiles = []
        for name, code in {**WAITS, "sound": SOUND}.items():
            source = folder / f"{name}.cpp"
            source.write_text(HEADERS + code + "\n")
            for part, options in ways.items():
                compiles.append([*options, "-o", str(folder / f"{name}.{part}.obj"), "-c", str(source)])
        with ThreadPoolExecutor(int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))) as pool:
            runs = list(pool.map(lambda words: subprocess.run(words, capture_output=True, text=True), compiles))
        for words, run in zip(compiles, runs):
            if run.returncode != 0:
                raise RuntimeError(f"{shlex.join(words)} failed:\n{run.stderr}")
        # So that the check names the source that each object was compiled from, and reads no other object.
        entries = [{"directory": str(folder), "command": shlex.join(words), "file": words[-1]} for words in compiles]
        (folder / "compile_commands.json").write_text(json.dumps(entries))
        cls.sound = [entry for entry in entries if entry["file"].endswith("sound.cpp")]
        shutil.copy(folder / "latch.src.obj", folder / "removed.src.obj")
        run = subprocess.run([CHECK, folder], capture_output=True, text=True)
        cls.returncode = run.returncode
        cls.refused = {line.partition(": ")[0] for line in run.stderr.splitlines() if "use a mutex" in line}

    def place(self, name, part):
        """How the check names the object of a source compiled as the product's or as the tests'."""
        return f"{self.where}/{name}.cpp ({self.where}/{name}.{part}.obj)"

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_refuses_each_form_of_a_wait_in_the_product_and_in_the_tests(self):
        self.assertEqual(self.returncode, 1)
        for name in WAITS:
            for part in ("src", "tests"):
                with self.subTest(name, part=part):
                    self.assertTrue(self.place(name, part) in self.refused, "not refused")

    def test_passes_conditions_threads_and_notifications_and_says_how_many_objects_it_read(self):
        self.assertEqual(self.refused - {self.place(name, part) for name in WAITS for part in ("src", "tests")}, set())
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "compile_commands.json").write_text(json.dumps(self.sound))
            sound = subprocess.run([CHECK, folder], capture_output=True, text=True)
        self.assertEqual((sound.returncode, sound.stderr), (0, ""))
        self.assertEqual(sound.stdout, f"None of the {len(self.sound)} objects built for Windows waits on the pool of "
                         "the toolchain's atomic waits.\n")

    def test_reads_only_the_objects_that_the_compile_commands_list_and_refuses_one_not_built(self):
        self.assertNotIn(f"{self.where}/removed.src.obj", self.refused)
        with tempfile.TemporaryDirectory() as folder:
            empty = subprocess.run([CHECK, folder], capture_output=True, text=True)
            entry = {"directory": folder, "command": "g++ -o Unbuilt.obj -c Unbuilt.cpp", "file": "Unbuilt.cpp"}
            (Path(folder) / "compile_commands.json").write_text(json.dumps([entry]))
            unbuilt = subprocess.run([CHECK, folder], capture_output=True, text=True)
        self.assertEqual((empty.returncode, "holds no objects" in empty.stderr), (1, True))
        self.assertEqual((unbuilt.returncode, "Unbuilt.obj" in unbuilt.stderr), (1, True))

if __name__ == "__main__":
    unittest.main()
