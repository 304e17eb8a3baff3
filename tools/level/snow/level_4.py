#!/usr/bin/env python3
"""Snow 4, "cracking ice": bridges of ice blocks that give way under the runner.

A short bridge over a spike pit is crossed at a run (it falls in behind); a longer one can't be, so hop half
way and land on fresh ice (leaving a bridge's reach lets it settle again); a checkpoint; stepping stones over a
long pit, one hop each; a bridge under an icy roof, where only taps fit; and a last, wide floor of ice over a
hollow: it gives way under anyone, and the hollow below is full of coins. The runner climbs out of it by itself.
"""
from snow import hop, level, sign, take_off

lvl = level(4, three_stars=30, two_stars=36)

# Pits are cut into the ground; the ice lies flush with the ground's top (blocks are 1 x 1, centred 0.5 down).
STONES = (-62, -66.5, -71, -75.5)
lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-22, 0, 0), (-22, -2), (-25, -2), (-25, 0, 0),            # the short bridge's pit
    (-36, 0, 0), (-36, -2), (-44, -2), (-44, 0, 0),            # the long bridge's pit
    (-58, 0, 0), (-58, -2), (-79, -2), (-79, 0, 0),            # the stepping stones' pit
    (-92, 0, 0), (-92, -2), (-100, -2), (-100, 0, 0),          # the pit under the icy roof
    (-110, 0, 0), (-110, -4), (-124, -4), (-124, 0, 0.5),      # the hollow
    (-146, 0), (-146, 14), (-152, 14, 0), (-152, -12, 0),
], id="ground")

lvl.coins((-4, 1), (-10, 1), 4)

# A bridge short enough to run across.
sign(lvl, -14, 0, "Cracking ice: keep moving!", tap=False)
lvl.thorns(-22.05, -24.95, -2)
lvl.crumbling(-23.5, -0.5, 3, lifetime=0.8)
lvl.coins((-22.5, 1), (-24.5, 1), 3)
lvl.coins((-28, 1), (-33, 1), 4)

# Too long to run across: hop half way and land on ice that has settled again.
lvl.thorns(-36.05, -43.95, -2)
lvl.crumbling(-40, -0.5, 8, lifetime=0.7)
hop(lvl, -40.3, 0)

lvl.checkpoint(-51, 0)

# Stepping stones: a hop onto each, and off again before it gives way.
lvl.thorns(-58.05, -78.95, -2)
for x in STONES:
    lvl.crumbling(x, -0.5, 3, lifetime=0.6)
HOPS = (-60.1, -64.5, -69, -73.5, -78)
for x in HOPS:
    hop(lvl, x, 0, 3)
lvl.coins((-82, 1), (-88, 1), 4)

# A bridge under an icy roof: tap, don't hold.
lvl.unholdable([(-90, 3.9), (-102, 3.9)])
lvl.thorns(-92.05, -99.95, -2)
lvl.crumbling(-96, -0.5, 8, lifetime=0.7)
hop(lvl, -96.3, 0)

# The ice over the hollow gives way under anyone: the coins are down there.
lvl.crumbling(-117, -0.5, 14, lifetime=0.4)
lvl.coins((-114, -3), (-122, -3), 8)
lvl.coins((-123.5, -2), (-123.5, -0.6), 2)
lvl.coins((-128, 1), (-134, 1), 4)

lvl.finish(-139, 0)

lvl.fall_out(20, -165)

# Where the winning run presses (tools/level/snow/plan-replay).
CUES = [("x<", take_off(-40.3), "tap")] + [("x<", take_off(x), "tap") for x in HOPS] + \
       [("x<", take_off(-96.3), "tap")]

if __name__ == "__main__":
    print(lvl.write())
