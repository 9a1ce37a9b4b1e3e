#!/usr/bin/env python3
"""Runs scripts/check-waits.py on small sources and sees which lines it refuses."""
import subprocess
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parent.parent.parent / "scripts" / "check-waits.py"

DECLARATIONS = """
#include <atomic>
#include <condition_variable>
#include <future>
using Flag = std::atomic<bool>;
struct Counters {
    std::atomic<int> count = 0;
    std::array<std::atomic<std::uint64_t>, 4> places{};
    std::atomic_flag ready;
    std::condition_variable changed;
    std::future<void> done;
};
void Check(std::atomic<bool>& stopping);
"""


def refused(source):
    """The numbers of the lines of the source that the check refuses, and its exit code."""
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "Counters.h").write_text(DECLARATIONS)
        (Path(folder) / "Use.cpp").write_text(source + "\n")
        run = subprocess.run([CHECK, folder], capture_output=True, text=True)
    numbers = [int(line.split(":")[1]) for line in run.stderr.splitlines() if "Use.cpp" in line]
    return numbers, run.returncode


class CheckWaits(unittest.TestCase):
    def test_refuses_each_of_the_toolchains_atomic_waits(self):
        cases = [
            ("#include <latch>", [1]),
            ("#include <semaphore>", [1]),
            ("    std::barrier gate(4);", [1]),
            ("    std::counting_semaphore<8> free{8};", [1]),
            ("    std::binary_semaphore one{0};", [1]),
            ("    counters.count.wait(0);", [1]),
            ("    counters->count.notify_all();", [1]),
            ("    places[2].wait(0, std::memory_order_acquire);", [1]),
            ("    ready.notify_one();", [1]),
            ("    stopping.wait(false);", [1]),
            ("    std::atomic_wait(&value, 1);", [1]),
            ("    std::atomic_ref<int>(value).wait(1);", [1]),
            ("    const std::stop_callback wake(stop, [&] { changed.notify_all(); });", [1]),
            ("    std::condition_variable_any changed;", [1]),
            # Declared with an initialiser in parentheses, in a list, over two lines, or with a name of its own.
            ("    std::atomic<int> started(0);\n    started.wait(0);", [2]),
            ("    std::atomic<bool> first, second{false};\n    second.wait(false);", [2]),
            ("    std::atomic<\n        std::uint32_t>\n        turns;\n    turns.notify_all();", [4]),
            ("    Flag going;\n    going.wait(true);", [2]),
            ("    std::atomic_ref<int> shared(value);\n    shared.wait(1);", [2]),
            ("    counters.count\n        .wait(0);", [1]),
            ("    std::vector<std::unique_ptr<std::atomic<int>>> flags;\n    flags[0]->wait(0);", [2]),
            ("    std::atomic<int> const fixed{1};\n    fixed.wait(1);", [2]),
            ('    const char* glob = "/*";\n    counters.count.wait(0);', [2]),
        ]
        for source, lines in cases:
            with self.subTest(source):
                self.assertEqual(refused(source), (lines, 1))

    def test_passes_conditions_futures_threads_and_words_in_comments(self):
        source = "\n".join(
            [
                "    changed.wait(lock, [&] { return count > 0; });",
                "    changed.notify_all();",
                "    done.wait();",
                "    std::jthread worker([&](std::stop_token stop) { while (!stop.stop_requested()) Work(); });",
                "    // Not std::latch, which loses wakeups: count.wait(0)",
                "    /* nor ready.notify_one() */",
            ]
        )
        self.assertEqual(refused(source), ([], 0))


if __name__ == "__main__":
    unittest.main()
