#!/usr/bin/env python3
"""Dev level 1, "first steps": floors, slopes, a wall, ceilings, coins, tutorial markers and one spike.

The run goes left from x = 0: coins on the flat, a rolling hill, a sign that says to tap before the only
spike, a wall the runner climbs by itself, and a block with an overhang: up its face, along the ceiling
under the overhang, round its lip and onto its top. A long slope down leads to a low ceiling to jump up
to: the runner lands on its underside, runs round its end onto its top for the coins there, and drops off
its far end towards the finish.
"""
import sys

sys.dont_write_bytecode = True
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/dev/dev_1", JUNGLE, three_stars=33, two_stars=40, player_at=(0, 0.5), title="Dev 1")

# The whole ground: (x, y) corners rounded at 0.7, (x, y, r) at r (0 is sharp).
level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-14, 0, 1.5), (-20, 2.5, 3), (-23, 2.5, 3), (-28, 0.6, 3), (-30, 0.6, 3), (-34, 0, 1.5),  # the hill
    (-60, 0), (-60, 6),                                                    # the wall
    (-76, 6), (-76, 10.4), (-72, 10.4, 0.3), (-72, 11, 0.3),               # the overhang and its lip
    (-92, 11, 3), (-100, 7, 3), (-103, 6.4, 3), (-112, 0, 3),              # the slope down
    (-152, 0), (-152, 14), (-158, 14, 0), (-158, -12, 0),
], id="ground")
# A ledge to jump up to: the runner lands on its underside, runs round its rounded right end onto its top,
# and drops off its sharp left end.
level.ground([(-120, 3.0), (-126, 3.0), (-126, 4.2, 0), (-120, 4.2)], id="ledge", radius=0.5)

# The flat start and the hill.
level.coins((-4, 1), (-8, 1), 5)
level.coins((-19.5, 3.5), (-23.5, 3.5), 4)
level.coins((-28, 1.6), (-30, 1.6), 2)

# The one spike, and the sign before it.
level.tutorial(-42, 0, "jump", "Tap to jump!")
level.spikes(-47, 0, 1.2)
level.coin_arc((-47, 0.9), 2.4, 35, 145, 5)

# Up the wall by itself, then along the plateau.
level.coins((-59.5, 1.5), (-59.5, 5), 4)
level.coins((-64, 7), (-70, 7), 4)

# Under the overhang, round its lip and onto the block.
level.coins((-75.2, 9.9), (-73, 9.9), 3)
level.coins((-76, 12), (-86, 12), 6)

# Down the slope: coins to jump for.
level.coin_arc((-104, 9.5), 2.5, 20, 160, 5)
level.tutorial(-114, 0, "jump", "Jump up to the ledge!")
level.coins((-121, 4.9), (-125.5, 4.9), 5)
level.coins((-132, 1), (-138, 1), 4)

level.finish(-144, 0)

level.fall_out(20, -170)

if __name__ == "__main__":
    print(level.write())
