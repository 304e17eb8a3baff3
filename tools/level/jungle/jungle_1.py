#!/usr/bin/env python3
"""Jungle 1, "first steps": the player's first level. It runs by itself, so it only teaches when to tap.

The run goes left from x = 0 on a long flat with coins (the "run" lesson), then the "jump" lesson before a
single spike, another spike to try it alone, the "hold" lesson before a wide spike bed that a held jump clears
easily, and the "walls" lesson before a wall the runner climbs by itself onto a plateau. It flies off the
plateau's sharp edge down to the finish. Nothing can hurt before the first spike, and the star times are kind.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import hint  # noqa: E402
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_1", JUNGLE, three_stars=26, two_stars=34, player_at=(0, 0.5),
              title="Jungle 1")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-62, 0), (-62, 5), (-82, 5, 0), (-82, 0),              # the wall and its plateau, with a sharp far edge
    (-106, 0), (-106, 14), (-112, 14, 0), (-112, -12, 0),
], id="ground")

# It runs by itself: coins on the flat.
hint(level, -2, 0, "run", tap=False)
level.coins((-6, 1), (-12, 1), 4)

# The first tap, over one spike; then one more without a hint.
hint(level, -19, 0, "jump")
level.spikes(-24, 0, 1.2)
level.coin_arc((-24, 0.9), 2.4, 35, 145, 5)
level.coins((-28, 1), (-31, 1), 3)
level.spikes(-37, 0, 1.2)
level.coin_arc((-37, 0.9), 2.4, 35, 145, 5)

# Holding jumps higher and further: over a wide spike bed, under coins only a held jump reaches.
hint(level, -44, 0, "hold")
level.spikes(-50.5, 0, 3.6)
level.coin_arc((-50.5, 0.8), 4, 50, 130, 5)

# Sticky boots climb by themselves.
hint(level, -57, 0, "walls", tap=False)
level.coins((-61.5, 1.5), (-61.5, 4.3), 3)
level.coins((-66, 6), (-78, 6), 6)

# Off the plateau's edge, down to the finish.
level.coins((-86, 1), (-92, 1), 4)
level.finish(-98, 0)

level.fall_out(20, -125)

if __name__ == "__main__":
    print(level.write())
