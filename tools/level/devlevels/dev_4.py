#!/usr/bin/env python3
"""Dev level 4, "ceilings and camera", in the snow: ground generated from splines, tubes to run along and hang
from, holdable and icy ceilings, and camera zones.

Snowy hills lead to bars over spikes: jump, turn round in the air and catch a bar, run along under it and drop
off its end beyond the spikes (a camera zone holds the view level so bars and spikes both show). An icy cave
roof can't be held: jump the spikes under it without holding the jump. A tube bridge crosses a spike pit, and
an ice tower is climbed by itself: up its face, along the ceiling under its overhang, round the lip and onto
its top (a camera zone looks up the tower). A snowy slope leads down to the finish.
"""
import sys

sys.dont_write_bytecode = True
from kit import Level  # noqa: E402
from looks import SNOW  # noqa: E402

level = Level("levels/dev/dev_4", SNOW, three_stars=38, two_stars=46, player_at=(0, 0.5), title="Dev 4")
DEEP = "levels/dev/forms/deep_ground"


def point(x, y, handle=1.5, slope=0.0):
    """A spline anchor with handles `handle` long, tilted by `slope` (y per x)."""
    return {"Position": [x, y], "LeftTangent": [-handle, -handle * slope], "RightTangent": [handle, handle * slope]}


# The start: a backstop and snowy hills generated from a spline (splines run left to right, ground below).
level.ground([(8, -14, 0), (8, 14, 0), (14, 14, 0), (14, -14, 0)], id="backstop")
level.spline_ground([point(-40, 0), point(-30, 1.5, 3), point(-20, 0), point(-10, 0), point(8.5, 0)],
                    id="hills", form=DEEP, scale=1, per_segment=12, order=0)
level.coins((-4, 1), (-8, 1), 3)
level.coin_arc((-30, 1.5), 1.6, 30, 150, 5)

# Bars over spikes. A bar is held for a second and a half: drop off its end onto the ledge beyond.
level.tutorial(-37, 0, "air_jump", "Tap twice: turn in the air and catch the bar!")
# The snowfield with the bridge's pit, and the ice tower: up its face, along the ceiling under its overhang,
# round the lip and onto its top.
level.ground([(-40, -14, 0), (-40, 0, 0), (-92, 0, 0), (-92, -2), (-110, -2), (-110, 0, 0), (-116, 0),
              (-116, 10.4), (-112, 10.4, 0.3), (-112, 11, 0.3), (-126, 11, 0), (-126, -14, 0)], id="snowfield")
level.spline_ground([point(-47.5, 4.3), point(-41.5, 4.3)], id="bar0", scale=0.2)
level.spikes(-43.9, 0, 4.8)
level.spline_ground([point(-59.5, 4.3), point(-53.5, 4.3)], id="bar1", scale=0.2)
level.spikes(-55.9, 0, 4.8)
level.coins((-42.5, 3.1), (-46.5, 3.1), 3)
level.coins((-54.5, 3.1), (-58.5, 3.1), 3)
level.camera_zone((-38, 0, -62, 10), [(-36, 4.2), (-64, 4.2)])

# An icy roof that can't be held over spikes: a tap clears them, a held jump bumps the roof and drops.
level.unholdable([(-68, 3.9), (-88, 3.9)])
level.tutorial(-66, 0, "ceiling", "Icy roof: tap, don't hold!")
level.spikes(-77, 0, 2.4)
level.spikes(-84, 0, 2.4)
level.coins((-72, 1), (-74, 1), 2)
level.coins((-80, 1), (-81, 1), 2)

# A tube bridge over a spike pit.
level.spikes(-101, -2, 17.4)
level.spline_ground([point(-110.5, 0.1), point(-101, 1.4, 4), point(-91.5, 0.1)], id="bridge", scale=0.25,
                    per_segment=16)
level.coin_arc((-101, -1), 3.4, 40, 140, 5)

# Up the tower, with a camera zone looking up it.
level.coins((-115.5, 2), (-115.5, 8), 4)
level.coins((-115, 9.9), (-113, 9.9), 2)
level.camera_zone((-106, 0, -126, 14), [(-111, 4), (-114, 10), (-118, 13)])

# Down the far side, a snowy slope to the finish.
level.spline_ground([point(-170, 2), point(-150, 2, 4), point(-132, 8, 4, 0.4), point(-125.5, 11)],
                    id="slope", form=DEEP, scale=1, per_segment=12, order=0)
level.ground([(-170, -14, 0), (-170, 14, 0), (-176, 14, 0), (-176, -14, 0)], id="endstop")
level.coins((-135, 8.6), (-147, 3.2), 5)
level.finish(-160, 2)

level.fall_out(20, -190)

if __name__ == "__main__":
    print(level.write())
