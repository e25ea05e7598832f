#!/usr/bin/env python3
"""Unity groups that cannot change what a call reaches.

A unity build compiles several sources as one. Two file-local variables or types of one name then
stop the compile, but two file-local functions of one name become overloads, so a call may quietly
reach the other source's; a file-local name also joins the lookup of another source's unqualified
use of that name, as do the global names of the headers a source includes, and a using-directive
reaches every source after it. So sources are packed into groups in which no two declare one
namespace-scope name, none names unqualified what another declares file-locally, no file-local
name meets a global name of a project header another includes, and a source with a file-scope
using-directive (other than `using namespace engine;`, which every source has) stays alone. The
same file-scope using-declaration in two sources (`using testing_support::TestHost;`) brings one
thing under one name and keeps them apart only where one of them declares the name otherwise.

  unity-groups.py --assign SIZE LIST OUT [SIZE LIST OUT]...
                                           the sources named in LIST (one a line) into groups of
                                           at most SIZE; writes each group's unity source into
                                           the folder OUT names without its .cmake (g0.cxx, the
                                           heaviest group, first), and OUT, a CMake file listing
                                           them (GAME_UNITY_SOURCES) and the sources each includes;
                                           several targets at once read their sources together
  unity-groups.py --check SIZE LIST OUT [STAMP]
                                           the groups in OUT still keep the rules with the sources
                                           as they are now (at once when STAMP is newer than every
                                           source); if not, names the clashes, writes new groups
                                           and exits with 1
  unity-groups.py --names SOURCE           what one source declares and names
"""
import concurrent.futures
import os
import re
import sys

TOKEN = re.compile(r"""
    (?P<ws>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>(?:u8|[uUL])?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')
  | (?P<word>[A-Za-z_]\w*)
  | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<punct>::|->|<<=|>>=|&&|\|\||[-+*/%^&|<>=!]=|\+\+|--|<<|.)
""", re.S | re.X)

MACRO = re.compile(r"[A-Z][A-Z0-9_]*$")
WORD = re.compile(r"[A-Za-z_]\w*$")

KEYWORDS = {
    "alignas", "auto", "bool", "char", "const", "constexpr", "decltype", "double", "explicit",
    "extern", "float", "inline", "int", "long", "mutable", "noexcept", "operator", "override",
    "short", "signed", "static", "std", "template", "thread_local", "typename", "unsigned", "void",
    "volatile", "final", "size_t", "int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t",
    "uint32_t", "uint64_t", "char16_t", "char32_t", "wchar_t", "nullptr", "true", "false", "return",
    "sizeof", "new", "delete", "this", "default", "if", "for", "while", "switch", "catch", "do",
    "static_cast", "dynamic_cast", "const_cast", "reinterpret_cast", "alignof", "typeid",
}


def tokens(text):
    """The source's tokens without comments, preprocessor lines or the text of literals."""
    text = re.sub(r"\\\n", "", text)
    text = re.sub(r"^[ \t]*#[^\n]*", "", text, flags=re.M)
    out = []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind in ("ws", "comment"):
            continue
        if kind == "delim":
            kind = "string"
        out.append('""' if kind == "string" else m.group(0))
    return out


def skip_angles(toks, i):
    """Index after the `>` closing the `<` at toks[i]."""
    depth = 0
    while i < len(toks):
        t = toks[i]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif t == ">>":
            depth -= 2
        elif t in ("(", "{", ";"):
            # not a template list after all
            return i
        i += 1
        if depth <= 0:
            return i
    return i


def declared(stmt):
    """The names a namespace-scope statement (tokens up to its `;` or body) declares."""
    i = 0
    while i < len(stmt) and stmt[i] == "template":
        i = skip_angles(stmt, i + 1) if i + 1 < len(stmt) and stmt[i + 1] == "<" else i + 1
    stmt = stmt[i:]
    if not stmt:
        return []
    head = stmt[0]
    if head == "using":
        if len(stmt) > 2 and stmt[2] == "=" and re.match(r"\w", stmt[1]):
            return [stmt[1]]
        # a using-declaration brings its name into this scope
        return [stmt[-1]] if len(stmt) > 2 and stmt[-2] == "::" and WORD.match(stmt[-1]) else []
    if head in ("static_assert", "extern", "friend", "namespace", "asm"):
        return []
    for k, t in enumerate(stmt):
        if t in ("struct", "class", "union", "enum"):
            j = k + 1
            while j < len(stmt) and stmt[j] in ("class", "struct", "final", "alignas"):
                j += 1
            # an elaborated type in a declaration names the type, not what is declared
            if k == 0 and j < len(stmt) and re.match(r"[A-Za-z_]", stmt[j]) \
                    and (j + 1 == len(stmt) or stmt[j + 1] in ("{", ":", ";", "final")):
                return [stmt[j]]
            break
    if head == "typedef":
        words = [t for t in stmt if re.match(r"[A-Za-z_]\w*$", t)]
        return words[-1:] if words else []
    # declarators separated by top-level commas; the name is the last word before `(`, `=`, `[`,
    # `{` or the end, not after `::` (a definition of something declared elsewhere)
    names = []
    depth = 0
    last = None
    qualified = False
    k = 0
    is_function = False
    while k < len(stmt):
        t = stmt[k]
        if t == "operator":
            return names + ["operator" + "".join(stmt[k + 1:k + 2])]
        if t in ("(", "[") and depth == 0:
            if last and not qualified and last not in KEYWORDS:
                names.append(last)
            if t == "(":
                is_function = True
            last = None
        if t in ("=", "{") and depth == 0:
            if last and not qualified and last not in KEYWORDS:
                names.append(last)
            last = None
            if t == "{" or is_function:
                break
            # skip the initialiser to the next top-level comma
            d = 0
            k += 1
            while k < len(stmt):
                u = stmt[k]
                if u in ("(", "[", "{"):
                    d += 1
                elif u in (")", "]", "}"):
                    d -= 1
                elif u == "," and d == 0:
                    break
                k += 1
            continue
        if t in ("(", "[", "{", "<"):
            if t == "<" and depth == 0:
                k = skip_angles(stmt, k)
                last = None
                continue
            depth += 1
        elif t in (")", "]", "}"):
            depth -= 1
            if depth == 0 and is_function:
                break
        elif t == "," and depth == 0:
            if last and not qualified and last not in KEYWORDS:
                names.append(last)
            last = None
        elif depth == 0 and re.match(r"[A-Za-z_]\w*$", t):
            qualified = k > 0 and stmt[k - 1] == "::"
            last = t
        k += 1
    if last and not qualified and last not in KEYWORDS and not is_function:
        names.append(last)
    return list(dict.fromkeys(names))


class Source:
    """What one source declares at namespace scope and names unqualified."""

    def __init__(self, path, headers=True):
        self.path = path
        self.local = set()  # file-local: an anonymous namespace, `static`, a namespace-scope const
        self.declared = set()  # every unqualified namespace-scope name, file-local or not
        self.global_names = set()  # those outside named namespaces
        self.usings = {}  # name -> what the file-scope using-declarations of that name bring
        self.own = set()  # names declared other than by such a using-declaration
        self.uses = set()
        self.directives = []
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        toks = tokens(text)
        self.weight = len(toks)  # what it costs to compile, roughly
        self._scan(toks)
        # what the project headers it includes declare at namespace scope: in a group, these reach
        # the sources after it as well
        self.headers = included_headers(text, path)
        self.included = set()
        if headers:
            self.read_headers()

    def read_headers(self):
        for h in self.headers:
            self.included |= header_names(h)

    def _scan(self, toks):
        stack = []  # "anon", "ns" or "block"
        stmt = []

        def at_namespace_scope():
            # namespaces open only at namespace scope, so the blocks are the top of the stack
            return not stack or stack[-1] != "block"

        def finish(stmt):
            i = 0
            while i < len(stmt) and stmt[i] == "template":
                i = skip_angles(stmt, i + 1) if i + 1 < len(stmt) and stmt[i + 1] == "<" else i + 1
            body = stmt[i:]
            if not body or body[0] == "extern":
                return
            if body[0] == "using" and len(body) > 1 and body[1] == "namespace":
                name = "".join(body[2:])
                if name != "engine":
                    self.directives.append(name)
                return
            if MACRO.match(body[0]) and len(body) > 1 and body[1] == "(":
                return  # a macro's use (TEST, a glue line)
            names = declared(body)
            self.declared.update(names)
            if "ns" not in stack:
                self.global_names.update(names)
            if body[0] == "using" and len(body) > 3 and body[-2] == "::" and all(x == "anon" for x in stack):
                # a using-declaration at file scope: the same one in two sources brings one thing
                self.usings.setdefault(body[-1], set()).add("".join(body[1:]))
            else:
                self.own.update(names)
            if body[0] == "using" or "anon" in stack or "static" in body[:3] or \
                    (("const" in body or "constexpr" in body) and "(" not in body):
                self.local.update(names)

        i = 0
        while i < len(toks):
            t = toks[i]
            if WORD.match(t) and (i == 0 or toks[i - 1] not in (".", "->", "::")):
                self.uses.add(t)
            if at_namespace_scope() and t == "[" and i + 1 < len(toks) and toks[i + 1] == "[":
                depth = 0  # an attribute
                while i < len(toks):
                    depth += {"[": 1, "]": -1}.get(toks[i], 0)
                    i += 1
                    if depth == 0:
                        break
                continue
            if at_namespace_scope() and not stmt and t == "namespace":
                j = i + 1
                while j < len(toks) and toks[j] not in ("{", ";", "="):
                    j += 1
                if j < len(toks) and toks[j] == "{":
                    stack.append("anon" if j == i + 1 else "ns")
                    i = j + 1
                    continue
            if at_namespace_scope() and not stmt and t == "extern" and i + 2 < len(toks) and \
                    toks[i + 1] == '""' and toks[i + 2] == "{":
                stack.append("ns")
                i += 3
                continue
            if t == "{":
                if at_namespace_scope():
                    finish(stmt + [t])
                    if stmt[:1] == ["enum"] and stmt[1:2] not in (["class"], ["struct"]):
                        self._enumerators(toks, i, "anon" in stack)
                    stmt = []
                stack.append("block")
            elif t == "}":
                if stack:
                    stack.pop()
                if at_namespace_scope():
                    stmt = []
            elif at_namespace_scope():
                if t == ";":
                    finish(stmt)
                    stmt = []
                else:
                    stmt.append(t)
            i += 1
        self.uses -= KEYWORDS

    def _enumerators(self, toks, i, local):
        """An unscoped enumeration's names, which belong to the enclosing namespace."""
        depth = 0
        prev = "{"
        while i < len(toks):
            t = toks[i]
            if t in ("{", "(", "["):
                depth += 1
            elif t in ("}", ")", "]"):
                depth -= 1
                if depth == 0:
                    break
            elif depth == 1 and prev in ("{", ",") and WORD.match(t):
                self.declared.add(t)
                if local:
                    self.local.add(t)
            if depth == 1:
                prev = t
            i += 1

    def clash(self, other):
        """The names that keep this source and the other out of one group."""
        names = (self.declared & other.declared) | (self.local & other.uses) | (other.local & self.uses) | \
            (self.local & other.included) | (other.local & self.included)
        # both bring the same thing under the name by one using-declaration, and declare no other
        return {n for n in names if not (n in self.usings and self.usings[n] == other.usings.get(n)
                                         and len(self.usings[n]) == 1 and n not in self.own | other.own)}

    def alone(self):
        return bool(self.directives)


HEADER_NAMES = {}


def header_names(path):
    """The names a header declares outside named namespaces (what a file-local name meets)."""
    if path not in HEADER_NAMES:
        try:
            HEADER_NAMES[path] = frozenset(Source(path, headers=False).global_names)
        except OSError:
            HEADER_NAMES[path] = frozenset()
    return HEADER_NAMES[path]


def included_headers(text, path):
    """The headers of quoted includes, found beside the source or below one of its folders."""
    out = []
    for name in re.findall(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', text, re.M):
        d = os.path.dirname(os.path.abspath(path))
        while True:
            candidate = os.path.join(d, name)
            if os.path.isfile(candidate):
                out.append(os.path.normpath(candidate))
                break
            parent = os.path.dirname(d)
            if parent == d:
                break
            d = parent
    return out


def bare_source(path):
    return Source(path, headers=False)


def header_global_names(path):
    return header_names(path)


def scan(paths):
    """The sources read, several at once when they are many (each header once)."""
    if len(paths) < 64:
        return [Source(p) for p in paths]
    with concurrent.futures.ProcessPoolExecutor() as pool:
        sources = list(pool.map(bare_source, paths, chunksize=16))
        headers = sorted({h for s in sources for h in s.headers} - HEADER_NAMES.keys())
        HEADER_NAMES.update(zip(headers, pool.map(header_global_names, headers, chunksize=32)))
    for s in sources:
        s.read_headers()
    return sources


def assign(size, sources):
    """Groups of at most size sources, in the sources' order, none with a clash."""
    groups = []  # lists of Source, the open ones last
    alone = []
    for s in sources:
        if s.alone():
            alone.append(s)
            continue
        for g in reversed(groups):
            if len(g) < size and not any(s.clash(o) for o in g):
                g.append(s)
                break
        else:
            groups.append([s])
    return groups, alone


def clashes(groups):
    """What breaks the rules in the given groups of sources."""
    bad = []
    for g in groups:
        for k, s in enumerate(g):
            if s.alone() and len(g) > 1:
                bad.append(f"{s.path}: `using namespace {s.directives[0]};` would reach the sources after it")
            for o in g[k + 1:]:
                names = s.clash(o)
                if names:
                    bad.append(f"{s.path} and {o.path}: " + ", ".join(sorted(names)))
    return bad


def write_if_changed(path, text):
    """Leaves a file of the same text untouched (its compile stays up to date)."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def group_weight(group):
    """What a group costs to compile, roughly: its sources' tokens and something for each project
    header it reads (a source including many headers tends to instantiate much)."""
    return sum(s.weight for s in group) + 150 * len({h for s in group for h in s.headers})


def write_groups(out, groups, alone):
    """The unity sources, the heaviest first (a parallel build then ends on the light ones), and
    OUT listing them; a source with a using-directive has a unity source of its own."""
    ordered = sorted(groups + [[s] for s in alone], key=lambda g: -group_weight(g))
    folder = os.path.splitext(out)[0]
    os.makedirs(folder, exist_ok=True)
    unity = [os.path.join(folder, f"g{n}.cxx") for n in range(len(ordered))]
    lines = ["# Written by scripts/unity-groups.py: the unity sources, the heaviest first, and the sources each compiles.",
             "set(GAME_UNITY_SOURCES " + " ".join(f'"{u}"' for u in unity) + ")"]
    for n, (g, u) in enumerate(zip(ordered, unity)):
        files = " ".join(f'"{s.path}"' for s in g)
        lines.append(f"set(GAME_UNITY_GROUP_g{n} {files})")
        write_if_changed(u, f"/* {os.path.basename(u)}: written by scripts/unity-groups.py */\n" +
                         "".join(f'#include "{s.path}"\n' for s in g))
    write_if_changed(out, "\n".join(lines) + "\n")


def unchanged_since(stamp, paths):
    """Whether every source is older than the stamp."""
    try:
        made = os.stat(stamp).st_mtime_ns
        return all(os.stat(p).st_mtime_ns < made for p in paths)
    except OSError:
        return False


def read_groups(out):
    groups = []
    with open(out, encoding="utf-8") as f:
        for line in f:
            if line.startswith("set(GAME_UNITY_GROUP_"):
                groups.append(re.findall(r'"([^"]+)"', line))
    return groups


def listed_sources(listing):
    with open(listing, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip().endswith(".cpp")]


def main(argv):
    if len(argv) >= 4 and len(argv) % 3 == 1 and argv[0] == "--assign":
        targets = [(int(argv[k]), listed_sources(argv[k + 1]), argv[k + 2]) for k in range(1, len(argv), 3)]
        # every target's sources read at once (a source two targets compile, once)
        paths = list(dict.fromkeys(p for _, listed, _ in targets for p in listed))
        read = dict(zip(paths, scan(paths)))
        for size, listed, out in targets:
            write_groups(out, *assign(size, [read[p] for p in listed]))
        return 0
    if len(argv) in (4, 5) and argv[0] == "--check":
        size = int(argv[1])
        paths = listed_sources(argv[2])
        if len(argv) == 5 and unchanged_since(argv[4], paths + [os.path.abspath(__file__)]):
            return 0
        groups = read_groups(argv[3])
        read = iter(scan([p for g in groups for p in g]))
        bad = clashes([[next(read) for _ in g] for g in groups])
        if not bad:
            return 0
        for line in bad:
            print(f"unity-groups: {line}", file=sys.stderr)
        print("unity-groups: these sources may no longer share a unity group: new groups are written, "
              "build again", file=sys.stderr)
        write_groups(argv[3], *assign(size, scan(paths)))
        return 1
    if len(argv) == 2 and argv[0] == "--names":
        s = Source(argv[1])
        print("file-local:", " ".join(sorted(s.local)))
        print("declared:", " ".join(sorted(s.declared - s.local)))
        print("uses:", " ".join(sorted(s.uses)))
        print("using-directives:", " ".join(s.directives))
        return 0
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
