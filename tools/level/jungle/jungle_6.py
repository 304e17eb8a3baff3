#!/usr/bin/env python3
"""Jungle 6, "springs": springs and bounce pads throw the runner where a jump can't.

A spring over a spike pit too wide to jump (and a spike where it lands), bounce pads at the bottom of two pits that throw the runner up and
on (the second pit's floor spiked round its pad, so the runner must drop in, not jump), a spring over a wall
whose face is spiked (the one wall the boots can't climb), then springs and jumps in turn: a spike to jump
straight onto a spring, and a last pad pit, spiked round its pad and along the foot of its far wall, whose pad
throws the runner high onto that wall: drop in, don't jump.
"""
import sys

sys.dont_write_bytecode = True
import roadmap_kit  # noqa: E402,F401
from kit import Level  # noqa: E402
from looks import JUNGLE  # noqa: E402

level = Level("levels/jungle/level_6", JUNGLE, three_stars=33, two_stars=41, player_at=(0, 0.5),
              title="Jungle 6")

level.ground([
    (12, -12, 0), (12, 14, 0), (6, 14), (6, 0),
    (-20, 0, 0), (-20, -3), (-25, -3), (-25, 0, 0),                 # the spike pit the spring clears
    (-40, 0, 0), (-40, -4.5), (-48, -4.5), (-48, 0, 0),             # two pits with bounce pads
    (-56, 0, 0), (-56, -4.5), (-64, -4.5), (-64, 0, 0),
    (-79, 0), (-79, 3, 0), (-92, 3, 0),                             # the spiked wall and its shelf
    (-92, 0), (-110, 0, 0), (-110, -4.5), (-116, -4.5), (-116, 3.5, 0), (-124, 3.5, 0),  # the last pad pit
    (-124, 0), (-140, 0), (-140, 14), (-146, 14, 0), (-146, -12, 0),
], id="ground")

level.coins((-4, 1), (-9, 1), 3)

# A spring over a pit too wide to jump.
level.spring(-18, 0, rotation=30)
level.thorns(-20, -25, -3)
level.coin_arc((-22.5, 1.5), 2.5, 40, 140, 4)
level.spikes(-32, 0, 1.2)
level.coin_arc((-32, 0.9), 2.4, 35, 145, 4)

# Pads at the bottom of two pits throw the runner up and on.
level.bounce_pad(-44, -4.5, rotation=20)
level.coins((-43, -2), (-46, 2.5), 3)
level.bounce_pad(-60, -4.5, rotation=20)
level.spikes(-57.2, -4.5, 1.2)
level.spikes(-62.8, -4.5, 1.2)
level.coins((-59, -2), (-62, 2.5), 3)

# The wall's face is spiked: the spring throws the runner onto the shelf above it.
level.spikes(-68.5, 0, 2.4)
level.coin_arc((-68.5, 0.9), 2.6, 35, 145, 4)
level.spring(-74.5, 0, rotation=30)
level.spikes(-79, 1.5, 2.4, rotation=-90)
level.coin_arc((-78, 3), 2.5, 40, 140, 4)
level.coins((-82, 4), (-90, 4), 5)

# A spike, and a spring just beyond it.
level.spikes(-97, 0, 1.2)
level.coin_arc((-97, 0.9), 2.4, 35, 145, 4)
level.spring(-100.5, 0, rotation=30)
level.spikes(-104.5, 0, 3.6)
level.coin_arc((-104.5, 1.5), 2.5, 40, 140, 4)

# The last pit: its pad throws the runner over the spikes at the foot of the far wall, high onto the wall.
level.bounce_pad(-113, -4.5, rotation=20)
level.spikes(-110.75, -4.5, 1.2)
level.spikes(-115.25, -4.5, 1.2)
level.spikes(-116, -3.8, 1.2, rotation=-90)
level.coins((-113, -2), (-115, 0), 2)
level.coins((-116.5, 1), (-116.5, 2.5), 2)

level.coins((-127, 1), (-131, 1), 3)
level.finish(-134, 0)

level.fall_out(20, -155)

if __name__ == "__main__":
    print(level.write())
