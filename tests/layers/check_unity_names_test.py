#!/usr/bin/env python3
"""Runs the unity check (scripts/check_unity_names.py) on small source trees
made here and checks its verdict: which names it reports, and the two files
of each.

  python3 check_unity_names_test.py <check_unity_names.py> <scratch folder>
"""

import os
import re
import shutil
import subprocess
import sys
import unittest

CHECK = None
WORK = None

LAYERS = "set(QUORVANE_LAYERS\n  platform engine objects xml gamedata media scene gui game launcher)\n"

# A file that says everything the check must not be fooled by: braces and
# quotes in comments and literals, a dead #if branch, two branches that
# open the same function, templates, lambdas, macro calls, class-static
# members and locals. Its only file-local names are the ones listed in
# TRICKY_NAMES; the last of them stands after all of it.
TRICKY = r"""// Braces in comments: { { { and a quote ' and " here
/* a block { comment
   namespace { int kLimit; } */
#include "gui/Panel.h"
#include <map>
#if 0
namespace {
int kLimit() {
#endif
#ifdef PANEL_TRACE
void Both() {
#else
void Both() {
#endif
}

namespace {

const char* kText = R"json({ "kLimit": "}}}", "b": ')' })json";
const char kBrace = '{';
const long kBig = 1'000'000;
const std::map<int, std::vector<int>> kTable = {{1, {2, 3}}, {4, {}}};
struct Row {
    int a;
    static int Count();
    static constexpr int kLimit = 3;
    int Sum() const { static int calls = 0; return a + kLimit + ++calls; }
};
enum { kFirst, kSecond = 2 };
enum class Mode { Fast, Slow };
using Pair = std::pair<int, int>;
template <typename T, int N = (3 > 2)>
T Twice(T v) { return v * N; }
auto kLambda = [](int x) { if (x) { return x; } return 0; };
TEST(Suite, Name) { int kLimit = 1; (void)kLimit; }

}  // namespace

int Row::Count() { return 1; }
static int Free(int x) { int kLimit = x; return kLimit; }
namespace outer::inner {
namespace {
int Tail() { return 0; }
}
}
"""
TRICKY_NAMES = ["kText", "kBrace", "kBig", "kTable", "Row", "kFirst", "kSecond",
                "Mode", "Pair", "Twice", "kLambda", "Free", "Tail"]

ANON_LIMIT = "namespace {\nconstexpr int kLimit = 4;\n}\nint Use() { return kLimit; }\n"

# Each case: the files of a tree, and what the check must report, in any
# order: (name, file, file) for a clash, (name, file) for a macro left
# defined; none means the check passes.
CASES = {
    "anonymous namespace": (
        {"src/scene/Flyer.cpp": ANON_LIMIT,
         "src/scene/Walker.cpp": "namespace {\nint kLimit(int v) { return v; }\n}\n"},
        [("kLimit", "src/scene/Flyer.cpp", "src/scene/Walker.cpp")]),
    "static functions of one test program": (
        {"tests/gui/Button_test.cpp": "static bool IsBlank(char c) { return c == ' '; }\n",
         "tests/gui/deep/Label_test.cpp": "static bool IsBlank(wchar_t c)\n{\n    return c == L' ';\n}\n"},
        [("IsBlank", "tests/gui/Button_test.cpp", "tests/gui/deep/Label_test.cpp")]),
    "class-static members do not count": (
        {"src/gui/Button.cpp": "class Button {\n    static int Count();\n    static const int kMax = 2;\n};\n"
                               "int Button::Count() { return 1; }\n",
         "src/gui/Label.cpp": "struct Label {\n    static int Count() { return 2; }\n    static int kMax;\n};\n"
                              "int Label::kMax = 3;\n"},
        []),
    "local variables do not count": (
        {"src/gui/Button.cpp": "int Press() {\n    static int kMax = 0;\n    const int count = 2;\n"
                               "    auto f = [](int v) { int count = v; return count; };\n"
                               "    return f(count) + ++kMax;\n}\n",
         "src/gui/Label.cpp": "namespace {\nint Local() { static int kMax = 1; int count = 0; return kMax + count; }\n}\n"},
        []),
    "libraries and programs apart": (
        {"src/engine/Font.cpp": ANON_LIMIT, "src/gui/Label.cpp": ANON_LIMIT,
         "tests/gui/Label_test.cpp": ANON_LIMIT, "tests/scene/Flyer_test.cpp": ANON_LIMIT},
        []),
    "what the check must not be fooled by": (
        {"src/gui/Panel.cpp": TRICKY,
         "src/gui/Other.cpp": "namespace {\n" + "".join(
             "int %s(int);\n" % n for n in ["kLimit", "Both", "calls", "Count", "Name", "Suite", "Tail"]) + "}\n"},
        [("Tail", "src/gui/Other.cpp", "src/gui/Panel.cpp")]),
    # A macro left defined reaches the files after it, and the headers they
    # include, whether or not they name it; a stand-in for a header's own
    # macro is the same everywhere.
    "macros left defined": (
        {"src/gui/Panel.cpp": "#define PANEL_CELL(x) ((x) * 2)\n#define PANEL_GONE 1\n#undef PANEL_GONE\n",
         "src/gui/Tree.cpp": "#ifndef GL_RED\n#define GL_RED 0x1903\n#endif\n"
                             "#define TREE_GONE 2\nint Gone() { return TREE_GONE; }\n#undef TREE_GONE\n",
         "src/gui/Table.cpp": "#ifdef PANEL_FAST\n#define TABLE_STEP 2\n#else\n#define TABLE_STEP 1\n#endif\n"},
        [("PANEL_CELL", "src/gui/Panel.cpp"), ("TABLE_STEP", "src/gui/Table.cpp")]),
    "a program of one file": (
        {"src/launcher/main.cpp": "#define GL_GLEXT_PROTOTYPES 1\nstatic int kLimit;\n"},
        []),
    "a bench program with a kit of the tests": (
        {"bench/CMakeLists.txt": "file(GLOB _benches ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
                                 "target_sources(video PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/VideoKit.cpp)\n",
         "bench/video.cpp": ANON_LIMIT, "bench/audio.cpp": ANON_LIMIT,
         "tests/support/VideoKit.cpp": ANON_LIMIT},
        [("kLimit", "bench/video.cpp", "tests/support/VideoKit.cpp")]),
}

REPORT = re.compile(r"^\s+(\S+?):\d+: .*?'([^']+)'(?:.*? in (\S+?):\d+)?")


def run_check(files, folder):
    root = os.path.join(WORK, folder)
    shutil.rmtree(root, ignore_errors=True)
    files = dict(files)
    files["cmake/Layers.cmake"] = LAYERS
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as fh:
            fh.write(text)
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    found = set()
    for line in done.stdout.splitlines():
        m = REPORT.match(line)
        if m:
            found.add((m.group(2),) + tuple(sorted(f for f in (m.group(1), m.group(3)) if f)))
    return done, found


class UnityNamesCheck(unittest.TestCase):
    def test_cases(self):
        for n, (label, (files, expected)) in enumerate(CASES.items()):
            with self.subTest(label):
                done, found = run_check(files, "case%d" % n)
                want = {(e[0],) + tuple(sorted(e[1:])) for e in expected}
                self.assertEqual(found, want, done.stdout + done.stderr)
                self.assertEqual(done.returncode, 1 if expected else 0, done.stdout + done.stderr)

    def test_sees_every_name_of_the_tricky_file(self):
        # A twin of each of the tricky file's names, and nothing else.
        twin = "".join("static int %s;\n" % name for name in TRICKY_NAMES)
        done, found = run_check({"src/gui/Panel.cpp": TRICKY, "src/gui/Twin.cpp": twin}, "tricky")
        self.assertEqual(found, {(name, "src/gui/Panel.cpp", "src/gui/Twin.cpp") for name in TRICKY_NAMES},
                         done.stdout + done.stderr)

if __name__ == "__main__":
    CHECK, WORK = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
