#!/usr/bin/env python3
"""Snow 3, "bars": thin tubes to hang from over spikes. Jump, turn round in the air with a second tap, catch the
bar, run along under it and drop off its far end; a held jump instead lands on top of a bar.

A first bar over bare snow with its coins underneath, then bars over spikes, two in a row, a checkpoint, an
icy roof over spikes from the level before, and a last, longer spike bed under a bar whose coins lie on top:
only a held jump onto it collects them. Camera zones hold the view level over the bars.
"""
from snow import bar, hop, level, sign, take_off

lvl = level(3, three_stars=38, two_stars=45)

lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-168, 0), (-168, 14), (-174, 14, 0), (-174, -12, 0),
], id="ground")

lvl.coins((-4, 1), (-10, 1), 4)

# The first bar, over nothing but its coins.
sign(lvl, -13, 0, "Tap twice: turn in the air and catch the bar!", tutorial="air_jump")
bar(lvl, -26.5, -20.5, 4.3, id="bar0")
lvl.coins((-21.5, 3.1), (-25.5, 3.1), 3)
lvl.coins((-29, 1), (-31, 1), 2)

# Bars over spikes: drop off the far end beyond them.
bar(lvl, -40.5, -34.5, 4.3, id="bar1")
lvl.spikes(-36.9, 0, 4.8)
lvl.coins((-35.5, 3.1), (-39.5, 3.1), 3)
bar(lvl, -53.5, -47.5, 4.3, id="bar2")
lvl.spikes(-49.9, 0, 4.8)
lvl.coins((-48.5, 3.1), (-52.5, 3.1), 3)
lvl.camera_zone((-16, 0, -58, 10), [(-14, 4.2), (-60, 4.2)])
lvl.coins((-57, 1), (-61, 1), 3)

lvl.checkpoint(-66, 0)

# The icy roof again: tap, don't hold.
lvl.unholdable([(-74, 3.9), (-92, 3.9)])
lvl.spikes(-80, 0, 1.2)
hop(lvl, -80, 0, 3)
lvl.spikes(-87, 0, 1.2)
hop(lvl, -87, 0, 3)

# Two bars, lower and higher, with spikes between them.
bar(lvl, -106.5, -100.5, 4.3, id="bar3")
lvl.spikes(-102.9, 0, 4.8)
lvl.coins((-101.5, 3.1), (-105.5, 3.1), 3)
bar(lvl, -119.5, -113.5, 4.8, id="bar4")
lvl.spikes(-115.9, 0, 4.8)
lvl.coins((-114.5, 3.6), (-118.5, 3.6), 3)

# The last bar: its coins are on top. A held jump lands on it; run along and drop off its far end.
sign(lvl, -124, 0, "Hold the jump to land on top!", tutorial="hold")
bar(lvl, -138.5, -130.5, 4.3, id="bar5")
lvl.spikes(-134.3, 0, 7.2)
lvl.coins((-131.5, 5.2), (-137.5, 5.2), 4)
lvl.camera_zone((-96, 0, -142, 10), [(-94, 4.2), (-144, 4.2)])
lvl.coins((-143, 1), (-149, 1), 4)

lvl.finish(-158, 0)

lvl.fall_out(20, -190)

# Where the winning run presses (tools/level/snow/plan-replay): at a bar's near end, jump and turn.
CUES = [("x<", -20.2, "double"), ("x<", -34.2, "double"), ("x<", -47.2, "double"),
        ("x<", take_off(-80), "tap"), ("x<", take_off(-87), "tap"),
        ("x<", -100.2, "double"), ("x<", -113.2, "double"), ("x<", -128.5, "hold")]

if __name__ == "__main__":
    print(lvl.write())
