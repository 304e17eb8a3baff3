#!/usr/bin/env python3
"""Jungle 11, "updrafts": columns of rising air that carry the runner over spike pits onto high ledges.

Off a ledge's edge into an updraft over spikes, up to a high ledge with fire vents on it, the checkpoint, a
crumbling bridge, a second updraft under a hive, and a cave roof over spikes before the finish.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import slippery_face  # noqa: E402
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_11", JUNGLE, three_stars=31, two_stars=38, player_at=(0, 0.5),
              title="Jungle 11")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-16, 0), (-16, 4, 0.5), (-30, 4, 0),                    # the step up to the first updraft
    (-30, -1), (-41, -1), (-41, 9, 0.5), (-58, 9, 0),        # its pit and the high ledge
    (-58, 0),
    (-70, 0), (-70, 3, 0.5), (-74, 3, 0),                    # the step up to the crumbling bridge
    (-74, 0.5), (-87, 0.5), (-87, 3, 0),                     # the spike pit under it
    (-96, 3, 0), (-96, -1), (-107, -1), (-107, 9, 0.5), (-118, 9, 0),  # the second updraft's pit and ledge
    (-118, 0), (-150, 0), (-150, 14), (-156, 14, 0), (-156, -12, 0),
], id="ground")
level.ground([(-126, 3.0, 0), (-136, 3.0, 0), (-136, 14), (-126, 14)], id="cave")
slippery_face(level, -125.95, 1.8, 14)

level.coins((-4, 1), (-8, 1), 3)
level.walker(-11, 0)
level.coin_arc((-11.5, 1), 2.6, 40, 140, 4)
level.coins((-18, 5), (-27, 5), 4)

# Off the edge into the updraft, up to the high ledge.
level.thorns(-30.3, -40.7, -1)
level.air_flow(-35, -1, 7, 11, (-5, 70), 0.5)
for x, y in [(-33.7, 7.8), (-35.2, 12.6), (-36.9, 15.9), (-38.5, 16.9), (-40.1, 15.5)]:
    level.coin(x, y)

# Vents on the ledge.
level.fire_vent(-46, 9)
level.fire_vent(-52, 9)
level.coins((-48, 10), (-50, 10), 2)

level.checkpoint(-64, 0)

# A crumbling bridge over spikes.
level.thorns(-74.05, -86.95, 0.5)
level.crumbling(-76.7, 2.5, 5, lifetime=0.6)
level.crumbling(-83.2, 2.5, 5, lifetime=0.6)
level.coins((-75, 4.5), (-86, 4.5), 6)

# The second updraft, under a hive in the trees.
level.thorns(-96.3, -106.7, -1)
level.air_flow(-101, -1, 7, 11, (-5, 70), 0.5)
level.branch(-103, 17.2)
level.hive(-104, 16.2)
for x, y in [(-99.7, 7.8), (-101.2, 12.6), (-102.9, 14.5)]:
    level.coin(x, y)
level.coins((-109, 10), (-116, 10), 4)

# A cave roof over spikes: jump, turn in the air, run along the roof.
level.spikes(-131, 0, 4.8)
level.coins((-128, 2.1), (-135, 2.1), 5)

level.finish(-144, 0)

level.fall_out(20, -170)

if __name__ == "__main__":
    print(level.write())
