#!/usr/bin/env python3
"""Builds small units as CMake's unity build makes them, with the debug information of the native builds, and sees what
scripts/check-unity.py refuses: a function of one source's anonymous namespace, or a static one, that a later source
names; and what it passes: the same name in an earlier source, a class's own, and a member called through an object."""
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parent.parent.parent / "scripts" / "check-unity.py"


def check(*sources):
    """Builds one unit of `sources` (texts, in their order) and runs the check on it: (its status, its output)."""
    with tempfile.TemporaryDirectory() as folder:
        unit = Path(folder) / "build" / "CMakeFiles" / "lib.dir" / "Unity" / "unity_0_cxx.cxx"
        unit.parent.mkdir(parents=True)
        paths = []
        for index, text in enumerate(sources):
            path = Path(folder) / f"Source{index}.cpp"
            path.write_text(textwrap.dedent(text))
            paths.append(path)
        unit.write_text("".join(f'#include "{path}"\n' for path in paths))
        subprocess.run(["g++", "-std=c++20", "-Og", "-g1", "-c", unit, "-o", f"{unit}.o"], check=True)
        run = subprocess.run([CHECK, Path(folder) / "build"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True)
        return run.returncode, run.stdout


HEADER = "namespace ondrima { double Clamp(double value); }\n"


class CheckUnity(unittest.TestCase):
    def test_refuses_a_later_source_that_names_an_earlier_ones_internal_function(self):
        anonymous = "namespace ondrima {\nnamespace {\nint Clamp(int value) { return value; }\n}\n" \
                    "int First() { return Clamp(1); }\n}\n"
        static = "namespace ondrima {\nstatic int Clamp(int value) { return value; }\n" \
                 "int First() { return Clamp(1); }\n}\n"
        callers = {
            "unqualified": "int Second() { return Clamp(2) > 0; }",
            "qualified by the namespace": "int Second() { return ondrima::Clamp(2) > 0; }",
            "taken by address": "int (*Second())(int) { return &Clamp; }",
        }
        for first_name, first in {"anonymous": anonymous, "static": static}.items():
            for name, caller in callers.items():
                with self.subTest(first=first_name, caller=name):
                    second = HEADER + "namespace ondrima {\n" + caller + "\n}\n"
                    status, output = check(first, second)
                    self.assertNotEqual(status, 0, output)
                    self.assertIn("Source0.cpp: its own Clamp() would be seen by", output)
                    self.assertIn("Source1.cpp", output)

    def test_passes_what_cannot_change_meaning(self):
        later_first = HEADER + "namespace ondrima {\nint First() { return Clamp(2) > 0; }\n}\n"
        internal = "namespace ondrima {\nnamespace {\nint Clamp(int value) { return value; }\n}\n" \
                   "int Second() { return Clamp(1); }\n}\n"
        member = "namespace ondrima {\nnamespace {\nstruct Box {\n    int Draw() { return 1; }\n};\n}\n" \
                 "int First() { return Box().Draw(); }\n}\n"
        called_through_an_object = "namespace ondrima {\nstruct Pen {\n    int Draw() const;\n};\n" \
                                   "int Second(const Pen& pen, const Pen* other) {\n" \
                                   "    return pen.Draw() + other->Draw();\n}\n}\n"
        in_a_comment = "namespace ondrima {\n// Clamp() is not used here.\n" \
                       "const char* Third() { return \"Clamp(\"; }\n}\n"
        for name, sources in {
            "an internal function after the source that names it": (later_first, internal),
            "a class's own functions": (member, called_through_an_object),
            "the name in a comment or a string": (internal, in_a_comment),
        }.items():
            with self.subTest(name):
                status, output = check(*sources)
                self.assertEqual(status, 0, output)
                self.assertIn("Checked the 1 units", output)


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
