#!/usr/bin/env python3
"""Keeps the libraries a stack that only points down.

Each folder under src/ (and app/) is one library. The table of the stack in
docs/architecture.md says which libraries each one may use (its "May use"
column names them in backquotes); that table is the one place it is written.
Its CMakeLists.txt says which libraries it builds on (target_link_libraries).
This check fails when the table leaves out a library or names one that is
not there, when the table or the links form a cycle, when a library links
one the table does not let it use, and when a file includes a header of a
library that its own library may not use or does not build on.
Every offence is printed, an include's as file:line with what it includes.
  check_layers.py [ROOT]    ROOT defaults to this checkout
"""
import pathlib
import re
import sys

TARGET = re.compile(r"add_(?:library|executable)\(\s*([\w-]+)")
LINKS = re.compile(r"target_link_libraries\(\s*([\w-]+)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
TABLE_ROW = re.compile(r"^\|\s*`([\w-]+)`\s*\|.*\|([^|]*)\|\s*$")
TABLE_HEAD = re.compile(r"^\|\s*Library\s*\|.*\|\s*May use\s*\|\s*$")
NAME = re.compile(r"`([\w-]+)`")


def library_folders(root):
    folders = sorted(p for p in (root / "src").iterdir() if (p / "CMakeLists.txt").exists())
    if (root / "app" / "CMakeLists.txt").exists():
        folders.append(root / "app")
    return folders


def read_libraries(folders):
    """folder name -> (target, set of morvane targets it links)."""
    libraries, owner = {}, {}
    for folder in folders:
        text = (folder / "CMakeLists.txt").read_text()
        targets = TARGET.findall(text)
        if not targets:
            continue
        links = set()
        for target, rest in LINKS.findall(text):
            if target in targets:
                links |= {w for w in rest.split() if w.startswith("morvane_")}
        libraries[folder.name] = (targets[0], links)
        for t in targets:
            owner[t] = folder.name
    return libraries, owner


def read_table(doc):
    """library -> the libraries the table lets it use, from the table under the "May use" heading."""
    table, inside = {}, False
    for line in doc.read_text().splitlines():
        if TABLE_HEAD.match(line):
            inside = True
            continue
        if inside and not line.startswith("|"):
            break
        match = TABLE_ROW.match(line) if inside else None
        if match:
            table[match.group(1)] = set(NAME.findall(match.group(2)))
    return table


def find_cycle(graph):
    state, stack = {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                cycle = visit(nxt)
                if cycle:
                    return cycle
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node)
            if cycle:
                return cycle
    return None


def below(graph, node):
    seen, todo = set(), [node]
    while todo:
        for nxt in graph.get(todo.pop(), ()):
            if nxt not in seen:
                seen.add(nxt)
                todo.append(nxt)
    return seen


def table_problems(table, libraries, doc):
    problems = []
    if not table:
        return [f"{doc}: no table with a \"May use\" column"]
    for name in sorted(set(libraries) - set(table)):
        problems.append(f"{doc}: the library {name} has no row in the table")
    for name, uses in sorted(table.items()):
        if name not in libraries:
            problems.append(f"{doc}: the table's row {name} is no library")
        for used in sorted(uses - set(libraries)):
            problems.append(f"{doc}: {name} may use {used}, which is no library")
    cycle = find_cycle(table)
    if cycle:
        problems.append(f"{doc}: the table's uses form a cycle: " + " -> ".join(cycle))
    return problems


def include_problems(root, folder, libraries, may_use, builds_on):
    problems = []
    for source in sorted(folder.rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            where = f"{source.relative_to(root)}:{number}"
            if "/" not in header:
                if not (source.parent / header).exists():
                    problems.append(f"{where}: includes \"{header}\" without its folder; name the folder of a "
                                    "header from another library")
                continue
            target = header.split("/")[0]
            if target not in libraries or not (root / "src" / header).exists():
                if not (source.parent / header).exists():
                    problems.append(f"{where}: includes \"{header}\", which is no header of the program")
                continue
            if target == folder.name:
                continue
            if target not in may_use:
                problems.append(f"{where}: {folder.name} includes \"{header}\" of {target}, which the table of "
                                f"docs/architecture.md does not let {folder.name} use")
            elif target not in builds_on:
                problems.append(f"{where}: {folder.name} includes \"{header}\" of {target}, which {folder.name} "
                                "does not build on")
    return problems


def check(root):
    """The offences against the stack, and the libraries from the ground up."""
    folders = library_folders(root)
    libraries, owner = read_libraries(folders)
    graph = {folder: {owner[t] for t in links if t in owner} for folder, (_, links) in libraries.items()}
    doc = root / "docs" / "architecture.md"
    table = read_table(doc) if doc.exists() else {}
    problems = table_problems(table, libraries, doc.relative_to(root))
    cycle = find_cycle(graph)
    if cycle:
        problems.append("the libraries link in a cycle: " + " -> ".join(cycle))
    for folder in folders:
        for linked in sorted(graph.get(folder.name, set()) - table.get(folder.name, set())):
            problems.append(f"{(folder / 'CMakeLists.txt').relative_to(root)}: {folder.name} links "
                            f"{libraries[linked][0]}, which the table of docs/architecture.md does not let "
                            f"{folder.name} use")
    for folder in folders:
        if folder.name in libraries:
            problems += include_problems(root, folder, libraries, table.get(folder.name, set()),
                                         below(graph, folder.name))
    return problems, sorted(libraries, key=lambda f: len(below(graph, f)))


def main():
    root = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    problems, stack = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} offence(s) against the stack of libraries", file=sys.stderr)
        return 1
    print("the libraries form a stack: " + ", ".join(stack))
    return 0


if __name__ == "__main__":
    sys.exit(main())
