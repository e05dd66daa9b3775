#!/usr/bin/env python3
"""The layer check on small trees of three libraries, low <- mid <- top:
each case changes one thing of a tree that holds and names the offence the
check must print."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"
sys.path.insert(0, str(SCRIPT.parent))
import check_layers  # noqa: E402  (the script beside the others, as a module)

TABLE = """# The stack

| Library | Holds | May use |
|---|---|---|
| `low` | values | nothing |
| `mid` | handlers | `low` |
| `top` | windows | `mid` |

Text after the table.
"""
LINKS = {"low": "", "mid": "morvane_low", "top": "morvane_mid"}
SOURCES = {
    "low/value.h": "#pragma once\n",
    "mid/handler.h": '#pragma once\n#include "low/value.h"\n',
    "top/window.cpp": '#include "mid/handler.h"\n#include "window.h"\n',
    "top/window.h": "#pragma once\n",
}


def make_tree(root, table=TABLE, links=LINKS, sources=SOURCES):
    (root / "docs").mkdir()
    (root / "docs" / "architecture.md").write_text(table)
    for name, linked in links.items():
        folder = root / "src" / name
        folder.mkdir(parents=True)
        text = f"add_library(morvane_{name} STATIC x.cpp)\n"
        if linked:
            text += f"target_link_libraries(morvane_{name} PUBLIC {linked})\n"
        (folder / "CMakeLists.txt").write_text(text)
    for path, text in sources.items():
        (root / "src" / path).write_text(text)


class CheckLayers(unittest.TestCase):
    def problems(self, **changes):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            make_tree(root, **changes)
            return check_layers.check(root)[0]

    def test_a_tree_that_keeps_the_table_holds(self):
        self.assertEqual(self.problems(), [])

    def test_each_offence_is_named(self):
        cases = [
            # top builds on low through mid, but its row names only mid.
            ("an include the table does not allow",
             {"sources": {**SOURCES, "top/window.cpp": '#include "low/value.h"\n'}},
             'src/top/window.cpp:1: top includes "low/value.h" of low, which the table of docs/architecture.md '
             "does not let top use"),
            ("an include upwards",
             {"sources": {**SOURCES, "low/value.h": '#include "top/window.h"\n'}},
             'src/low/value.h:1: low includes "top/window.h" of top, which the table of docs/architecture.md '
             "does not let low use"),
            ("an include the table allows but no link brings",
             {"links": {**LINKS, "top": ""}},
             'src/top/window.cpp:1: top includes "mid/handler.h" of mid, which top does not build on'),
            ("a link the table does not allow",
             {"links": {**LINKS, "top": "morvane_mid morvane_low"}},
             "src/top/CMakeLists.txt: top links morvane_low, which the table of docs/architecture.md does not "
             "let top use"),
            ("a library without a row",
             {"table": TABLE.replace("| `top` | windows | `mid` |\n", "")},
             "docs/architecture.md: the library top has no row in the table"),
            ("a row of no library",
             {"table": TABLE.replace("| `top` |", "| `tops` |")},
             "docs/architecture.md: the table's row tops is no library"),
            ("a cycle in the table",
             {"table": TABLE.replace("| `low` | values | nothing |", "| `low` | values | `top` |")},
             "docs/architecture.md: the table's uses form a cycle: low -> top -> mid -> low"),
            ("no table",
             {"table": "# The stack\n"},
             'docs/architecture.md: no table with a "May use" column'),
        ]
        for name, changes, offence in cases:
            with self.subTest(name):
                self.assertIn(offence, self.problems(**changes))

    def test_an_offence_fails_the_command(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            make_tree(root, sources={**SOURCES, "top/window.cpp": '#include "low/value.h"\n'})
            run = subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn("src/top/window.cpp:1: top includes", run.stdout)
        self.assertIn("1 offence(s)", run.stderr)


if __name__ == "__main__":
    unittest.main()
