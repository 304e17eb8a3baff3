#!/usr/bin/env python3
"""Money level 3, "gold mine": the treasure room that follows the snow, its coins in the air.

A magnet and double coins together, rolling heaps of gold with coins above them, a spring into a coin arc, bars
to hang from over a coin-filled dip (no spikes: a fall only costs coins), and a last row of coins on a gentle
slope down to the finish. One spike asks for a jump.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import TreasureLevel  # noqa: E402

level = TreasureLevel("levels/money/level_3", three_stars=24, two_stars=29, player_at=(0, 0.5),
                      title="Gold mine")


def point(x, y, handle=1.5):
    return {"Position": [x, y], "LeftTangent": [-handle, 0], "RightTangent": [handle, 0]}


level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-12, 0, 3), (-17, 2.5, 3), (-21, 2.5, 3), (-26, 0, 3),          # heaps
    (-30, 0, 3), (-35, 2.5, 3), (-39, 2.5, 3), (-44, 0, 3),
    (-62, 0, 2), (-65, -2.5, 2), (-77, -2.5, 2), (-80, 0, 2),        # the dip under the bars
    (-88, 0, 4), (-96, 2, 4), (-100, 2), (-112, 0, 4),                # a rise and the slope down
    (-124, 0), (-124, 14), (-130, 14, 0), (-130, -12, 0),
], id="ground")

level.pickup("magnet", -3, 1)
level.pickup("coin2x", -6, 1)
level.coin_arc((-19, 2.5), 2.5, 20, 160, 6)
level.coin_arc((-37, 2.5), 2.5, 20, 160, 6)

# A spring into an arc of coins.
level.spring(-48, 0, rotation=30)
level.coin_arc((-52.5, 0.5), 3.8, 30, 150, 7)

# Bars over the dip: hang from them, or run through the coins below.
level.spline_ground([point(-72, 4), point(-66, 4)], id="bar0", scale=0.2)
level.coins((-67, 2.8), (-71, 2.8), 4)
level.coins((-66, -1.5), (-76, -1.5), 6)
level.spline_ground([point(-80, 4.5), point(-76, 4.5)], id="bar1", scale=0.2)
level.coins((-76.5, 3.3), (-79.5, 3.3), 3)

level.spikes(-86, 0.2, 1.2)
level.coin_arc((-86, 1), 2.4, 30, 150, 5)
level.coins((-97, 3), (-99.5, 3), 3)
level.coins((-102, 2.6), (-110, 0.9), 6)
level.finish(-118, 0)

level.fall_out(20, -145)

if __name__ == "__main__":
    print(level.write())
