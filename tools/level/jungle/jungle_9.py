#!/usr/bin/env python3
"""Jungle 9, "the canopy": everything so far, one after another, with a checkpoint half way.

A walker on the flat, a spring over a spiked wall onto a shelf with a fire vent, an overhang up to
the canopy and a drop from it, the checkpoint, then a cave roof over spikes (jump and turn in the air), a
crumbling bridge, and a platform over the last pit to the finish.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import slippery_face  # noqa: E402
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_9", JUNGLE, three_stars=31, two_stars=38, player_at=(0, 0.5),
              title="Jungle 9")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-26, 0), (-26, 3, 0), (-40, 3),                                # the spiked wall and its shelf
    (-40, 6.4), (-36, 6.4, 0.3), (-36, 7, 0.3), (-54, 7, 0),         # the overhang and the canopy
    (-54, 0),
    (-90, 0), (-90, 3, 0.5), (-94, 3, 0),                           # the step up to the crumbling bridge
    (-94, 0.5), (-107, 0.5), (-107, 3, 0),                          # the spike pit under it
    (-112, 3, 0), (-112, -0.5), (-130, -0.5), (-130, 3, 0),             # the platform's pit
    (-146, 3), (-146, 17), (-152, 17, 0), (-152, -12, 0),
], id="ground")
level.ground([(-66, 3.0, 0), (-77, 3.0, 0), (-77, 14), (-66, 14)], id="cave")
slippery_face(level, -65.95, 1.8, 14)

level.coins((-4, 1), (-7, 1), 2)
level.walker(-12, 0)
level.coin_arc((-13, 1), 2.6, 40, 140, 4)

# A spring over the spiked wall, onto the shelf with its vent.
level.spring(-21.5, 0, rotation=30)
level.spikes(-26, 1.5, 2.4, rotation=-90)
level.coin_arc((-25, 3), 2.5, 40, 140, 4)
level.fire_vent(-33, 3)

# Up the overhang to the canopy, and off its sharp edge.
level.coins((-39.5, 4), (-39.5, 5.8), 2)
level.coins((-39, 5.9), (-37, 5.9), 2)
level.coins((-41, 8), (-51, 8), 5)

level.checkpoint(-59, 0)

# The cave roof over spikes: jump, turn in the air, run along the roof.
level.spikes(-71.6, 0, 4.8)
level.coins((-68, 2.1), (-75, 2.1), 5)
level.coins((-80, 1), (-86, 1), 3)

# A crumbling bridge over spikes.
level.thorns(-94.05, -106.95, 0.5)
level.crumbling(-96.7, 2.5, 5, lifetime=0.6)
level.crumbling(-103.2, 2.5, 5, lifetime=0.6)
level.coins((-95, 4.5), (-106, 4.5), 6)

# A platform over the last pit.
level.moving_platform(-113.5, 2.8, (-127.5, 2.8), 4)
level.thorns(-112.3, -129.7, -0.5)
level.coins((-115, 5.5), (-126, 5.5), 6)

level.finish(-139, 3)

level.fall_out(20, -165)

if __name__ == "__main__":
    print(level.write())
