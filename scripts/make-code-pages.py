#!/usr/bin/env python3
"""Writes src/base/text/CodePages.cpp from Python's copies of the published mappings."""

from pathlib import Path

UNASSIGNED = "\ufffd"

# Python's codec, then our names with the primary one first.
CODE_PAGES = [
    ("koi8_r", "KOI8-R"),
    ("koi8_u", "KOI8-U", "KOI8-RU"),
    ("iso8859_2", "ISO-8859-2", "latin2", "iso-ir-101"),
    ("iso8859_3", "ISO-8859-3", "latin3", "iso-ir-109"),
    ("iso8859_4", "ISO-8859-4", "latin4", "iso-ir-110"),
    ("iso8859_5", "ISO-8859-5", "cyrillic", "iso-ir-144"),
    ("iso8859_6", "ISO-8859-6", "ISO-8859-6-I", "ECMA-114", "ASMO-708", "arabic", "iso-ir-127"),
    ("iso8859_7", "ISO-8859-7", "ECMA-118", "greek", "iso-ir-126"),
    ("iso8859_8", "ISO-8859-8", "ISO 8859-8-I", "iso-ir-138", "hebrew"),
    ("iso8859_9", "ISO-8859-9", "iso-ir-148", "latin5"),
    ("iso8859_10", "ISO-8859-10", "iso-ir-157", "latin6", "ISO-8859-10:1992"),
    ("iso8859_13", "ISO-8859-13"),
    ("iso8859_14", "ISO-8859-14", "iso-ir-199", "latin8", "iso-celtic"),
    ("iso8859_16", "ISO-8859-16", "iso-ir-226", "latin10"),
    ("cp850", "IBM850", "CP850"),
    ("cp874", "IBM874", "CP874"),
    ("cp866", "IBM866", "CP866"),
    ("cp1250", "windows-1250", "CP1250"),
    ("cp1251", "windows-1251", "CP1251"),
    ("cp1252", "windows-1252", "CP1252", "ISO-8859-1"),
    ("cp1253", "windows-1253", "CP1253"),
    ("cp1254", "windows-1254", "CP1254"),
    ("cp1255", "windows-1255", "CP1255"),
    ("cp1256", "windows-1256", "CP1256"),
    ("cp1257", "windows-1257", "CP1257"),
    ("cp1258", "windows-1258", "CP1258"),
    ("mac_roman", "Apple Roman"),
    ("hp_roman8", "roman8", "hp-roman8"),
]

# Greek and Hebrew follow the earlier editions of their standards, and Roman-8 has no control characters.
DIFFERENCES = {
    "iso8859_7": dict.fromkeys([0xA4, 0xA5, 0xAA], UNASSIGNED),
    "iso8859_8": {0xAF: "\u203e", 0xFD: UNASSIGNED, 0xFE: UNASSIGNED},
    "hp_roman8": dict.fromkeys(range(0x80, 0xA0), UNASSIGNED),
}


def character(codec, byte):
    return DIFFERENCES.get(codec, {}).get(byte) or bytes([byte]).decode(codec, "replace")


def row(codec, first):
    return 'u"' + "".join(f"\\u{ord(character(codec, byte)):04X}" for byte in range(first, first + 16)) + '"'


def record(codec, *names):
    quoted = ", ".join(f'u"{name}"' for name in names)
    rows = "\n     ".join(row(codec, first) for first in range(0x80, 0x100, 16))
    return f"    {{{{{quoted}}},\n     {rows}}},\n"


def main():
    records = "".join(record(*page) for page in CODE_PAGES)
    (Path(__file__).resolve().parent.parent / "src/base/text/CodePages.cpp").write_text(
        "// Written by scripts/make-code-pages.py. Change that, not this file.\n\n"
        '#include "base/text/CodePages.h"\n\n'
        "namespace ondrima {\n\n"
        "// clang-format off\n"
        f"constexpr std::array<CodePage, kCodePageCount> kCodePages = {{{{\n{records}}}}};\n"
        "// clang-format on\n\n"
        "}  // namespace ondrima\n"
    )


if __name__ == "__main__":
    main()
