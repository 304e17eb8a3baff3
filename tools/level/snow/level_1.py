#!/usr/bin/env python3
"""Snow 1, "first snow", segment 1: coins are the point here, and the best ones are up in the air.

Free coins along the flat start, then a row hanging over bare snow that only a jump collects (the sign says
so), a snowy hill with coins on its crest and an arc above it, one spike with its arc, a snow step the runner
climbs by itself with coins up its face, a second step down with coins along the fall, and the portal into
segment 2.
"""
from snow import hop, level, sign, take_off

lvl = level(1, three_stars=23, two_stars=28)

lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-30, 0, 2), (-36, 2.2, 3), (-42, 2.2, 3), (-48, 0, 2),       # the hill
    (-66, 0), (-66, 3),                                           # the step up
    (-84, 3, 0), (-84, 0),                              # the step down, sharp at its lip
    (-118, 0), (-118, 14), (-124, 14, 0), (-124, -12, 0),
], id="ground")

# Free coins on the flat, then a row up in the air: only a jump gets it.
lvl.coins((-4, 1), (-10, 1), 4)
sign(lvl, -14, 0, "Tap to jump for the coins!", tutorial="coins")
hop(lvl, -21, 0.0)

# Over the hill: coins on the crest, and an arc above them for a jump from the top.
lvl.coins((-32, 1.4), (-35, 2.7), 2)
hop(lvl, -39, 2.2)
lvl.coins((-44.5, 2.3), (-46.5, 1.1), 2)

# The one spike.
lvl.spikes(-57, 0, 1.2)
hop(lvl, -57, 0.0)

# Up the step by itself, along the top and off its sharp lip: the fall carries the coins below it.
lvl.coins((-65.5, 1.2), (-65.5, 2.6), 2)
lvl.coins((-69, 4), (-73, 4), 3)
hop(lvl, -78, 3.0)
lvl.coins((-85.2, 2.4), (-87.5, 1.2), 3)

lvl.coins((-92, 1), (-98, 1), 4)
lvl.portal(-108, 1.1, 2, 1)

lvl.fall_out(20, -140)
# Where the winning run presses (tools/level/snow/plan-replay): a tap 1.8 before each arc's middle.
EXPECT = "portal"
CUES = [("x<", take_off(-21), "tap"), ("x<", take_off(-39), "tap"), ("x<", take_off(-57), "tap"),
        ("x<", take_off(-78), "tap")]

if __name__ == "__main__":
    print(lvl.write())
