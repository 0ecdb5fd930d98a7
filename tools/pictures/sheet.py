"""Reads a picture sheet and turns it into one plain SVG document for each picture. See docs/pictures.md."""

import copy
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from cartoon import Cartoon

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
PLACEHOLDER = re.compile(r"\{([A-Za-z_][\w-]*)\}")


class SheetError(Exception):
    """A mistake in a sheet."""


@dataclass
class Picture:
    name: str  # path within the resource folder
    svg: bytes


def parse(path):
    """The file's root element, with the SVG namespace taken off every tag."""
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise SheetError(f"{path}: {error}") from error
    for element in root.iter():
        element.tag = element.tag.removeprefix(f"{{{SVG_NAMESPACE}}}")
    return root


def required(element, attribute):
    if attribute not in element.attrib:
        raise SheetError(f"<{element.tag}> needs the attribute '{attribute}'")
    return element.get(attribute)


def table_rows(table):
    """The rows of a <table> as dictionaries; its first line names the columns."""
    lines = [[cell.strip() for cell in line.split("|")] for line in (table.text or "").splitlines() if line.strip()]
    for cells in lines[1:]:
        if len(cells) != len(lines[0]):
            raise SheetError(f"the table row '{' | '.join(cells)}' should have {len(lines[0])} cells")
    return [dict(zip(lines[0], cells)) for cells in lines[1:]]


def fill_in(text, values):
    """The text with each {name} replaced by its value."""

    def value_of(match):
        if match[1] not in values:
            raise SheetError(f"{match[0]} has no value")
        return values[match[1]]

    return text and PLACEHOLDER.sub(value_of, text)


class Sheet:
    def __init__(self, path):
        self.files = []  # the sheet and everything that it includes
        self.values = {}
        self.templates = {}
        self.tables = {}
        self.definitions = []
        self.drawings = []
        self._read(Path(path).resolve())

    def pictures(self):
        definitions = self._expand_all(self.definitions, self.values, [])
        pictures = {}
        for element in self._expand_all(self.drawings, self.values, []):
            if element.tag != "picture":
                raise SheetError(f"<{element.tag}> stands outside every <picture>")
            name = required(element, "name")
            if name in pictures:
                raise SheetError(f"{name} is drawn twice")
            pictures[name] = Picture(name, document(element, definitions))
        return list(pictures.values())

    def _read(self, path):
        if path in self.files:
            return
        self.files.append(path)
        for element in parse(path):
            if element.tag == "include":
                self._read((path.parent / required(element, "file")).resolve())
            elif element.tag == "values":
                self.values |= self._attributes(element, self.values)
            elif element.tag == "template":
                self.templates[required(element, "id")] = element
            elif element.tag == "table":
                self.tables[required(element, "id")] = element
            elif element.tag == "defs":
                self.definitions += element
            else:
                self.drawings.append(element)

    @staticmethod
    def _attributes(element, values):
        return {key: fill_in(value, values) for key, value in element.attrib.items()}

    def _expand_all(self, elements, values, content):
        return [result for element in elements for result in self._expand(element, values, content)]

    def _expand(self, element, values, content):
        """The plain elements that an element stands for. `content` is what a <content/> in it becomes."""
        if element.tag == "content":
            given = [copy.deepcopy(child) for child in content if child.get("slot") == element.get("slot")]
            for child in given:
                child.attrib.pop("slot", None)
            return given or self._expand_all(element, values, content)
        node = ET.Element(element.tag, self._attributes(element, values))
        if node.tag == "with":
            return self._expand_all(element, values | node.attrib, content)
        if node.tag == "each":
            body = [child for child in element if child.tag != "table"]
            rows = self._rows(node, element.find("table"), values)
            return [result for row in rows for result in self._expand_all(body, values | row, content)]
        if node.tag == "if" and required(node, "value") not in required(node, "in").split():
            return []
        children = self._expand_all(element, values, content)
        if node.tag == "if":
            return children
        if node.tag == "draw":
            return self._draw(node, values, children)
        node.text = fill_in(element.text, values)
        node.tail = fill_in(element.tail, values)
        node.extend(children)
        return [node]

    def _rows(self, each, table, values):
        if "table" in each.attrib:
            table = self.tables.get(each.get("table"))
            if table is None:
                raise SheetError(f"there is no table '{each.get('table')}'")
        if table is not None:
            return [{key: fill_in(cell, values) for key, cell in row.items()} for row in table_rows(table)]
        lists = [words.split() for words in each.attrib.values()]
        if len({len(words) for words in lists}) > 1:
            raise SheetError(f"the lists of <each> differ in length: {each.attrib}")
        return [dict(zip(each.attrib, cells)) for cells in zip(*lists)]

    def _draw(self, call, values, content):
        template = self.templates.get(required(call, "template"))
        if template is None:
            raise SheetError(f"there is no template '{call.get('template')}'")
        defaults = self._attributes(template, values | call.attrib)
        drawn = self._expand_all(template, values | defaults | call.attrib, content)
        placement = {key: call.get(key) for key in ("transform", "slot") if key in call.attrib}
        if not placement:
            return drawn
        group = ET.Element("g", placement)
        group.extend(drawn)
        return [group]


def document(picture, definitions):
    """The SVG document of an expanded <picture>."""
    try:
        width, height = map(float, required(picture, "size").split())
        scale = float(picture.get("scale", 1))
    except ValueError as error:
        raise SheetError(f"{picture.get('name')}: bad size or scale") from error
    view = picture.get("view", f"0 0 {width} {height}")
    if view == "centred":
        view = f"{-width / 2} {-height / 2} {width} {height}"
    root = ET.Element("svg", xmlns=SVG_NAMESPACE, viewBox=view, preserveAspectRatio="none",
                      width=str(round(width * scale)), height=str(round(height * scale)))
    ET.SubElement(root, "defs").extend(definitions)
    inherited = {key: value for key, value in picture.attrib.items() if key not in ("name", "size", "scale", "view")}
    drawing = [Cartoon(float(inherited.pop("edge"))).drawing(picture)] if "edge" in inherited else picture
    ET.SubElement(root, "g", inherited).extend(drawing)
    return ET.tostring(root, encoding="utf-8")
