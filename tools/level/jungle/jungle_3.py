#!/usr/bin/env python3
"""Jungle 3, "rolling hills": slopes up and down, and valleys with spikes at the bottom.

Gentle hills with coins first, then valleys whose flat bottoms are spiked: jump from the crest and land on the
far slope. The valleys widen, the last one only cleared from high up; a long ramp climbs to a sharp lip over a
spike bed, to be jumped from its top, and a run of small bumps leads down to the finish.
"""
import sys

sys.dont_write_bytecode = True
import roadmap_kit  # noqa: E402,F401
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_3", JUNGLE, three_stars=30, two_stars=38, player_at=(0, 0.5),
              title="Jungle 3")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-10, 0, 3), (-16, 2.5, 4), (-21, 2.5, 4), (-27, 0, 3),          # a first hill
    (-31, 0, 3), (-37, 4, 4), (-41, 4, 2),                             # up to the first crest
    (-44, 1, 1), (-47, 1, 1), (-50, 4, 2),                             # the first spiked valley
    (-54, 4, 2), (-57, 1, 1), (-61, 1, 1), (-64, 4, 2),                # a wider one
    (-67, 4, 3), (-73, 7, 3), (-76, 7, 2),                             # up higher
    (-80, 2, 1), (-85, 2, 1), (-89, 6, 2),                             # the widest, from high up
    (-92, 6, 2), (-96, 3, 3), (-102, 3, 3),
    (-112, 5.5, 0),                                                    # the ramp and its sharp lip
    (-112, 2.5), (-121, 2.5), (-124, 0, 2),                            # the spike bed under the lip
    (-127, 0, 2), (-127, 1.2, 2), (-130, 0, 2), (-133, 1.2, 2), (-136, 0, 2),  # bumps
    (-158, 0), (-158, 14), (-164, 14, 0), (-164, -12, 0),
], id="ground")

level.coins((-4, 1), (-8, 1), 3)
level.coin_arc((-18.5, 2.2), 1.8, 40, 140, 4)
level.coins((-32, 1.8), (-36, 4.4), 3)

# Spiked valleys: jump from the crest.
level.spikes(-45.5, 1, 2.4)
level.coin_arc((-45.5, 3.5), 2.6, 40, 140, 4)
level.spikes(-59, 1, 3.6)
level.coin_arc((-59, 4), 3, 40, 140, 5)
level.coins((-68, 5.2), (-72, 7.6), 3)
level.spikes(-82.5, 2, 4.8)
level.coin_arc((-82.5, 6), 3.5, 40, 140, 5)

# Jump from the ramp's lip over the spikes below it.
level.coins((-104, 4.2), (-111, 6.3), 4)
level.spikes(-115, 2.5, 3.6)
level.coin_arc((-115, 5), 3, 40, 140, 4)

level.coins((-130, 2.2), (-136, 2.2), 3)
level.coins((-141, 1), (-145, 1), 3)
level.finish(-150, 0)

level.fall_out(20, -177)

if __name__ == "__main__":
    print(level.write())
