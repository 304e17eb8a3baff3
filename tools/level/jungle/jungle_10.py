#!/usr/bin/env python3
"""Jungle 10, "tree tops": up into the canopy and across it, with a checkpoint on the way.

Up a wall and round an overhang onto a branch, spikes on it to jump, a lift over a spike pit that rises
when the runner steps on it (tap off at the top onto a higher branch, whose steel face can't be climbed), a hive whose bees swarm round the branch, the checkpoint,
a crumbling bridge over spikes, a bar over a spike pit, and a spring down at the end over a spiked wall.
"""
import sys

sys.dont_write_bytecode = True
from roadmap_kit import slippery_face  # noqa: E402
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_10", JUNGLE, three_stars=31, two_stars=38, player_at=(0, 0.5),
              title="Jungle 10")


def point(x, y, handle=1.5):
    return {"Position": [x, y], "LeftTangent": [-handle, 0], "RightTangent": [handle, 0]}


level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-14, 0), (-14, 5.4), (-10, 5.4, 0.3), (-10, 6, 0.3), (-26, 6, 0),     # up to the first branch
    (-40, 6, 0), (-40, 3), (-48, 3),                                        # the lift's pit
    (-48, 11), (-70, 11, 0),                                                # the high branch
    (-70, 8), (-83, 8), (-83, 11, 0),                                    # the crumbling bridge's pit
    (-92, 11, 0), (-92, 7), (-100, 7), (-100, 11, 0),                    # the bar's pit
    (-106, 11, 0), (-106, 0), (-118, 0), (-118, 3, 0), (-124, 3, 0), (-124, 0), (-134, 0),  # the spiked wall
    (-134, 14), (-140, 14, 0), (-140, -12, 0),
], id="ground")

level.coins((-4, 1), (-10, 1), 4)
level.coins((-13.5, 1.5), (-13.5, 4.6), 3)
level.coins((-13, 4.9), (-11, 4.9), 2)
level.coins((-14, 7), (-23, 7), 4)
level.spikes(-28, 6, 2.4)
level.coin_arc((-28, 6.9), 2.4, 35, 145, 4)
level.coins((-32, 7), (-38, 7), 3)

# The lift rises when the runner steps on it: tap off at the top onto the high branch, whose face is steel.
level.moving_platform(-41.6, 5.8, (-46.4, 10.8), 3)
level.thorns(-40, -48, 3)
slippery_face(level, -47.95, 3.2, 11)
level.coins((-42.5, 8), (-46, 11.8), 4)

level.branch(-57, 15.5)
level.hive(-58, 14.5)
level.checkpoint(-64, 11)

# A crumbling bridge over spikes.
level.thorns(-70.05, -82.95, 8)
level.crumbling(-72.7, 10.5, 5, lifetime=0.6)
level.crumbling(-79.2, 10.5, 5, lifetime=0.6)
level.coins((-71, 12.5), (-82, 12.5), 6)

# A bar over a spike pit.
level.thorns(-92, -100, 7)
level.spline_ground([point(-99, 14.3), point(-93, 14.3)], id="bar0", scale=0.2)
level.coins((-94, 13.1), (-98, 13.1), 3)

# Off the branch's end, down to the floor, and a spring over a spiked wall to the finish.
level.coins((-107.5, 10), (-107.5, 3), 4)
level.spring(-113, 0, rotation=30)
level.spikes(-118, 1.5, 2.4, rotation=-90)
level.coin_arc((-117, 3), 2.5, 40, 140, 4)
level.finish(-129, 0)

level.fall_out(20, -150)

if __name__ == "__main__":
    print(level.write())
