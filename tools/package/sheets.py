"""Turns sheets of SVG pictures into pixels.

A sheet is an SVG document whose pictures are the <svg> children of its root, each with an id, a width and a height.
They share the sheet's <style> and <defs>. A picture's data-* attributes go with it into the package's index.
"""
import struct
import subprocess
import zlib
from dataclasses import dataclass
from itertools import groupby
from xml.etree import ElementTree

from gridfit import SVG, FittingError, fit_picture, size_of

COLUMNS = 12
GAP = 8


@dataclass
class Picture:
    id: str
    attributes: dict
    rows: list  # From the top; each a list of pixels, each the bytes red, green, blue, alpha.

    def to_tga(self):
        """32 bits a pixel, run-length encoded, top row first."""
        header = struct.pack("<2xB9xHHBB", 10, len(self.rows[0]), len(self.rows), 32, 0x28)
        packets = bytearray()
        for row in self.rows:
            for (red, green, blue, alpha), run in groupby(row):
                for left in range(len(list(run)), 0, -128):
                    packets += bytes([0x80 + min(left, 128) - 1, blue, green, red, alpha])
        return header + packets

    def bleed(self):
        """Gives each clear pixel the colour of its most solid neighbour, or scaling would mix black into the edges."""
        before = [list(row) for row in self.rows]
        for y, row in enumerate(self.rows):
            for x, pixel in enumerate(row):
                if pixel[3] == 0:
                    near = [other for line in before[max(y - 1, 0):y + 2] for other in line[max(x - 1, 0):x + 2]]
                    row[x] = max(near, key=lambda other: other[3])[:3] + b"\0"


def paeth(left, up, corner):
    return min((left, up, corner), key=lambda value: abs(left + up - corner - value))


PNG_PREDICTORS = [None, lambda left, up, corner: left, lambda left, up, corner: up,
                  lambda left, up, corner: (left + up) // 2, paeth]


def decode_png(png):
    """The rows of bytes of an 8-bit RGBA picture."""
    width, height, depth, colour_type, interlaced = struct.unpack_from(">IIBB2xB", png, 16)
    if (depth, colour_type, interlaced) != (8, 6, 0):
        raise ValueError("The rasteriser did not give plain 8-bit RGBA.")
    packed, position = b"", 8
    while position < len(png):
        length, kind = struct.unpack_from(">I4s", png, position)
        if kind == b"IDAT":
            packed += png[position + 8:position + 8 + length]
        position += length + 12

    data, stride = zlib.decompress(packed), 4 * width + 1
    rows, above = [], bytes(4 * width + 4)  # Each row has a pixel of zeros on its left while it is worked on.
    for start in range(0, height * stride, stride):
        row = bytearray(4) + data[start + 1:start + stride]
        if predict := PNG_PREDICTORS[data[start]]:
            for i in range(4, len(row)):
                row[i] = (row[i] + predict(row[i - 4], above[i], above[i - 4])) & 0xFF
        rows.append(bytes(row[4:]))
        above = row
    return rows


def lay_out(root, width_of=None):
    """Places the pictures side by side, so that one run of the rasteriser draws them all. Gives each with its box.
    With `width_of`, each picture is drawn that many pixels wide from its own size, and as much higher as it grows,
    fitted to the pixels of that width; at its own width it is drawn as it is."""
    elements = root.findall(f"{{{SVG}}}svg")
    placed, top = [], GAP
    for first in range(0, len(elements), COLUMNS):
        left, bottom = GAP, top
        for element in elements[first:first + COLUMNS]:
            try:
                width, height = size_of(element)
            except FittingError as error:
                raise FittingError(f'The picture "{element.get("id")}": {error}') from None
            if width_of and (wide := width_of(width)) != width:
                width, height = wide, fit_picture(element, wide, root)
            element.attrib.update(x=str(left), y=str(top))
            placed.append((element, left, top, left + width, top + height))
            left, bottom = left + width + GAP, max(bottom, top + height)
        top = bottom + GAP
    root.attrib.update(width=str(max(right for *_, right, _ in placed) + GAP), height=str(top))
    return placed


def read_sheet(path, preview_folder=None, width_of=None, suffix=""):
    """The pictures of a sheet. With a folder, the whole sheet is also written there as a PNG file to look at, its name
    ending in `suffix`. `width_of` as for lay_out."""
    root = ElementTree.parse(path).getroot()
    placed = lay_out(root, width_of)
    ElementTree.register_namespace("", SVG)
    png = subprocess.run(["rsvg-convert"], input=ElementTree.tostring(root), stdout=subprocess.PIPE, check=True).stdout
    if preview_folder:
        (preview_folder / f"{path.stem}{suffix}.png").write_bytes(png)

    rows, pictures = decode_png(png), []
    for element, left, top, right, bottom in placed:
        attributes = {key.removeprefix("data-"): text for key, text in element.items() if key.startswith("data-")}
        pixels = [[row[4 * x:4 * x + 4] for x in range(left, right)] for row in rows[top:bottom]]
        pictures.append(Picture(element.get("id"), attributes, pixels))
    return pictures
