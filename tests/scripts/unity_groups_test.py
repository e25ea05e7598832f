#!/usr/bin/env python3
"""Which sources scripts/unity-groups.py lets share a unity group, and its check of kept groups."""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "unity-groups.py")
spec = importlib.util.spec_from_file_location("unity_groups", SCRIPT)
unity_groups = importlib.util.module_from_spec(spec)
sys.modules["unity_groups"] = unity_groups  # its workers' results name their class by module
spec.loader.exec_module(unity_groups)

# A header some sources include: its names outside named namespaces reach the sources after them.
HEADER = "#pragma once\n#include <string>\ninline int text(const char* s) { return *s; }\n" \
         "namespace ui { int number(int v); }\n"

# (what, first source, second source, whether they may share a group)
PAIRS = [
    ("file-local functions of one name, quiet overloads",
     "namespace { int text(int v) { return v; } }\nint a() { return text(1); }\n",
     "namespace { int text(double v) { return v > 0; } }\nint b() { return text(1.5); }\n", False),
    ("static functions of one name in a named namespace",
     "namespace game { static int save() { return 1; } }\n",
     "namespace game {\nstatic bool save(const char* s) { return s; }\n}\n", False),
    ("a file-local helper and another source's unqualified call of that name",
     "namespace { int number(long v) { return int(v); } }\n",
     "#include \"ui/Number.h\"\nint b() { return number(2); }\n", False),
    ("a file-local alias and another source's use of that name",
     "namespace { using Clock = int; }\n",
     "double b() { return Clock::now(); }\n", False),
    ("enumerators of an unscoped enumeration",
     "namespace { enum Row { kFirst, kSecond = 4 }; }\n",
     "namespace { constexpr int kSecond = 2; }\n", False),
    ("a using-declaration",
     "using std::swap;\n",
     "void b(int& x, int& y) { swap(x, y); }\n", False),
    ("a file-local function and what a header another source includes declares",
     "#include \"ui/Text.h\"\nint a() { return 1; }\n",
     "namespace { int text(std::string v) { return v.empty(); } }\nint b() { return text(\"x\"); }\n", False),
    ("a file-local function and a name of a named namespace in that header",
     "#include \"ui/Text.h\"\nint a() { return 1; }\n",
     "namespace { int number(long v) { return int(v); } }\nint b() { return number(2); }\n", True),
    ("the same using-declaration in both",
     "using testing_support::TestHost;\nint a(TestHost& host);\n",
     "namespace {\nusing testing_support::TestHost;\n}\nint b(TestHost& host);\n", True),
    ("using-declarations of one name bringing different things",
     "using list_a::Row;\nint a(Row& row);\n",
     "using list_b::Row;\nint b(Row& row);\n", False),
    ("a namespace-scope constant",
     "const int kLimit = 3;\n",
     "namespace { constexpr int kLimit = 4; }\n", False),
    ("member calls and qualified definitions",
     "namespace { int helperA() { return 1; } }\nint Row::text() const { return helperA(); }\n",
     "namespace { int helperB() { return 2; } }\nvoid Panel::show() { row.text(); m->text(); Row::text(); }\n",
     True),
    ("names only in comments and texts",
     "namespace { int master() { return 1; } } // master\n",
     "// master()\nconst char* b() { return \"master()\"; }\n", True),
    ("test macros and classes within bodies",
     "TEST(RowTest, A) { struct Local { int text; }; }\n",
     "TEST(RowTest, B) { struct Local { int text; }; }\n", True),
]


def source(directory, name, text):
    path = os.path.join(directory, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return unity_groups.Source(path)


class UnityGroupsTest(unittest.TestCase):
    def test_sources_share_a_group_only_when_nothing_of_one_reaches_the_other(self):
        with tempfile.TemporaryDirectory() as d:
            os.mkdir(os.path.join(d, "ui"))
            source(d, os.path.join("ui", "Text.h"), HEADER)
            for what, first, second, together in PAIRS:
                with self.subTest(what):
                    a, b = source(d, "a.cpp", first), source(d, "b.cpp", second)
                    self.assertEqual(not a.clash(b) and not b.clash(a), together)
                    groups, _ = unity_groups.assign(8, [a, b])
                    self.assertEqual(len(groups), 1 if together else 2)

    def test_a_source_with_a_using_directive_stays_alone(self):
        with tempfile.TemporaryDirectory() as d:
            paths = [source(d, "a.cpp", "using namespace engine;\nint a();\n").path,
                     source(d, "b.cpp", "using namespace select_list;\nint b();\n").path,
                     source(d, "c.cpp", "int c();\n").path]
            groups, alone = unity_groups.assign(8, unity_groups.scan(paths))
            self.assertEqual([[s.path for s in g] for g in groups], [[paths[0], paths[2]]])
            self.assertEqual([s.path for s in alone], [paths[1]])

    def test_the_check_fails_on_a_new_clash_and_writes_groups_that_pass(self):
        with tempfile.TemporaryDirectory() as d:
            a = source(d, "a.cpp", "namespace { int text(int v) { return v; } }\n").path
            b = source(d, "b.cpp", "namespace { int label(int v) { return v; } }\n").path
            listing, out = os.path.join(d, "list.txt"), os.path.join(d, "groups.cmake")
            stamp = os.path.join(d, "groups.checked")
            with open(listing, "w", encoding="utf-8") as f:
                f.write(f"{a}\n{b}\n")

            def run(mode, *more):
                return subprocess.run([sys.executable, SCRIPT, mode, "8", listing, out, *more],
                                      capture_output=True, text=True)

            self.assertEqual(run("--assign").returncode, 0)
            self.assertEqual(unity_groups.read_groups(out), [[a, b]])
            self.assertEqual(run("--check").returncode, 0)
            source(d, "b.cpp", "namespace { int text(double v) { return v > 0; } }\n")
            # a stamp older than the change does not pass the check at once
            with open(stamp, "w", encoding="utf-8"):
                pass
            os.utime(stamp, ns=(os.stat(b).st_mtime_ns - 10**9,) * 2)
            failed = run("--check", stamp)
            self.assertEqual(failed.returncode, 1)
            self.assertIn("a.cpp and " + b + ": text", failed.stderr)
            self.assertEqual(sorted(unity_groups.read_groups(out)), [[a], [b]])
            self.assertEqual(run("--check").returncode, 0)

    def test_one_assignment_writes_the_groups_of_each_target_it_is_given(self):
        with tempfile.TemporaryDirectory() as d:
            a = source(d, "a.cpp", "namespace { int text(int v) { return v; } }\n").path
            b = source(d, "b.cpp", "namespace { int text(double v) { return v > 0; } }\n").path
            c = source(d, "c.cpp", "int c() { return 3; }\n").path
            args = []
            for name, listed in (("first", [a, b]), ("second", [b, c])):
                listing = os.path.join(d, name + ".txt")
                with open(listing, "w", encoding="utf-8") as f:
                    f.write("".join(p + "\n" for p in listed))
                args += ["8", listing, os.path.join(d, name + ".cmake")]
            done = subprocess.run([sys.executable, SCRIPT, "--assign", *args], capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(sorted(unity_groups.read_groups(os.path.join(d, "first.cmake"))), [[a], [b]])
            self.assertEqual(unity_groups.read_groups(os.path.join(d, "second.cmake")), [[b, c]])
            self.assertTrue(os.path.isfile(os.path.join(d, "second", "g0.cxx")))
            # a count of arguments that is not whole triples is refused
            self.assertEqual(subprocess.run([sys.executable, SCRIPT, "--assign", *args[:4]],
                                            capture_output=True).returncode, 2)

    def test_each_group_is_a_unity_source_the_heaviest_first(self):
        with tempfile.TemporaryDirectory() as d:
            light = source(d, "light.cpp", "namespace { int text(int v) { return v; } }\n").path
            heavy = source(d, "heavy.cpp", "namespace { int text(double v) { return v > 0; } }\n" +
                           "int heavy(int v) { return v * 2 + 1; }\n" * 20).path
            alone = source(d, "alone.cpp", "using namespace select_list;\nint alone() { return 1; }\n").path
            near = source(d, "near.cpp", "int near() { return 3; }\n").path
            out = os.path.join(d, "groups.cmake")
            unity_groups.write_groups(out, *unity_groups.assign(8, unity_groups.scan([light, heavy, alone, near])))
            self.assertEqual(unity_groups.read_groups(out), [[heavy, near], [light], [alone]])
            with open(out, encoding="utf-8") as f:
                folder = os.path.join(d, "groups")
                self.assertIn(f'set(GAME_UNITY_SOURCES "{folder}/g0.cxx" "{folder}/g1.cxx" "{folder}/g2.cxx")',
                              f.read())
            with open(os.path.join(folder, "g0.cxx"), encoding="utf-8") as f:
                self.assertEqual([line for line in f if line.startswith("#include")],
                                 [f'#include "{heavy}"\n', f'#include "{near}"\n'])


if __name__ == "__main__":
    unittest.main()
