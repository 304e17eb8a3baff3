#!/usr/bin/env python3
"""Snow 5, "springs", segment 1: springs and bounce pads throw the runner up and on, and the coins hang along
their throws, so the throw itself is the daring line: jump into it and the coins are missed.

A spring onto a ledge, two bounce pads in hollows between ledges, a spring from a hollow onto a high ledge
over spikes, and the portal into segment 2.
"""
from snow import hop, level, take_off

lvl = level(5, three_stars=26, two_stars=31)

lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-25, 0), (-25, 4, 0.5), (-32, 4, 0),                    # the ledge the spring throws the runner onto
    (-32, -0.5), (-40, -0.5), (-40, 4, 0.5), (-46, 4, 0),    # the bounce hollows
    (-46, -0.5), (-54, -0.5), (-54, 4, 0.5), (-62, 4, 0),
    (-62, 0), (-75, 0), (-75, 6.5, 0.5), (-86, 6.5, 0),        # the hollow with the spring up to the high ledge
    (-86, 4), (-118, 4), (-118, 18), (-124, 18, 0), (-124, -12, 0),
], id="ground")

lvl.coins((-4, 1), (-10, 1), 4)

# A spring onto a ledge.
lvl.spring(-20, 0, rotation=22)
for x, y in [(-20.9, 3.5), (-22.3, 4.5), (-23.8, 3.9)]:
    lvl.coin(x, y)

# Bounce pads in two hollows throw the runner on to the next ledge.
lvl.bounce_pad(-34.2, -0.5, rotation=20)
lvl.bounce_pad(-48.2, -0.5, rotation=20)
for x, y in [(-36.2, 2.5), (-37.5, 3.5), (-38.7, 2.9), (-50.3, 2.7), (-51.5, 3.5), (-52.7, 2.8)]:
    lvl.coin(x, y)

# Down into a hollow with spikes, and a spring up the high ledge's face.
lvl.spikes(-68, 0, 1.2)
hop(lvl, -68, 0)
lvl.spring(-72.5, 0, rotation=22)
lvl.coins((-77, 7.5), (-84, 7.5), 5)

# Down off the high ledge, a spike bed, and the portal.
lvl.spikes(-95, 4, 1.2)
hop(lvl, -95, 4)
lvl.coins((-100, 5), (-104, 5), 3)
lvl.portal(-110, 5.1, 2, 1)

lvl.fall_out(20, -140)

EXPECT = "portal"
CUES = [("x<", take_off(-68), "tap"), ("x<", take_off(-95), "tap")]

if __name__ == "__main__":
    print(lvl.write())
