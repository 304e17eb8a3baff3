#!/usr/bin/env python3
"""Jungle 8, "on the move": pieces that carry the runner over spike pits, with a checkpoint after the first.

A platform that sets off when the runner lands on it and carries it over a pit (tap to jump off at the far
end), the checkpoint, a turning block to jump on, ride round and jump off, and a floor shuttling over a pit:
the runner waits at the edge, taps to step on when it comes, and taps again to step off on the far side.
"""
import sys

sys.dont_write_bytecode = True
import roadmap_kit  # noqa: E402,F401
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_8", JUNGLE, three_stars=29, two_stars=36, player_at=(0, 0.5),
              title="Jungle 8")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-22, 0, 0), (-22, -3.5), (-40, -3.5), (-40, 0, 0),       # the platform's pit
    (-52, 0, 0), (-52, -6.5), (-61, -6.5), (-61, 0, 0),       # the turning block's pit
    (-71, 0, 0), (-71, -3.5), (-81, -3.5), (-81, 0, 0),       # the shuttling floor's pit
    (-104, 0), (-104, 14), (-110, 14, 0), (-110, -12, 0),
], id="ground")

level.coins((-4, 1), (-8, 1), 3)
level.spikes(-13, 0, 1.2)
level.coin_arc((-13, 0.9), 2.4, 35, 145, 4)

# The platform sets off when the runner lands on it: tap to jump off at the far end.
level.moving_platform(-23.5, -0.2, (-37.5, -0.2), 4)
level.thorns(-22.3, -39.7, -3.5)
level.coins((-25, 2.5), (-36, 2.5), 6)

level.checkpoint(-45, 0)

# A turning block over a pit: jump on, ride round, jump off onto the far side.
level.thorns(-52.3, -60.7, -6.5)
level.rotating_block(-56.5, -2.5, 4, -45)
level.coin_arc((-56.5, -2.5), 3.2, 30, 150, 5)

# A floor that shuttles over a pit: wait at the edge, tap to step on when it comes, ride it, and tap to step off
# when it reaches the far side.
level.thorns(-71.3, -80.7, -3.5)
level.wait_trigger(-70.6, 0)
floor = level.moving_surface(-73, 0, [(2, 0), (-2, 0)], (-79, 0), 5, thickness=0.5)
floor["children"] = [{"id": "wait", "layer": "Trigger", "transform": {"position": [0.3, 1]},
                      "components": [{"type": "BoxCollider2D", "_isTrigger": True, "_size": [0.4, 2]},
                                     {"type": "PlayerStateTrigger", "_targetState": "IdleBeforeWalk",
                                      "_ignoreWhileJumping": True, "_multipleUse": False}]}]
level.coins((-73, 2.5), (-79, 2.5), 4)

level.coins((-85, 1), (-93, 1), 5)
level.finish(-98, 0)

level.fall_out(20, -125)

if __name__ == "__main__":
    print(level.write())
