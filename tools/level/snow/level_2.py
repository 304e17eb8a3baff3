#!/usr/bin/env python3
"""Snow 2, "icy roofs": ice overhead can't be held. A tap jumps under it; a held jump bumps it and drops.

First a roof over bare snow with coins just under it (a bump here costs nothing but the coins), a spike in the
open whose coins hang high, for a held jump, then roofs over spikes: one, then two in a row, a roof low over a
hill's crest, a spike bed in the open, and a long roof over the step up with a rhythm of spikes before the
finish.
"""
from snow import high_hop, hop, level, sign, take_off

lvl = level(2, three_stars=40, two_stars=48)

lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-76, 0, 2), (-82, 2.2, 3), (-90, 2.2, 3), (-96, 0, 2),       # the hill under a roof
    (-130, 0), (-130, 3),                                         # the step up
    (-196, 3), (-196, 17), (-202, 17, 0), (-202, -12, 0),
], id="ground")

lvl.coins((-4, 1), (-10, 1), 4)

# The first roof: nothing under it but coins within a tap's reach.
sign(lvl, -14, 0, "Icy roof: tap, don't hold!")
lvl.unholdable([(-20, 3.9), (-36, 3.9)])
hop(lvl, -24.5, 0, 4)
hop(lvl, -31.5, 0, 4)

# A spike in the open: its coins hang high, where only a held jump reaches.
lvl.spikes(-44, 0, 1.2)
lvl.coins((-44, 4.4), (-44, 5.8), 3)

# Spikes under a roof: one, then two in a row.
lvl.unholdable([(-50, 3.9), (-75, 3.9)])
for x in (-55, -63, -70):
    lvl.spikes(x, 0, 1.2)
    hop(lvl, x, 0, 3)

# Over the hill's crest the roof comes down: only a short hop fits.
lvl.unholdable([(-80, 6.1), (-92, 6.1)])
lvl.spikes(-86, 2.2, 1.2)
hop(lvl, -86, 2.2, 3)
lvl.coins((-99, 1), (-105, 1), 3)

# A wider spike bed in the open: a held jump clears it with room to spare.
lvl.spikes(-114, 0, 2.4)
high_hop(lvl, -111.4, 0)
lvl.coins((-129.5, 1.2), (-129.5, 2.6), 2)

# On the step: a long roof over a rhythm of spikes.
lvl.unholdable([(-136, 6.9), (-178, 6.9)])
SPIKES_ON_STEP = (-142, -150, -158, -166, -173)
for x in SPIKES_ON_STEP:
    lvl.spikes(x, 3, 1.2)
    hop(lvl, x, 3, 3)
lvl.coins((-181, 4), (-185, 4), 3)

lvl.finish(-189, 3)

lvl.fall_out(20, -215)

# Where the winning run presses (tools/level/snow/plan-replay).
CUES = [("x<", take_off(-24.5), "tap"), ("x<", take_off(-31.5), "tap"), ("x<", -41.3, "hold")] + \
       [("x<", take_off(x), "tap") for x in (-55, -63, -70, -86)] + [("x<", -111.4, "hold")] + \
       [("x<", take_off(x), "tap") for x in SPIKES_ON_STEP]

if __name__ == "__main__":
    print(lvl.write())
