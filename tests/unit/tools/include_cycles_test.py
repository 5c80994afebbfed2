#!/usr/bin/env python3
"""The include-cycle check on small trees: what counts as a cycle and what does not."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "include_cycles.py")


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.writelines(f'#include "{name}"\n' for name in includes)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


class IncludeCycles(unittest.TestCase):
    def test_cases(self):
        cases = [
            # name, files, fails, words the report must hold
            ("a pair through their sources",
             {"f/a.h": [], "f/a.cpp": ["f/b.h"], "f/b.h": [], "f/b.cpp": ["f/a.h"]},
             True, ["f: 2 files", "a -> b -> a"]),
            ("three files round, named beside the file",
             {"f/a.cpp": ["b.h"], "f/b.h": [], "f/b.cpp": ["c.h"], "f/c.h": [], "f/c.cpp": ["a.h"],
              "f/a.h": []},
             True, ["3 files", "a -> b -> c -> a"]),
            ("a file pair including itself is one file",
             {"f/a.h": [], "f/a.cpp": ["f/a.h"]}, False, ["no include cycles"]),
            ("layers downwards only",
             {"f/a.cpp": ["f/b.h", "f/c.h"], "f/b.h": ["f/c.h"], "f/b.cpp": [], "f/c.h": []},
             False, ["no include cycles"]),
            ("another folder's files are not this folder's cycle",
             {"f/a.cpp": ["g/b.h"], "f/a.h": [], "g/b.h": [], "g/b.cpp": ["f/a.h"]},
             False, ["no include cycles"]),
            ("a missing header is no arrow",
             {"f/a.cpp": ["f/gone.h"], "f/a.h": []}, False, ["no include cycles"]),
        ]
        for name, files, fails, words in cases:
            code, out = run_check(files)
            self.assertEqual(code, 1 if fails else 0, f"{name}: {out}")
            for word in words:
                self.assertIn(word, out, name)


if __name__ == "__main__":
    unittest.main()
