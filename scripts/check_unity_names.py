#!/usr/bin/env python3
"""The unity check: no two .cpp files of one library or program define the
same file-local name, and no file leaves a macro defined.

Every library (one per src/<layer>/ folder) and every program (one per
tests/<folder>/, the tests' support kit, each bench/ and tools/ program of
more than one file) compiles its .cpp files in unity batches of eight: the
files of a batch are one translation unit. A file-local name (a member of an
anonymous namespace, a `static` function or variable, a constant or type or
alias at namespace scope, an enumerator of a plain enum) then meets every
file after it in its batch, and which files share a batch shifts whenever a
file is added. Two such names that meet are a compile error at best, and at
worst a call that silently picks the other file's overload. So the names
must differ across the whole library. A macro a file defines and leaves
defined reaches the files after it too, and the headers they include read
it without naming it (stb's implementation switch, GL's prototypes): a file
undefines its macros before its end, except a stand-in for a header's own
macro under `#ifndef` of itself.

The check reads the sources with a small C++ tokenizer (comments, strings,
raw strings, character literals, preprocessor lines) and walks the
namespace-scope declarations only: class bodies and function bodies are
skipped whole, so class-static members and local variables never count.
Of the branches of an #if it reads the first (the #else of an `#if 0`),
as the braces of two branches need not balance each other.

  python3 scripts/check_unity_names.py [root]
  python3 scripts/check_unity_names.py --list file.cpp...   (what it sees)

Prints each clash, the name and both files with their lines, and each macro
left defined, and fails when there is one. `root` is the source tree
(default: this script's project).
"""

import os
import re
import sys
from collections import defaultdict
from itertools import compress, count

# What the code tokens must not be read inside of: comments, literals,
# preprocessor lines (and the digit separators of a number, which look like
# a character literal's quote). The lookahead lets the scan pass over most
# characters without trying each branch. A prefix of a literal (u8, L) is
# left as a word of its own: it does no harm.
SPECIAL = re.compile(r"""(?=[\n/"'R0-9\#]|\A)(?:
  (?P<pp>(?:\A|\n)[ \t]*\#(?:[^\n]*\\\r?\n)*[^\n]*)
| (?P<lc>//[^\n]*)
| (?P<bc>/\*(?s:.*?)\*/)
| (?P<raw>R"(?P<delim>[^()\\\s"]{0,16})\((?s:.*?)\)(?P=delim)")
| (?P<str>"(?:[^"\\\n]|\\.)*")
| (?P<chr>'(?:[^'\\\n]|\\.)*')
| (?P<num>\b[0-9][0-9A-Za-z_.]*(?:'[0-9A-Za-z_.]+)+))
""", re.X)
# The code tokens, once literals are "" and '' and comments are gone. Line
# ends are tokens too, counted only when a line is reported.
CODE = re.compile(r"""[ \t\r\f\v]*([A-Za-z_]\w*|\n|::|->|\.\.\.|==|!=|<=|>=|&&|\|\|"""
                  r"""|\.?[0-9](?:[eEpP][+-]|[\w.])*|""|''|\S)""")
DIRECTIVE = re.compile(r"[ \t]*#[ \t]*([A-Za-z_]*)")
PP_COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/|\"(?:[^\"\\\n]|\\.)*\"|'(?:[^'\\\n]|\\.)*'", re.S)
IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")

# Words that may stand before a declaration's name without being its type's
# name, and words after which a parenthesis is not a parameter list.
SPECIFIERS = {"static", "extern", "inline", "constexpr", "consteval", "constinit",
              "const", "volatile", "thread_local", "typedef", "mutable", "register"}
PREFIX_WORDS = {"alignas", "__attribute__", "__declspec"}
PAREN_WORDS = PREFIX_WORDS | {"decltype", "noexcept", "throw", "sizeof", "alignof",
                              "typeof", "__typeof__", "requires"}
KEYWORDS = SPECIFIERS | PAREN_WORDS | {
    "auto", "void", "bool", "char", "char8_t", "char16_t", "char32_t", "wchar_t",
    "short", "int", "long", "signed", "unsigned", "float", "double", "class",
    "struct", "union", "enum", "typename", "template", "namespace", "using",
    "operator", "final", "override", "return", "new", "delete", "this", "true",
    "false", "nullptr", "default", "friend", "virtual", "explicit", "try"}
CLASS_KEYS = ("class", "struct", "union")
BRACES = frozenset("{}")
# Functions that every file overloads for its own types, each found by its
# argument's type: GoogleTest's printer of a value, and the XML binding's
# declaration of a bound type.
OVERLOADED_BY_TYPE = {"PrintTo", "DeclareXml"}


class Decl:
    """A file-local name: `at` is its code token, `text` an alias's
    target (the same alias twice is no clash)."""
    __slots__ = ("name", "kind", "at", "text")

    def __init__(self, name, kind, at, text=None):
        self.name, self.kind, self.at, self.text = name, kind, at, text


class FileScan:
    """One .cpp file: its file-local names and the macros it leaves
    defined."""

    def __init__(self, path, text):
        self.path = path
        self.decls = []
        self.macros = {}      # name -> line of the definition left standing
        self._raw = CODE.findall(self._clean(text))
        self._lines = None
        self.t = list(filter("\n".__ne__, self._raw))
        self.n = len(self.t)
        self.t.append("")     # one sentinel past the end
        # Where each brace closes, so that a body is skipped in one step.
        self._brace = {}
        stack = []
        for i in compress(count(), map(BRACES.__contains__, self.t)):
            if self.t[i] == "{":
                stack.append(i)
            elif stack:
                self._brace[stack.pop()] = i
        self._scope(0, anon=False, nested=False)

    def line_of(self, k):
        """The line of code token k."""
        if self._lines is None:
            lines = []
            line = 1
            for x in self._raw:
                if x == "\n":
                    line += 1
                else:
                    lines.append(line)
            lines.append(line)
            self._lines = lines
        return self._lines[k]

    # -- tokens -----------------------------------------------------------

    def _clean(self, text):
        """The text with comments and preprocessor lines gone, literals
        emptied, and the branches of an #if after the first dropped; line
        ends stay."""
        pieces = []
        last = 0
        line = 1
        # The #if stack: each entry is [taking this branch, a branch taken].
        conds = []
        active = True
        for m in SPECIAL.finditer(text):
            start = m.start()
            gap = text.count("\n", last, start)
            pieces.append(text[last:start] if active else "\n" * gap)
            line += gap
            kind = m.lastgroup
            s = m.group()
            ends = s.count("\n") if kind in ("pp", "bc", "raw") else 0
            if kind == "pp":
                if s[0] == "\n":
                    pieces.append("\n")
                    line += 1
                    ends -= 1
                    s = s[1:]
                active = self._directive(s, line, conds)
            elif not active:
                pass
            elif kind == "str" or kind == "raw":
                pieces.append(' "" ')
            elif kind == "chr":
                pieces.append(" '' ")
            elif kind == "num":
                pieces.append(s.replace("'", ""))
            else:
                pieces.append(" ")
            pieces.append("\n" * ends)
            line += ends
            last = m.end()
        pieces.append(text[last:] if active else "")
        return "".join(pieces)

    def _directive(self, s, line, conds):
        m = DIRECTIVE.match(s)
        word = m.group(1)
        rest = PP_COMMENT.sub(" ", s[m.end():].replace("\\\n", " "))
        if word == "include":
            return all(c[0] for c in conds)
        names = IDENT.findall(rest)
        if word == "define" and names:
            # `#ifndef X` / `#define X`: a stand-in for a header's own
            # macro, the same wherever it is defined.
            if not (conds and conds[-1][2] == names[0]):
                self.macros[names[0]] = line
        elif word == "undef" and names:
            self.macros.pop(names[0], None)
        elif word in ("if", "ifdef", "ifndef"):
            dead = word == "if" and rest.strip() == "0"
            conds.append([not dead, not dead, names[0] if word == "ifndef" and names else None])
        elif word in ("elif", "else") and conds:
            c = conds[-1]
            c[0] = not c[1]
            c[1] = True
            c[2] = None
        elif word == "endif" and conds:
            conds.pop()
        return all(c[0] for c in conds)

    # -- skipping ---------------------------------------------------------

    def _close(self, i):
        """Index after the bracket that closes the one at i ( ( [ or { ),
        counting all three kinds."""
        t = self.t
        depth = 0
        n = self.n
        brace = self._brace
        while i < n:
            c = t[i]
            if c == "{":
                if i not in brace:
                    return n
                i = brace[i]
                if depth == 0:
                    return i + 1
            elif c == "(" or c == "[":
                depth += 1
            elif c == ")" or c == "]" or c == "}":
                depth -= 1
                if depth == 0:
                    return i + 1
            i += 1
        return n

    def _close_angle(self, i):
        """Index after the '>' that closes the '<' at i; brackets inside
        are skipped whole, so a comparison in parentheses does no harm."""
        t = self.t
        depth = 0
        n = self.n
        while i < n:
            c = t[i]
            if c == "<":
                depth += 1
            elif c == ">":
                depth -= 1
                if depth == 0:
                    return i + 1
            elif c in ("(", "[", "{"):
                i = self._close(i)
                continue
            elif c in (";", "}", ")", "]"):
                return i
            i += 1
        return n

    def _to_semicolon(self, i):
        t = self.t
        n = self.n
        while i < n:
            c = t[i]
            if c == ";":
                return i + 1
            if c == "}":
                return i
            if c in ("(", "[", "{"):
                i = self._close(i)
                continue
            i += 1
        return n

    def _skip_prefix(self, i):
        """Skips attributes and the words that take a parenthesis
        (alignas, __attribute__) where a declaration may start."""
        t = self.t
        while True:
            if t[i] == "[" and t[i + 1] == "[":
                i = self._close(i)
            elif t[i] in PREFIX_WORDS and t[i + 1] == "(":
                i = self._close(i + 1)
            else:
                return i

    # -- namespace scope ---------------------------------------------------

    def _scope(self, i, anon, nested):
        t = self.t
        n = self.n
        while i < n:
            c = t[i]
            if c == "}":
                if nested:
                    return i + 1
                i += 1
                continue
            if c == ";":
                i += 1
                continue
            i = self._declaration(i, anon)
        return n

    def _add(self, name, kind, at, text=None):
        self.decls.append(Decl(name, kind, at, text))

    def _declaration(self, i, anon):
        t = self.t
        i = self._skip_prefix(i)
        c = t[i]
        if c == "inline" and t[i + 1] == "namespace":
            i += 1
            c = "namespace"
        if c == "namespace":
            j = i + 1
            names = []
            while t[j] not in ("{", "=", ";", ""):
                if t[j] not in ("::", "inline") and t[j] != "[":
                    names.append(t[j])
                j = self._close(j) if t[j] == "[" else j + 1
            if t[j] == "=":
                end = self._to_semicolon(j)
                self._add(names[0], "namespace alias", i, " ".join(t[j + 1:end - 1]))
                return end
            if t[j] == "{":
                return self._scope(j + 1, anon or not names, True)
            return j + 1
        if c == "extern" and t[i + 1] == '""':
            if t[i + 2] == "{":
                return self._scope(i + 3, anon, True)
            return self._declarators(i + 2, anon, {"extern"})
        if c == "template":
            if t[i + 1] != "<":
                return self._to_semicolon(i)   # an explicit instantiation
            i = self._close_angle(i + 1)
            if t[i] == "requires":
                i += 1
                if t[i] == "(":
                    i = self._close(i)
                else:
                    # A concept, maybe qualified, maybe with arguments.
                    while t[i + 1] == "::":
                        i += 2
                    i += 1
                    if t[i] == "<":
                        i = self._close_angle(i)
            return self._declaration(i, anon)
        if c == "static_assert" or c == "asm":
            return self._to_semicolon(i)
        if c == "using":
            if t[i + 1] != "namespace" and t[i + 2] in ("=", "["):
                j = self._skip_prefix(i + 2)
                end = self._to_semicolon(j)
                self._add(t[i + 1], "alias", i + 1, " ".join(t[j + 1:end - 1]))
                return end
            return self._to_semicolon(i)
        # A macro call standing alone: TEST(Suite, Name) { ... }, or a
        # macro that expands to declarations without a semicolon after it.
        if (t[i + 1] == "(" and t[i] not in PAREN_WORDS and t[i] not in KEYWORDS
                and (t[i][:1].isalpha() or t[i][:1] == "_")):
            j = self._close(i + 1)
            if t[j] == "{":
                return self._close(j)
            if t[j] == ";":
                return j + 1
            if t[j] in ("->", "."):
                return self._to_semicolon(j)   # BENCHMARK(Name)->Arg(1);
            if t[j] not in ("const", "noexcept", ":", "=", "override", "final", "try", "[", "("):
                return j
        return self._declarators(i, anon)

    def _declarators(self, i, anon, specs=None):
        """A declaration that is not a namespace: a type, an enum, an alias,
        functions, variables. Records what it defines and returns the index
        after it."""
        t = self.t
        specs = set(specs or ())
        while t[i] in SPECIFIERS or (t[i] == "[" and t[i + 1] == "["):
            if t[i] == "[":
                i = self._close(i)
                continue
            specs.add(t[i])
            i += 1
        typedef = "typedef" in specs
        start = i

        if t[i] in CLASS_KEYS or t[i] == "enum":
            body = self._type_head(i)
            if body is not None:
                i = self._type_definition(i, body)
                if t[i] == ";":
                    return i + 1
                # `struct X {...} x, y;`: declarators follow the body.
                start = None
            elif t[i + 2] == ";" and t[i] != "enum":
                # A type declared ahead of its definition.
                if anon:
                    self._add(t[i + 1], "type", i + 1)
                return i + 3

        names = []    # (name, its token, is a function, is qualified)
        name = None
        name_at = 0
        is_func = False
        qualified = False
        after_eq = False
        params = False
        prev = None
        n = self.n
        while i < n:
            c = t[i]
            if c == ";" or c == "}" or c == ",":
                if name is None and prev is not None:
                    name, name_at, qualified = prev
                if name is not None:
                    names.append((name, name_at, is_func, qualified))
                if c != ",":
                    if c == ";":
                        i += 1
                    break
                name, is_func, qualified, after_eq, params = None, False, False, False, False
                prev = None
                i += 1
                continue
            if c == "=":
                if name is None and prev is not None:
                    name, name_at, qualified = prev
                after_eq = True
                i += 1
                continue
            if after_eq:
                # An initialiser: only its top-level commas matter, and
                # those of a template's arguments are not.
                if c in ("(", "[", "{"):
                    i = self._close(i)
                elif c == "<" and (t[i - 1][:1].isalpha() or t[i - 1][:1] == "_"):
                    i = self._close_angle(i)
                else:
                    i += 1
                continue
            if c == "operator":
                # Operators overload on their operand types: not a clash.
                name, name_at, qualified, is_func = None, 0, True, True
                j = i + 1
                if t[j] == "(":
                    j += 2
                while t[j] not in ("(", ";", ""):
                    j += 1
                i = j
                prev = ("operator", i, True)
                continue
            if c == "(":
                if name is None and t[i + 1] in ("*", "&", "^"):
                    # A declarator in parentheses: void (*handler)(int).
                    j = i + 1
                    while t[j] in ("*", "&", "^", "const"):
                        j += 1
                    if t[j + 1] != "::":
                        name, name_at, qualified = t[j], j, False
                    i = self._close(i)
                    continue
                if name is None and prev is not None:
                    name, name_at, qualified = prev
                    is_func = True
                params = params or is_func
                i = self._close(i)
                continue
            if c == "[":
                if name is None and prev is not None and t[i + 1] != "[":
                    name, name_at, qualified = prev
                i = self._close(i)
                continue
            if c == "<" and prev is not None and name is None:
                i = self._close_angle(i)
                continue
            if c == "{":
                if params and not after_eq:
                    # A function's body.
                    names.append((name, name_at, is_func, qualified))
                    i = self._close(i)
                    if t[i] == ";":
                        i += 1
                    name = None
                    break
                if name is None and prev is not None:
                    name, name_at, qualified = prev
                i = self._close(i)
                continue
            if c == ":" and params:
                # A constructor's member initialisers, up to the body.
                i += 1
                while i < n and t[i] not in (";", ""):
                    if t[i] == "{" and t[i - 1] in (")", "}"):
                        break
                    if t[i] in ("(", "[", "{"):
                        i = self._close(i)
                    else:
                        i += 1
                continue
            if c in SPECIFIERS and name is None:
                specs.add(c)
            if c in PAREN_WORDS and t[i + 1] == "(":
                i = self._close(i + 1)
                continue
            if name is None:
                if (c[:1].isalpha() or c[:1] == "_") and c not in KEYWORDS:
                    prev = (c, i, t[i - 1] == "::" or t[i + 1] == "::")
                elif c == "~":
                    prev = None
            elif params and c == "->":
                # A trailing return type: skip to the body or the end.
                i += 1
                while t[i] not in ("{", ";", "=", ""):
                    i = self._close_angle(i) if t[i] == "<" else (
                        self._close(i) if t[i] in ("(", "[") else i + 1)
                continue
            i += 1

        for name, at, func, qual in names:
            if name is None or qual or name in KEYWORDS:
                continue
            if typedef:
                self._add(name, "alias", at, " ".join(t[start:i]) if start is not None else None)
            elif "extern" in specs:
                continue
            elif func and name in OVERLOADED_BY_TYPE:
                continue
            elif not func and ("const" in specs or "constexpr" in specs):
                self._add(name, "constant", at)
            elif anon or "static" in specs:
                self._add(name, "function" if func else "variable", at)
        return i

    def _type_head(self, i):
        """For a class or enum head at i, the index of its body's '{';
        None when it is no definition (a forward declaration, or a
        declaration that only names the type)."""
        t = self.t
        j = i + 1
        if t[i] == "enum" and t[j] in ("class", "struct"):
            j += 1
        j = self._skip_prefix(j)
        if t[j][:1].isalpha() or t[j][:1] == "_":
            j += 1
            while t[j] == "::":
                j += 2
            if t[j] == "<":
                j = self._close_angle(j)
        if t[j] == "final":
            j += 1
        if t[j] == ":":
            while t[j] not in ("{", ";", ""):
                if t[j] == "<":
                    j = self._close_angle(j)
                elif t[j] in ("(", "["):
                    j = self._close(j)
                else:
                    j += 1
        return j if t[j] == "{" else None

    def _type_definition(self, i, body):
        """Records the type defined at i (and an enum's plain enumerators)
        and returns the index after its body."""
        t = self.t
        scoped = t[i] == "enum" and t[i + 1] in ("class", "struct")
        j = self._skip_prefix(i + (2 if scoped else 1))
        named = j < body and (t[j][:1].isalpha() or t[j][:1] == "_") and t[j] not in KEYWORDS
        specialised = named and (t[j + 1] == "<" or t[j + 1] == "::")
        if named and not specialised and t[j] != "final":
            self._add(t[j], "type", j)
        end = self._close(body)
        if t[i] == "enum" and not scoped:
            k = body + 1
            expect = True
            while k < end - 1:
                c = t[k]
                if expect and (c[:1].isalpha() or c[:1] == "_"):
                    self._add(c, "enumerator", k)
                    expect = False
                elif c == ",":
                    expect = True
                if c in ("(", "[", "{"):
                    k = self._close(k)
                    continue
                k += 1
        return end


# -- which files compile together ----------------------------------------

def read_layers(root):
    text = open(os.path.join(root, "cmake", "Layers.cmake"), encoding="utf-8").read()
    m = re.search(r"set\(QUORVANE_LAYERS([^)]*)\)", text)
    return m.group(1).split() if m else []


def cpp_files(folder, suffix=".cpp"):
    out = []
    for dirpath, dirnames, filenames in os.walk(folder):
        dirnames.sort()
        for f in filenames:
            if f.endswith(suffix):
                out.append(os.path.join(dirpath, f))
    return sorted(out)


def cmake_programs(root, folder, glob_each):
    """The programs a CMakeLists.txt of bench/ or tools/ builds: each .cpp
    of the folder on its own (bench/ makes one per file), plus the sources
    that add_executable and target_sources name."""
    programs = {}
    base = os.path.join(root, folder)
    lists = os.path.join(base, "CMakeLists.txt")
    if not os.path.isfile(lists):
        return programs
    if glob_each:
        for f in sorted(os.listdir(base)):
            if f.endswith(".cpp"):
                programs[f[:-4]] = [os.path.join(base, f)]
    text = open(lists, encoding="utf-8").read()
    for m in re.finditer(r"\b(add_executable|target_sources)\(\s*(\w+)([^)]*)\)", text):
        files = programs.setdefault(m.group(2), [])
        for word in m.group(3).split():
            if not word.endswith(".cpp"):
                continue
            word = word.replace("${CMAKE_SOURCE_DIR}", root).replace("${CMAKE_CURRENT_SOURCE_DIR}", base)
            path = word if os.path.isabs(word) else os.path.join(base, word)
            if os.path.isfile(path) and path not in files:
                files.append(path)
    return programs


def groups(root):
    """Each library or program built in unity batches, with its files
    (mirrors cmake/Subsystems.cmake, tests/CMakeLists.txt, bench/ and
    tools/ CMakeLists.txt)."""
    out = {}
    src = os.path.join(root, "src")
    for layer in read_layers(root):
        files = cpp_files(os.path.join(src, layer))
        # The exported entry point builds alone into the shared library.
        files = [f for f in files if not f.endswith(os.path.join("app", "Launch.cpp"))]
        if files:
            out["library src/" + layer] = files
    tests = os.path.join(root, "tests")
    if os.path.isdir(tests):
        for sub in sorted(os.listdir(tests)):
            folder = os.path.join(tests, sub)
            if not os.path.isdir(folder) or sub == "fixtures":
                continue
            if sub == "support":
                files = [f for f in cpp_files(folder) if not f.endswith("ProfileTestKit.cpp")]
                kind = "test support library tests/"
            else:
                files = cpp_files(folder, "_test.cpp")
                kind = "test program tests/"
            if files:
                out[kind + sub] = files
    for folder, each in (("bench", True), ("tools", False)):
        for name, files in sorted(cmake_programs(root, folder, each).items()):
            if len(files) > 1:
                out["%s program %s" % (folder, name)] = files
    return out


# -- the check --------------------------------------------------------------

def clashes(scans):
    """The clashes among the scanned files of one group, as text lines."""
    report = []
    by_name = defaultdict(list)
    for scan in scans:
        seen = set()
        for d in scan.decls:
            if d.name not in seen:
                seen.add(d.name)
                by_name[d.name].append((scan, d))
    for name in sorted(by_name):
        defs = by_name[name]
        if len(defs) < 2:
            continue
        # The same alias twice is allowed in one translation unit.
        texts = {d.text if d.kind in ("alias", "namespace alias") else id(d) for _, d in defs}
        if len(texts) == 1 and None not in texts:
            continue
        first, d0 = defs[0]
        for other, d in defs[1:]:
            report.append("%s:%d: %s '%s' also defined in %s:%d (%s)"
                          % (first.path, first.line_of(d0.at), d0.kind, name,
                             other.path, other.line_of(d.at), d.kind))
    # A macro left defined reaches every later file of the batch, and the
    # headers they include read it (stb's implementation switch, GL's
    # prototypes) without naming it in the file.
    if len(scans) > 1:
        for scan in scans:
            for macro, line in sorted(scan.macros.items()):
                report.append("%s:%d: macro '%s' is still defined at the end of the file, and "
                              "the files after it in its batch see it: #undef it" % (scan.path, line, macro))
    return report




def list_file(path):
    """Prints what the check sees in one file (for checking the check)."""
    with open(path, encoding="utf-8", errors="replace") as fh:
        scan = FileScan(path, fh.read())
    for d in scan.decls:
        print("%s:%d: %s %s" % (path, scan.line_of(d.at), d.kind, d.name))
    for macro, line in sorted(scan.macros.items()):
        print("%s:%d: macro %s" % (path, line, macro))


def main(argv):
    if len(argv) > 2 and argv[1] == "--list":
        for path in argv[2:]:
            list_file(path)
        return 0
    root = os.path.abspath(argv[1] if len(argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    cache = {}
    bad = 0
    nfiles = 0
    all_groups = groups(root)
    for group, files in sorted(all_groups.items()):
        scans = []
        for f in files:
            if f not in cache:
                with open(f, encoding="utf-8", errors="replace") as fh:
                    cache[f] = FileScan(os.path.relpath(f, root), fh.read())
            scans.append(cache[f])
        nfiles += len(files)
        lines = clashes(scans)
        if lines:
            print("%s:" % group)
            for line in lines:
                print("  " + line)
            bad += len(lines)
    if bad:
        print("UnityNames: %d problem(s); the files of a library compile together, so rename "
              "one of each pair of names, and #undef a file's macros before its end" % bad)
        return 1
    print("-- UnityNames: %d files in %d libraries and programs, no shared file-local name"
          % (nfiles, len(all_groups)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
