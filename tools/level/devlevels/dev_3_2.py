#!/usr/bin/env python3
"""Dev level 3, segment 2: where the portal of dev_3 leads (receiver 1), with the finish.

A row of fire vents under a ceiling that can't be held, a walker pacing a raised ledge, a walkway of
crumbling blocks over spikes to hop across, and the finish.
"""
import sys

sys.dont_write_bytecode = True
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

# The player starts where a runner coming through portal 1 appears.
level = Level("levels/dev/dev_3_2", JUNGLE, three_stars=25, two_stars=31, player_at=(0, 0.5), title="Dev 3-2")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-50, 0), (-50, 4, 0.5), (-72, 4, 0),            # the walker's ledge
    (-72, 0.5), (-89.4, 0.5), (-89.4, 4, 0),         # the crumbling walkway's pit
    (-125, 4), (-125, 16, 0), (-131, 16, 0), (-131, -12, 0),
], id="ground")
level.receiver(0, 0.5, 1)
level.coins((-4, 1), (-8, 1), 3)

# Fire vents, all in one rhythm: run between their flames.
level.unholdable([(-13, 4.6), (-45, 4.6)])
for x in (-18, -26, -34, -42):
    level.fire_vent(x, 0)
level.coins((-21.5, 1), (-22.5, 1), 2)
level.coins((-29.5, 1), (-30.5, 1), 2)
level.coins((-37.5, 1), (-38.5, 1), 2)

# A walker on the ledge.
level.walker(-60, 4)
level.coin_arc((-61, 4.9), 2.6, 40, 140, 4)

# Crumbling blocks over spikes: hop across before they give way.
level.thorns(-72.05, -89.35, 0.5)
for i in range(7):
    level.crumbling(-73.5 - 2.45 * i, 3.5, 2, lifetime=0.35)
level.coins((-75, 6), (-88, 6), 6)

level.finish(-112, 4)

level.fall_out(20, -145)

if __name__ == "__main__":
    print(level.write())
