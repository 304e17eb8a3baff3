#!/usr/bin/env python3
"""Snow 8, "updrafts": columns of rising wind over spike pits lift a runner who drops into them up and over
onto the next, higher ledge; the coins ride the wind.

Two updrafts, one above the other's ledge, then spikes and a crumbling bridge on the high ground, and a long
snowy slope down to the finish.
"""
from snow import hop, level, sign, take_off

lvl = level(8, three_stars=27, two_stars=32)

lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-20, 0, 0), (-20, -5), (-31, -5), (-31, 5, 0.5),          # the first updraft's pit, up to the ledge
    (-44, 5, 0), (-44, 0), (-55, 0), (-55, 10, 0.5),           # the second's
    (-74, 10, 0), (-74, 7), (-82, 7), (-82, 10, 0),            # the crumbling bridge's pit
    (-92, 10, 3), (-118, 0, 3),                                # the slope down
    (-136, 0), (-136, 14), (-142, 14, 0), (-142, -12, 0),
], id="ground")

lvl.coins((-4, 1), (-10, 1), 4)

# Off the edge into the wind: it carries the runner over the spikes onto the ledge.
sign(lvl, -13, 0, "Drop into the wind!", tap=False)
lvl.thorns(-20.3, -30.7, -5)
lvl.air_flow(-25, -5, 7, 11, (-5, 70), 0.5)
for x, y in [(-23.7, 3.8), (-25.2, 8.6), (-26.9, 11.9), (-28.5, 12.9), (-30.1, 11.5)]:
    lvl.coin(x, y)
lvl.coins((-34, 6), (-40, 6), 4)

# The second updraft, from the ledge to the high ground.
lvl.thorns(-44.3, -54.7, 0)
lvl.air_flow(-49, 0, 7, 11, (-5, 70), 0.5)
for x, y in [(-47.7, 8.8), (-49.2, 13.6), (-50.9, 16.9), (-52.5, 17.9), (-54.1, 16.5)]:
    lvl.coin(x, y)

# Spikes and ice on the high ground.
lvl.spikes(-62, 10, 1.2)
hop(lvl, -62, 10)
lvl.thorns(-74.05, -81.95, 7)
lvl.crumbling(-78, 9.5, 8, lifetime=0.7)
hop(lvl, -78.3, 10)

# The slope down.
lvl.coins((-95, 10.2), (-113, 2.6), 7)
lvl.coins((-120, 1), (-126, 1), 4)
lvl.finish(-130, 0)

lvl.fall_out(20, -160)

CUES = [("x<", take_off(-62), "tap"), ("x<", take_off(-78.3), "tap")]

if __name__ == "__main__":
    print(lvl.write())
