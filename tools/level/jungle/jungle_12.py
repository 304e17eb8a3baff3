#!/usr/bin/env python3
"""Jungle 12, "the jungle's end": the roadmap's last level, every trick of the ones before, with a checkpoint.

A pad pit whose pad throws the runner over spikes onto a wall, fire vents on the shelf above it, a cave roof over
spikes (jump and turn in the air), the checkpoint, an updraft up to a high ledge, a bar over a spiked gap in it,
a crumbling bridge below, and a floor shuttling over the last pit: wait, step on, ride, step off, finish.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import slippery_face  # noqa: E402
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_12", JUNGLE, three_stars=44, two_stars=52, player_at=(0, 0.5),
              title="Jungle 12")


def point(x, y, handle=1.5):
    return {"Position": [x, y], "LeftTangent": [-handle, 0], "RightTangent": [handle, 0]}


level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-18, 0, 0), (-18, -4.5), (-24, -4.5), (-24, 3.5, 0), (-40, 3.5, 0),  # the pad's pit and the shelf
    (-40, 0),
    (-70, 0), (-70, 4, 0.5), (-80, 4, 0),                                  # the step up to the updraft
    (-80, -1), (-91, -1), (-91, 9, 0.5),                                   # its pit, up to the high ledge
    (-96, 9, 0), (-96, 5), (-104, 5), (-104, 9, 0), (-112, 9, 0),          # the bar's gap in the ledge
    (-112, 0), (-120, 0), (-120, 3, 0.5), (-124, 3, 0),                    # down, and up to the bridge
    (-124, 0.5), (-137, 0.5), (-137, 3, 0),                                # the spike pit under the bridge
    (-142, 3, 0), (-142, -0.5), (-152, -0.5), (-152, 3, 0),                # the shuttling floor's pit
    (-170, 3), (-170, 17), (-176, 17, 0), (-176, -12, 0),
], id="ground")
level.ground([(-48, 3.0, 0), (-58, 3.0, 0), (-58, 14), (-48, 14)], id="cave")
slippery_face(level, -47.95, 1.8, 14)

level.coins((-4, 1), (-7, 1), 2)
level.spikes(-11, 0, 1.2)
level.coin_arc((-11, 0.9), 2.4, 35, 145, 4)

# Drop into the pit: its pad throws the runner over the spikes at the wall's foot, up onto the shelf.
level.bounce_pad(-21, -4.5, rotation=20)
level.spikes(-18.75, -4.5, 1.2)
level.spikes(-23.25, -4.5, 1.2)
level.spikes(-24, -3.8, 1.2, rotation=-90)
level.coins((-24.5, 1), (-24.5, 2.5), 2)
level.fire_vent(-30, 3.5)
level.fire_vent(-35, 3.5)
level.coins((-32, 4.5), (-33, 4.5), 2)

# The cave roof over spikes.
level.spikes(-53.8, 0, 4.8)
level.coins((-50, 2.1), (-57, 2.1), 5)

level.checkpoint(-64, 0)

# The updraft, up to the high ledge.
level.coins((-72, 5), (-78, 5), 3)
level.thorns(-80.3, -90.7, -1)
level.air_flow(-85, -1, 7, 11, (-5, 70), 0.5)
for x, y in [(-83.7, 7.8), (-85.2, 12.6), (-86.9, 15.9), (-88.5, 16.9), (-90.1, 15.5)]:
    level.coin(x, y)

# A bar over a spiked gap in the ledge.
level.thorns(-96, -104, 5)
level.spline_ground([point(-103, 12.3), point(-97, 12.3)], id="bar0", scale=0.2)
level.coins((-98, 11.1), (-102, 11.1), 3)
level.coins((-106, 10), (-110, 10), 3)

# Down, then a crumbling bridge over spikes.
level.thorns(-124.05, -136.95, 0.5)
level.crumbling(-126.7, 2.5, 5, lifetime=0.6)
level.crumbling(-133.2, 2.5, 5, lifetime=0.6)
level.coins((-125, 4.5), (-136, 4.5), 6)

# The shuttling floor: wait at the edge, tap to step on when it comes, tap to step off on the far side.
level.thorns(-142.3, -151.7, -0.5)
level.wait_trigger(-141.6, 3)
floor = level.moving_surface(-144, 3, [(2, 0), (-2, 0)], (-150, 3), 5, thickness=0.5)
floor["children"] = [{"id": "wait", "layer": "Trigger", "transform": {"position": [0.3, 1]},
                      "components": [{"type": "BoxCollider2D", "_isTrigger": True, "_size": [0.4, 2]},
                                     {"type": "PlayerStateTrigger", "_targetState": "IdleBeforeWalk",
                                      "_ignoreWhileJumping": True, "_multipleUse": False}]}]
level.coins((-144, 5.5), (-150, 5.5), 4)

level.coins((-155, 4), (-160, 4), 3)
level.finish(-164, 3)

level.fall_out(20, -190)

if __name__ == "__main__":
    print(level.write())
