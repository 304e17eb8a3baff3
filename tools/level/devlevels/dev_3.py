#!/usr/bin/env python3
"""Dev level 3, "hazards": a walker to jump over, fire vents to pass between their flames (or clear with a held
jump), a crumbling bridge over spikes, a checkpoint, a hive whose bees swarm out, a turret at the edge of a drop
into a tunnel, and a portal into the second segment (dev_3_2), where the finish is.
"""
import sys

sys.dont_write_bytecode = True
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/dev/dev_3", JUNGLE, three_stars=29, two_stars=36, player_at=(0, 0.5), title="Dev 3")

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
level.walker(-12, 0)
level.coin_arc((-13, 1), 2.6, 40, 140, 4)

# Fire vents, burning in one rhythm.
level.fire_vent(-24, 0)
level.fire_vent(-31, 0)
level.coins((-26, 1), (-29, 1), 3)

# A crumbling bridge over spikes: jump from block to block before they give way.
level.thorns(-44.05, -56.95, 0.5)
level.crumbling(-46.7, 2.5, 5, lifetime=0.6)
level.crumbling(-53.2, 2.5, 5, lifetime=0.6)
level.coins((-45, 4.5), (-56, 4.5), 6)

level.checkpoint(-66, 3)

# A hive in the trees: its bees swarm out while the runner passes.
level.branch(-79, 9.2)
level.hive(-80, 8.2)
level.coins((-70, 4.2), (-90, 4.2), 6)

# A turret at the edge of a drop fires along the floor: jump its shots, and drop into the tunnel below.
level.shooter(-103.4, 3, facing_right=True)
level.coins((-108, -2.2), (-118, -2.2), 5)

level.portal(-134, 4.1, 2, 1)

level.fall_out(20, -165)

if __name__ == "__main__":
    print(level.write())
