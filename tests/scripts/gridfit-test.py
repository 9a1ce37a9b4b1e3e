#!/usr/bin/env python3
"""Fits small sheets to the pixels of other widths, as the package builder does, has rsvg-convert draw them, and reads
the pixels: whole strokes, gaps that stay open, things that stay in line or joined; and reads paths as the SVG
grammar has them."""
import os
import subprocess
import sys
import tempfile
import unittest
from fractions import Fraction
from pathlib import Path
from concurrent.futures import ProcessPoolExecutor
from xml.etree import ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "tools" / "package"))
from gridfit import FittingError, read_path  # noqa: E402
from sheets import SVG, decode_png, lay_out, read_sheet  # noqa: E402

STYLE = """<style>
  svg { fill: none; stroke: #000; stroke-width: 1.2; stroke-linecap: round; stroke-linejoin: round }
  .b { stroke-width: 1.6 }
  .f { fill: #000; stroke: none }
</style>"""


def draw(pictures, width, rule="", attributes='width="16" height="16"', defs=""):
    """The alpha of each pixel of each picture of 16 pixels, drawn `width` pixels wide: rows from the top. `rule` goes
    into the sheet's style, `defs` before the pictures."""
    with tempfile.TemporaryDirectory() as folder:
        sheet = Path(folder) / "sheet.svg"
        drawn = "".join(f'<svg id="p{index}" {attributes}>{picture}</svg>' for index, picture in enumerate(pictures))
        style = STYLE.replace("</style>", f"{rule}</style>")
        sheet.write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{style}{defs}{drawn}</svg>')
        return [[[pixel[3] for pixel in row] for row in picture.rows]
                for picture in read_sheet(sheet, width_of=lambda own: width)]


def draw_finely(picture, width, zoom=4):
    """The picture fitted to `width` pixels as draw() fits it, but drawn `zoom` times finer, to see its lines."""
    picture = f'<svg id="p0" width="16" height="16">{picture}</svg>'
    root = ElementTree.fromstring(f'<svg xmlns="{SVG}">{STYLE}{picture}</svg>')
    (_, left, top, right, bottom), = lay_out(root, lambda own: width)
    ElementTree.register_namespace("", SVG)
    png = subprocess.run(["rsvg-convert", "-z", str(zoom)], input=ElementTree.tostring(root), stdout=subprocess.PIPE,
                         check=True).stdout
    rows = decode_png(png)[zoom * top:zoom * bottom]
    return [[row[4 * x + 3] for x in range(zoom * left, zoom * right)] for row in rows]


def column(alpha, x):
    return [row[x] for row in alpha]


def runs(values, least=128):
    """The runs of ink along a line of pixels, as (first, last)."""
    found, start = [], None
    for index, value in enumerate(values + [0]):
        if value >= least and start is None:
            start = index
        elif value < least and start is not None:
            found.append((start, index - 1))
            start = None
    return found


def components(alpha, least=128):
    """How many parts of ink the picture has, pixels that touch at a corner being joined."""
    seen, count = set(), 0
    for y, row in enumerate(alpha):
        for x, value in enumerate(row):
            if value < least or (x, y) in seen:
                continue
            count, waiting = count + 1, [(x, y)]
            seen.add((x, y))
            while waiting:
                px, py = waiting.pop()
                for nx in range(px - 1, px + 2):
                    for ny in range(py - 1, py + 2):
                        inside = 0 <= ny < len(alpha) and 0 <= nx < len(alpha[0])
                        if inside and (nx, ny) not in seen and alpha[ny][nx] >= least:
                            seen.add((nx, ny))
                            waiting.append((nx, ny))
    return count


def enclosed(alpha, most=32):
    """How many clear parts the picture has that its ink closes in, pixels that touch at a corner being apart."""
    seen, count = set(), 0
    for y, row in enumerate(alpha):
        for x, value in enumerate(row):
            if value >= most or (x, y) in seen:
                continue
            waiting, edge = [(x, y)], False
            seen.add((x, y))
            while waiting:
                px, py = waiting.pop()
                edge = edge or px in (0, len(row) - 1) or py in (0, len(alpha) - 1)
                for nx, ny in ((px - 1, py), (px + 1, py), (px, py - 1), (px, py + 1)):
                    inside = 0 <= ny < len(alpha) and 0 <= nx < len(row)
                    if inside and (nx, ny) not in seen and alpha[ny][nx] < most:
                        seen.add((nx, ny))
                        waiting.append((nx, ny))
            count += not edge
    return count


WIDTHS = [width for width in range(12, 33) if width != 16]  # 16 is their own, drawn as it is.


class StrokesAreWholePixels(unittest.TestCase):
    def test_straight_strokes_cover_whole_pixels_as_wide_as_their_width_grown(self):
        for width in WIDTHS:
            for weight in ("", ' class="b"'):
                with self.subTest(width=width, weight=weight):
                    alpha, = draw([f'<path{weight} d="M2.5 7.5h11M7.5 2.5v11"/>'], width)
                    wanted = max(1, int(Fraction(16 if weight else 12, 10) * width / 16 + Fraction(1, 2)))
                    # Across the middle of each stroke, away from its ends and the crossing.
                    for line in (column(alpha, width // 4), alpha[width // 4]):
                        inked = [value for value in line if value]
                        self.assertEqual(inked, [255] * wanted, line)

    def test_a_small_ring_keeps_a_clear_pixel_inside(self):
        # A knob of the process icon on its slider, whose stroke is two pixels from 20 to 23: a ring kept on the
        # slider's line a pixel smaller would have a hole two pixels across about a pixel's corner, none of it clear.
        for width in WIDTHS:
            with self.subTest(width=width):
                alpha, = draw(['<path d="M1.5 4.5h2M7.5 4.5h7"/><circle cx="5.5" cy="4.5" r="2"/>'], width)
                self.assertEqual(enclosed(alpha, most=1), 1, alpha)

    def test_a_ring_is_sharp_at_its_top_and_bottom_and_keeps_its_size(self):
        # A circle, and the same drawn as two arcs of a path.
        for picture in ('<circle cx="7.5" cy="7.5" r="6"/>', '<path d="M1.5 7.5a6 6 0 1 0 12 0a6 6 0 1 0-12 0"/>'):
            for width in WIDTHS:
                with self.subTest(picture, width=width):
                    self.check_ring(picture, width)

    def test_a_curve_is_sharp_where_it_reaches_farthest(self):
        # The globe's meridian, two quadratic curves: where it is widest, its sides run straight down whole pixels.
        for width in WIDTHS:
            with self.subTest(width=width):
                alpha, = draw(['<path d="M7.5 1q-5.5 6.5 0 13 5.5-6.5 0-13"/>'], width)
                spans = [runs(row)[-1][1] - runs(row)[0][0] if runs(row) else 0 for row in alpha]
                widest = [row for row, span in zip(alpha, spans) if span == max(spans)]
                middle = widest[len(widest) // 2]
                self.assertEqual([value for value in middle if 40 <= value < 216], [], middle)

    def check_ring(self, picture, width):
        alpha, = draw([picture], width)
        top = min(y for y, row in enumerate(alpha) if max(row) >= 128)
        (left, right), = runs(alpha[top])
        middle = column(alpha, (left + right) // 2)
        (first, _), (_, last) = runs(middle)
        self.assertAlmostEqual(last - first + 1, (12 + 1.2) * width / 16, delta=1.5)
        self.assertEqual([value for value in middle if 40 <= value < 216], [], middle)


class WhatIsApartStaysApart(unittest.TestCase):
    """Strokes 2 pixels apart, less a stroke of 1.2 between them: 0.8 of a pixel clear at 16, 0.6 at 12."""

    def test_what_is_apart_keeps_a_clear_pixel_and_what_is_joined_stays_joined(self):
        # (what, picture, how many times finer it is drawn, how the parts are counted, how many there are)
        across_the_middle = lambda alpha: len(runs(column(alpha, len(alpha[0]) // 2)))  # noqa: E731
        along_the_fullest_row = lambda alpha: len(runs(max(alpha, key=sum)))  # noqa: E731
        cases = (("parallel strokes", '<path d="M3.5 5.5h9M3.5 7.5h9M3.5 9.5h9"/>', 1, across_the_middle, 3),
                 # The bin's lid and handle.
                 ("a handle above a lid", '<path d="M2.5 3.5h11M6.5 3.5v-2h3v2"/>', 1, across_the_middle, 2),
                 # The copy icon's back sheet ends 2 pixels above the front sheet's top.
                 ("the end of a stroke off the stroke that it points at",
                  '<path d="M1.5 1.5h9v2"/><rect x="5.5" y="5.5" width="9" height="9"/>', 1, components, 2),
                 # The duplicate icon's back sheet comes round near its own sides, and the arms of the plus end near
                 # the other stroke of the plus, but nothing there is a gap to keep open, which at 12 would not fit.
                 ("strokes joined by others",
                  '<path d="M3.5 10.5h-1q-1 0-1-1v-7q0-1 1-1h7q1 0 1 1v1"/>'
                  '<rect x="5.5" y="5.5" width="9" height="9" rx="1"/><path d="M10 8v4M8 10h4"/>', 1, components, 3),
                 # The keys of the on-screen keyboard's icon, a pixel of 16 wide and 2 apart.
                 ("small filled squares", '<path class="f" d="M3 6h1v1H3zM6 6h1v1H6zM9 6h1v1H9zM12 6h1v1h-1z"/>', 1,
                  along_the_fullest_row, 4),
                 # The phone icon's handset, whose handle is two curves 1.8 apart, 0.6 of a pixel clear at 16
                 # and 0.4 at 12. Its inside runs from the ear through the handle to the mouth; drawn four times
                 # finer, a gap of less than about three quarters of a pixel splits it.
                 ("curved strokes side by side",
                  '<path d="M2.5 2.5h3l1 3L5 7q1.3 2.7 4 4l1.5-1.5 3 1v3C7 14 2 9 2.5 2.5z"/>', 4, enclosed, 1))
        for name, picture, zoom, parts, count in cases:
            for width in WIDTHS:
                with self.subTest(name, width=width):
                    self.assertEqual(parts(draw_finely(picture, width, zoom)), count)


class WhatIsTogetherStaysTogether(unittest.TestCase):
    def test_a_handle_stays_on_its_lens(self):
        for width in WIDTHS:
            with self.subTest(width=width):
                # Drawn finely, so that a gap of a fraction of a pixel shows.
                alpha = draw_finely('<circle cx="6.5" cy="6.5" r="5"/><path class="b" d="M10.3 10.3 14 14"/>', width)
                self.assertEqual(components(alpha), 1)
                # Nor does it reach into the ring: from the ring's middle, the first ink on the diagonal towards the
                # handle is no nearer than that towards the other side.
                top = next(row for row in alpha if max(row) >= 128)
                inked = [x for x, value in enumerate(top) if value >= 128]
                middle = (inked[0] + inked[-1]) // 2

                def first_ink(sign):
                    return next(step for step in range(len(alpha))
                                if alpha[middle + sign * step][middle + sign * step] >= 128)

                self.assertGreaterEqual(first_ink(1), first_ink(-1))

    def test_a_stroke_goes_on_past_one_that_ends_on_it(self):
        # The paste icon's board ends on the sides of its clip a pixel below its top, and the bin's walls on its lid a
        # pixel in from its ends. Where the two come together the joint turns into a corner, and the clip into a notch
        # in the board: so the stroke's ink reaches beyond the other's row, along either axis.
        for width in WIDTHS:
            for top in (1.5, 2.5, 3.5, 4):
                for axis, picture in ((0, f'<path d="M7.5 {top}v6"/><path d="M7.5 {top + 1}h-5"/>'),
                                      (1, f'<path d="M{top} 7.5h6"/><path d="M{top + 1} 7.5v-5"/>')):
                    with self.subTest(width=width, top=top, axis=axis):
                        alpha, = draw([picture], width)
                        lines = alpha if axis == 0 else [list(line) for line in zip(*alpha)]
                        joint = max(range(width), key=lambda y: sum(lines[y]))
                        stroke = max(range(width), key=lambda x: sum(column(lines, x)))
                        self.assertLess(runs(column(lines, stroke))[0][0], joint)

    def test_small_filled_squares_of_a_pixel_and_a_half_take_two(self):
        # The keys of the keyboard's icon at 24, and the same key a pixel down; each edge that falls between two
        # pixels goes outwards, none towards the middle, where one key would shrink to a pixel and its mirror grow.
        for keys in ('<path class="f" d="M3 6h1v1H3zM6 6h1v1H6zM9 6h1v1H9zM12 6h1v1h-1z"/>',
                     '<path class="f" d="M3 7h1v1H3zM6 7h1v1H6zM9 7h1v1H9zM12 7h1v1h-1z"/>'):
            with self.subTest(keys):
                alpha, = draw([keys], 24)
                across = runs(max(alpha, key=sum))
                down = runs(column(alpha, across[0][0]))
                self.assertEqual({last - first + 1 for first, last in across + down}, {2}, (across, down))

    def test_a_shape_even_about_the_middle_stays_so_where_its_edges_fall_between_pixels(self):
        # At 24 pixels the bar of the grayed check box ends halfway between pixels on both sides.
        for width in WIDTHS:
            with self.subTest(width=width):
                alpha, = draw(['<path class="f" d="M5 7h6v2H5z"/>'], width)
                (left, right), = runs(max(alpha, key=sum))
                self.assertEqual(left + right + 1, width)

    def test_what_is_centred_on_a_stroke_across_shapes_stays_centred_on_it(self):
        # The ink of each row (or column) mirrors about the middle of the stroke that has the most.
        ringed_plus = '<circle cx="7.5" cy="7.5" r="6.5"/><path d="M7.5 4.5v6M4.5 7.5h6"/>'
        power = '<path d="M7.5 1.5v6M4.5 3.9a5.5 5.5 0 1 0 6 0"/>'
        cases = (("the stem of a power sign on its ring's middle", power, 0),
                 ("a plus in its ring, across", ringed_plus, 0), ("a plus in its ring, down", ringed_plus, 1),
                 ("the dots of a division sign about its line",
                  '<path d="M2.5 7.5h10"/><circle class="f" cx="7.5" cy="3.5" r="1.25"/>'
                  '<circle class="f" cx="7.5" cy="11.5" r="1.25"/>', 1),
                 # The globe: its meridian's poles lie on its ring, the lower one halfway along the path.
                 ("the poles of a meridian on its globe's ring, about the equator",
                  '<circle cx="7.5" cy="7.5" r="6.5"/><path d="M1 7.5h13M7.5 1q-5.5 6.5 0 13 5.5-6.5 0-13"/>', 1))
        for name, picture, axis in cases:
            for width in WIDTHS:
                with self.subTest(name, width=width):
                    alpha, = draw([picture], width)
                    ink = [sum(line) / 255 for line in (zip(*alpha) if axis == 0 else alpha)]
                    most = [index for index, value in enumerate(ink) if value > max(ink) - 0.5]
                    middle = most[0] + most[-1]  # Twice the middle.
                    pairs = [(ink[low], ink[middle - low]) for low in range(len(ink)) if 0 <= middle - low < len(ink)]
                    self.assertTrue(all(abs(a - b) < 0.3 for a, b in pairs), [round(value, 1) for value in ink])

    def test_a_dot_under_a_stroke_keeps_two_pixels_at_least(self):
        # The help icon's: kept on its stem's grid at the smallest widths, a dot of two pixels would take one, grey.
        question = ('<path class="b" d="M5 5.5a3 3 0 1 1 4.6 2.5Q8 9 8 10.2"/>'
                    '<circle class="f" cx="8" cy="13.2" r="1.05"/>')
        for width in WIDTHS:
            with self.subTest(width=width):
                alpha, = draw([question], width)
                inked = [y for y, row in enumerate(alpha) if runs(row)]
                top = inked[-1]  # The dot is the last of the runs of inked rows.
                while top - 1 in inked:
                    top -= 1
                spans = [last - first + 1 for row in alpha[top:inked[-1] + 1] for first, last in runs(row)]
                self.assertGreaterEqual(max(spans), 2)

    def test_a_cross_of_one_pixel_strokes_crosses_in_one_pixel(self):
        # The crosses of the close, Cancel and multiplication icons, and of the deleted page. Even about a pixel's edge,
        # a cross of strokes a pixel wide has a blot of four where they cross: no row may hold two whole pixels there.
        for weight, cross in (("", "M3.5 3.5l9 9m0-9-9 9"), (' class="b"', "M4 4l8 8m0-8-8 8"),
                              ("", "M4.5 4.5l7 7m0-7-7 7"), ("", "M6 8l4 4m0-4-4 4")):
            for width in WIDTHS:
                if int(Fraction(16 if weight else 12, 10) * width / 16 + Fraction(1, 2)) != 1:
                    continue
                with self.subTest(cross, width=width):
                    alpha, = draw([f'<path{weight} d="{cross}"/>'], width)
                    self.assertEqual({last - first for row in alpha for first, last in runs(row, 200)}, {0})

    def test_a_plus_keeps_its_arms_as_long_on_either_side(self):
        # The zoom icon's, whose middle does not lie on the picture's.
        for width in WIDTHS:
            with self.subTest(width=width):
                alpha, = draw(['<path d="M6.5 4.5v4M4.5 6.5h4"/>'], width)
                (left, right), = runs(max(alpha, key=sum))
                (top, bottom), = runs(column(alpha, max(range(width), key=lambda x: sum(column(alpha, x)))))
                # Through the middle of either arm runs the other stroke, whole.
                across, down = runs(alpha[(top + bottom) // 2]), runs(column(alpha, (left + right) // 2))
                self.assertEqual((across, down), ([(left, right)], [(top, bottom)]))


class Paths(unittest.TestCase):
    def test_relative_commands_and_short_forms_give_their_absolute_points(self):
        def points(*pairs):
            return [(Fraction(x), Fraction(y)) for x, y in pairs]

        cases = (("m1 1 2 0h1v3l-1 1q1 0 1 1t1 1c1 0 1 1 2 2s1 1 2 2a1 1 0 0 1 2 0zl1 1",
                  [[(1, 1), [("L", *points((3, 1))), ("L", *points((4, 1))), ("L", *points((4, 4))),
                             ("L", *points((3, 5))), ("Q", *points((4, 5), (4, 6))), ("T", *points((5, 7))),
                             ("C", *points((6, 7), (6, 8), (7, 9))), ("S", *points((8, 10), (9, 11))),
                             ("A", 1, 1, 0, 0, 1, *points((11, 11)))], True],
                   [(1, 1), [("L", *points((2, 2)))], False]]),
                 # Numbers that run together, and exponents.
                 ("M.5.5l1e-3-.5H2E1", [[(Fraction(1, 2), Fraction(1, 2)),
                                          [("L", (Fraction(501, 1000), Fraction(0))),
                                           ("L", (Fraction(20), Fraction(0)))], False]]))
        for data, wanted in cases:
            with self.subTest(data):
                self.assertEqual(read_path(data), wanted)

    def test_arc_flags_may_stand_without_separators(self):
        self.assertEqual(read_path("M5 5.5a3 3 0 114.6 2.5"), read_path("M5 5.5a3 3 0 1 1 4.6 2.5"))

    def test_what_the_fitting_does_not_know_stops_the_build(self):
        # Properties it would drop, as attributes or in the style, and numbers with units, which it cannot read.
        for picture, rule, *defs in (('<ellipse cx="8" cy="8" rx="4" ry="2"/>', ""),
                              ('<path transform="scale(2)" d="M1 1h2"/>', ""), ('<path d="M1 1x2"/>', ""),
                              ('<path opacity="0.5" d="M1 1h2"/>', ""), ('<path fill-rule="evenodd" d="M1 1h2"/>', ""),
                              ('<path stroke-dasharray="1" d="M1 1h2"/>', ""),
                              ('<g display="none"><path d="M1 1h2"/></g>', ""),
                              ('<path class="o" d="M1 1h2"/>', ".o { fill-opacity: 0.5 }"),
                              ('<path class="d" d="M1 1h2"/>', ".d { display: none }"),
                              ('<path stroke-width="1.2px" d="M1 1h2"/>', ""),
                              ('<path class="w" d="M1 1h2"/>', ".w { stroke-width: 2px }"),
                              ('<rect width="4px" height="4"/>', ""),
                              ('<path class="i" d="M1 1h2"/>', ".i { stroke: red !important }"),
                              ('<path d="M1 1h2"/>', "@media print { svg { stroke: red } }"),
                              ('<path d="M1 1h2"/>', "stray"),
                              ('<use href="#loop"/>', "", '<defs><g id="loop"><use href="#loop"/></g></defs>'),
                              # Paint servers, whose drawing the fitting would leave where it moves the shape.
                              ('<path fill="url(#g)" d="M1 1h2v2z"/>', "",
                               '<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x2="16"/></defs>'),
                              ('<path class="p" d="M1 1h2"/>', ".p { stroke: url(#p) }",
                               '<defs><pattern id="p" width="2" height="2"/></defs>'),
                              ('<path color="URL(#p)" stroke="currentcolor" d="M1 1h2"/>', "",
                               '<defs><pattern id="p" width="2" height="2"/></defs>')):
            with self.subTest(picture=picture, rule=rule), self.assertRaisesRegex(FittingError, '"p0" at 12 pixels'):
                draw([picture], 12, rule, defs="".join(defs))

    def test_a_picture_of_another_size_or_viewbox_stops_the_build(self):
        for attributes in ('width="16px" height="16"', 'width="16" height="16" viewBox="0 0 32 32"'):
            with self.subTest(attributes=attributes), self.assertRaisesRegex(FittingError, '"p0"'):
                draw(['<path d="M1 1h2"/>'], 12, attributes=attributes)
        # Its own size as its viewBox is what it has anyway.
        self.assertEqual(draw(['<path d="M1 1h2"/>'], 12, attributes='width="16" height="16" viewBox="0 0 16 16"'),
                         draw(['<path d="M1 1h2"/>'], 12))


SHEET = Path(__file__).resolve().parent.parent.parent / "resources" / "skin" / "icons.svg"
MARGIN = 4  # Round each picture, less than half the gap between the pictures of a sheet.
AT_45_DEGREES = ("iconleft", "iconright", "iconup", "icondown", "iconcollapse", "iconarrow", "iconmoveup",
                 "iconmovedown", "iconbackspace", "iconmul", "iconclose")


def at_every_width(measure, *arguments):
    """{width: measure(width, *arguments)} for every width, each fitted and drawn in a process of its own, since
    fitting the whole sheet at every width takes a minute in one."""
    with ProcessPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
        return dict(zip(WIDTHS, pool.map(measure, WIDTHS, *([argument] * len(WIDTHS) for argument in arguments))))


def ink_outside(width):
    """Of each picture of the sheet fitted to the width, the pixels of ink in the margin round it."""
    root = ElementTree.parse(SHEET).getroot()
    placed = lay_out(root, lambda own: own * width // 16)
    for element, left, top, right, bottom in placed:
        wide, high = right - left + 2 * MARGIN, bottom - top + 2 * MARGIN
        element.attrib.update(x=str(left - MARGIN), y=str(top - MARGIN), width=str(wide), height=str(high),
                              viewBox=f"{-MARGIN} {-MARGIN} {wide} {high}")
    ElementTree.register_namespace("", SVG)
    rows = decode_png(subprocess.run(["rsvg-convert"], input=ElementTree.tostring(root), stdout=subprocess.PIPE,
                                     check=True).stdout)
    return {element.get("id"): [(x - left, y - top) for y in range(top - MARGIN, bottom + MARGIN)
                                for x in range(left - MARGIN, right + MARGIN)
                                if rows[y][4 * x + 3] and not (left <= x < right and top <= y < bottom)]
            for element, left, top, right, bottom in placed}


def straight_lines(element):
    """The straight strokes of a picture's paths, as their two ends."""
    found = []
    for path in element.iter(f"{{{SVG}}}path"):
        for start, steps, closed in read_path(path.get("d")):
            ends = [start] + [step[-1] for step in steps]
            found += [(ends[i], ends[i + 1]) for i, step in enumerate(steps) if step[0] == "L"]
            if closed:
                found.append((ends[-1], start))
    return found


def fitted_lines(width):
    root = ElementTree.parse(SHEET).getroot()
    return {element.get("id"): straight_lines(element)
            for element, *_ in lay_out(root, lambda own: own * width // 16) if element.get("id") in AT_45_DEGREES}


def mismatch(alpha, axis):
    """How far the rows (axis 0) or columns of ink are from their mirror images about the best middle, as a share of
    the ink."""
    lines = alpha if axis == 0 else [list(line) for line in zip(*alpha)]
    total, size = sum(map(sum, lines)) or 1, len(lines[0])
    return min(sum(abs(line[x] - (line[twice - x] if 0 <= twice - x < size else 0))
                   for line in lines for x in range(size)) / 2 / total for twice in range(2 * size - 1))


def mismatches(width, even):
    fitted = {picture.id: [[pixel[3] for pixel in row] for row in picture.rows]
              for picture in read_sheet(SHEET, width_of=lambda own: own * width // 16)}
    return {(name, axis): mismatch(fitted[name], axis) for name, axis in even}


class TheSheetOfTheSkin(unittest.TestCase):
    def test_a_picture_at_its_own_width_is_drawn_as_it_is(self):
        self.assertEqual([picture.rows for picture in read_sheet(SHEET)],
                         [picture.rows for picture in read_sheet(SHEET, width_of=lambda own: own)])

    def test_every_picture_keeps_its_ink_within_itself_at_every_width(self):
        # Each picture is drawn with a margin round it, which must stay clear: a slanting stroke near an edge, as the
        # pencil of saveas, is no box of straight strokes but must not be cut off either.
        for width, outside in at_every_width(ink_outside).items():
            for name, pixels in outside.items():
                with self.subTest(width=width, picture=name):
                    self.assertEqual(pixels, [])

    def test_a_straight_stroke_at_45_degrees_stays_at_45_degrees(self):
        # The chevrons, the arrows' heads and the crosses, whose pixels step evenly only so; those of the pencils and
        # the handset have ends that other rules hold.
        own = {e.get("id"): straight_lines(e) for e in ElementTree.parse(SHEET).getroot()
               if e.get("id") in AT_45_DEGREES}
        self.assertEqual(sorted(own), sorted(AT_45_DEGREES))
        for width, fitted in at_every_width(fitted_lines).items():
            for name, drawn in own.items():
                with self.subTest(name, width=width):
                    self.assertEqual(len(fitted[name]), len(drawn))
                    steps = [(d[0] - c[0], d[1] - c[1]) for (a, b), (c, d) in zip(drawn, fitted[name])
                             if abs(b[0] - a[0]) == abs(b[1] - a[1]) != 0]
                    self.assertEqual([(x, y) for x, y in steps if abs(x) != abs(y)], [])

    def test_every_picture_even_about_its_middle_at_its_own_width_stays_so_at_every_width(self):
        # The bin's walls, the keyboard's keys and the eye's pupil, among others: each row (or column) of ink matches
        # its mirror image about the best middle, to within 3 % of the ink.
        own = {picture.id: [[pixel[3] for pixel in row] for row in picture.rows] for picture in read_sheet(SHEET)}
        even = [(name, axis) for name, alpha in own.items() for axis in (0, 1) if mismatch(alpha, axis) < 0.02]
        self.assertIn(("icondelete", 0), even)
        for width, found in at_every_width(mismatches, even).items():
            for (name, axis), share in found.items():
                with self.subTest(name, width=width, axis=axis):
                    self.assertLess(share, 0.03)


def run_classes_side_by_side():
    """Runs each class of tests in a process of its own, all at once, and prints their lines class by class in their
    order, each as soon as it and those before it have ended: one after another they took over half a minute."""
    classes = [name for name, value in globals().items()
               if isinstance(value, type) and issubclass(value, unittest.TestCase)]
    runs = [subprocess.Popen([sys.executable, __file__, name], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True) for name in classes]
    failed = []
    for name, run in zip(classes, runs):
        output, _ = run.communicate()
        print(output, end="", flush=True)
        if run.returncode != 0:
            failed.append(name)
    sys.exit(f"Failed: {', '.join(failed)}" if failed else None)


if __name__ == "__main__":
    if len(sys.argv) == 1:
        run_classes_side_by_side()
    unittest.main(verbosity=2)  # A line as each test ends.
