"""Tests of the picture cutter."""

import re
import struct
import tempfile
import unittest
from pathlib import Path

from cut import cut
from sheet import Sheet, SheetError


class CutTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def sheet(self, body):
        path = self.folder / "sheet.svg"
        path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>')
        return Sheet(path)

    def cut(self, body):
        cut(self.sheet(body), self.folder, self.folder / "manifest.json")

    def test_a_value_comes_from_the_call_then_the_template_then_the_surroundings(self):
        [picture] = self.sheet("""
            <values a="sheet" b="sheet" c="sheet"/>
            <template id="t" a="default" b="default"><text>{a} {b} {c}</text></template>
            <picture name="p.png" size="1 1"><draw template="t" a="call"/></picture>""").pictures()
        self.assertIn(b"call default sheet", picture.svg)

    def test_content_goes_to_its_slot_and_an_empty_slot_keeps_its_own(self):
        [picture] = self.sheet("""
            <template id="t">
              <content slot="a"><text>own a</text></content><content slot="b"><text>own b</text></content><content/>
            </template>
            <picture name="p.png" size="1 1">
              <with word="given"><draw template="t"><text>rest</text><text slot="a">{word}</text></draw></with>
            </picture>""").pictures()
        self.assertEqual(re.findall(b"<text>(.*?)</text>", picture.svg), [b"given", b"own b", b"rest"])

    def test_a_repeated_tube_is_outlined_in_every_copy(self):
        [picture] = self.sheet(
            '<picture name="p.png" size="1 1" edge="2"><path around="2" tube="5" d="M0 0V9"/></picture>').pictures()
        self.assertEqual(re.findall(rb'stroke-width="(\d+)"', picture.svg), [b"2", b"9", b"5", b"9", b"5"])
        self.assertIn(b"rotate(180)", picture.svg)

    def test_each_row_gives_a_file_of_its_format_and_size(self):
        self.cut('<each><table>file\nsub/a.png\nb.jpg</table><picture name="{file}" size="8 4" scale="2"/></each>')
        self.assertEqual(struct.unpack(">II", (self.folder / "sub/a.png").read_bytes()[16:24]), (16, 8))
        self.assertTrue((self.folder / "b.jpg").read_bytes().startswith(b"\xff\xd8"))

    def test_only_changed_and_missing_pictures_are_made_again(self):
        body = '<each name="same changed lost" side="1 %d 1"><picture name="{name}.png" size="{side} 1"/></each>'
        self.cut(body % 1)
        for name in "same", "changed":
            (self.folder / f"{name}.png").write_bytes(b"old")
        (self.folder / "lost.png").unlink()
        self.cut(body % 2)
        kept = [name for name in ("same", "changed", "lost") if (self.folder / f"{name}.png").read_bytes() == b"old"]
        self.assertEqual(kept, ["same"])

    def test_mistakes_are_named(self):
        for body, message in [
            ('<picture name="{who}.png" size="1 1"/>', "has no value"),
            ('<draw template="absent"/>', "no template"),
            ('<each n="1 2"><picture name="a.png" size="1 1"/></each>', "drawn twice"),
            ("<each><table>a | b\n1</table></each>", "2 cells"),
            ('<each a="1 2" b="1"/>', "differ in length"),
            ('<picture name="a.gif" size="1 1"/>', "neither"),
        ]:
            with self.subTest(body), self.assertRaisesRegex(SheetError, message):
                self.cut(body)


if __name__ == "__main__":
    unittest.main()
