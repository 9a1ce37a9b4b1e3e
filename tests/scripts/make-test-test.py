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
# A build, its configuring or a check of unity builds, with the priority that it runs at.
BUILDS = ("cmake --build", "cmake --preset", "scripts/check-unity.py")
PRIORITY = re.compile(rf"(?:JOBS=\d+|\|\|) ((?:\S+ )*?)(?:{'|'.join(map(re.escape, BUILDS))})")
# The checks of the style step that the stand-in's make names, beside the check of the waits, which the Makefile adds;
# the other lines are what the other steps write, more than the last line counts, and a check that it does not name.
CHECKS = "check-layout test-runner"
STEPS = """[check-layout] Checking the layout of the sources
[check-waits] None of the 2 objects built for Windows waits on the pool of the toolchain's atomic waits.
[test-runner] The test runner: that its last line says how a program ended, whatever ended it
[test-display] The virtual display: that it ends with the command's status and says what of its end failed
[windows] [1/2] Building CXX object src/Plugin.cpp.obj
[windows] 100% tests passed, 0 tests failed out of 79
[native] Building the tests natively, under AddressSanitizer and UndefinedBehaviorSanitizer
[native] Checked the 150 units of the unity builds in build/native
[native] 100% tests passed, 0 tests failed out of 69
[threads] [3/9] Linking CXX executable bin/audio_plugin_tests
[threads] 100% tests passed, 0 tests failed out of 15
[fuzz] Building the fuzzers with clang
[fuzz] [12/40] Linking CXX static library src/libaudio_plugin.a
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
                               f"SOURCE_CHECKS={CHECKS}", *arguments], env=env, capture_output=True, text=True,
                              timeout=120)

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
                builds = sum(run.stdout.count(build) for build in BUILDS)
                # The plug-in's build and the four of the steps, each with its configuring, and two checks of unity
                # builds.
                self.assertEqual(builds, 12)
                self.assertEqual([found.strip() for found in PRIORITY.findall(run.stdout)], [priority] * builds)
                self.assertEqual([line for line in run.stdout.splitlines() if line == REFUSED], said)
                self.assertNotIn("chrt", run.stderr)

    def test_the_last_line_counts_what_the_steps_wrote_once_every_step_has_passed(self):
        passed = ("Everything passed: the 3 checks of the style step, 79 tests under Wine, 69 native tests, 15 under "
                  "ThreadSanitizer (ctest's tests, each a program or a part of one) and 2 fuzzers.")
        lacking = f"Failed: {self.folder}/log has no line of "

        def without(pattern):
            return re.sub(f".*{pattern}.*\n", "", STEPS)

        cases = [
            ("passed", STEPS, 0, passed),
            ("failed", STEPS, 2, None),
            ("no line of a check", without(r"\[test-runner\]"), 0, lacking + "the check test-runner."),
            ("no Windows count", without("out of 79"), 0, lacking + "ctest's count of the Windows tests."),
            ("no native count", without("out of 69"), 0, lacking + "ctest's count of the native tests."),
            ("no count under ThreadSanitizer", without("out of 15"), 0,
             lacking + "ctest's count of the tests under ThreadSanitizer."),
            ("no fuzzer", without("runs in"), 0, lacking + "a fuzzer."),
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
