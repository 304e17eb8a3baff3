#!/usr/bin/env python3
"""Jungle 5, "turn in the air": a second tap in the air turns the runner round and jumps again.

A jump up to a ceiling lands on it running back the way the runner came; turning in the air first lands on it
running on. Low cave roofs over spikes are crossed like that: jump, tap again, run along the roof and fly off
its sharp end past the spikes. Then bars over spikes, caught the same way (or landed on with a held jump), and a
last, longer cave whose roof is only just short enough to hold.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import hint, slippery_face  # noqa: E402
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_5", JUNGLE, three_stars=32, two_stars=40, player_at=(0, 0.5),
              title="Jungle 5")


def point(x, y, handle=1.5):
    return {"Position": [x, y], "LeftTangent": [-handle, 0], "RightTangent": [handle, 0]}


level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-150, 0), (-150, 14), (-156, 14, 0), (-156, -12, 0),
], id="ground")
# Cave roofs: a mass of rock down to a flat ceiling, its ends sharp so a runner on the roof flies off them. The
# face over each cave's mouth is steel, so the way on is under the roof, not over the rock.
for i, (x0, x1) in enumerate([(-20, -30), (-88, -99), (-118, -130)]):
    level.ground([(x0, 3.0, 0), (x1, 3.0, 0), (x1, 14), (x0, 14)], id=f"cave{i}")
    slippery_face(level, x0 + 0.05, 1.8, 14)

level.coins((-4, 1), (-10, 1), 4)

# The first cave: jump, turn in the air, run along the roof over the spikes.
hint(level, -15, 0, "air_jump")
level.spikes(-26.2, 0, 4.8)
level.coins((-22, 2.1), (-29, 2.1), 5)
level.coins((-33, 1), (-37, 1), 3)

# Bars over spikes.
level.spline_ground([point(-47, 4.3), point(-41, 4.3)], id="bar0", scale=0.2)
level.spikes(-44, 0, 4.8)
level.coins((-42, 3.1), (-46, 3.1), 3)
level.spline_ground([point(-61, 4.3), point(-55, 4.3)], id="bar1", scale=0.2)
level.spikes(-58, 0, 4.8)
level.coins((-56, 3.1), (-60, 3.1), 3)
level.coin_arc((-58, 4.3), 1.6, 40, 140, 3)

level.coins((-66, 1), (-72, 1), 3)
level.spikes(-78, 0, 2.4)
level.coin_arc((-78, 0.9), 2.4, 35, 145, 4)

# Two more caves, the last roof just short enough to hold.
level.spikes(-93.6, 0, 4.8)
level.coins((-90, 2.1), (-97, 2.1), 5)
level.coins((-104, 1), (-110, 1), 3)
level.spikes(-124.6, 0, 6)
level.coins((-120, 2.1), (-129, 2.1), 6)

level.coins((-134, 1), (-138, 1), 3)
level.finish(-143, 0)

level.fall_out(20, -170)

if __name__ == "__main__":
    print(level.write())
