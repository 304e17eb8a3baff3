#!/usr/bin/env python3
"""Jungle 4, "upside down": ceilings. The boots hold a ceiling for a moment and keep their sense of travel.

An overhang first, taken by itself: up the wall, along the ceiling under the overhang, round its lip and onto
its top. Then ledges to jump up to: the runner lands on the underside running back the way it came, rounds the
ledge's rounded end onto its top and drops off its sharp far end. The second ledge hangs over spikes, so the
way over them is under it and then on top of it. A taller overhang with a longer ceiling ends the level.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import hint  # noqa: E402
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_4", JUNGLE, three_stars=31, two_stars=39, player_at=(0, 0.5),
              title="Jungle 4")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-26, 0), (-26, 4.4), (-22, 4.4, 0.3), (-22, 5, 0.3), (-40, 5, 0),        # the first overhang
    (-40, 0),
    (-96, 0), (-96, 6.4), (-91, 6.4, 0.3), (-91, 7, 0.3), (-112, 7, 0),      # the taller one
    (-112, 0), (-132, 0), (-132, 14), (-138, 14, 0), (-138, -12, 0),
], id="ground")
# Ledges to jump up to: rounded at the right end (onto the top), sharp at the left (off it).
level.ground([(-50, 3.0), (-56, 3.0), (-56, 4.2, 0), (-50, 4.2)], id="ledge0", radius=0.5)
level.ground([(-63, 3.0), (-70, 3.0), (-70, 4.2, 0), (-63, 4.2)], id="ledge1", radius=0.5)

level.coins((-4, 1), (-10, 1), 4)
hint(level, -12, 0, "ceiling", tap=False)

# Under the overhang: coins up the wall, along its ceiling and on its top.
level.coins((-25.5, 1.5), (-25.5, 3.6), 2)
level.coins((-25, 3.9), (-23, 3.9), 2)
level.coins((-26, 6), (-37, 6), 5)

# The ledges.
level.coins((-43, 1), (-46, 1), 2)
level.coins((-51, 4.9), (-55.5, 4.9), 4)
level.spikes(-66.5, 0, 3.6)
level.coins((-64, 4.9), (-69.5, 4.9), 4)
level.coins((-74, 1), (-80, 1), 3)

# The taller overhang: a longer ceiling, nearly as long as the boots hold.
level.coins((-95.5, 1.5), (-95.5, 5.6), 3)
level.coins((-95, 5.9), (-92, 5.9), 3)
level.coins((-96, 8), (-109, 8), 6)

level.coins((-115, 1), (-120, 1), 3)
level.finish(-125, 0)

level.fall_out(20, -150)

if __name__ == "__main__":
    print(level.write())
