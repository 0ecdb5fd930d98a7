"""Shorthands for outlined cartoon drawings, offered by a <picture> that has an `edge`. See docs/pictures.md."""

import copy
import itertools
import xml.etree.ElementTree as ET

INK = "#111114"
SHAPES = {"path", "circle", "ellipse", "rect"}
SHADOW_SHIFT = (2.2, -1.5)  # towards the light, in outline widths
STYLE = f"""
.flat {{ stroke: none }}
.ink {{ stroke: {INK} }}
.dark {{ fill: {INK}; stroke: none }}
.shade {{ fill: #000; fill-opacity: .2; stroke: none }}
.shine {{ fill: #fff; fill-opacity: .5; stroke: none }}
"""


def group(children, attributes=None):
    element = ET.Element("g", attributes or {})
    element.extend(children)
    return element


class Cartoon:
    """Turns the shorthands of one picture into plain SVG. `edge` is the width of the outlines."""

    def __init__(self, edge):
        self.edge = edge
        self.ids = (f"cartoon-{number}" for number in itertools.count())

    def drawing(self, elements):
        style = ET.Element("style")
        style.text = STYLE
        outlines = {"stroke": INK, "stroke-width": f"{self.edge:g}", "stroke-linecap": "round",
                    "stroke-linejoin": "round"}
        return group([style, *map(self._paint, elements)], outlines)

    def _paint(self, element):
        count = int(element.attrib.pop("around", 1))
        if count > 1:
            turns = (f"rotate({360 * step / count:g})" for step in range(count))
            return group(group([self._paint(copy.deepcopy(element))], {"transform": turn}) for turn in turns)
        element[:] = [self._paint(child) for child in element]
        if "pen" in element.attrib:
            element.attrib.update({"fill": "none", "stroke-width": element.attrib.pop("pen")})
            element.attrib.setdefault("stroke", INK)
        if "tube" in element.attrib:
            return self._tube(element)
        if element.tag in SHAPES and (len(element) or element.get("class") == "round"):
            return self._inlaid(element)
        return element

    def _tube(self, path):
        width = float(path.attrib.pop("tube"))
        path.attrib.update({"fill": "none", "stroke-width": f"{width:g}"})
        outline = ET.Element(path.tag, {**path.attrib, "stroke": INK, "stroke-width": f"{width + 2 * self.edge:g}"})
        return group([outline, path])

    def _inlaid(self, shape):
        """The shape's fill, then its children and its shadow clipped to it, then its outline."""
        placement = {name: shape.attrib.pop(name) for name in ("transform", "opacity") if name in shape.attrib}

        def layer(**attributes):
            return ET.Element(shape.tag, {**shape.attrib, **attributes})

        clip = ET.Element("clipPath", id=next(self.ids))
        clip.append(layer())
        inlay = group(shape, {"clip-path": f"url(#{clip.get('id')})", "stroke": "none"})
        if shape.get("class") == "round":
            x, y = (self.edge * shift for shift in SHADOW_SHIFT)
            mask = ET.SubElement(inlay, "mask", id=next(self.ids))
            mask.extend([layer(fill="#fff"), layer(fill="#000", transform=f"translate({x:g} {y:g})")])
            inlay.append(layer(mask=f"url(#{mask.get('id')})", **{"class": "shade"}))
        return group([clip, layer(stroke="none"), inlay, layer(fill="none")], placement)
