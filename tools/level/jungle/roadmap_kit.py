"""Building blocks the roadmap levels ("Jungle" and the money levels) add to the dev levels' kit.

The dev kit (tools/level/devlevels: kit.py, geometry.py, looks.py) is used as it is; this module only adds:
- `slippery_face`: a wall face the boots can't climb, to keep a runner from going over a piece it should go under;
- `hint`: a tutorial marker with one of the tutorial database's tags (data/tutorials/tutorial_database), with the
  tap hint where the lesson is a tap, and no sign: the game's tutorial popup says what to do, in the player's
  language;
- the money levels' look (`MONEY`: purple ground with a gold rim; splines take the same colours from
  levels/money/forms/treasure_shading) and `TreasureLevel`, a level whose background is a treasure room built
  from meshes: a purple vault fading to gold light, far arches and near heaps of gold.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "devlevels"))
sys.dont_write_bytecode = True

from kit import Level, comp, mesh, place, renderer  # noqa: E402
from looks import INK, SLIPPERY, hex_to_rgba  # noqa: E402

# The tags the tutorial database knows; a marker with any other tag would find no tutorial to show.
TUTORIAL_TAGS = ("run", "jump", "hold", "walls", "air_jump", "ceiling", "coins")


def hint(level, x, y, tag, tap=True, width=3, height=4):
    """A tutorial marker standing on (x, y): entering it announces `tag`; with `tap` the tap hint shows over it
    while the runner is inside (the template's 3 x 4 zone), without it the marker is a bare trigger of the given
    size."""
    if tag not in TUTORIAL_TAGS:
        raise ValueError(f"{level.address}: no tutorial is tagged {tag!r}")
    id = level.unique("hint_" + tag)
    if tap:
        return level.add(place(id, "tutorial_tap", (x, y + 2), name="Tutorial",
                               components=[comp("TutorialCollider", _tutorialId=tag)]))
    return level.add({"id": id, "name": "Tutorial", "layer": "Trigger",
                      "transform": {"position": [x, y + height / 2]},
                      "components": [comp("BoxCollider2D", _isTrigger=True, _size=[width, height]),
                                     comp("TutorialCollider", _tutorialId=tag)]})


def slippery_face(level, x, y0, y1, inside=-1, id=None):
    """A face of steel the boots can't climb, from (x, y0) up to (x, y1), laid just in front of a wall whose inside
    is towards `inside` (-1: to the left): a runner that jumps at it holds on for a moment and slides down."""
    points = [(x, y0), (x, y1)] if inside < 0 else [(x, y1), (x, y0)]
    return level.strip(points, id or level.unique("slippery"), 0.4, SLIPPERY, name="SlipperyWall",
                       extra=[comp("SurfaceMovementParamsContainer",
                                   _params={"asset": "data/movement/wall_no_climb"})])


# ---- the money levels' look -----------------------------------------------------------------------------------

MONEY = {
    "name": "money",
    "background": None,  # TreasureLevel builds its own
    "shading": "levels/money/forms/treasure_shading",
    "clear": "#3B1F5C",
    "ramp": [(-1, "#1E0F33"), (-0.3, "#3A1D5E"), (0.3, "#5B2F8A"), (0.75, "#7A45B0"), (0.88, "#8F55C4"),
             (0.9, "#E0A431"), (1, "#FFE27A")],
    "text": INK,
}

VAULT_TOP = "#2A1446"
VAULT_MID = "#5A2E86"
GLOW = "#F2C75C"
ARCH = "#4A2572"
ARCH_EDGE = "#6B3B9C"
GOLD_DARK = "#C98A1E"
GOLD = "#F7C843"
GOLD_LIGHT = "#FFE9A0"
# The heaps far behind are dimmer than the coins, so a coin never hides against them.
HEAP = "#7E4E2C"
HEAP_LIGHT = "#A8743A"


def _sky():
    # Gold light low down, the vault's purple above: the camera sits 2 above the ground at the layer's origin.
    ys = [(-30, GOLD_DARK), (-0.5, GLOW), (3, VAULT_MID), (8, VAULT_TOP)]
    verts, cols, tris = [], [], []
    for i, (y, c) in enumerate(ys):
        verts += [(-40, y), (40, y)]
        cols += [c, c]
        if i:
            a = 2 * (i - 1)
            tris += [(a, a + 1, a + 3), (a, a + 3, a + 2)]
    return mesh(verts, cols, tris)


def _arches(period, count):
    """A row of round-topped arches and pillars, one per period, repeated `count` times each side of 0."""
    verts, cols, tris = [], [], []

    def poly(points, colour_bottom, colour_top):
        base = len(verts)
        top = max(p[1] for p in points)
        bottom = min(p[1] for p in points)
        for p in points:
            t = (p[1] - bottom) / (top - bottom) if top > bottom else 0
            verts.append(p)
            cols.append([round(a + (b - a) * t, 4) for a, b in zip(hex_to_rgba(colour_bottom),
                                                                   hex_to_rgba(colour_top))])
        # A fan from the first point: every outline here is convex.
        for k in range(1, len(points) - 1):
            tris.append((base, base + k, base + k + 1))

    for n in range(-count, count + 1):
        cx = n * period
        # The wall between arches, with the arch cut out as its own darker window behind.
        w = period / 2
        poly([(cx - w, -32), (cx + w, -32), (cx + w, 7.5), (cx - w, 7.5)], "#2B1545", ARCH)
        arch = [(cx - 2.4, -2.4), (cx + 2.4, -2.4)]
        arch += [(cx + 2.4 * math.cos(math.radians(a)), 3.2 + 2.4 * math.sin(math.radians(a)))
                 for a in range(0, 181, 15)]
        poly(arch, "#7A3E2A", "#2E1748")
        # A gold lamp in each arch.
        lamp = [(cx + 0.2 * math.cos(math.radians(a)), 3.6 + 0.2 * math.sin(math.radians(a)))
                for a in range(0, 360, 30)]
        poly(lamp, "#E8B860", "#F6DDA0")
        # The pillar's lighter edge.
        poly([(cx + w - 0.5, -32), (cx + w, -32), (cx + w, 7.5), (cx + w - 0.5, 7.5)], ARCH, ARCH_EDGE)
    return mesh(verts, cols, tris)


def _heaps(period, count):
    """Heaps of gold coins on the floor, one per period."""
    verts, cols, tris = [], [], []
    for n in range(-count, count + 1):
        for dx, h, r in ((-3.0, 1.1, 3.2), (2.6, 0.7, 2.2)):
            cx = n * period + dx
            base = len(verts)
            pts = [(cx + r * math.cos(math.radians(a)), -0.6 + h * math.sin(math.radians(a)))
                   for a in range(0, 181, 15)]
            verts.append((cx, -0.6))
            cols.append(hex_to_rgba(HEAP))
            for p in pts:
                verts.append(p)
                cols.append(hex_to_rgba(HEAP_LIGHT if p[1] > -0.6 + h * 0.6 else HEAP))
            for k in range(1, len(pts)):
                tris.append((base, base + k, base + k + 1))
        # Below the heaps the floor reaches down, so a climb never opens a gap.
        base = len(verts)
        x0, x1 = n * period - period / 2, n * period + period / 2
        verts += [(x0, -30), (x1, -30), (x1, -0.6), (x0, -0.6)]
        cols += [hex_to_rgba("#3A2016")] * 2 + [hex_to_rgba(HEAP)] * 2
        tris += [(base, base + 1, base + 2), (base, base + 2, base + 3)]
    return mesh(verts, cols, tris)


def treasure_background():
    """Sky, far arches and near heaps, each a parallax layer laid out like the art's backgrounds: for a camera
    resting 2 units above the ground the background stands on."""
    def layer(id, factor, content, order, repeat=None):
        parallax = comp("ParallaxLayer", _factor=[factor, factor])
        if repeat:
            parallax["_repeatWidth"] = repeat
        return {"id": id, "components": [parallax, comp("MeshFilter", _mesh=content),
                                         renderer(order, "Background")]}

    return {"id": "background", "name": "BackgroundTreasure", "children": [
        layer("sky", 0, _sky(), -100),
        layer("far", 0.15, _arches(12, 3), -90, repeat=12),
        layer("near", 0.5, _heaps(16, 2), -70, repeat=16)]}


class TreasureLevel(Level):
    """A money level: the treasure room's look instead of a background template."""

    def __init__(self, address, three_stars, two_stars, player_at, title):
        super().__init__(address, MONEY, three_stars, two_stars, player_at, title)

    def scene(self):
        scene = super().scene()
        x, y = self.player_at
        background = treasure_background()
        background["transform"] = {"position": [x, y - 0.5]}
        scene["objects"][0] = background
        return scene
