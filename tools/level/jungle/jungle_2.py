#!/usr/bin/env python3
"""Jungle 2, "sticky boots": walls, from steps the runner climbs by itself to walls it jumps onto.

The "coins" lesson comes with the first coins. Two steps up and a spike on the upper floor, a drop off a sharp edge, then the idea of the level: a spike pit
whose far side is a wall. Jumping from the near edge, the runner hits the wall's face, sticks and climbs out.
A tall wall follows, climbed by itself, a long drop, and a second pit whose wall a held jump reaches higher.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import hint  # noqa: E402
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_2", JUNGLE, three_stars=30, two_stars=38, player_at=(0, 0.5),
              title="Jungle 2")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-14, 0), (-14, 2), (-24, 2), (-24, 4.5), (-40, 4.5, 0),   # two steps and the upper floor's sharp edge
    (-40, 0), (-50, 0, 0), (-50, -2), (-53, -2),                # the first pit...
    (-53, 6), (-72, 6), (-72, 13), (-86, 13, 0),                # ...its wall, and the tall wall
    (-86, 0), (-100, 0, 0), (-100, -2), (-103, -2),             # the second pit...
    (-103, 8), (-114, 8, 0),                                    # ...and its wall
    (-114, 0), (-138, 0), (-138, 14), (-144, 14, 0), (-144, -12, 0),
], id="ground")

# What the coins are for, at the first of them.
hint(level, -3, 0, "coins", tap=False)
level.coins((-4, 1), (-10, 1), 4)
level.coins((-15, 3), (-21, 3), 4)
level.coins((-25, 5.5), (-28, 5.5), 2)
level.spikes(-33, 4.5, 1.2)
level.coin_arc((-33, 5.4), 2.4, 35, 145, 5)

# Off the edge, then jump at the pit's wall: the boots stick and climb.
level.coins((-42, 1), (-47, 1), 3)
level.thorns(-50, -53, -2)
level.coin_arc((-51.5, 0), 2.2, 40, 140, 3)
level.coins((-53.5, 1.5), (-53.5, 5), 3)
level.coins((-57, 7), (-68, 7), 5)

# The tall wall, climbed by itself, and the long drop from its top.
level.coins((-72.5, 7.5), (-72.5, 12), 4)
level.coins((-76, 14), (-83, 14), 4)
level.coins((-88, 9), (-88, 3), 3)

# The second pit: its wall is higher, a held jump reaches it in comfort.
level.coins((-92, 1), (-97, 1), 3)
level.thorns(-100, -103, -2)
level.coin_arc((-101.5, 1), 2.6, 40, 140, 3)
level.coins((-103.5, 3), (-103.5, 7), 3)
level.coins((-106, 9), (-112, 9), 3)

level.coins((-118, 1), (-124, 1), 4)
level.finish(-130, 0)

level.fall_out(20, -155)

if __name__ == "__main__":
    print(level.write())
