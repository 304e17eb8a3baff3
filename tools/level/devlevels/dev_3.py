#!/usr/bin/env python3
"""Dev level 3, "hazards": a walker to jump over, flame vents that fire in turns, a crumbling bridge over
spikes, a checkpoint, a hive whose bees swarm out, a turret on a bunker, and a portal into the second segment
(dev_3_2), where the finish is.
"""
import sys

sys.dont_write_bytecode = True
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/dev/dev_3", JUNGLE, three_stars=40, two_stars=52, player_at=(0, 0.5), title="Dev 3")

# The whole ground: (x, y) corners rounded at 0.7, (x, y, r) at r (0 is sharp).
level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-40, 0), (-40, 3, 0.5), (-44, 3, 0),           # the step up to the crumbling bridge
    (-44, 0.5), (-57, 0.5), (-57, 3, 0),            # the spike pit under it
    (-104, 3, 0), (-104, -3), (-124, -3),           # the drop into the tunnel under the turret
    (-124, 3, 0.5), (-145, 3), (-145, 16, 0), (-151, 16, 0), (-151, -12, 0),
], id="ground")
# The block over the tunnel, with the turret on its face.
level.ground([(-108, 0), (-118, 0), (-118, 10), (-108, 10)], id="overhead", radius=0.5)

# A walker pacing the floor: jump over it.
level.walker(-10, 0, -16, 1.6)
level.coin_arc((-13, 1), 2.6, 40, 140, 4)

# Flame vents firing in turns.
level.repeating_hazard(-24, 0, 1.0, 1.2, height=1.8)
level.repeating_hazard(-31, 0, 1.0, 1.2, height=1.8)
level.coins((-26, 1), (-29, 1), 3)

# A crumbling bridge over spikes: jump from block to block before they give way.
level.thorns(-44.05, -56.95, 0.5)
level.crumbling(-46.7, 2.7, 5, lifetime=0.6)
level.crumbling(-53.2, 2.7, 5, lifetime=0.6)
level.coins((-45, 4.5), (-56, 4.5), 6)

level.checkpoint(-66, 3, start_time=14)

# A hive in the trees: its bees swarm out while the runner passes.
level.add({"id": "branch", "name": "Branch", "transform": {"position": [-79, 9.2]},
           "components": [{"type": "MeshFilter", "_mesh": {"_vertices": [[-3, 0.15], [2.5, 0.25], [2.5, -0.05],
                                                                        [-3, -0.15]],
                                                          "_colors": ["#5B4226", "#7A5A36", "#5B4226", "#4A3520"],
                                                          "_triangles": [0, 1, 2, 0, 2, 3]}},
                          {"type": "MeshRenderer", "_sortingOrder": 5}]})
level.hive(-80, 8.2, (-68, 3, -92, 12), count=2, rate=1.5)
level.coins((-70, 4.2), (-90, 4.2), 6)

# A turret on the face of a block fires along the floor: jump its shots, and drop into the tunnel below it.
level.shooter(-107.2, 3.8, (-88, 3, -107, 10), cooldown=1.4, speed=7)
level.coins((-108, -2.2), (-118, -2.2), 5)

level.portal(-134, 4.6, 2, 1)

if __name__ == "__main__":
    print(level.write())
