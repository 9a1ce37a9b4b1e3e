#!/usr/bin/env python3
"""Runs scripts/with-display.sh with stand-ins for Xvfb, wine and wineserver, and sees that it ends with the command's
status, ends the display, and says so when a part of its end fails."""
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent.parent / "scripts"

# The display writes its number, notes its process and runs until it is ended, or at once ends as STUB_DISPLAY says.
XVFB = r"""#!/usr/bin/env bash
while (($#)) && [[ $1 != -displayfd ]]; do shift; done
echo $$ >"$STUB_FOLDER/display.pid"
[[ $STUB_DISPLAY != fails ]] || exit 1
echo 42 >&"$2"
[[ $STUB_DISPLAY != ends ]] || exit 0
exec sleep 60
"""
# Wine runs the program that it is given.
WINE = r"""#!/usr/bin/env bash
case $1 in
    --version) echo wine-stand-in ;;
    cmd) ;;
    *) exec "$@" ;;
esac
"""
# Waiting for the end of Wine's processes ends as STUB_WAIT says.
WINESERVER = r"""#!/usr/bin/env bash
[[ $1 != -w ]] || exit "${STUB_WAIT:-0}"
"""


class WithDisplay(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        bin = self.folder / "bin"
        bin.mkdir()
        for name, text in ("Xvfb", XVFB), ("wine", WINE), ("wineserver", WINESERVER):
            (bin / name).write_text(text)
            (bin / name).chmod(0o755)
        self.prefix = self.folder / "prefix"
        self.prefix.mkdir()
        (self.prefix / "ready").write_text("wine-stand-in\n")
        self.env = dict(os.environ, PATH=f"{bin}:{os.environ['PATH']}", STUB_FOLDER=str(self.folder),
                        ONDRIMA_WINE_PREFIX=str(self.prefix))

    def run_command(self, status, **stubs):
        """The script on a command that ends with `status`: its output lines and its status."""
        command = [SCRIPTS / "with-display.sh", SCRIPTS / "wine.sh", "sh", "-c", f"exit {status}"]
        done = subprocess.run(command, env=dict(self.env, **stubs), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True, timeout=60)
        return done.stdout.splitlines(), done.returncode

    def assert_display_ended(self):
        display = int((self.folder / "display.pid").read_text())
        for _ in range(100):
            if not Path(f"/proc/{display}").exists():
                return
            time.sleep(0.05)
        os.kill(display, 9)
        self.fail("the display still runs")

    def test_ends_with_the_commands_status_and_ends_the_display(self):
        for status in 0, 3:
            with self.subTest(status=status):
                self.assertEqual(self.run_command(status), ([], status))
                self.assert_display_ended()

    def test_a_stop_of_wine_that_fails_is_said_ends_the_display_and_fails_a_command_that_passed(self):
        said = "with-display.sh: ending Wine failed with status 1."
        for status, ending in (0, 1), (3, 3):
            with self.subTest(status=status):
                lines, code = self.run_command(status, STUB_WAIT="1")
                self.assertEqual((lines[-1:], code), ([said], ending))
                self.assert_display_ended()

    def test_a_display_that_ended_before_the_command_is_said_and_fails_a_command_that_passed(self):
        said = f"with-display.sh: the virtual display ended before the command did. See {self.prefix}.xvfb.log."
        for status, ending in (0, 1), (3, 3):
            with self.subTest(status=status):
                self.assertEqual(self.run_command(status, STUB_DISPLAY="ends"), ([said], ending))

    def test_a_display_that_does_not_start_is_said_once(self):
        lines, code = self.run_command(0, STUB_DISPLAY="fails")
        self.assertEqual(([line for line in lines if line], code),
                         ([f"Failed: the virtual display did not start. See {self.prefix}.xvfb.log."], 1))


if __name__ == "__main__":
    unittest.main()
