#!/usr/bin/env python3
"""Keeps the libraries a stack that only points down.

Each folder under src/ (and app/) is one library. Its CMakeLists.txt says
which libraries it builds on (target_link_libraries). This check fails when
the libraries link in a cycle, or when a file includes a header of a library
that its own library does not build on, directly or through the ones below.
Every offence is printed as file:line with what it includes.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = sorted(p for p in (ROOT / "src").iterdir() if (p / "CMakeLists.txt").exists()) + [ROOT / "app"]
TARGET = re.compile(r"add_(?:library|executable)\(\s*([\w-]+)")
LINKS = re.compile(r"target_link_libraries\(\s*([\w-]+)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_libraries():
    """folder name -> (target, set of morvane targets it links)."""
    libraries, owner = {}, {}
    for folder in FOLDERS:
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


def main():
    libraries, owner = read_libraries()
    graph = {folder: {owner[t] for t in links if t in owner} for folder, (_, links) in libraries.items()}
    problems = []
    cycle = find_cycle(graph)
    if cycle:
        problems.append("the libraries link in a cycle: " + " -> ".join(cycle))
    for folder in FOLDERS:
        if folder.name not in libraries:
            continue
        allowed = below(graph, folder.name) | {folder.name}
        for source in sorted(folder.rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = match.group(1)
                if "/" not in header:
                    if not (source.parent / header).exists():
                        problems.append(f"{source.relative_to(ROOT)}:{number}: includes \"{header}\" without its "
                                        "folder; name the folder of a header from another library")
                    continue
                target = header.split("/")[0]
                if target not in libraries or not (ROOT / "src" / header).exists():
                    if not (source.parent / header).exists():
                        problems.append(f"{source.relative_to(ROOT)}:{number}: includes \"{header}\", which is no "
                                        "header of the program")
                    continue
                if target not in allowed:
                    problems.append(f"{source.relative_to(ROOT)}:{number}: {folder.name} includes \"{header}\" of "
                                    f"{target}, which {folder.name} does not build on")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} offence(s) against the stack of libraries", file=sys.stderr)
        return 1
    print("the libraries form a stack: " + ", ".join(
        sorted(libraries, key=lambda f: len(below(graph, f)))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
