"""The source folders keep their layers; and the check finds what would break them."""

import sys
import tempfile
import unittest
from pathlib import Path

from layers import faults

ROOT = Path(__file__).resolve().parents[2]


class LayersTest(unittest.TestCase):
    def tree(self, files):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in files.items():
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).write_text(text)
        return folder

    def test_no_include_or_target_runs_from_a_lower_folder_to_a_higher_one(self):
        self.assertEqual(faults(ROOT), [])

    def test_upward_and_sideways_includes_are_found(self):
        cases = {
            "src/ride/death.cpp": ('#include "career/progress/run.h"', "ride may not use career"),
            "src/garage/swatch.h": ('#include "editor/picker/picker.h"', "garage may not use editor"),
            "src/shell/ui/dialog.cpp": ('#include "ride/ride.h"', "shell may not use ride"),
            "server/api.cpp": ('#include "shell/game.h"', "the server shares only the level file"),
        }
        for path, (include, fault) in cases.items():
            with self.subTest(path):
                found = faults(self.tree({path: include + "\n", "server/ok.cpp": '#include "level_file/a.h"'}))
                self.assertEqual(len(found), 1)
                self.assertIn(fault, found[0])

    def test_downward_includes_and_a_shared_target_inside_a_higher_folder_pass(self):
        tree = self.tree({
            "src/race/scene/a.cpp": '#include "ride/ride.h"\n#include "shell/game.h"\n#include "race/end/b.h"\n',
            "src/shell/store/a.cpp": '#include "level_file/level_file.h"\n#include <vector>\n',
        })
        self.assertEqual(faults(tree), [])

    def test_a_target_that_depends_on_a_higher_one_is_found(self):
        tree = self.tree({
            "src/ride/CMakeLists.txt": "kestrane_library(ride DEPENDS shell PRIVATE career_progress)\n",
            "src/shell/CMakeLists.txt": "kestrane_library(shell DEPENDS platform)\n",
            "src/career/progress/CMakeLists.txt": "kestrane_library(career_progress DEPENDS shell OPTIMISED)\n",
        })
        self.assertEqual(faults(tree), ["target ride depends on career_progress: ride may not use career/progress"])


if __name__ == "__main__":
    sys.exit(unittest.main())
