#!/usr/bin/env python3
"""Snow 7, "walkers": snow creatures pace the ground, 3 units left and back every 4 s (from level load), and
touching one ends the run. A held jump clears one whenever it comes; a tap only at the right moment.

One walker on the open snow, two in a row, one on a ledge, a checkpoint, a magnet before a bar over spikes (the
magnet pulls in the coins floating above the bar), and a last walker under an icy roof, where only a tap fits.
"""
from snow import bar, high_hop, hop, level, sign, take_off

lvl = level(7, three_stars=27, two_stars=32)

lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-52, 0), (-52, 3), (-66, 3, 0), (-66, 0),                 # the ledge
    (-128, 0), (-128, 14), (-134, 14, 0), (-134, -12, 0),
], id="ground")

lvl.coins((-4, 1), (-10, 1), 4)

sign(lvl, -13, 0, "Hold the jump over the walkers!", tutorial="hold")
WALKER_TAKE_OFFS = (-18.97, -33.53, -43.59)
lvl.walker(-22, 0)
lvl.walker(-36, 0)
lvl.walker(-45, 0)
for x in WALKER_TAKE_OFFS:
    high_hop(lvl, x, 0)

# A walker on the ledge.
lvl.coins((-51.5, 1), (-51.5, 2.4), 2)
lvl.walker(-58, 3)
high_hop(lvl, -56.06, 3)

lvl.checkpoint(-72, 0)

# The magnet pulls in the coins over the bar while the runner hangs from it.
lvl.pickup("magnet", -77, 1)
bar(lvl, -90.5, -84.5, 4.3, id="bar0")
lvl.spikes(-86.9, 0, 4.8)
lvl.coins((-85.5, 3.1), (-89.5, 3.1), 3)
for x, y in [(-85, 6), (-86.5, 6.8), (-88, 6.2), (-89.5, 7)]:
    lvl.coin(x, y)

# A walker under an icy roof: tap, don't hold.
lvl.unholdable([(-98, 3.9), (-112, 3.9)])
lvl.walker(-104, 0)
hop(lvl, -105.5, 0, 3)
lvl.coins((-114, 1), (-118, 1), 3)

lvl.finish(-122, 0)

lvl.fall_out(20, -150)

CUES = [("x<", x, "hold") for x in WALKER_TAKE_OFFS + (-56.06,)] + \
       [("x<", -84.2, "double"), ("x<", take_off(-105.5), "tap")]

if __name__ == "__main__":
    print(lvl.write())
