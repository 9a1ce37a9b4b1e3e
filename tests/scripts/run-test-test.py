#!/usr/bin/env python3
"""Runs scripts/run-test.sh on small programs that write as GoogleTest does and end in each way that a test program
can, and sees what it shows, what its last line says, its exit status and that it leaves nothing behind."""
import os
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

RUNNER = Path(__file__).resolve().parent.parent.parent / "scripts" / "run-test.sh"

# A program of two cases, the second of which ends as its argument says; the lines end as Windows ends them.
PROGRAM = r"""#!/usr/bin/env bash
say() { printf '%s\r\n' "$@"; }
[[ $1 != early ]] || exit 5
say "Running main() from gtest_main.cc" "[==========] Running 2 tests from 1 test suite."
say "[----------] 2 tests from Suite"
[[ $1 != setup ]] || exit 1
say "[ RUN      ] Suite.First"
# A skip whose case then fails in its tear-down: its reason is not the next case's.
[[ $1 != skip-after-a-failed-skip ]] && say "[       OK ] Suite.First (12 ms)" ||
    say "First.cpp:2: Skipped" "The first's reason" "[  FAILED  ] Suite.First (12 ms)"
say "[ RUN      ] Suite.Second"
[[ $1 != leave ]] || { sleep 60 & echo $! >"$0.left"; }
case $1 in
    pass | leave) say "[       OK ] Suite.Second (1 ms)" "[==========] 2 tests from 1 test suite ran. (13 ms total)" \
        "[  PASSED  ] 2 tests." ;;
    fail)
        say "Second.cpp:4: Failure" "[  FAILED  ] Suite.Second (1 ms)" "[  FAILED  ] 1 test, listed below:"
        exit 1
        ;;
    skip | skip-silently | skip-after-a-failed-skip)
        [[ $1 != skip ]] && say "Second.cpp:4: Skipped" "" ||
            say "Second.cpp:4: Skipped" "Every window fits" "a small screen."
        say "[  SKIPPED ] Suite.Second (1 ms)" "[==========] 2 tests from 1 test suite ran. (13 ms total)" \
            "[  PASSED  ] 1 test." "[  SKIPPED ] 1 test, listed below:" "[  SKIPPED ] Suite.Second"
        ;;
    crash) exit 5 ;;
    signal) kill -SEGV $$ ;;
    hang) exec sleep 60 ;;
esac
"""
SECOND = "[ RUN      ] Suite.Second"
TIME = r"after \d+\.\d\d s"


class Runner(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.temporary = self.folder / "tmp"
        self.temporary.mkdir()
        self.program = self.folder / "program"
        self.program.write_text(PROGRAM)
        self.program.chmod(0o755)

    def start(self, how, seconds=60, progress=None, command=None):
        """The runner on the program, with the write end of `progress` as its descriptor of the progress lines."""
        env = dict(os.environ, TMPDIR=str(self.temporary))
        env.pop("ONDRIMA_PROGRESS_FD", None)
        fds = []
        if progress is not None:
            env["ONDRIMA_PROGRESS_FD"] = str(progress)
            fds = [progress]
        arguments = ["--progress"] if progress is not None else []
        command = command or [str(self.program), how]
        return subprocess.Popen([RUNNER, *arguments, "Part", str(seconds), *command], env=env, pass_fds=fds,
                                cwd=self.folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def finish(self, runner):
        output, _ = runner.communicate(timeout=60)
        self.assertEqual(list(self.temporary.iterdir()), [], "the runner left its files")
        return output.splitlines(), runner.returncode

    def test_says_how_the_program_ended_whatever_ended_it(self):
        failure = ["Second.cpp:4: Failure", "[  FAILED  ] Suite.Second (1 ms)", "[  FAILED  ] 1 test, listed below:"]
        cases = [
            ("pass", [], rf"Passed: Part ended with status 0 {TIME}, after Suite\.Second\.", 0),
            ("fail", [SECOND, *failure], rf"Failed: Part ended with status 1 {TIME}, after Suite\.Second\.", 1),
            # As a crash under Wine ends, with the low byte of its exception code.
            ("crash", [SECOND], rf"Failed: Part ended with status 5 {TIME}, in Suite\.Second\.", 5),
            ("early", [], rf"Failed: Part ended with status 5 {TIME}, before any case began\.", 5),
            # What it wrote, which the brief leaves out, says how far it came.
            ("setup", ["Running main() from gtest_main.cc", "[==========] Running 2 tests from 1 test suite.",
                       "[----------] 2 tests from Suite"],
             rf"Failed: Part ended with status 1 {TIME}, before any case began\.", 1),
            ("signal", [SECOND], rf"Failed: Part ended with status 139 \(SIGSEGV\) {TIME}, in Suite\.Second\.", 139),
            ("hang", [SECOND],
             rf"Failed: Part was ended at its limit of 1 s, with status 124 {TIME}, in Suite\.Second\.", 124),
        ]
        for how, shown, last, status in cases:
            with self.subTest(how):
                lines, code = self.finish(self.start(how, seconds=1 if how == "hang" else 60))
                self.assertEqual(lines[:-1], shown)
                self.assertRegex(lines[-1], "^" + last + "$")
                self.assertEqual(code, status)

    def test_a_program_of_no_cases_passes_or_fails_by_its_status(self):
        for status, last in (0, rf"Passed: Part ended with status 0 {TIME}\."), (
                1, rf"Failed: Part ended with status 1 {TIME}, before any case began\."):
            with self.subTest(status=status):
                lines, code = self.finish(self.start("", command=["sh", "-c", f"echo INFO: done; exit {status}"]))
                self.assertEqual(lines[0], "INFO: done")
                self.assertRegex(lines[-1], "^" + last + "$")
                self.assertEqual(code, status)

    def test_a_filter_that_matches_no_test_fails(self):
        lines, code = self.finish(self.start("", command=["echo", "[==========] 0 tests from 0 test suites ran."]))
        self.assertRegex(lines[-1], rf"^Failed: Part ended with status 0 {TIME}, before any case began: no test "
                         r"matched\.$")
        self.assertEqual(code, 1)

    def test_says_as_suites_start_and_cases_end_beside_the_brief_and_why_a_case_skipped(self):
        # How the program ends, how each case is said, and the first line that the runner shows of the program's own.
        passed = "passed: 0.01 sec"
        cases = [
            ("fail", passed, "failed: 0.00 sec", SECOND, 1),
            ("skip", passed, "skipped: 0.00 sec (Every window fits a small screen.)", SECOND, 0),
            ("skip-silently", passed, "skipped: 0.00 sec (no reason given)", SECOND, 0),
            ("skip-after-a-failed-skip", "failed: 0.01 sec", "skipped: 0.00 sec (no reason given)",
             "[ RUN      ] Suite.First", 0),
        ]
        for how, first, second, shown, status in cases:
            with self.subTest(how):
                read, write = os.pipe()
                runner = self.start(how, progress=write)
                os.close(write)
                with os.fdopen(read) as progress:
                    said = progress.read().splitlines()
                lines, code = self.finish(runner)
                self.assertEqual([line.strip() for line in said],
                                 ["Part Suite ...", f"Part Suite.First {first}", f"Part Suite.Second {second}"])
                self.assertEqual((lines[0], code), (shown, status))

    def test_progress_lines_that_cannot_be_written_neither_end_the_runner_nor_fail_the_program(self):
        def gone(read, write):
            os.close(read)
            return 141  # bash's printf is ended by SIGPIPE

        def full(read, write):
            self.addCleanup(os.close, read)
            os.set_blocking(write, False)
            try:
                while True:
                    os.write(write, b"x" * 4096)
            except BlockingIOError:
                return 1  # printf fails and says so

        def blocked(read, write):
            # Full through a description of its own that does not block, so that the runner's write blocks.
            self.addCleanup(os.close, read)
            filler = os.open(f"/proc/self/fd/{write}", os.O_WRONLY | os.O_NONBLOCK)
            try:
                while True:
                    os.write(filler, b"x" * 4096)
            except BlockingIOError:
                os.close(filler)
                return 143  # ended by the runner once the program has ended

        for reader, how, status in (gone, "pass", 0), (gone, "fail", 1), (full, "pass", 0), (blocked, "pass", 0):
            with self.subTest(reader=reader.__name__, how=how):
                read, write = os.pipe()
                stopped = reader(read, write)
                runner = self.start(how, progress=write)
                os.close(write)
                lines, code = self.finish(runner)
                self.assertEqual(lines[-2], f"The progress lines stopped before the end, with status {stopped}.")
                self.assertRegex(lines[-1], f"^{'Passed' if status == 0 else 'Failed'}: Part ended with status "
                                 rf"{status} {TIME}, after Suite\.Second\.$")
                self.assertEqual(code, status)

    def test_an_interruption_of_the_runner_ends_the_program_and_is_said(self):
        runner = self.start("hang")
        while not any(SECOND in file.read_text() for file in self.temporary.iterdir()):
            time.sleep(0.05)
        runner.send_signal(signal.SIGTERM)
        lines, code = self.finish(runner)
        self.assertRegex(lines[-1], rf"^Failed: Part was interrupted by SIGTERM, with status 143 \(SIGTERM\) {TIME}, "
                         r"in Suite\.Second\.$")
        self.assertEqual(code, 143)

    def test_a_process_that_the_program_leaves_running_with_its_output_does_not_hold_the_runner(self):
        lines, code = self.finish(self.start("leave"))
        left = int(Path(f"{self.program}.left").read_text())
        self.addCleanup(os.kill, left, signal.SIGTERM)
        os.kill(left, 0)  # It still runs.
        self.assertRegex(lines[-1], rf"^Passed: Part ended with status 0 {TIME}, after Suite\.Second\.$")
        self.assertEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
