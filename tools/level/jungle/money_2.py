#!/usr/bin/env python3
"""Money level 2, "vault stairs": up the walls and along the ceilings of a vault, coins doubled.

Double coins at the start, a stair of walls climbed by themselves with coins up every face, an overhang whose
ceiling is lined with coins, a bounce pad in a coin-filled pit, and a long drop through a column of coins to
the finish. One spike asks for a jump.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import TreasureLevel  # noqa: E402

level = TreasureLevel("levels/money/level_2", three_stars=23, two_stars=28, player_at=(0, 0.5),
                      title="Vault stairs")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-16, 0), (-16, 3), (-26, 3), (-26, 6), (-36, 6),          # the stair
    (-36, 8.4), (-32, 8.4, 0.3), (-32, 9, 0.3), (-50, 9, 0),  # the overhang and its top
    (-50, 4, 0), (-50, 0), (-56, 0, 0), (-56, -4), (-64, -4), (-64, 0, 0),  # the pad's pit
    (-96, 0), (-96, 14), (-102, 14, 0), (-102, -12, 0),
], id="ground")

level.pickup("coin2x", -4, 1)
level.coins((-7, 1), (-14, 1), 6)

# Coins up every face of the stair.
level.coins((-15.5, 1), (-15.5, 2.5), 2)
level.coins((-18, 4), (-24, 4), 4)
level.coins((-25.5, 4), (-25.5, 5.5), 2)
level.coins((-28, 7), (-34, 7), 4)

# Along the overhang's ceiling, round its lip and over its top.
level.coins((-35.5, 6.6), (-35.5, 8), 2)
level.coins((-35, 7.9), (-33, 7.9), 3)
level.coins((-36, 10), (-48, 10), 7)

# Down the far face, then a pad throws the runner out of a pit full of coins.
level.coins((-51, 7), (-51, 2), 4)
level.bounce_pad(-60, -4, rotation=20)
for x, y in [(-58, -2.5), (-60, -1.5), (-62, -2.5), (-59, 0.5), (-61, 1), (-63, 2.5), (-65, 3.5)]:
    level.coin(x, y)

level.spikes(-72, 0, 1.2)
level.coin_arc((-72, 0.9), 2.4, 30, 150, 5)
level.coins((-77, 1), (-86, 1), 8)
level.finish(-91, 0)

level.fall_out(20, -115)

if __name__ == "__main__":
    print(level.write())
