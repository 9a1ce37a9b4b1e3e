#!/usr/bin/env python3
"""Makes the style file and the module's package from resources/. The same sources always give the same bytes."""
import argparse
import os
import struct
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from itertools import repeat
from pathlib import Path
from xml.etree import ElementTree

sys.dont_write_bytecode = True
from gridfit import FittingError  # noqa: E402
from sheets import read_sheet  # noqa: E402

# ElementTree's own has single quotes, which the product's parser does not take for quotes.
DECLARATION = b'<?xml version="1.0" encoding="utf-8"?>\n'


class Package:
    """An XML index in front of a block of data, as YResourcePackage reads it. Nothing is compressed."""

    def __init__(self, index):
        self.index = index
        self.resources = ElementTree.SubElement(index, "resources")
        self.data = bytearray()

    def ids(self):
        return {resource.get("id") for resource in self.resources}

    def add(self, resource_id, content, **attributes):
        if resource_id in self.ids():
            sys.exit(f'There are two resources named "{resource_id}".')
        place = {"id": resource_id, "offset": str(len(self.data)), "size": str(len(content))}
        ElementTree.SubElement(self.resources, "resource", place | attributes)
        self.data += content

    def add_pictures(self, pictures, compressed=False):
        for picture in pictures:
            if compressed:
                self.add(picture.id, zlib.compress(picture.to_tga(), 9), compressed="1", **picture.attributes)
            else:
                self.add(picture.id, picture.to_tga(), **picture.attributes)

    def to_bytes(self):
        ElementTree.indent(self.index, space="")
        index = DECLARATION + ElementTree.tostring(self.index, encoding="utf-8")
        return struct.pack("<III", 0, len(index), len(self.data)) + index + self.data


def check_textures(style, textures):
    """The style takes a missing picture for an empty one, so a slip of the pen would go unnoticed there."""
    used = {layer.get("id") for layer in style.iter("image") if "id" in layer.attrib}
    used |= {name for key, name in style.find("controlcheckbox").items() if key.startswith("icon")}
    if unmatched := used ^ {texture.id for texture in textures}:
        sys.exit(f"Used but not drawn, or drawn but not used: {', '.join(sorted(unmatched))}.")


# The sizes of the style run from 0.75 to 2 and scale the icons and the pictures of message boxes, and a picture drawn at
# its size is sharp where a resampled one is soft. So each is drawn at every width from 3 / 4 of its own to twice it.
def other_widths(own):
    return [width for width in range(own * 3 // 4, 2 * own + 1) if width != own]


def read_pass(skin, preview, index):
    """The icons drawn in one run of the rasteriser: each picture at its next width, or at its own once it has them
    all."""

    def width_of(own):
        widths = other_widths(own)
        return widths[index] if index < len(widths) else own

    return read_sheet(skin / "icons.svg", preview, width_of, f"-{index}" if preview else "")


def read_icons(skin, preview, jobs):
    """The icons at their own size, each with the widths at which the package also has it, under its id, "@" and the
    width. The passes run side by side, `jobs` at a time, and come in their order."""
    icons, sized = read_sheet(skin / "icons.svg", preview), []
    passes = max(len(other_widths(len(icon.rows[0]))) for icon in icons)
    with ProcessPoolExecutor(max_workers=jobs) as pool:
        drawn = list(pool.map(read_pass, repeat(skin, passes), repeat(preview, passes), range(passes)))
    for pictures in drawn:
        for icon, picture in zip(icons, pictures):
            width = len(picture.rows[0])
            if width == len(icon.rows[0]):
                continue
            icon.attributes["widths"] = " ".join(filter(None, [icon.attributes.get("widths"), str(width)]))
            picture.id = f"{icon.id}@{width}"
            picture.attributes = {}
            sized.append(picture)
    for icon in icons + sized:  # These alone are scaled with the style's size.
        icon.bleed()
    return icons, sized


def build_style(skin, font_folder, font_licence, preview, jobs):
    style = ElementTree.parse(skin / "style.xml").getroot()
    textures = read_sheet(skin / "textures.svg", preview)
    check_textures(style, textures)
    icons, sized_icons = read_icons(skin, preview, jobs)

    package = Package(style)
    package.add_pictures(textures + icons + read_sheet(skin / "cursors.svg", preview))
    package.add_pictures(sized_icons, compressed=True)  # Only the one of the style's size is read.
    for name in sorted({font.get("id") for font in style.find("fonts")}):
        package.add(name, (font_folder / name).read_bytes())
    package.add("fontlicence", b"".join(part.read_bytes() for part in font_licence))
    return package.to_bytes()


def build_module_package(resources, style, preview):
    package = Package(ElementTree.Element("solution"))
    package.add_pictures(read_sheet(resources / "module.svg", preview))
    package.add("ystyle", style)
    return package.to_bytes()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--resources", type=Path, required=True, help="the folder of the sources")
    parser.add_argument("--fonts", type=Path, required=True, help="the folder of the font files that the style names")
    parser.add_argument("--font-licence", type=Path, nargs="+", required=True, help="the texts that go with them")
    parser.add_argument("--style", type=Path, required=True, help="the style file to write")
    parser.add_argument("--module", type=Path, required=True, help="the module's package to write")
    parser.add_argument("--preview", type=Path, help="a folder for a picture of each sheet")
    arguments = parser.parse_args()
    # Ninja does not tell the commands that it runs its job count, so the Makefile passes it down; without it, as many
    # as the cores that this process may use, not all of the machine's.
    jobs = max(1, int(os.environ.get("ONDRIMA_JOBS") or len(os.sched_getaffinity(0))))

    for folder in filter(None, (arguments.style.parent, arguments.module.parent, arguments.preview)):
        folder.mkdir(parents=True, exist_ok=True)
    try:
        style = build_style(arguments.resources / "skin", arguments.fonts, arguments.font_licence, arguments.preview,
                            jobs)
    except FittingError as error:
        sys.exit(str(error))
    arguments.style.write_bytes(style)
    arguments.module.write_bytes(build_module_package(arguments.resources, style, arguments.preview))


if __name__ == "__main__":
    main()
