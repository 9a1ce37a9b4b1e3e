#!/usr/bin/env python3
"""Runs the Makefile's `make test` with stand-ins: under `make -n`, which prints the commands of every step, with a
chrt first on PATH that the system allows or refuses; and with a make of the steps that writes what steps write and
passes or fails. The builds run at the idle priority, or at nice 19 where it is refused, which is said once; the last
line counts what the steps wrote, and only once every step has passed."""
import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
REFUSED = "This system refuses the idle priority (chrt --idle 0), so the builds run at nice 19 instead."
# A build, or a check of unity builds, with the priority that it runs at.
PRIORITY = re.compile(r"JOBS=\d+ ((?:\S+ )*?)(?:cmake --build|scripts/check-unity\.py)")
STEPS = """[check-layout] Checking the layout of the sources
[check-waits] None of the 2 objects built for Windows waits on the pool of the toolchain's atomic waits.
[windows] [1/2] Building CXX object src/Plugin.cpp.obj
[windows] 100% tests passed, 0 tests failed out of 79
[native] 100% tests passed, 0 tests failed out of 69
[threads] 100% tests passed, 0 tests failed out of 15
[fuzz] Xml: 5021 runs in 6 s, 312 inputs in its corpus
[fuzz] Wav: 881 runs in 6 s, 40 inputs in its corpus
"""


class MakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def stand_in(self, name, code):
        path = self.folder / name
        path.parent.mkdir(exist_ok=True)
        path.write_text(f"#!/usr/bin/env bash\n{code}\n")
        path.chmod(0o755)
        return path

    def make_test(self, *arguments, path=None):
        # Nothing of a make that runs this one reaches it.
        env = {name: value for name, value in os.environ.items() if not re.fullmatch("MAKE.*|MFLAGS", name)}
        if path:
            env["PATH"] = f"{path}:{env['PATH']}"
        return subprocess.run(["make", "-C", ROOT, "--no-print-directory", "test", f"TEST_LOG={self.folder}/log",
                               *arguments], env=env, capture_output=True, text=True, timeout=120)

    def test_the_builds_run_at_the_idle_priority_or_where_it_is_refused_at_nice_19_which_is_said_once(self):
        cases = [
            ("allowed", 'shift 2 && exec "$@"', "chrt --idle 0", []),
            ("refused", "echo \"chrt: failed to set pid 0's policy: Operation not permitted\" >&2; exit 1",
             "nice -n 19", [REFUSED]),
        ]
        for name, chrt, priority, said in cases:
            with self.subTest(name):
                run = self.make_test("-n", path=self.stand_in(f"{name}/chrt", chrt).parent)
                self.assertEqual(run.returncode, 0, run.stderr)
                builds = run.stdout.count("cmake --build") + run.stdout.count("scripts/check-unity.py")
                self.assertGreater(builds, 0)
                self.assertEqual([found.strip() for found in PRIORITY.findall(run.stdout)], [priority] * builds)
                self.assertEqual([line for line in run.stdout.splitlines() if line == REFUSED], said)

    def test_the_last_line_counts_what_the_steps_wrote_once_every_step_has_passed(self):
        passed = ("Everything passed: the 2 checks of the sources, 79 tests under Wine, 69 native tests, 15 under "
                  "ThreadSanitizer (ctest's tests, each a program or a part of one) and 2 fuzzers.")
        lacking = f"Failed: {self.folder}/log has no line of ctest's count of the tests under ThreadSanitizer."
        cases = [
            ("passed", STEPS, 0, passed),
            ("failed", STEPS, 2, None),
            ("uncounted", re.sub(r".*\[threads\].*\n", "", STEPS), 0, lacking),
        ]
        for name, written, status, last in cases:
            with self.subTest(name):
                (self.folder / "written").write_text(written)
                steps = self.stand_in("make", f"cat {self.folder}/written; exit {status}")
                run = self.make_test(f"MAKE={steps}")
                lines = run.stdout.splitlines()
                self.assertEqual(run.returncode == 0, name == "passed", run.stderr)
                if last:
                    self.assertEqual(lines[-1], last)
                else:
                    self.assertEqual([line for line in lines if line.startswith("Everything passed")], [])


if __name__ == "__main__":
    unittest.main()
