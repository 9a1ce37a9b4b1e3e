#!/usr/bin/env python3
"""Writes src/base/core/BaseCharacterTable.inc: each accented character with the letter that it is built on.

The table decides which names are equal and in which order attributes are stored, so it stays at Unicode 3.2.
"""

from pathlib import Path
from unicodedata import ucd_3_2_0 as unicode

HANGUL_SYLLABLES = range(0xAC00, 0xD7A4)
COMBINING_DIALYTIKA_TONOS = 0x0344
PAIRS_PER_LINE = 6


def canonical_parts(code):
    parts = unicode.decomposition(chr(code))
    return [] if parts.startswith("<") else [int(part, 16) for part in parts.split()]


def base_of(code):
    parts = canonical_parts(code)
    return base_of(parts[0]) if parts else code


def main():
    pairs = [
        f"{{0x{code:04X}, 0x{base_of(code):04X}}},"
        for code in range(0xC0, 0x10000)
        if len(canonical_parts(code)) >= 2 and code not in HANGUL_SYLLABLES and code != COMBINING_DIALYTIKA_TONOS
    ]
    lines = [f"// {len(pairs)} pairs {{character, base}}, written by scripts/make-base-characters.py."]
    lines += [" ".join(pairs[start : start + PAIRS_PER_LINE]) for start in range(0, len(pairs), PAIRS_PER_LINE)]
    target = Path(__file__).resolve().parent.parent / "src/base/core/BaseCharacterTable.inc"
    target.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
