#!/usr/bin/env python3
"""Snow 5, segment 2: where the portal of segment 1 leads (receiver 1), with the finish.

A spring onto a ledge, a moving platform across a spike pit (it sets off when the runner lands on it; tap to
jump off at the far end), a bounce pad in a hollow, a crumbling bridge to hop across, and the finish.
"""
from snow import hop, level, take_off

lvl = level(5, 2, three_stars=23, two_stars=28)

lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-20, 0), (-20, 4, 0.5), (-30, 4, 0),                      # the ledge the spring throws the runner onto
    (-30, 1), (-51, 1), (-51, 4, 0),                         # the platform's pit
    (-60, 4, 0), (-60, -0.5), (-68, -0.5), (-68, 4, 0.5),      # the bounce hollow
    (-76, 4, 0), (-76, 1), (-84, 1), (-84, 4, 0),              # the crumbling bridge's pit
    (-104, 4), (-104, 18), (-110, 18, 0), (-110, -12, 0),
], id="ground")
lvl.receiver(0, 0.5, 1)
lvl.coins((-4, 1), (-10, 1), 4)

lvl.spring(-15, 0, rotation=22)
for x, y in [(-15.9, 3.5), (-17.3, 4.5), (-18.8, 3.9)]:
    lvl.coin(x, y)
lvl.coins((-22, 5), (-27, 5), 4)

# The platform: land on it and ride across the spikes; tap to jump off at the far end.
lvl.thorns(-30.3, -50.7, 1)
lvl.moving_platform(-31.5, 3.8, (-50.5, 3.8), 4)
lvl.coins((-34, 5.2), (-46, 5.2), 7)
hop(lvl, -50.4, 4, 3)

# A bounce pad in a hollow throws the runner on.
lvl.bounce_pad(-62.2, -0.5, rotation=20)
for x, y in [(-64.3, 2.7), (-65.5, 3.5), (-66.7, 2.8)]:
    lvl.coin(x, y)

# A crumbling bridge: hop half way.
lvl.thorns(-76.05, -83.95, 1)
lvl.crumbling(-80, 3.5, 8, lifetime=0.7)
hop(lvl, -80.3, 4)
lvl.coins((-87, 5), (-92, 5), 4)

lvl.finish(-97, 4)

lvl.fall_out(20, -125)

CUES = [("x<", -48.4, "tap"), ("x<", take_off(-80.3), "tap")]

if __name__ == "__main__":
    print(lvl.write())
