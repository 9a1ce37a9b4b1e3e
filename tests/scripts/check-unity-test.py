#!/usr/bin/env python3
"""Builds small units as CMake's unity build makes them, with the debug information of the native builds, lists them
in a compile_commands.json as CMake does, and sees what scripts/check-unity.py refuses: a function, a variable or an
enumerator that an earlier source declares at namespace level with internal linkage, and a later source names; what
it passes: the same name in an earlier source, a class's own, a function's own, a member called through an object, a
unit that the commands no longer list; that it reads DWARF 4 as DWARF 5; and that it says in one line what it cannot
read. The sources that reach a unit otherwise, as with a using enum, are found by cmake/Folders.cmake, which is run on
a small project to see which sources it builds on their own."""
import json
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
CHECK = ROOT / "scripts" / "check-unity.py"
DEBUG_LEVEL = "-g2"  # The native and ThreadSanitizer builds' (cmake/Compiler.cmake).


def make_unit(build, number, sources, debugging=DEBUG_LEVEL, headers=None):
    """Writes `sources` (texts, in their order) and `headers` (texts by name) beside `build` and builds one unit of the
    sources with the options `debugging`: (the unit, its object)."""
    unit = build / "CMakeFiles" / "lib.dir" / "Unity" / f"unity_{number}_cxx.cxx"
    unit.parent.mkdir(parents=True, exist_ok=True)
    for name, text in (headers or {}).items():
        (build.parent / name).write_text(text)
    paths = []
    for index, text in enumerate(sources):
        path = build.parent / f"Unit{number}Source{index}.cpp"
        path.write_text(textwrap.dedent(text))
        paths.append(path)
    unit.write_text("".join(f'#include "{path}"\n' for path in paths))
    obj = unit.with_name(unit.name + ".o")
    subprocess.run(["g++", "-std=c++20", "-Og", *debugging.split(), "-c", unit, "-o", obj], check=True)
    return unit, obj


def list_units(build, *units):
    entries = [{"directory": str(build), "command": f"g++ -o {obj.relative_to(build)} -c {unit}", "file": str(unit)}
               for unit, obj in units]
    (build / "compile_commands.json").write_text(json.dumps(entries))


def run_check(*builds):
    run = subprocess.run([CHECK, *builds], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return run.returncode, run.stdout


def check(*sources, debugging=DEBUG_LEVEL, headers=None):
    """Builds one unit of `sources`, lists it and runs the check on its folder: (its status, its output)."""
    with tempfile.TemporaryDirectory() as folder:
        build = Path(folder) / "build"
        list_units(build, make_unit(build, 0, sources, debugging, headers))
        return run_check(build)


HEADER = "namespace ondrima { double Clamp(double value); }\n"
LATER = HEADER + "namespace ondrima {\nint Second() { return Clamp(2) > 0; }\n}\n"
ANONYMOUS = """
    namespace ondrima {
    namespace {
    int Clamp(int value) { return value; }
    }
    int First() { return Clamp(1); }
    }
    """


class CheckUnity(unittest.TestCase):
    def assertRefused(self, sources, *expected, **building):
        status, output = check(*sources, **building)
        self.assertNotEqual(status, 0, output)
        for text in expected:
            self.assertIn(text, output)

    def assertPassed(self, sources, **building):
        status, output = check(*sources, **building)
        self.assertEqual(status, 0, output)
        self.assertIn("Checked the 1 units", output)

    def test_refuses_a_later_source_that_names_an_earlier_ones_internal_function(self):
        static = """
            namespace ondrima {
            static int Clamp(int value) { return value; }
            int First() { return Clamp(1); }
            }
            """
        callers = {
            "unqualified": "int Second() { return Clamp(2) > 0; }",
            "qualified by the namespace": "int Second() { return ondrima::Clamp(2) > 0; }",
            "taken by address": "int (*Second())(int) { return &Clamp; }",
        }
        for first_name, first in {"anonymous": ANONYMOUS, "static": static}.items():
            for name, caller in callers.items():
                with self.subTest(first=first_name, caller=name):
                    # The declaration lies in a header, as the check reads only the source's own text: the caller
                    # is the one place that names Clamp.
                    second = '#include "Clamp.h"\nnamespace ondrima {\n' + caller + "\n}\n"
                    self.assertRefused((first, second), "Unit0Source0.cpp: its own Clamp() would be seen by",
                                       "Unit0Source1.cpp, which names Clamp", headers={"Clamp.h": HEADER})

    def test_reads_the_line_table_of_dwarf_4_as_of_dwarf_5(self):
        # Its files are listed with a time and a size, and its working folder is not in its table of folders.
        self.assertRefused((ANONYMOUS, LATER), "Unit0Source0.cpp: its own Clamp() would be seen by",
                           debugging="-g2 -gdwarf-4")
        self.assertPassed((LATER, ANONYMOUS), debugging="-g2 -gdwarf-4")

    def test_refuses_a_later_source_that_names_an_earlier_ones_internal_variable_or_enumerator(self):
        # Alone the later source returns the header's 10; after the first, in the unit, it returns 3.
        meaning_the_outer = """
            namespace ondrima { constexpr int kMost = 10; }
            namespace ondrima::gui {
            int Second() { return kMost; }
            }
            """
        firsts = {
            "a constant of an anonymous namespace": "namespace {\nconstexpr int kMost = 3;\n}\n",
            "a const, internal without static": "const int kMost = 3;\n",
            "a static variable": "static int kMost = 3;\nint Next() { return kMost++; }\n",
            "an unscoped enumerator": "namespace {\nenum Limit { kMost = 3 };\n}\nint Last() { return kMost; }\n",
        }
        for name, first in firsts.items():
            with self.subTest(name):
                self.assertRefused(("namespace ondrima::gui {\n" + first + "}\n", meaning_the_outer),
                                   "Unit0Source0.cpp: its own kMost would be seen by",
                                   "Unit0Source1.cpp, which names kMost")

    def test_passes_what_cannot_change_meaning(self):
        later_first = HEADER + "namespace ondrima {\nint First() { return Clamp(2) > 0; }\n}\n"
        internal = """
            namespace ondrima {
            namespace {
            int Clamp(int value) { return value; }
            }
            int Second() { return Clamp(1); }
            }
            """
        own = """
            namespace ondrima {
            namespace {
            struct Box {
                int Draw() { return Size + 1; }
                static constexpr int Size = 2;
            };
            enum class Tool { Draw, Total };
            }
            int First() { return Box().Draw() + int(Tool::Total); }
            int Count() {
                static int Total = 0;
                const int Step = 2;
                return Total += Step;
            }
            }
            """
        called_through_an_object = """
            namespace ondrima {
            struct Pen {
                int Draw() const;
            };
            int Second(const Pen& pen, const Pen* other, int Total) { return pen.Draw() + other->Draw() + Total; }
            }
            """
        in_a_comment = """
            namespace ondrima {
            // Clamp() is not used here.
            const char* Third() { return "Clamp("; }
            }
            """
        for name, sources in {
            "an internal function after the source that names it": (later_first, internal),
            "a class's own, a function's own, a scoped enumerator": (own, called_through_an_object),
            "the name in a comment or a string": (internal, in_a_comment),
        }.items():
            with self.subTest(name):
                self.assertPassed(sources)

    def test_reads_only_the_units_that_the_compile_commands_list(self):
        # As a target's sources became fewer, CMake left its last units and their objects, which it no longer lists.
        with tempfile.TemporaryDirectory() as folder:
            build = Path(folder) / "build"
            listed = make_unit(build, 0, (HEADER, LATER))
            refused_if_read = make_unit(build, 1, (ANONYMOUS, LATER))
            make_unit(build, 2, (ANONYMOUS, LATER))
            (build.parent / "Unit2Source0.cpp").unlink()
            list_units(build, listed)
            status, output = run_check(build)
            self.assertEqual(status, 0, output)
            self.assertIn("Checked the 1 units", output)
            list_units(build, listed, refused_if_read)
            status, output = run_check(build)
            self.assertNotEqual(status, 0, output)
            self.assertIn("Unit1Source0.cpp: its own Clamp() would be seen by", output)

    def test_says_in_one_line_what_it_cannot_read(self):
        def other_sources(build, unit):
            # The object is of the sources that the unit listed when it was built, not of those that it lists now.
            for source in build.parent.glob("Unit0Source*.cpp"):
                source.rename(source.with_name("Other" + source.name))
            unit.write_text(unit.read_text().replace("/Unit0Source", "/OtherUnit0Source"))

        def cut_short(build, unit, obj):
            data = obj.read_bytes()
            obj.write_bytes(data[:len(data) // 3])

        spoils = {
            "a folder without compile commands": (lambda build, unit, obj: (build / "compile_commands.json").unlink(),
                                                  "has no compile_commands.json"),
            "compile commands that are not a list of objects": (
                lambda build, unit, obj: (build / "compile_commands.json").write_text('{"file": "a.cpp"}'),
                "compile_commands.json is not a list of objects"),
            "a unit that is not UTF-8": (lambda build, unit, obj: unit.write_bytes(unit.read_bytes() + b"// \xff\n"),
                                         "unity_0_cxx.cxx: is not UTF-8 text"),
            "an object that is none": (lambda build, unit, obj: obj.write_text("text"), "readelf cannot read it"),
            "an object cut short": (cut_short, "readelf cannot read it: readelf: Error:"),
            "an object of other sources": (lambda build, unit, obj: other_sources(build, unit),
                                           "its line table names none of the sources of"),
            "a source that is gone": (lambda build, unit, obj: (build.parent / "Unit0Source1.cpp").unlink(),
                                      "Unit0Source1.cpp: No such file"),
        }
        for name, (spoil, expected) in spoils.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                build = Path(folder) / "build"
                unit, obj = make_unit(build, 0, (ANONYMOUS, HEADER))
                list_units(build, (unit, obj))
                spoil(build, unit, obj)
                status, output = run_check(build)
                self.assertNotEqual(status, 0, output)
                self.assertEqual(output.count("\n"), 1, output)
                self.assertIn(expected, output)
        with self.subTest("too little debug information"):
            status, output = check(ANONYMOUS, HEADER, debugging="-g1")
            self.assertEqual((status, "records -g1" in output, output.count("\n")), (1, True, 1), output)
        with self.subTest("no build folder"):
            status, output = run_check()
            self.assertEqual((status, output.startswith("Usage:"), output.count("\n")), (1, True, 1), output)


class ReachingForms(unittest.TestCase):
    def test_builds_on_its_own_a_source_that_reaches_the_later_ones(self):
        # The first: alone a later source in ondrima that means a global `constexpr int On = 7` gets 7, and after it
        # in one unit it would get the enumerator, 1.
        reaching = {
            "UsingEnum.cpp": "enum class Switch { Off, On };\nnamespace ondrima {\nnamespace {\nusing enum Switch;\n"
                             "}\n}\n",
            "Alias.cpp": "namespace ondrima::text {}\nnamespace ondrima {\nnamespace t = text;\n}\n",
            "QualifiedAlias.cpp": "#include <filesystem>\nnamespace fs = std::filesystem;\n",
            "Macro.cpp": "#define MOST 3\n",
            "UsingDirective.cpp": "namespace ondrima::text {}\nusing namespace ondrima::text;\n",
            "UsingDeclaration.cpp": "#include <string>\nusing std::u16string;\n",
            "OperatorNew.cpp": "#include <cstddef>\nvoid* operator new(std::size_t size);\n",
        }
        staying = {
            "Later.cpp": "constexpr int On = 7;\nnamespace ondrima {\nint Second() { return int(On); }\n}\n",
            "InFunction.cpp": "enum class Switch { Off, On };\nint Third() {\n    using enum Switch;\n"
                              "    namespace t = std;\n    return int(On);\n}\n",
            "Literals.cpp": "#include <string>\nusing namespace std::literals;\n",
        }
        with tempfile.TemporaryDirectory() as folder:
            project = Path(folder)
            (project / "lib").mkdir()
            for name, text in {**reaching, **staying}.items():
                (project / "lib" / name).write_text(text)
            (project / "CMakeLists.txt").write_text(textwrap.dedent(f"""\
                cmake_minimum_required(VERSION 3.25)
                project(reach CXX)
                set(CMAKE_UNITY_BUILD ON)
                include({ROOT}/cmake/Folders.cmake)
                ondrima_sources(sources lib)
                add_library(lib STATIC ${{sources}})
                """))
            subprocess.run(["cmake", "-S", project, "-B", project / "build", "-G", "Ninja",
                            "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"], check=True, stdout=subprocess.DEVNULL)
            commands = json.loads((project / "build" / "compile_commands.json").read_text())
            compiled = [Path(entry["file"]) for entry in commands]
            in_units = [Path(included) for unit in compiled if unit.parent.name == "Unity"
                        for included in unit.read_text().split('"')[1::2]]
        self.assertEqual({path.name for path in compiled if path.parent.name == "lib"}, set(reaching))
        self.assertEqual({path.name for path in in_units}, set(staying))


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    unittest.main()
