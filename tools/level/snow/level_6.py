#!/usr/bin/env python3
"""Snow 6, "ice towers": towers the runner climbs by itself, up the face, along the ceiling under the overhang,
round its lip and onto the top, while the camera looks up with it. The coins follow the climb.

A first tower, a drop onto a terrace with a bar over spikes and a crumbling bridge, a drop to the floor, a
second, taller tower with an icy roof over spikes on its top, and a long slope down to the finish.
"""
from snow import bar, hop, level, take_off

lvl = level(6, three_stars=38, two_stars=45)

lvl.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-20, 0), (-20, 8.4), (-16, 8.4, 0.3), (-16, 9, 0.3),      # tower A: its face, the overhang and the lip
    (-40, 9, 0), (-40, 4),                                     # down to the terrace
    (-60, 4, 0), (-60, 1), (-68, 1), (-68, 4, 0),              # the crumbling bridge's pit
    (-76, 4, 0), (-76, 0),                                     # down to the floor
    (-90, 0), (-90, 12.4), (-86, 12.4, 0.3), (-86, 13, 0.3),   # tower B
    (-110, 13, 3), (-128, 0, 3),                               # the slope down
    (-145, 0), (-145, 14), (-151, 14, 0), (-151, -12, 0),
], id="ground")

lvl.coins((-4, 1), (-10, 1), 4)

# Tower A: up the face, under the overhang, round the lip.
lvl.coins((-19.5, 1.5), (-19.5, 6.5), 4)
lvl.coins((-19, 7.9), (-17, 7.9), 2)
lvl.coins((-18, 10), (-26, 10), 5)
lvl.camera_zone((-12, 0, -30, 14), [(-15, 4), (-19, 9), (-24, 11.5)])
lvl.spikes(-32, 9, 1.2)
hop(lvl, -32, 9)

# The terrace: a bar over spikes, then ice to hop across.
lvl.coins((-41, 8.7), (-42, 6.8), 2)
bar(lvl, -54.5, -48.5, 8.3, id="bar0")
lvl.spikes(-50.9, 4, 4.8)
lvl.coins((-49.5, 7.1), (-53.5, 7.1), 3)
lvl.thorns(-60.05, -67.95, 1)
lvl.crumbling(-64, 3.5, 8, lifetime=0.7)
hop(lvl, -64.3, 4)

# Tower B, taller, with an icy roof over spikes on its top.
lvl.coins((-77, 3), (-79, 1.5), 3)
lvl.coins((-89.5, 1.5), (-89.5, 10.5), 6)
lvl.coins((-89, 11.9), (-87, 11.9), 2)
lvl.camera_zone((-82, 0, -100, 18), [(-85, 5), (-89, 12.5), (-94, 15)])
lvl.unholdable([(-94, 16.9), (-106, 16.9)])
lvl.spikes(-100, 13, 1.2)
hop(lvl, -100, 13, 3)

# Down the slope to the finish.
lvl.coins((-113, 11.8), (-123, 4.6), 5)
lvl.coins((-129, 1), (-133, 1), 3)
lvl.finish(-138, 0)

lvl.fall_out(20, -165)

CUES = [("x<", take_off(-32), "tap"), ("x<", -48.2, "double"), ("x<", take_off(-64.3), "tap"),
        ("x<", take_off(-100), "tap")]

if __name__ == "__main__":
    print(lvl.write())
