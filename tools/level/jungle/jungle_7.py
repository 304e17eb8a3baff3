#!/usr/bin/env python3
"""Jungle 7, "red means danger": things that hurt and things that give way, with a checkpoint half way.

A walker pacing the floor to jump over, fire vents that burn in one rhythm (pass between flames or clear a
burning vent with a held jump), a bridge of crumbling blocks over spikes to hop across before it gives way,
the checkpoint, a turret on a ledge firing along the floor, a walker under a low ceiling, and the vents again,
closer together, before the finish.
"""
import sys

sys.dont_write_bytecode = True
import roadmap_kit  # noqa: E402,F401
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_7", JUNGLE, three_stars=33, two_stars=41, player_at=(0, 0.5),
              title="Jungle 7")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-46, 0), (-46, 3, 0.5), (-50, 3, 0),           # the step up to the crumbling bridge
    (-50, 0.5), (-63, 0.5), (-63, 3, 0),            # the spike pit under it
    (-96, 3, 0), (-96, 0),                          # the turret's ledge and the drop below it
    (-158, 0), (-158, 14), (-164, 14, 0), (-164, -12, 0),
], id="ground")

level.coins((-4, 1), (-8, 1), 3)

# A walker to jump over.
level.walker(-16, 0)
level.coin_arc((-17, 1), 2.6, 40, 140, 4)

# Fire vents in one rhythm.
level.fire_vent(-27, 0)
level.fire_vent(-35, 0)
level.coins((-29.5, 1), (-32.5, 1), 3)
level.coins((-38, 1), (-42, 1), 3)

# The crumbling bridge over spikes.
level.thorns(-50.05, -62.95, 0.5)
level.crumbling(-52.7, 2.5, 5, lifetime=0.6)
level.crumbling(-59.2, 2.5, 5, lifetime=0.6)
level.coins((-51, 4.5), (-62, 4.5), 6)

level.checkpoint(-70, 3)

# A turret at the ledge's edge fires along the floor below; drop down and jump its shots.
level.coins((-74, 4), (-92, 4), 6)
level.shooter(-95.4, 3, facing_right=True)
level.coins((-100, 1), (-112, 1), 5)

# A walker under a low roof: time the jump between the roof and the walker.
level.ground([(-118, 3.4, 0), (-130, 3.4, 0), (-130, 5), (-118, 5)], id="roof", radius=0.3)
level.walker(-124, 0)
level.coins((-119, 1), (-129, 1), 5)

# Vents again, closer together.
level.fire_vent(-136, 0)
level.fire_vent(-141, 0)
level.fire_vent(-146, 0)
level.finish(-152, 0)

level.fall_out(20, -175)

if __name__ == "__main__":
    print(level.write())
