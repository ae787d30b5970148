#!/usr/bin/env python3
"""The translation check finds each kind of fault in a small tree of its own."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "check_translations.py")
LUPDATE = sys.argv[1] if len(sys.argv) > 1 else ""

SOURCE = textwrap.dedent("""\
    #include <QCoreApplication>
    const char* const ROWS[] = {QT_TRANSLATE_NOOP("MainWindow", "&File")};
    QString a() { return QCoreApplication::translate("MainWindow", "Loaded %1 of %2"); }
    QString b() { return QCoreApplication::translate("MainWindow", "Version {v}"); }
    """)

GOOD = {"&File": "&Datei", "Loaded %1 of %2": "%1 von %2 geladen", "Version {v}": "Version {v}"}


def ts(messages):
    rows = []
    for source, (translation, kind) in messages.items():
        attr = f' type="{kind}"' if kind else ""
        rows.append(f"<message><source>{source}</source>"
                    f"<translation{attr}>{translation}</translation></message>")
    return ('<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" '
            'language="de_DE"><context><name>MainWindow</name>' + "".join(rows) +
            "</context></TS>").replace("&File", "&amp;File").replace("&Datei", "&amp;Datei")


class CheckTranslations(unittest.TestCase):
    def run_check(self, messages):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src"))
            os.makedirs(os.path.join(root, "translations"))
            with open(os.path.join(root, "src", "a.cpp"), "w") as f:
                f.write(SOURCE)
            with open(os.path.join(root, "translations", "daneth_de.ts"), "w") as f:
                f.write(ts(messages))
            args = [sys.executable, CHECK, "--root", root]
            if LUPDATE:
                args += ["--lupdate", LUPDATE]
            run = subprocess.run(args, capture_output=True, text=True)
            return run.returncode, run.stdout

    def test_complete_file_passes(self):
        code, out = self.run_check({s: (t, "") for s, t in GOOD.items()})
        self.assertEqual(code, 0, out)
        self.assertIn("3 texts, 1 files, 0 problems", out)

    def test_each_fault_is_reported(self):
        cases = [
            ("missing", {"&File": ("&Datei", ""), "Version {v}": ("Version {v}", "")},
             "'Loaded %1 of %2': missing"),
            ("unfinished", dict(GOOD_ITEMS, **{"Version {v}": ("Version {v}", "unfinished")}),
             "'Version {v}': unfinished"),
            ("empty", dict(GOOD_ITEMS, **{"Version {v}": ("", "")}), "empty translation"),
            ("placeholder", dict(GOOD_ITEMS, **{"Loaded %1 of %2": ("%1 geladen", "")}),
             "placeholders or markup differ"),
            ("named placeholder", dict(GOOD_ITEMS, **{"Version {v}": ("Version {c}", "")}),
             "placeholders or markup differ"),
            ("accelerator", dict(GOOD_ITEMS, **{"&File": ("Datei", "")}), "accelerators differ"),
            ("bracket", dict(GOOD_ITEMS, **{"Loaded %1 of %2": ("%1 von %2 (geladen", "")}),
             "brackets do not close"),
        ]
        for name, messages, expected in cases:
            with self.subTest(name):
                code, out = self.run_check(messages)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


GOOD_ITEMS = {s: (t, "") for s, t in GOOD.items()}

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
