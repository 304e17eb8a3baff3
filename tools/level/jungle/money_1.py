#!/usr/bin/env python3
"""Money level 1, "treasure hall": a short run through a vault, its floor and air full of coins.

A magnet at the start pulls in the clouds of coins along the hall, a spring throws the runner up through a
column of them onto a gallery lined with more, and a drop leads to a last heap before the finish. Only one
small spike pit asks for a jump.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import TreasureLevel  # noqa: E402

level = TreasureLevel("levels/money/level_1", three_stars=20, two_stars=26, player_at=(0, 0.5),
                      title="Treasure hall")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-14, 0, 2), (-18, 1.5, 2), (-22, 0, 2),                    # a bump
    (-40, 0, 0), (-40, -2), (-43, -2), (-43, 0, 0),             # the small spike pit
    (-56, 0), (-56, 5, 0), (-78, 5, 0),                         # the gallery
    (-78, 0), (-100, 0), (-100, 14), (-106, 14, 0), (-106, -12, 0),
], id="ground")

level.pickup("magnet", -4, 1)
for x, y in [(-7, 1.2), (-8.5, 2.6), (-10, 1.6), (-11.5, 3.2), (-13, 2.0), (-15, 3.6), (-16.5, 2.6), (-18, 4),
             (-19.5, 2.8), (-21, 3.6), (-23, 1.8), (-24.5, 3), (-26, 1.4), (-27.5, 2.4)]:
    level.coin(x, y)
level.coins((-30, 1), (-37, 1), 6)

level.thorns(-40, -43, -2)
level.coin_arc((-41.5, 1), 2.4, 30, 150, 6)

# The spring throws the runner up past a column of coins onto the gallery.
level.spring(-50.5, 0, rotation=30)
level.coins((-52.5, 2.5), (-55.5, 6.5), 4)
level.coins((-58, 6), (-76, 6), 10)
level.coins((-60, 7.5), (-74, 7.5), 8)

level.coins((-80, 4), (-80, 1.5), 3)
level.coin_arc((-88, 1), 3, 20, 160, 9)
level.finish(-95, 0)

level.fall_out(20, -120)

if __name__ == "__main__":
    print(level.write())
