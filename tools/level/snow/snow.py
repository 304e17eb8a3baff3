"""What every "Snow" level script shares: the dev levels' kit (imported as it is), the Snow look, and the
roadmap's addresses (`levels/snow/level_<N>`, segments `levels/snow/level_<N>_<S>`).

A Snow level is rated by the share of its coins the run collects (above 95% three stars, above 75% two), so the
coins are laid on the daring line: over hazards, up on ledges, under bars. Star times are still set (the level
controller needs them) from the winning replay, as on every roadmap.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "devlevels"))

from geometry import arc, rounded  # noqa: E402,F401
from kit import Level, comp, place, quad, renderer, sign_text  # noqa: E402,F401
from looks import INK  # noqa: E402
from looks import SNOW  # noqa: E402

# A deeper version of the art's ground form, for hills generated from splines.
DEEP = "levels/dev/forms/deep_ground"


def level(number, segment=None, three_stars=60, two_stars=80, player_at=(0, 0.5), title=None):
    """A Snow level (or, with `segment` ≥ 2, one of its segments) starting at `player_at`."""
    name = f"level_{number}" if segment is None else f"level_{number}_{segment}"
    title = title or (f"Snow {number}" if segment is None else f"Snow {number}-{segment}")
    return Level("levels/snow/" + name, SNOW, three_stars=three_stars, two_stars=two_stars, player_at=player_at,
                 title=title)


def point(x, y, handle=1.5, slope=0.0):
    """A spline anchor with handles `handle` long, tilted by `slope` (y per x)."""
    return {"Position": [x, y], "LeftTangent": [-handle, -handle * slope], "RightTangent": [handle, handle * slope]}


def bar(lvl, x0, x1, y, id=None):
    """A thin tube from x0 to x1 at height y: held from below for a second and a half, or run along on top."""
    return lvl.spline_ground([point(min(x0, x1), y), point(max(x0, x1), y)], id=id, scale=0.2)


# A tap's jump from level ground: along (1, 3) normalised at 15 units/s under 37.5 units/s² of gravity, the body
# 0.5 above the ground. Its apex is 2.7 above the take-off, 0.38 s and 1.8 units along.
JUMP_VX, JUMP_VY, GRAVITY, BODY = 4.743, 14.23, 37.5, 0.5
APEX_TIME = JUMP_VY / GRAVITY


def hop(lvl, x_apex, ground_y, count=5, half_time=0.28, direction=-1):
    """`count` coins along a tap's jump whose apex is over `x_apex`: evenly in time, `half_time` seconds either
    side of the apex. A jump taken a few frames off its spot still gets most of them; only a well-timed one
    gets them all."""
    for i in range(count):
        dt = -half_time + 2 * half_time * i / (count - 1)
        x = x_apex + direction * JUMP_VX * dt
        y = ground_y + BODY + JUMP_VY * JUMP_VY / (2 * GRAVITY) - GRAVITY * dt * dt / 2
        lvl.coin(round(x, 3), round(y, 3))


def take_off(x_apex, direction=-1):
    """Where a tap's jump with its apex over `x_apex` leaves the ground."""
    return x_apex - direction * JUMP_VX * APEX_TIME


# The tags of the game's tutorial database (data/tutorials/tutorial_database): a tutorial marker in a level the
# game plays opens that tutorial's popup, and a tag the database lacks can't be shown.
TUTORIAL_TAGS = ("run", "jump", "hold", "walls", "air_jump", "ceiling", "coins")


def sign(lvl, x, y, text, tutorial=None, tap=True, id=None):
    """A sign standing on (x, y) saying what to do. With `tap` the tap hint shows above it while the runner
    passes; with `tutorial` (a tag of the game's tutorial database) passing it also opens that tutorial."""
    if tutorial is not None and tutorial not in TUTORIAL_TAGS:
        raise ValueError(f"{lvl.address}: no tutorial is tagged {tutorial}; the game's tags are {TUTORIAL_TAGS}")
    id = id or lvl.unique("tutorial")
    if tap or tutorial is not None:
        components = [comp("TutorialCollider", _tutorialId=tutorial)] if tutorial is not None else []
        lvl.add(place(id, "tutorial_tap", (x, y + 2), name="Tutorial", components=components))
    w = 0.3 * len(text) + 0.8
    return lvl.add({"id": id + "Sign", "transform": {"position": [x, y + 5.6]},
                    "components": [comp("MeshFilter", _mesh=quad(w, 0.9, "#FFF6DC", "#FFFDF4")), renderer(7)],
                    "children": [{"id": "text", "components": sign_text(text)}]})


# A held first jump from level ground, as the body travels it: (along, up) from where it took off, 0.27 s to
# 0.93 s after the press (the hold keeps the launch speed for 0.2 s, so it climbs to 5.5 above the take-off).
HELD_JUMP_PATH = ((1.26, 3.6), (2.06, 5.08), (2.85, 5.53), (3.64, 4.93), (4.43, 3.29))


def high_hop(lvl, x_takeoff, ground_y, direction=-1):
    """Coins along a held jump taken off at `x_takeoff`."""
    for along, up in HELD_JUMP_PATH:
        lvl.coin(round(x_takeoff + direction * along, 3), round(ground_y + BODY + up, 3))
