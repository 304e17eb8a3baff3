#!/usr/bin/env python3
"""Snow 1, segment 2: where the portal of segment 1 leads (receiver 1), with the finish.

Two spikes a short run apart, each with its arc of coins; a third after a longer run; and a ledge to jump up to: the
runner lands on its underside, runs round its rounded near end onto its top, where the coins are, and drops
off its sharp far end towards the finish.
"""
from snow import hop, level, sign, take_off

lvl = level(1, 2, three_stars=21, two_stars=25)

lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-108, 0), (-108, 14), (-114, 14, 0), (-114, -12, 0),
], id="ground")
lvl.receiver(0, 0.5, 1)
lvl.coins((-4, 1), (-10, 1), 4)

# Two spikes, one jump each.
lvl.spikes(-20, 0, 1.2)
hop(lvl, -20, 0.0)
lvl.spikes(-29, 0, 1.2)
hop(lvl, -29, 0.0)
lvl.coins((-34, 1), (-38, 1), 3)

# A third spike after a longer run.
lvl.spikes(-46, 0, 1.2)
hop(lvl, -46, 0)

# The ledge: jump up under it, round its near end onto its top for the coins, and drop off its far end.
sign(lvl, -56, 0, "Jump up to the ledge!", tutorial="walls")
lvl.ground([(-63, 3.0), (-71, 3.0), (-71, 4.2, 0), (-63, 4.2)], id="ledge", radius=0.5)
lvl.coins((-64, 4.9), (-70.5, 4.9), 5)
lvl.coins((-74, 1), (-80, 1), 4)

lvl.finish(-96, 0)

lvl.fall_out(20, -130)
# Where the winning run presses (tools/level/snow/plan-replay).
CUES = [("x<", take_off(-20), "tap"), ("x<", take_off(-29), "tap"), ("x<", take_off(-46), "tap"),
        ("x<", -62, "tap")]

if __name__ == "__main__":
    print(lvl.write())
