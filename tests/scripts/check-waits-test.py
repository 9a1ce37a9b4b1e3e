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
struct Counters {
    std::atomic<int> count = 0;
    std::array<std::atomic<std::uint64_t>, 4> places{};
    std::atomic_flag ready;
    std::condition_variable changed;
    std::future<void> done;
};
void Check(std::atomic<bool>& stopping);
"""


def refused(*lines):
    """The numbers of the lines after the declarations that the check refuses, and its exit code."""
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "Counters.h").write_text(DECLARATIONS)
        (Path(folder) / "Use.cpp").write_text("\n".join(lines) + "\n")
        run = subprocess.run([CHECK, folder], capture_output=True, text=True)
    numbers = [int(line.split(":")[1]) for line in run.stderr.splitlines() if "Use.cpp" in line]
    return numbers, run.returncode


class CheckWaits(unittest.TestCase):
    def test_refuses_each_of_the_toolchains_atomic_waits(self):
        cases = [
            "#include <latch>",
            "#include <semaphore>",
            "    std::barrier gate(4);",
            "    std::counting_semaphore<8> free{8};",
            "    std::binary_semaphore one{0};",
            "    counters.count.wait(0);",
            "    counters->count.notify_all();",
            "    places[2].wait(0, std::memory_order_acquire);",
            "    ready.notify_one();",
            "    stopping.wait(false);",
            "    std::atomic_wait(&value, 1);",
            "    std::atomic_ref<int>(value).wait(1);",
            "    const std::stop_callback wake(stop, [&] { changed.notify_all(); });",
            "    std::condition_variable_any changed;",
        ]
        for case in cases:
            with self.subTest(case):
                self.assertEqual(refused(case), ([1], 1))

    def test_passes_conditions_futures_and_words_in_comments(self):
        cases = [
            "    changed.wait(lock, [&] { return count > 0; });",
            "    changed.notify_all();",
            "    done.wait();",
            "    std::jthread worker([&](std::stop_token stop) { while (!stop.stop_requested()) Work(); });",
            "    // Not std::latch, which loses wakeups.",
        ]
        self.assertEqual(refused(*cases), ([], 0))


if __name__ == "__main__":
    unittest.main()
