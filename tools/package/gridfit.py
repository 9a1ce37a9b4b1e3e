"""Fits a picture of a sheet to the pixels of the width at which it is drawn, as a font's hints fit its outlines.

A picture is drawn on the pixel grid of its own size. Scaled to another width, its strokes would come out a fraction
of a pixel wide and between pixels, faint and soft. Fitted, each stroke is a whole number of pixels wide and its
points lie on the middles of pixels (odd widths) or on their edges (even ones), so that straight strokes cover whole
pixels; filled shapes end on pixel edges; a circle or a round arc takes its scaled outer size to the nearest pixel,
with the middles of its stroke on the grid at its top, bottom, left and right, and its middle on a stroke through it;
a quadratic curve that bulges, as a meridian does, has its farthest point on the grid; two strokes at 45 degrees that
cross do so on the grid of their width. Strokes and shapes that are apart stay a pixel apart at least, curved or
slanting strokes that run side by side three quarters of one, a filled shape keeps a pixel of width and height, a
point of a path that lies on a ring stays on it, and one that lies on a straight stroke between its ends stays a pixel
from either end. Where the picture has a coordinate halfway between two others on one grid, within a shape or across
shapes, the fitting has those two equally far from it, to the pixel, but not where it only happens to lie halfway in
an outline that is no mirror image about it; the ink of every path stays within the picture.

Wherever the picture has the same x (or y), the fitting has the same, so what is lined up stays lined up. Places on
the grid are exact fractions; arcs, the ends of strokes on rings and the test of where there is ink are worked out in
floats, which give the same result on every run. Nothing depends on the order of a set or dict whose hashes change from
run to run, so the same picture always gives the same text.

What a sheet may use: <path> with every command, <circle>, <rect>, <g> and <use> of its <defs>; fill, stroke,
stroke-width, stroke-linecap, stroke-linejoin and color, as attributes or in the sheet's <style>, whose rules are the
element name svg or a single class, and whose fill and stroke are colours, not gradients or patterns; numbers without
units; a picture without a viewBox, or with one of its own size.
Anything else, an attribute or a property of the style that is not among these, stops the build with a FittingError,
rather than being drawn wrong.
"""
import math
import re
from dataclasses import dataclass, field
from fractions import Fraction
from itertools import combinations, permutations
from xml.etree import ElementTree

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
PROPERTIES = ("fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin", "color")
INITIAL = {"fill": "#000", "stroke": "none", "stroke-width": "1", "stroke-linecap": "butt", "stroke-linejoin": "miter",
           "color": "#000"}
NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
HALF = Fraction(1, 2)
# The attributes each element may have besides the properties: what places or names it.
ATTRIBUTES = {"svg": {"id", "width", "height", "viewBox"}, "g": {"id", "class"},
              "use": {"id", "class", "href", "x", "y"}, "path": {"id", "class", "d"},
              "circle": {"id", "class", "cx", "cy", "r"},
              "rect": {"id", "class", "x", "y", "width", "height", "rx", "ry"}}


class FittingError(Exception):
    pass


def local(tag):
    return tag.rpartition("}")[2]


def round_half_up(value):
    return math.floor(value + HALF)


def text(value):
    """A number for the drawing: exact where it is a fraction of a few halves, else to 1/10000 of a pixel."""
    if isinstance(value, (int, Fraction)) and Fraction(value).denominator in (1, 2, 4, 8, 16):
        value = Fraction(value)
        return str(value.numerator) if value.denominator == 1 else str(float(value))
    return f"{float(value):.4f}".rstrip("0").rstrip(".")


# The sheet's style -------------------------------------------------------------------------------------------------

def number_of(element, name, default="0"):
    """The attribute as an exact number; a unit or anything else that is not a plain number stops the build."""
    value = element.get(name, default).strip()
    if not re.fullmatch(NUMBER, value):
        raise FittingError(f'"{element.get("id") or local(element.tag)}" has {name}="{value}", which is not a plain '
                           "number.")
    return Fraction(value)


def read_rules(style_text):
    """The rules of a <style>, as (selector, {property: value}) in their order."""
    rules, plain = [], re.sub(r"/\*.*?\*/", "", style_text, flags=re.S)
    if stray := re.sub(r"[^{}]+\{[^{}]*\}", "", plain).strip():
        raise FittingError(f'The style has "{stray[:40]}" outside a rule, which the fitting does not know.')
    for selectors, body in re.findall(r"([^{}]+)\{([^{}]*)\}", plain):
        declarations = {}
        for declaration in filter(str.strip, body.split(";")):
            name, _, value = declaration.partition(":")
            if name.strip() not in PROPERTIES:
                raise FittingError(f'The style has the property "{name.strip()}", which the fitting does not know.')
            if "!" in value:
                raise FittingError(f'The style gives "{name.strip()}" a priority, which the fitting does not know.')
            declarations[name.strip()] = value.strip()
        for selector in selectors.split(","):
            selector = selector.strip()
            if not re.fullmatch(r"svg|\.[\w-]+", selector):
                raise FittingError(f'The style rule "{selector}" is neither the element svg nor a single class.')
            rules.append((selector, declarations))
    return rules


def cascade(element, inherited, rules):
    """The properties of an element: a rule for it wins over its attribute, which wins over what its parent has."""
    if element.get("style") or element.get("transform"):
        raise FittingError(f'"{element.get("id") or local(element.tag)}" has a style or transform of its own.')
    kind = local(element.tag)
    unknown = sorted(name for name in element.keys() if name not in PROPERTIES and local(name) not in ATTRIBUTES.get(
        kind, ()) and not (kind == "svg" and name.startswith("data-")) and name != f"{{{XLINK}}}href")
    if unknown:
        raise FittingError(f'"{element.get("id") or kind}" has the attribute "{local(unknown[0])}", which the fitting '
                           "does not know.")
    own = dict(inherited)
    own.update({name: element.get(name) for name in PROPERTIES if element.get(name) is not None})
    classes = set(element.get("class", "").split())
    for selector, declarations in rules:
        if selector == local(element.tag) or (selector.startswith(".") and selector[1:] in classes):
            own.update(declarations)
    return own


@dataclass(frozen=True)
class Paint:
    fill: str
    stroke: str
    width: Fraction  # Of the stroke, in the picture's own pixels.
    cap: str
    join: str

    @staticmethod
    def of(properties):
        def colour(name):
            # CSS reads its keywords and functions in any case.
            value = properties["color"] if properties[name].strip().lower() == "currentcolor" else properties[name]
            # A gradient or a pattern lies in the picture's own pixels, which the fitting moves under it.
            if "url(" in value.lower():
                raise FittingError(f'The {name} "{value}" is a paint server, which the fitting does not know.')
            return value

        width = properties["stroke-width"].strip()
        if not re.fullmatch(NUMBER, width):
            raise FittingError(f'The stroke width "{width}" is not a plain number.')
        return Paint(colour("fill"), colour("stroke"), Fraction(width),
                     properties["stroke-linecap"], properties["stroke-linejoin"])

    @property
    def stroked(self):
        return self.stroke != "none" and self.width > 0

    @property
    def filled(self):
        return self.fill != "none"

    def pixels(self, scale):
        """The stroke's width in the target: a whole number of pixels, at least one."""
        return max(1, round_half_up(self.width * scale)) if self.stroked else 0

    def offset(self, scale):
        """Where the points go: a stroke of an odd number of pixels covers whole pixels when it runs through their
        middles, one of an even number when it runs along their edges; a filled shape without a stroke ends on their
        edges."""
        return HALF if self.pixels(scale) % 2 else Fraction(0)

    def style(self, scale):
        parts = [f"fill:{self.fill}", f"stroke:{self.stroke}"]
        if self.stroked:
            parts += [f"stroke-width:{self.pixels(scale)}", f"stroke-linecap:{self.cap}",
                      f"stroke-linejoin:{self.join}"]
        return ";".join(parts)


# Paths -------------------------------------------------------------------------------------------------------------

ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def read_path(data):
    """The path as subpaths of absolute segments, each subpath a [start, segments, closed] list. A segment is a
    command, one of L, C, S, Q, T and A, with its points, (x, y) pairs of fractions; an arc has rx, ry, its rotation
    and its two flags before its end."""
    tokens = re.findall(rf"[A-Za-z]|{NUMBER}|[^\s,]", data)
    subpaths, position, command, current, begun = [], 0, None, (Fraction(0), Fraction(0)), False

    def number():
        nonlocal position
        if position >= len(tokens) or not re.fullmatch(NUMBER, tokens[position]):
            raise FittingError(f'The path "{data}" lacks a number.')
        position += 1
        return Fraction(tokens[position - 1])

    def flag():
        # A flag is one digit, and may stand without a separator before the next number: "a3 3 0 114.6 2.5".
        nonlocal position
        token = tokens[position] if position < len(tokens) else ""
        if not token or token[0] not in "01":
            raise FittingError(f'The path "{data}" has an arc without its flags.')
        if len(token) == 1:
            position += 1
        else:
            tokens[position] = token[1:]
        return int(token[0])

    while position < len(tokens):
        if re.fullmatch(r"[A-Za-z]", tokens[position]):
            command, position = tokens[position], position + 1
            if command.upper() not in ARGUMENTS:
                raise FittingError(f'The path "{data}" has the unknown command "{command}".')
        elif command is None or command in "Zz":
            raise FittingError(f'The path "{data}" has numbers without a command.')
        kind = command.upper()
        base = current if command.islower() else (Fraction(0), Fraction(0))

        def point():
            x = number() + base[0]
            return (x, number() + base[1])

        if kind == "Z":
            if subpaths:
                subpaths[-1][2] = True
                current = subpaths[-1][0]
            begun = False
            continue
        if kind == "M":
            current = point()
            subpaths.append([current, [], False])
            begun = True
            command = "l" if command == "m" else "L"  # The pairs that follow are lines.
            continue
        if not begun:  # A drawing command after Z starts a subpath where the last one began.
            subpaths.append([current, [], False])
            begun = True
        if kind == "H":
            segment = ("L", (number() + base[0], current[1]))
        elif kind == "V":
            segment = ("L", (current[0], number() + base[1]))
        elif kind == "A":
            rx, ry, rotation = abs(number()), abs(number()), number()
            large, sweep = flag(), flag()
            segment = ("A", rx, ry, rotation, large, sweep, point())
        else:
            segment = (kind, *[point() for _ in range(ARGUMENTS[kind] // 2)])
        subpaths[-1][1].append(segment)
        current = segment[-1]
    return subpaths


def arc_centre(start, end, radius, large, sweep):
    """The middle of a circular arc, and its radius grown as a renderer grows one too small to join its ends."""
    x1, y1, x2, y2 = (float(value) for value in (*start, *end))
    half = math.hypot(x2 - x1, y2 - y1) / 2
    radius = max(float(radius), half)
    away = math.sqrt(max(radius * radius - half * half, 0)) / half
    sign = 1 if large != sweep else -1
    return ((x1 + x2) / 2 - sign * away * (y2 - y1) / 2, (y1 + y2) / 2 + sign * away * (x2 - x1) / 2), radius


# Where the picture has ink ------------------------------------------------------------------------------------------

CURVE_STEPS = 12  # Lines a curve is taken as, to tell whether a point has ink.


def trace(start, segments):
    """Each segment of a subpath as a line through points, from where it begins to its end; floats."""
    traced, here, control, last = [], tuple(map(float, start)), None, None
    for command, *values in segments:
        values = [tuple(map(float, value)) if isinstance(value, tuple) else value for value in values]
        end = values[-1]

        def reflected(kinds):
            return (2 * here[0] - control[0], 2 * here[1] - control[1]) if last in kinds else here

        points = [here]
        if command in "QT":
            middle = values[0] if command == "Q" else reflected("QT")
            points += [tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c for a, b, c in zip(here, middle, end))
                       for t in (i / CURVE_STEPS for i in range(1, CURVE_STEPS + 1))]
            control = middle
        elif command in "CS":
            first = values[0] if command == "C" else reflected("CS")
            second = values[-2]
            points += [tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t * t * c + t ** 3 * d
                             for a, b, c, d in zip(here, first, second, end))
                       for t in (i / CURVE_STEPS for i in range(1, CURVE_STEPS + 1))]
            control = second
        elif command == "A" and values[0] == values[1] and values[0] and here != end:
            (cx, cy), radius = arc_centre(here, end, values[0], values[3], values[4])
            begin, finish = math.atan2(here[1] - cy, here[0] - cx), math.atan2(end[1] - cy, end[0] - cx)
            turn = finish - begin
            if values[4] and turn < 0:
                turn += 2 * math.pi
            elif not values[4] and turn > 0:
                turn -= 2 * math.pi
            points += [(cx + radius * math.cos(begin + turn * i / CURVE_STEPS),
                        cy + radius * math.sin(begin + turn * i / CURVE_STEPS)) for i in range(1, CURVE_STEPS)]
            points.append(end)
        else:  # A line, or an arc of an ellipse, which is near enough to one for this.
            points.append(end)
        traced.append((command, points))
        here, last = end, command
    return traced


def flatten(subpaths):
    """The subpaths as lines through points, each with whether it is closed; floats, as the picture has them."""
    return [([tuple(map(float, start))] + [point for _, points in trace(start, segments) for point in points[1:]],
             closed) for start, segments, closed in subpaths]


def along(points):
    """A line through points, each straight piece of it cut into as many as a curve has, so that its points can be
    compared with those of another line made so."""
    if len(points) != 2:
        return [tuple(map(float, point)) for point in points]
    (ax, ay), (bx, by) = (tuple(map(float, point)) for point in points)
    return [(ax + (bx - ax) * i / CURVE_STEPS, ay + (by - ay) * i / CURVE_STEPS) for i in range(CURVE_STEPS + 1)]


def nearest(point, line):
    """The point of the line nearest the point, and the direction of the line there."""
    best = None
    for (ax, ay), (bx, by) in zip(line, line[1:]):
        length = (bx - ax) ** 2 + (by - ay) ** 2
        t = 0 if length == 0 else max(0, min(1, ((point[0] - ax) * (bx - ax) + (point[1] - ay) * (by - ay)) / length))
        near = (ax + t * (bx - ax), ay + t * (by - ay))
        if best is None or math.dist(point, near) < math.dist(point, best[0]):
            best = (near, (bx - ax, by - ay))
    return best


def distance_to_lines(point, line):
    return math.dist(point, nearest(point, line)[0])


def apart_by_more(line, other, distance):
    """Whether the boxes round the two lines are more than the distance apart."""
    return any(min(point[axis] for point in first) - max(point[axis] for point in second) > distance
               for axis in (0, 1) for first, second in ((line, other), (other, line)))


def distance_to_line(point, a, b):
    (px, py), (ax, ay), (bx, by) = point, a, b
    length = (bx - ax) ** 2 + (by - ay) ** 2
    t = 0 if length == 0 else max(0, min(1, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / length))
    return math.hypot(px - ax - t * (bx - ax), py - ay - t * (by - ay))


def winds_around(point, points):
    """Whether the closed line goes round the point, by the nonzero rule."""
    winding = 0
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        across = (bx - ax) * (point[1] - ay) - (point[0] - ax) * (by - ay)
        if ay <= point[1] < by and across > 0:
            winding += 1
        elif by <= point[1] < ay and across < 0:
            winding -= 1
    return winding != 0


@dataclass
class Ink:
    """Where the picture has ink, scaled but not fitted: to tell a gap between two strokes from ink that joins them."""
    lines: list = field(default_factory=list)  # (points, closed, half of the stroke's width)
    areas: list = field(default_factory=list)  # Closed lines that are filled.

    def add(self, flat, paint, scale):
        for points, closed in flat:
            points = [(x * float(scale), y * float(scale)) for x, y in points]
            if paint.stroked:
                self.lines.append((points, closed, float(paint.width * scale) / 2))
            if paint.filled:
                self.areas.append(points)

    def covers(self, point):
        for points, closed, half in self.lines:
            ends = points + points[:1] if closed else points
            if any(distance_to_line(point, a, b) <= half for a, b in zip(ends, ends[1:] or ends)):
                return True
        return any(winds_around(point, points) for points in self.areas)


def circle_line(centre, r):
    """A circle as a closed line, for Ink."""
    steps = 4 * CURVE_STEPS
    return [([(float(centre[0]) + float(r) * math.cos(2 * math.pi * i / steps),
               float(centre[1]) + float(r) * math.sin(2 * math.pi * i / steps)) for i in range(steps)], True)]


# The fitting -------------------------------------------------------------------------------------------------------

@dataclass(frozen=True)
class Edge:
    """Where some ink ends on one axis: a coordinate (a key of Fitting.places), and how far the ink reaches beyond it,
    scaled from the picture and in the target."""
    key: tuple
    beyond: Fraction
    target_beyond: Fraction

    @property
    def scaled(self):
        return self.key[2] + self.beyond


@dataclass(frozen=True)
class Box:
    """Ink bounded by two edges on each axis: a straight stroke along x or y, an end of a stroke, a side of a circle,
    or a filled shape."""
    sides: tuple  # (low, high) on x, then on y.
    filled: bool = False
    ends: tuple = (True, True)  # Whether the ink ends at the sides, on each axis; a side of a circle goes on across.


@dataclass(frozen=True)
class Stroke:
    """A segment of a stroked path, to keep it apart from what runs beside it."""
    line: list  # Points along it, scaled.
    half: Fraction  # Half its width in the target.
    width: Fraction  # Its width scaled.
    keys: frozenset  # What places it.
    boxed: bool  # Whether it is a straight stroke along x or y, which is a box.


@dataclass
class Fitting:
    """The fitting of one picture at one width. A coordinate is a key (axis, offset, value scaled to the target); all
    that share a key go to one place."""
    width: int
    height: int
    scale: Fraction
    places: dict = field(default_factory=dict)
    boxes: list = field(default_factory=list)
    ink: Ink = field(default_factory=Ink)
    rings: list = field(default_factory=list)  # Stroked circles: keys of the middle, radius scaled and fitted, half.
    shapes: list = field(default_factory=list)  # The keys of each shape, the last that of the shape being taken in.
    outlines: list = field(default_factory=list)  # Of each subpath, circle or rect: its keys, and its points scaled.
    bounds: list = field(default_factory=list)  # Edges of the ink round each point of a path, kept within the picture.
    even: set = field(default_factory=set)  # The keys that keep_symmetry has placed evenly about a middle.
    rules: list = field(default_factory=list)  # What keep_apart has made hold: (key a, key b, least distance).
    paths: list = field(default_factory=list)  # Stroked paths: their subpaths as the picture has them, planned, paint.

    def attach(self, ideal, place, half):
        """Where an end of a stroke goes that lies on a ring: as far out from the ring's fitted line as from its line
        before, in the same direction, so that a handle stays on its lens. Elsewhere it stays at `place`."""
        for keys, r, radius, ring_half in self.rings:
            centre = [key[2] for key in keys]
            away = math.hypot(*(float(ideal[axis] - centre[axis]) for axis in (0, 1)))
            if away and abs(away - float(r)) <= float(half + ring_half):
                out = float(radius) + away - float(r)
                return [float(self.places[keys[axis]]) + out * float(ideal[axis] - centre[axis]) / away
                        for axis in (0, 1)]
        return place

    def through(self, axis, value):
        """The key of a point of another shape, or of this one, at the scaled `value` on the axis, that a circle or an
        arc with its middle there must share, so that a stem or a plus stays on its ring's middle; None if there is
        none. Of the two that there can be, one on each grid, the one on the grid of the half-pixel."""
        found = [key for key in self.places if key[0] == axis and abs(float(key[2]) - float(value)) < 1e-9]
        return max(found, key=lambda key: key[1], default=None)

    def middle(self, axis):
        return Fraction((self.width, self.height)[axis], 2)

    def snap(self, value, axis, offset):
        """The nearest whole number plus `offset`. Of two as near, the one nearer the middle, so that a picture that is
        the same on both sides of its middle stays so; of two as near the middle, the higher."""
        below = math.floor(value - offset) + offset
        above = below + 1
        if value - below != above - value:
            return below if value - below < above - value else above
        middle = self.middle(axis)
        return below if abs(middle - below) < abs(above - middle) else above

    def key(self, point, offset, radius=0):
        """The keys of a point of the picture, scaled; they are placed on the grid of `offset` at first. `radius` is
        that of a circle about the point."""
        keys = tuple((axis, offset, point[axis] * self.scale) for axis in (0, 1))
        for key in keys:
            self.places.setdefault(key, self.snap(key[2], key[0], key[1]))
        if self.shapes:
            self.shapes[-1].update(keys)
        if self.outlines:
            self.outlines[-1][0].update(keys)
            self.outlines[-1][1].add((keys[0][2], keys[1][2], radius))
        return keys

    def key_on(self, axis, value, offset):
        """The key of a coordinate on one axis only, scaled, as `key` makes them."""
        key = (axis, offset, value)
        self.places.setdefault(key, self.snap(value, axis, offset))
        if self.shapes:
            self.shapes[-1].add(key)
        if self.outlines:
            self.outlines[-1][0].add(key)
        return key

    def keep_symmetry(self):
        """Where the picture has two coordinates on one grid that are mirror images of each other about a third, the
        fitting has those two as far from its place on either side: the distance is the nearest that their grids allow,
        half a pixel going down, so that a shape never grows by it. So a plus stays in the middle of its ring, the dots
        of a division sign as far from its line and an arrow's head even about its stem. They are mirror images where
        every outline that has one of them is, mirrored about the third, an outline of the picture too, itself or
        another: a coordinate that only happens to lie halfway between two others, as the walls of a bin between its
        stripes or the keys of a keyboard about one another, is left where it is. Where two coordinates of both grids
        have the place of the third, the one on the grid of the two is taken, so that the middle is exact. Narrow spans
        go first, and what is placed so stays."""
        found = set()
        for keys in self.shapes + [set().union(*self.shapes)]:
            for axis in (0, 1):
                middles = {}
                for key in keys:
                    if key[0] == axis and (key[2] not in middles or key[1] < middles[key[2]][1]):
                        middles[key[2]] = key
                for offset in (0, HALF):
                    line = {key[2]: key for key in keys if key[:2] == (axis, offset)}
                    for low in line:
                        for high in line:
                            if low < high and (low + high) / 2 in middles:
                                middle = line.get((low + high) / 2, middles[(low + high) / 2])
                                found.add((high - low, line[low], middle, line[high]))
        kept = set()
        for span, low, middle, high in sorted(found):
            if kept & {low, high} or not self.mirrored(low, middle, high):
                continue
            kept |= {low, middle, high}
            part = (middle[1] - low[1]) % 1
            distance = math.ceil(span / 2 - HALF - part) + part
            self.places[low], self.places[high] = self.places[middle] - distance, self.places[middle] + distance
            self.even |= {low, middle, high}

    def mirrored(self, low, middle, high):
        """Whether the two coordinates are mirror images of each other about the middle one: each outline that has
        either, mirrored about it, is an outline of the picture."""
        axis, centre = middle[0], middle[2]
        drawn = {frozenset(points) for _, points in self.outlines if points}
        for holds, points in self.outlines:
            if low in holds or high in holds:
                image = frozenset((2 * centre - x, y, r) if axis == 0 else (x, 2 * centre - y, r) for x, y, r in points)
                if image not in drawn:
                    return False
        return True

    def straight_lines(self):
        """The straight strokes of the stroked paths, the line that closes a subpath among them: (start's keys, end's
        keys, paint)."""
        found = []
        for _, planned, paint in self.paths:
            for first, steps, closed in planned:
                vertices = vertices_of(first, steps)
                found += [(vertices[i], vertices[i + 1], paint) for i, step in enumerate(steps) if step[0] == "L"]
                if closed:
                    found.append((vertices[-1], vertices[0], paint))
        return found

    def keep_slopes(self):
        """A straight stroke that runs at 45 degrees, as a side of a chevron, goes as far across as down, so that its
        pixels step evenly: where their places make one of the two longer, an end moves in on that axis, the one of
        the two that stays nearer to where scaling puts it; where keep_symmetry has placed both, an end moves out on
        the other axis, if the ink stays within the picture. Where both axes are placed so, the stroke stays as it
        is."""
        for a, b, _ in self.straight_lines():
            scaled = [b[axis][2] - a[axis][2] for axis in (0, 1)]
            fitted = [self.places[b[axis]] - self.places[a[axis]] for axis in (0, 1)]
            if not scaled[0] or abs(scaled[0]) != abs(scaled[1]) or abs(fitted[0]) == abs(fitted[1]):
                continue
            axis = 0 if abs(fitted[0]) > abs(fitted[1]) else 1
            step = abs(fitted[axis]) - abs(fitted[1 - axis])
            sign = 1 if fitted[axis] > 0 else -1
            moves = [(key, self.places[key] + direction * sign * step)
                     for key, direction in ((a[axis], 1), (b[axis], -1)) if key not in self.even]
            grows = not moves
            if grows:
                other, sign = 1 - axis, 1 if fitted[1 - axis] > 0 else -1
                moves = [(key, self.places[key] - direction * sign * step)
                         for key, direction in ((a[other], 1), (b[other], -1)) if key not in self.even]
            for key, place in sorted(moves, key=lambda move: (abs(move[1] - move[0][2]), move[0])):
                was, self.places[key] = self.places[key], place
                if not grows or self.inside(key[0], (self.width, self.height)[key[0]]):
                    break
                self.places[key] = was

    def keep_crossings(self):
        """Two strokes at 45 degrees of one width that cross, as the arms of a cross, cross on the grid of their width,
        so that where they cross is as wide as an arm: at the middle of a pixel for an odd width, where a cross of one
        even about a pixel's edge would have a blot of four. Where they would cross off it, an end of one moves a
        pixel along its stroke, and what shares its places with it, the one move of those that keep every stroke at
        45 degrees and every rule of keep_apart that stays nearest to where scaling puts them: a cross so goes half a
        pixel off the middle of its picture. A coordinate that keep_symmetry has placed stays."""
        diagonals = [line for line in self.straight_lines()
                     if line[0][0][2] != line[1][0][2] and abs(line[1][0][2] - line[0][0][2]) == abs(
                         line[1][1][2] - line[0][1][2])]

        def rising(line):
            """+1 or -1 for a line at 45 degrees in the target, 0 for one that is not."""
            (a, b, _) = line
            dx, dy = (self.places[b[axis]] - self.places[a[axis]] for axis in (0, 1))
            return dy / dx if dx and abs(dx) == abs(dy) else 0

        def on_grid(one, other, offset):
            """Whether the two lines at 45 degrees cross on the grid of `offset`: they cross at x = (u - v) / 2 and
            y = (u + v) / 2, where u is y + x along the falling one and v is y - x along the rising one."""
            (a, _, _), (c, _, _) = sorted((one, other), key=rising)
            u, v = self.places[a[1]] + self.places[a[0]], self.places[c[1]] - self.places[c[0]]
            return all((value / 2 - offset) % 1 == 0 for value in (u - v, u + v))

        for one, other in combinations(diagonals, 2):
            (a, b, paint), (c, d, other_paint) = one, other
            if paint.pixels(self.scale) != other_paint.pixels(self.scale) or not crosses(a, b, c, d) or \
                    rising(one) * rising(other) != -1:
                continue
            offset = paint.offset(self.scale)
            if on_grid(one, other, offset):
                continue
            best = None
            for p, q in ((a, b), (b, a), (c, d), (d, c)):
                for step in (1, -1) if not set(p) & self.even else ():  # Out and in.
                    move = sorted((key, self.places[key] + (step if key[2] > q[axis][2] else -step))
                                  for axis, key in enumerate(p))
                    before = {key: self.places[key] for key, _ in move}
                    self.places.update(move)
                    if all(rising(line) for line in diagonals if not before.keys().isdisjoint(line[0] + line[1])) and \
                            self.holds(0) and self.holds(1) and on_grid(one, other, offset):
                        best = min(best or (math.inf,), (sum(abs(place - key[2]) for key, place in move), move))
                    self.places.update(before)
            if best:
                self.places.update(best[1])

    def keep_sizes(self):
        """A filled shape whose size has half a pixel may have one edge halfway between two places and the other on one.
        The tie of snap, or a span that the symmetry keeps, would move them as it moves the others, one key of a
        keyboard shrinking as another grows: the shape goes to its own place, that edge outwards, so that every such
        shape takes its size to the whole pixel above."""
        for box in self.boxes:
            for low, high in box.sides if box.filled else ():
                ties = [(edge.key[2] - edge.key[1]) % 1 for edge in (low, high)]
                if ties == [HALF, 0]:
                    self.places[low.key], self.places[high.key] = low.key[2] - HALF, high.key[2]
                elif ties == [0, HALF]:
                    self.places[low.key], self.places[high.key] = low.key[2], high.key[2] + HALF

    def place(self, keys):
        return tuple(self.places[key] for key in keys)

    def add_box(self, keys, paint, filled=False):
        """The box around the points, grown by half the stroke."""
        half = paint.width * self.scale / 2 if paint.stroked else Fraction(0)
        target_half = Fraction(paint.pixels(self.scale), 2)
        sides = []
        for axis in (0, 1):
            ordered = sorted((point[axis] for point in keys), key=lambda key: key[2])
            sides.append((Edge(ordered[0], -half, -target_half), Edge(ordered[-1], half, target_half)))
        self.boxes.append(Box(tuple(sides), filled))

    # Keeping apart what is apart

    def gaps(self):
        """What must hold: (key a, key b, least distance), the place of b at least so far above that of a. Two boxes
        apart along an axis, and side by side along the other, keep a pixel between them; a filled box keeps a pixel
        of width and height."""
        wanted = []
        for one, other in combinations(self.boxes, 2):
            for axis in (0, 1):
                if not (one.ends[axis] and other.ends[axis]):
                    continue
                (low, high), (other_low, other_high) = one.sides[axis], other.sides[axis]
                (side, side_end), (other_side, other_side_end) = one.sides[1 - axis], other.sides[1 - axis]
                if min(side_end.scaled, other_side_end.scaled) <= max(side.scaled, other_side.scaled):
                    continue  # Not side by side.
                across = (max(side.scaled, other_side.scaled) + min(side_end.scaled, other_side_end.scaled)) / 2
                for first, second in ((high, other_low), (other_high, low)):
                    if first.scaled < second.scaled and first.key != second.key and self.clear(
                            axis, first.scaled, second.scaled, across):
                        wanted.append((first.key, second.key, 1 + first.target_beyond - second.target_beyond))
        for box in self.boxes:
            for low, high in box.sides:
                if box.filled and low.key != high.key:
                    wanted.append((low.key, high.key, 1 + low.target_beyond - high.target_beyond))
        return wanted

    def joints(self):
        """What must hold where a point of a stroked path lies on a straight stroke along x or y between its ends, as
        the board of the paste icon meets the sides of its clip: that point stays a pixel from either end, or half of
        one where it lies on the other grid, so that the stroke goes on past it and the joint keeps its shape."""
        vertices = {point for _, planned, _ in self.paths for first, steps, _ in planned
                    for point in vertices_of(first, steps)}
        wanted = []
        for a, b, _ in self.straight_lines():
            for axis in (0, 1):
                if a[1 - axis] != b[1 - axis] or a[axis] == b[axis]:
                    continue  # Not along this axis.
                low, high = sorted((a[axis], b[axis]), key=lambda key: key[2])
                for point in sorted(vertices):
                    if point[1 - axis][2] == a[1 - axis][2] and low[2] < point[axis][2] < high[2]:
                        key = point[axis]
                        wanted += [(low, key, 1 if low[1] == key[1] else HALF),
                                   (key, high, 1 if high[1] == key[1] else HALF)]
        return wanted

    def clear(self, axis, start, end, across):
        """Whether the picture has no ink somewhere on the way from `start` to `end` along the axis, at `across` on the
        other, so that the two strokes there are apart, not joined by another."""
        for step in range(1, 6):
            along = float(start + (end - start) * step / 6)
            if not self.ink.covers((along, float(across)) if axis == 0 else (float(across), along)):
                return True
        return False

    def keep_apart(self):
        """Places the coordinates of each axis on their grids as near as they can be to where scaling puts them, such
        that every gap holds, nothing passes another and the ink stays within the picture. Those nearest the middle
        go first, so that what must move moves outwards where there is room."""
        wanted = self.gaps() + self.joints()
        for axis, size in enumerate((self.width, self.height)):
            keys = sorted((key for key in self.places if key[0] == axis), key=lambda key: (key[2], key[1]))
            rules = [rule for rule in wanted if rule[0][0] == axis]
            for offset in (0, HALF):  # The order stays on each grid.
                same = [key for key in keys if key[1] == offset]
                rules += [(a, b, 0) for a, b in zip(same, same[1:])]
            self.rules += rules
            if all(self.places[b] - self.places[a] >= least for a, b, least in rules) and self.inside(axis, size):
                continue
            low, high = {key: Fraction(0) for key in keys}, {key: Fraction(size) for key in keys}
            for edge in self.edges(axis):
                low[edge.key] = max(low[edge.key], -edge.target_beyond)
                high[edge.key] = min(high[edge.key], size - edge.target_beyond)
            low = {key: on_grid(value, key[1], math.ceil) for key, value in low.items()}
            high = {key: on_grid(value, key[1], math.floor) for key, value in high.items()}
            if any(low[key] > high[key] for key in keys):
                raise FittingError("Its strokes do not fit into it.")
            tighten(low, high, rules, keys)
            middle = self.middle(axis)
            for key in sorted(keys, key=lambda key: (abs(key[2] - middle), key[2], key[1])):
                place = min(max(self.places[key], low[key]), high[key])
                low[key] = high[key] = self.places[key] = place
                tighten(low, high, rules, [key])

    # Keeping open what runs side by side

    def keep_open(self):
        """Strokes that run side by side, curved or slanting, with the picture clear between them keep three quarters
        of a pixel at least between them, which shows as a clear pixel, as straight ones keep a whole one: the band of
        a handset's handle stays open. Where the places that the other rules give leave less, the points of the two
        strokes move by a pixel each, one at a time, that first which opens the band most and then that which stays
        nearest to where scaling puts it, as long as every rule of keep_apart holds; it stops where no move helps.
        Strokes that meet, as the two halves of a meridian do, are not side by side, and a coordinate that
        keep_symmetry has placed stays."""
        needs = self.side_by_side()
        if not needs:
            return
        movers = {name: stroke.keys - self.even for name, stroke in self.strokes().items()}
        paths = sorted({need[0][0] for need in needs} | {need[2][0] for need in needs})
        first = dict(self.places)

        def lacking():
            fitted = self.fitted_strokes(paths)
            return sum(max(0, need - distance_to_lines(fitted[a][index], fitted[b]))
                       for a, index, b, need in needs)

        lack = lacking()
        while lack > 1e-9:
            best = None
            for key in sorted({key for a, _, b, _ in needs for key in movers[a] | movers[b]}):
                for step in (-1, 1):
                    place, before = self.places[key] + step, self.places[key]
                    if abs(place - first[key]) > 1:
                        continue
                    self.places[key] = place
                    if self.holds(key[0]):
                        candidate = (lacking(), abs(place - key[2]), key, step)
                        best = min(best or candidate, candidate)
                    self.places[key] = before
            if best is None or best[0] > lack - 1e-9:
                return
            lack, _, key, step = best
            self.places[key] += step

    def holds(self, axis):
        """Whether every rule of keep_apart on the axis holds, and the ink stays within the picture."""
        return all(self.places[b] - self.places[a] >= least for a, b, least in self.rules if a[0] == axis) and \
            self.inside(axis, (self.width, self.height)[axis])

    def strokes(self):
        """The segments of the stroked paths that are no arcs, by (path, subpath, segment). The line that closes a
        subpath is one too."""
        found = {}
        for number, (subpaths, planned, paint) in enumerate(self.paths):
            half, width = Fraction(paint.pixels(self.scale), 2), paint.width * self.scale

            def stroke(points, ends, keys, straight):
                return Stroke(self.scaled_line(points), half, width, frozenset(keys),
                              straight and ends[0] != ends[1] and steep_or_flat(*ends))

            for index, ((start, segments, closed), (first, steps, _)) in enumerate(zip(subpaths, planned)):
                traced = trace(start, segments)
                vertices = vertices_of(first, steps)
                for place, ((command, points), step) in enumerate(zip(traced, steps)):
                    if command != "A":
                        found[(number, index, place)] = stroke(
                            points, vertices[place:place + 2], [key for point in [vertices[place], *step[1]]
                                                                for key in point], command == "L")
                if closed and traced and vertices[-1] != vertices[0]:
                    found[(number, index, len(steps))] = stroke([traced[-1][1][-1], tuple(map(float, start))],
                                                                [vertices[-1], vertices[0]],
                                                                vertices[-1] + vertices[0], True)
        return found

    def scaled_line(self, points):
        return along([(x * float(self.scale), y * float(self.scale)) for x, y in points])

    def fitted_strokes(self, paths):
        """The segments of those stroked paths as lines through points in the target's pixels, as strokes() has them."""
        found = {}
        for number in paths:
            _, planned, paint = self.paths[number]
            for index, (points, out, closed) in enumerate(lay_out_path(self, planned, paint)):
                segments = [(command, *[tuple(values[i:i + 2]) for i in range(0, len(values), 2)], tuple(end))
                            if command != "A" else (command, *values, tuple(end))
                            for (command, *values), end in zip(out, points[1:])]
                for place, (command, line) in enumerate(trace(points[0], segments)):
                    found[(number, index, place)] = along(line)
                if closed:
                    found[(number, index, len(out))] = along([tuple(map(float, points[-1])),
                                                              tuple(map(float, points[0]))])
        return found

    def side_by_side(self):
        """Where strokes run side by side: (stroke a, a point of its line, stroke b, how far apart their middles must
        be), for each point of a that is near b and faces it, the line between them across both to within 30 degrees,
        and the picture clear somewhere on it. Strokes whose ink meets, as the back and the front of an open folder do
        at its foot, are not side by side."""
        strokes, needs = self.strokes(), []
        for (a, one), (b, other) in permutations(sorted(strokes.items()), 2):
            need = float(one.half + other.half) + 0.75  # Their points are taken along lines; this shows as a pixel.
            line, far = one.line, need + 1
            if (one.boxed and other.boxed) or apart_by_more(line, other.line, far):
                continue  # keep_apart keeps straight strokes along x or y apart.
            meet, box = None, [(min(point[axis] for point in other.line), max(point[axis] for point in other.line))
                               for axis in (0, 1)]
            for index in range(1, len(line) - 1):
                if any(line[index][axis] < low - far or line[index][axis] > high + far
                       for axis, (low, high) in enumerate(box)):
                    continue
                point, (near, along_b) = line[index], nearest(line[index], other.line)
                across = (near[0] - point[0], near[1] - point[1])
                span = math.hypot(*across)
                along_a = (line[index + 1][0] - line[index - 1][0], line[index + 1][1] - line[index - 1][1])
                if not 0 < span < far or min(math.dist(near, end) for end in (other.line[0], other.line[-1])) < 1e-9 \
                        or any(abs(across[0] * way[0] + across[1] * way[1]) > span * math.hypot(*way) / 2
                               for way in (along_a, along_b)):
                    continue  # Far, past the end of b, or not across both.
                if meet is None:
                    touch = float(one.width + other.width) / 2
                    meet = min(distance_to_lines(each, other.line) for each in line) <= touch
                if not meet and any(not self.ink.covers((point[0] + across[0] * step / 6,
                                                         point[1] + across[1] * step / 6)) for step in range(1, 6)):
                    needs.append((a, index, b, need))
        return needs

    def edges(self, axis):
        """Where ink ends along the axis: the sides of the boxes, and the ink round each point of a path."""
        return [edge for box in self.boxes for edge in box.sides[axis]] + [
            edge for edge in self.bounds if edge.key[0] == axis]

    def inside(self, axis, size):
        return all(0 <= self.places[edge.key] + edge.target_beyond <= size for edge in self.edges(axis))


def vertices_of(first, steps):
    """The keys of the points of a planned subpath on which its segments begin and end."""
    return [first] + [step[-1] if step[0] == "A" else step[1][-1] for step in steps]


def crosses(a, b, c, d):
    """Whether the line from a to b and that from c to d, keys of points as the picture has them, cross between their
    ends."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = ((point[0][2], point[1][2]) for point in (a, b, c, d))
    across = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx)
    if across == 0:
        return False
    t = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / across
    u = ((cx - ax) * (by - ay) - (cy - ay) * (bx - ax)) / across
    return 0 < t < 1 and 0 < u < 1


def on_grid(value, offset, rounding):
    return rounding(value - offset) + offset


def tighten(low, high, rules, changed):
    """Raises the least and lowers the most place of each coordinate as the rules demand of the places that can still
    be had, starting from the changed coordinates, until they agree."""
    waiting = list(changed)
    while waiting:
        key = waiting.pop()
        for a, b, least in rules:
            if a == key and low[b] < low[a] + least:
                low[b] = on_grid(low[a] + least, b[1], math.ceil)
                waiting.append(b)
            if b == key and high[a] > high[b] - least:
                high[a] = on_grid(high[b] - least, a[1], math.floor)
                waiting.append(a)
            if low[a] > high[a] or low[b] > high[b]:
                raise FittingError("Its strokes cannot be kept apart within it.")


def plan_path(fitting, subpaths, paint):
    """Takes in the points of a path, and its boxes: its straight strokes along x or y, or when it is filled, each
    subpath that has only such edges."""
    offset = paint.offset(fitting.scale)
    fitting.ink.add(flatten(subpaths), paint, fitting.scale)
    half = paint.width * fitting.scale / 2 if paint.stroked else Fraction(0)
    target_half = Fraction(paint.pixels(fitting.scale), 2)
    planned = []
    for start, segments, closed in subpaths:
        fitting.outlines.append((set(), set()))
        keys = [fitting.key(start, offset)]
        fitting.bounds += [Edge(key, sign * half, sign * target_half) for key in keys[0] for sign in (-1, 1)]
        points = [start]  # As the picture has them, for the arcs.
        steps, control, last = [], None, None
        for command, *values in segments:
            if command in "TS":  # Its first control point, the last one mirrored, is part of its outline too.
                here = points[-1]
                mirrored = here if last not in ("QT" if command == "T" else "CS") else tuple(
                    2 * here[axis] - control[axis] for axis in (0, 1))
                fitting.outlines[-1][1].add((mirrored[0] * fitting.scale, mirrored[1] * fitting.scale, 0))
                control = mirrored if command == "T" else values[0]
            elif command in "QC":
                control = values[-2]
            last = command
            if command == "A":
                *arc, end = values
                steps.append(("A", arc, points[-1], end, fitting.key(end, offset)))
            else:
                # Where a quadratic curve reaches farthest on an axis, as a meridian does, that place is fitted in
                # that of its control point, which follows from it.
                farthest_points = {axis: far for axis in (0, 1) if command == "Q" and (
                    far := farthest(points[-1], *values, axis, fitting.scale))}
                extremes = {axis: fitting.key_on(axis, far[axis] * fitting.scale, offset)
                            for axis, far in farthest_points.items()}
                if extremes:
                    control_keys = tuple(extremes.get(axis) or fitting.key_on(
                        axis, values[0][axis] * fitting.scale, offset) for axis in (0, 1))
                    fitting.outlines[-1][1].update((point[0] * fitting.scale, point[1] * fitting.scale, 0)
                                                   for point in [values[0], *farthest_points.values()])
                    steps.append((command, [control_keys, fitting.key(values[1], offset)], extremes))
                else:
                    steps.append((command, [fitting.key(point, offset) for point in values], extremes))
                end = values[-1]
                # A slanting stroke is no box, but its ink round its points stays within the picture too; the
                # control points of a curve hold it between them.
                for point_keys in steps[-1][1]:
                    fitting.bounds += [Edge(key, sign * half, sign * target_half)
                                       for key in point_keys for sign in (-1, 1)]
            keys.append(steps[-1][1][-1] if command != "A" else steps[-1][4])
            points.append(end)
        # The segments, with the one that closes the subpath, that are straight along x or y.
        # A fill closes every subpath, a stroke only those that say so.
        edges = [(keys[i], keys[i + 1], step[0] == "L") for i, step in enumerate(steps)] + [(keys[-1], keys[0], True)]
        if paint.filled and len(keys) > 2 and all(line and (a[0] == b[0] or a[1] == b[1]) for a, b, line in edges):
            fitting.add_box(keys, paint, filled=True)
        elif paint.stroked:
            for a, b, line in edges if closed else edges[:-1]:
                if line and a != b and steep_or_flat(a, b):
                    fitting.add_box([a, b], paint)
            if not closed:  # Its ends.
                fitting.add_box([keys[0]], paint)
                fitting.add_box([keys[-1]], paint)
        planned.append((keys[0], steps, closed))
    return planned


def farthest(start, control, end, axis, scale):
    """The point of a quadratic curve that lies farthest along the axis, where that is a pixel of the target or more
    beyond both its ends; None where there is none, as at a rounded corner."""
    bend = start[axis] - 2 * control[axis] + end[axis]
    t = (start[axis] - control[axis]) / bend if bend else 0
    if not 0 < t < 1:
        return None
    point = tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c for a, b, c in zip(start, control, end))
    return point if min(abs(point[axis] - start[axis]), abs(point[axis] - end[axis])) * scale >= 1 else None


def root(value):
    """The square root, exact where it is a fraction."""
    numerator, denominator = math.isqrt(value.numerator), math.isqrt(value.denominator)
    if numerator * numerator == value.numerator and denominator * denominator == value.denominator:
        return Fraction(numerator, denominator)
    return math.sqrt(value)


def steep_or_flat(a, b):
    """Whether a line between the points runs along x or y, or nearly, as the sides of a bin do: it is then a stroke
    along that axis for keeping strokes apart."""
    dx, dy = abs(a[0][2] - b[0][2]), abs(a[1][2] - b[1][2])
    return 4 * dx <= dy or 4 * dy <= dx


def lay_out_path(fitting, planned, paint):
    """The path in the target's pixels: each subpath as the points on which its segments begin and end, the segments
    as their commands with their other numbers, and whether it is closed. A circular arc takes the radius and middle
    of a ring fitted as a circle is, and moves its ends along the new circle, with the end of what comes before it.
    A point that lies on a ring stays on it, as the end of a handle on its lens or a meridian's pole on its globe, but
    where an arc has placed it; the ends of a stroke are always taken to the ring. A quadratic curve reaches as far as
    its farthest point is placed, so that its stroke is sharp there."""
    laid = []
    for start, steps, closed in planned:
        points = [list(fitting.place(start))]
        out = []
        for step in steps:
            if step[0] == "A":
                _, (rx, ry, rotation, large, sweep), begin, end, end_keys = step
                scaled = [tuple(value * fitting.scale for value in point) for point in (begin, end)]
                if rx != ry or rx == 0 or begin == end:
                    out.append(["A", rx * fitting.scale, ry * fitting.scale, rotation, large, sweep])
                    points.append(list(fitting.place(end_keys)))
                    continue
                (cx, cy), radius = arc_centre(*scaled, rx * fitting.scale, large, sweep)
                through = [fitting.through(axis, value) for axis, value in enumerate((cx, cy))]
                wanted = next((key[1] for key in through if key), None)
                r, grid = ring_radius(radius, paint, fitting.scale, wanted)
                middle = tuple(fitting.places[key] if key and key[1] == grid else
                               fitting.snap(Fraction(value), axis, grid)
                               for axis, (key, value) in enumerate(zip(through, (cx, cy))))

                def on_circle(point):
                    return [middle[0] + r * (float(point[0]) - cx) / radius,
                            middle[1] + r * (float(point[1]) - cy) / radius]

                points[-1] = on_circle(scaled[0])
                out.append(["A", r, r, rotation, large, sweep])
                points.append(on_circle(scaled[1]))
            else:
                command, keys, _ = step
                out.append([command, *[number for key in keys[:-1] for number in fitting.place(key)]])
                points.append(list(fitting.place(keys[-1])))
        if paint.stroked:
            half = paint.width * fitting.scale / 2
            vertices = vertices_of(start, steps)
            for index, keys in enumerate(vertices):
                end = not closed and index in (0, len(vertices) - 1)
                if end or all(step[0] != "A" for step in steps[max(index - 1, 0):index + 1]):
                    points[index] = fitting.attach([key[2] for key in keys], points[index], half)
        for index, step in enumerate(steps):
            for axis, key in (step[2].items() if step[0] != "A" else ()):
                far, begin, end = fitting.places[key], points[index][axis], points[index + 1][axis]
                if (far - begin) * (far - end) > 0:
                    reach = root(Fraction(far - begin) * Fraction(far - end))
                    out[index][1 + axis] = far + reach if far > begin else far - reach
        laid.append((points, out, closed))
    return laid


def write_path(fitting, planned, paint):
    """The path in the target's pixels, as `lay_out_path` places it."""
    words = []
    for points, out, closed in lay_out_path(fitting, planned, paint):
        words += ["M", text(points[0][0]), text(points[0][1])]
        for (command, *values), end in zip(out, points[1:]):
            words += [command, *[str(value) if command == "A" and i in (3, 4) else text(value)
                                 for i, value in enumerate(values)], text(end[0]), text(end[1])]
        if closed:
            words.append("Z")
    return " ".join(words)


def ring_radius(radius, paint, scale, grid=None):
    """A stroked circle's radius, and the grid of its middle. Its outer size is the scaled one taken to the nearest
    pixel, but leaves at least one pixel clear inside it: a ring whose middle lies on a pixel's middle needs less room
    for that than one whose middle lies on a pixel's corner, where four pixels share the hole, so a ring of an even
    stroke, whose middle lies on a corner where its radius is whole, takes the next size where it would close. The
    middles of its stroke at the top, bottom, left and right lie on the stroke's grid, so its middle does too when the
    radius is whole, and lies half a pixel off otherwise. With `grid`, the grid that its middle must have, as that of a
    stroke through it, the outer size is a pixel less where the rounded one does not give it, so that the ring never
    grows past its picture's scale, or more where that would leave no pixel clear."""
    pixels, offset = paint.pixels(scale), paint.offset(scale)

    def clears(outer):
        inside = Fraction(outer - pixels, 2) - Fraction(pixels, 2)  # The radius of the hole.
        on_middle = (offset + Fraction(outer - pixels, 2)) % 1 == HALF
        return inside > 0 and 2 * inside * inside >= (1 if on_middle else 4)  # A pixel's corners lie inside it.

    outer = max(round_half_up(2 * Fraction(radius) + paint.width * scale), pixels + 1)
    while not clears(outer):
        outer += 1
    if grid is not None and (offset + Fraction(outer - pixels, 2)) % 1 != grid:
        outer = outer - 1 if clears(outer - 1) else outer + 1
        while not clears(outer):
            outer += 2
    radius = Fraction(outer - pixels, 2)
    return radius, (offset + radius) % 1


def fit_circle(fitting, element, paint):
    """A stroked circle runs through the grid at its top, bottom, left and right; a filled one takes a whole diameter,
    its middle on a pixel's middle when that is odd, so that its edges reach pixel edges there. Either keeps its
    middle on the grid of a stroke through it, so that the pupil of an eye stays in the middle of its outline: a
    filled one takes a pixel less where its diameter does not give that grid, but never fewer than two."""
    centre = tuple(number_of(element, name) for name in ("cx", "cy"))
    r = number_of(element, "r") * fitting.scale
    through = [fitting.through(axis, value * fitting.scale) for axis, value in enumerate(centre)]
    wanted = next((key[1] for key in through if key), None)
    if paint.stroked:
        radius, offset = ring_radius(r, paint, fitting.scale, wanted)
    else:
        diameter = max(1, round_half_up(2 * r))
        if wanted is not None and diameter % 2 != (wanted == HALF):
            # A dot of two pixels keeps them, half a pixel off that grid: one of a single pixel shows grey.
            diameter = diameter - 1 if diameter > 2 else 2
        radius, offset = Fraction(diameter, 2), HALF if diameter % 2 else Fraction(0)
    keys = fitting.key(centre, offset, r)
    add_circle_boxes(fitting, keys, r, radius, paint)
    if paint.stroked:
        fitting.rings.append((keys, r, radius, paint.width * fitting.scale / 2))
    fitting.ink.add(circle_line(centre, number_of(element, "r")), paint, fitting.scale)
    return lambda: dict(zip(("cx", "cy"), map(text, fitting.place(keys)))) | {"r": text(radius)}


def add_circle_boxes(fitting, keys, r, radius, paint):
    """A filled circle is one box; the stroke of one is four, at its left, right, top and bottom, each a radius long
    across its axis."""
    if not paint.stroked:
        fitting.boxes.append(Box(tuple((Edge(key, -r, -radius), Edge(key, r, radius)) for key in keys), filled=True))
        return
    half, target_half = paint.width * fitting.scale / 2, Fraction(paint.pixels(fitting.scale), 2)
    for axis in (0, 1):
        for sign in (-1, 1):
            stroke = (Edge(keys[axis], sign * r - half, sign * radius - target_half),
                      Edge(keys[axis], sign * r + half, sign * radius + target_half))
            across = (Edge(keys[1 - axis], -r / 2, -radius / 2), Edge(keys[1 - axis], r / 2, radius / 2))
            ends = (axis == 0, axis == 1)
            fitting.boxes.append(Box((stroke, across) if axis == 0 else (across, stroke), ends=ends))


def fit_rect(fitting, element, paint):
    x, y, width, height = (number_of(element, name) for name in ("x", "y", "width", "height"))
    offset = paint.offset(fitting.scale)
    corners = [fitting.key(point, offset) for point in ((x, y), (x + width, y), (x + width, y + height),
                                                        (x, y + height))]
    fitting.ink.add([([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], True)], paint, fitting.scale)
    if paint.filled:
        fitting.add_box(corners, paint, filled=True)
    elif paint.stroked:
        for i in range(4):
            fitting.add_box([corners[i], corners[(i + 1) % 4]], paint)
    rx = number_of(element, "rx", element.get("ry", "0"))
    ry = number_of(element, "ry", element.get("rx", "0"))

    def written():
        (left, top), (right, bottom) = fitting.place(corners[0]), fitting.place(corners[2])
        fitted = {"x": text(left), "y": text(top), "width": text(right - left), "height": text(bottom - top)}
        return fitted | ({"rx": text(rx * fitting.scale), "ry": text(ry * fitting.scale)} if rx or ry else {})

    return written


def shapes(element, properties, rules, defs, using=()):
    """The shapes drawn by the element, with the properties of each, <use> and <g> taken apart. `using` holds the
    references that the element lies within, so that one that draws itself stops the build."""
    for child in element:
        kind = local(child.tag)
        if kind in ("title", "desc"):
            continue
        own = cascade(child, properties, rules)
        if kind == "use":
            reference = (child.get("href") or child.get(f"{{{XLINK}}}href") or "").removeprefix("#")
            if reference not in defs or child.get("x", "0") != "0" or child.get("y", "0") != "0":
                raise FittingError(f'A <use> of "{reference}" is not of a <defs> element, or has a place of its own.')
            if reference in using:
                raise FittingError(f'A <use> of "{reference}" lies within what it draws.')
            holder = ElementTree.Element("g")
            holder.append(defs[reference])
            yield from shapes(holder, own, rules, defs, using + (reference,))
        elif kind == "g":
            yield from shapes(child, own, rules, defs, using)
        elif kind in ("path", "circle", "rect"):
            yield kind, child, Paint.of(own)
        else:
            raise FittingError(f"The sheet draws a <{kind}>, which the fitting does not know.")


def size_of(picture):
    """A picture's own width and height, whole pixels."""
    sizes = [picture.get(name, "") for name in ("width", "height")]
    if not all(re.fullmatch(r"\d+", size) for size in sizes):
        raise FittingError(f'Its width "{sizes[0]}" and height "{sizes[1]}" are not both whole numbers of pixels.')
    return tuple(map(int, sizes))


def fit_picture(picture, width, sheet):
    """Replaces the picture's drawing by one fitted to `width` pixels, in those pixels, and gives the new height."""
    try:
        own_width, own_height = size_of(picture)
        if picture.get("viewBox") is not None and picture.get("viewBox").split() != ["0", "0", str(own_width),
                                                                                     str(own_height)]:
            raise FittingError(f'Its viewBox "{picture.get("viewBox")}" is not of its own size.')
        fitting = Fitting(width, own_height * width // own_width, Fraction(width, own_width))
        rules = [rule for style in sheet.iter(f"{{{SVG}}}style") for rule in read_rules(style.text or "")]
        defs = {item.get("id"): item for block in sheet.iter(f"{{{SVG}}}defs") for item in block}
        properties = cascade(picture, cascade(sheet, INITIAL, rules), rules)
        drawn = list(shapes(picture, properties, rules, defs))
        # Circles last, so that a ring finds the strokes through its middle.
        for index in sorted(range(len(drawn)), key=lambda index: drawn[index][0] == "circle"):
            kind, element, paint = drawn[index]
            fitting.shapes.append(set())
            fitting.outlines.append((set(), set()))  # A path begins one for each of its subpaths.
            if kind == "path":
                subpaths = read_path(element.get("d", ""))
                path = plan_path(fitting, subpaths, paint)
                if paint.stroked:
                    fitting.paths.append((subpaths, path, paint))
                geometry = lambda path=path, paint=paint: {"d": write_path(fitting, path, paint)}  # noqa: E731
            elif kind == "circle":
                geometry = fit_circle(fitting, element, paint)
            else:
                geometry = fit_rect(fitting, element, paint)
            drawn[index] = (kind, geometry, paint)
        fitting.keep_symmetry()
        fitting.keep_slopes()
        fitting.keep_sizes()
        fitting.keep_apart()
        fitting.keep_crossings()
        fitting.keep_open()
    except FittingError as error:
        raise FittingError(f'The picture "{picture.get("id")}" at {width} pixels: {error}') from None

    for child in list(picture):
        picture.remove(child)
    for kind, geometry, paint in drawn:
        ElementTree.SubElement(picture, f"{{{SVG}}}{kind}", geometry() | {"style": paint.style(fitting.scale)})
    picture.attrib.update(width=str(width), height=str(fitting.height), viewBox=f"0 0 {width} {fitting.height}")
    return fitting.height
