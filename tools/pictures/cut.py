"""Cuts a picture sheet into PNG and JPEG files in the resource folder. See docs/pictures.md."""

import argparse
import hashlib
import json
import subprocess
import sys
from pathlib import Path

from sheet import Sheet, SheetError

RASTERISE = ["rsvg-convert"]
# Each command reads what the one before it wrote.
CONVERTERS = {
    ".png": [RASTERISE],
    ".jpg": [RASTERISE + ["--background-color=white"], ["pngtopnm"], ["pnmtojpeg", "--quality=92"]],
}


def convert(picture, target):
    if target.suffix not in CONVERTERS:
        raise SheetError(f"{picture.name} is neither a .png nor a .jpg")
    data = picture.svg
    for command in CONVERTERS[target.suffix]:
        result = subprocess.run(command, input=data, capture_output=True, check=False)
        if result.returncode != 0:
            raise SheetError(f"{picture.name}: {result.stderr.decode().strip()}")
        data = result.stdout
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)


def cut(sheet, resources, manifest):
    """Makes the pictures whose drawing differs from the one that the manifest remembers."""
    before = json.loads(manifest.read_text()) if manifest.exists() else {}
    manifest.unlink(missing_ok=True)  # after a failure, nothing counts as up to date
    digests = {}
    for picture in sheet.pictures():
        target = resources / picture.name
        digests[picture.name] = hashlib.sha256(picture.svg).hexdigest()
        if before.get(picture.name) != digests[picture.name] or not target.exists():
            convert(picture, target)
    manifest.parent.mkdir(parents=True, exist_ok=True)
    manifest.write_text(json.dumps(digests, indent=0))


def write_depfile(depfile, manifest, sources):
    paths = [str(path).replace(" ", "\\ ") for path in [manifest, *sources]]
    depfile.write_text(f"{paths[0]}: {' '.join(paths[1:])}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("resources", type=Path, help="the folder that receives the pictures")
    parser.add_argument("manifest", type=Path, help="receives the list of the pictures made")
    parser.add_argument("--depfile", type=Path, help="receives the files read, for the build system")
    arguments = parser.parse_args()
    try:
        sheet = Sheet(arguments.sheet)
        cut(sheet, arguments.resources, arguments.manifest)
    except SheetError as error:
        sys.exit(f"{arguments.sheet}: error: {error}")
    if arguments.depfile:
        write_depfile(arguments.depfile, arguments.manifest, sheet.files)


if __name__ == "__main__":
    main()
