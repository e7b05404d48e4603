#!/usr/bin/env python3
"""The floors check over small trees, each breaking one rule."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-floors")
FLOORS = ["platform", "controls", "feature"]

# A tree that keeps every rule: each folder includes only those below it, the
# view includes a control and a window, and the core includes no Qt.
CLEAN = {
    "src/core/platform/service.h": "#include <queue>\n#include <string>\n",
    "src/core/controls/box.h": '#include "platform/service.h"\nclass Box : public Component {};\n',
    "src/core/feature/window.h": '#include "controls/box.h"\nclass TWin : public TForm, public State {};\n',
    "src/core/feature/rule.h": "int decide();\n",
    "src/core/feature/rule.cpp": '#include "rule.h"\n#include "feature/window.h"\n',
    "src/gui/view.h": "#include <QWidget>\n",
    "src/gui/view.cpp": '#include "view.h"\n#include "controls/box.h"\n#include "feature/window.h"\n',
    "src/cli/tool.h": "",
    "src/app/entry.h": "",
}


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**CLEAN, **files}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root, *FLOORS], capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()


class CheckFloors(unittest.TestCase):
    def test_a_tree_that_keeps_its_floors_passes(self):
        code, lines = run({})
        self.assertEqual(code, 0, lines)

    def test_each_broken_rule_is_reported(self):
        cases = [
            ("an include up a floor, and the loop it closes",
             {"src/core/controls/up.h": '#include "feature/rule.h"\n'},
             ["src/core/controls/up.h includes feature/rule.h: feature/ is above controls/",
              "src/core folders include each other in a loop: controls, feature"]),
            ("Qt in the core",
             {"src/core/platform/text.cpp": "#include <QString>\n#include <qglobal.h>\n"},
             ["src/core/platform/text.cpp includes <QString>: the core has no Qt",
              "src/core/platform/text.cpp includes <qglobal.h>: the core has no Qt"]),
            ("the core including the view, the programs, or nothing of the core",
             {"src/core/feature/reach.cpp":
              '#include "view.h"\n#include "tool.h"\n#include "entry.h"\n#include "gone.h"\n'},
             ["src/core/feature/reach.cpp includes view.h, a file of src/gui",
              "src/core/feature/reach.cpp includes tool.h, a file of src/cli",
              "src/core/feature/reach.cpp includes entry.h, a file of src/app",
              "src/core/feature/reach.cpp includes gone.h, no file of src/core"]),
            ("a folder on no floor",
             {"src/core/extra/x.h": '#include "platform/service.h"\n'},
             ["src/core/extra/x.h: folder extra/ is on no floor"]),
            ("the view calling a rule",
             {"src/gui/decider.cpp": '#include "feature/rule.h"\n'},
             ["src/gui/decider.cpp includes feature/rule.h, which declares no window or control: "
              "a rule the view calls belongs in a core control"]),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                code, lines = run(files)
                self.assertEqual(code, 1, lines)
                self.assertEqual(sorted(lines), sorted(expected))


if __name__ == "__main__":
    unittest.main()
