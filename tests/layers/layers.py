"""The order of the source folders, and the check that no include or target dependency runs against it.

A folder may use the folders in lower layers, and itself. Folders in one layer do not use each other: the screens
reach each other by scene name alone. A small target that several layers share sits in a layer of its own, below
its users, even where it lives inside a higher folder.
"""

import re
from pathlib import Path

# From the bottom up. Each entry is a folder of src/, or a target folder inside one.
LAYERS = [
    ["picture_size"],  # needs only libjpeg and libpng, and the server shares it
    ["platform"],
    ["level_file"],  # needs only the standard library, and the server shares it
    ["shell"],
    ["ride"],
    ["collection", "career/progress"],  # the race shows the first and keeps the career's medals up to date
    ["race"],
    ["career", "community", "editor", "garage", "menus"],
    ["variants"],
    ["app"],
]

# The server is a program of its own, and shares only the level file and the picture's size check with the game.
SERVER_MAY_USE = ["server", "level_file", "picture_size"]

LAYER_OF = {unit: number for number, layer in enumerate(LAYERS) for unit in layer}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
LIBRARY = re.compile(r"kestrane_library\(\s*(\w+)([^)]*)\)", re.DOTALL)
KEYWORDS = {"DEPENDS", "PRIVATE", "PACKAGES", "OPTIMISED"}
SOURCES = ("*.h", "*.cpp")


def unit_of(path):
    """The layered unit that a path relative to src/ belongs to, or None outside them."""
    text = str(path)
    matches = [unit for unit in LAYER_OF if text == unit or text.startswith(unit + "/")]
    return max(matches, key=len) if matches else None


def may_use(user, used):
    return user == used or LAYER_OF[used] < LAYER_OF[user]


def library_folders(src):
    """Each target of src/ by name, with its folder relative to src/ and its dependencies."""
    targets = {}
    for lists in sorted(src.rglob("CMakeLists.txt")):
        for name, arguments in LIBRARY.findall(lists.read_text()):
            words, dependencies, in_packages = arguments.split(), [], False
            for word in words:
                if word in KEYWORDS:
                    in_packages = word == "PACKAGES"
                elif not in_packages:
                    dependencies.append(word)
            targets[name] = (lists.parent.relative_to(src), dependencies)
    return targets


def include_faults(root):
    faults = []
    src = root / "src"
    for pattern in SOURCES:
        for source in sorted(src.rglob(pattern)):
            user = unit_of(source.relative_to(src))
            for included in INCLUDE.findall(source.read_text()):
                used = unit_of(included)
                if user and used and not may_use(user, used):
                    faults.append(f"src/{source.relative_to(src)} includes {included}: {user} may not use {used}")
        for source in sorted((root / "server").rglob(pattern)):
            for included in INCLUDE.findall(source.read_text()):
                if not any(included.startswith(folder + "/") for folder in SERVER_MAY_USE):
                    reason = "the server shares only the level file and the picture check"
                    faults.append(f"{source.relative_to(root)} includes {included}: {reason}")
    return faults


def target_faults(root):
    faults = []
    targets = library_folders(root / "src")
    for name, (folder, dependencies) in targets.items():
        user = unit_of(folder)
        for dependency in dependencies:
            if dependency in targets:
                used = unit_of(targets[dependency][0])
                if not may_use(user, used):
                    faults.append(f"target {name} depends on {dependency}: {user} may not use {used}")
    return faults


def faults(root):
    root = Path(root)
    return include_faults(root) + target_faults(root)
