#!/usr/bin/env python3
"""Dev level 2, "bounce and flow": a spring, bounce pads, an updraft, moving and rotating surfaces, a moving
platform and the three pickups (magnet, double coins, shield).
"""
import sys

sys.dont_write_bytecode = True
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/dev/dev_2", JUNGLE, three_stars=39, two_stars=48, player_at=(0, 0.5), title="Dev 2")

# The whole ground: (x, y) corners rounded at 0.7, (x, y, r) at r (0 is sharp).
level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-29, 0), (-29, 4, 0.5), (-36, 4, 0),                    # the ledge the spring throws the runner onto
    (-36, -0.5), (-44, -0.5), (-44, 4, 0.5), (-50, 4, 0),    # the bounce pits
    (-50, -0.5), (-58, -0.5), (-58, 4, 0.5), (-66, 4, 0),
    (-66, -1), (-77, -1), (-77, 9, 0.5), (-90, 9, 0),        # the updraft's pit and the high ledge
    (-90, -1), (-111.5, -1), (-111.5, 9, 0.5), (-122, 9, 0),  # the platform's pit
    (-122, -1), (-131, -1), (-131, 9, 0.5), (-140, 9, 0),    # the turning block's pit
    (-140, -1), (-150, -1), (-150, 9, 0),                    # the shuttling floor's pit
    (-186, 9), (-186, 20, 0), (-192, 20, 0), (-192, -12, 0),
], id="ground")

# Start: the magnet, and a cloud of coins it pulls in.
level.pickup("magnet", -4, 1)
for x, y in [(-8, 1.5), (-9.5, 3.2), (-11, 2), (-12.5, 3.8), (-14, 1.4), (-15.5, 2.8), (-17, 3.9), (-18.5, 1.8),
             (-20, 3.1)]:
    level.coin(x, y)

# A spring up onto a ledge.
level.spring(-24, 0, rotation=22)

# Bounce pads in two pits throw the runner up and on.
level.bounce_pad(-38.2, -0.5, rotation=20)
level.bounce_pad(-52.2, -0.5, rotation=20)

# Off the edge into an updraft over a spike pit, up to a high ledge.
level.thorns(-66.3, -76.7, -1)
level.air_flow(-71, -1, 7, 11, (-5, 70), 0.5)
for x, y in [(-69.7, 7.8), (-71.2, 12.6), (-72.9, 15.9), (-74.5, 16.9), (-76.1, 15.5)]:
    level.coin(x, y)

# Double coins, then a platform across a spike pit under a line of coins: tap to jump off at the far end.
level.pickup("coin2x", -81, 10)
level.moving_platform(-91.5, 8.8, (-108.8, 8.8), 4)
level.thorns(-90.3, -111.2, -1)
level.coins((-94, 11.5), (-106, 11.5), 7)

# A turning block over a spike pit: jump on, ride round, jump off onto the far side.
level.thorns(-122.3, -130.7, -1)
level.rotating_block(-126.5, 6.5, 4, -45)

# A floor that shuttles over a spike pit: wait at the edge, tap to step on when it comes, ride it, and tap
# to step off when it reaches the far side.
level.thorns(-140.3, -149.7, -1)
level.wait_trigger(-139.6, 9)
floor = level.moving_surface(-142, 9, [(2, 0), (-2, 0)], (-148, 9), 5, thickness=0.5)
floor["children"] = [{"id": "wait", "layer": "Trigger", "transform": {"position": [0.3, 1]},
                      "components": [{"type": "BoxCollider2D", "_isTrigger": True, "_size": [0.4, 2]},
                                     {"type": "PlayerStateTrigger", "_targetState": "IdleBeforeWalk",
                                      "_ignoreWhileJumping": True, "_multipleUse": False}]}]
level.coins((-142, 11.5), (-148, 11.5), 4)

# The shield, and a spike bed under a ceiling that can't be held: only a shielded runner gets through.
level.pickup("shield", -153, 10)
level.spikes(-164, 9, 13)
level.unholdable([(-156.5, 11.6), (-171.5, 11.6)])
level.coins((-158.5, 10.1), (-169.5, 10.1), 6)

level.finish(-180, 9)

level.fall_out(20, -205)

if __name__ == "__main__":
    print(level.write())
