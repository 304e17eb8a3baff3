"""The two looks of the development levels: colours for sky, ground and the object families.

Hazards are always red-orange with a pale edge, collectibles gold, interactive pieces (springs, bounce
surfaces, platforms, portals, checkpoints) cyan-teal, whatever the look.
"""

HAZARD = "#E2452B"
HAZARD_EDGE = "#FFD3BF"
HAZARD_DARK = "#9C2A1A"
TEAL = "#5CF0E0"
TEAL_DARK = "#1A8C8C"
TEAL_DEEP = "#0F5F66"
GOLD = "#F7C843"
INK = "#1F2A4A"

# Ground colours follow the ground palettes of the level art (data/templates/level/ground/*_shading): a ramp
# over how much a surface faces the light, from -1 (facing away) to 1 (facing it).
JUNGLE = {
    "name": "jungle",
    "background": "templates/level/background_jungle",
    "clear": "#8ED8D0",
    "shading": "data/templates/level/ground/jungle_shading",
    "ramp": [(-1, "#0A3434"), (-0.3, "#125650"), (0.3, "#1E765C"), (0.75, "#2E9A5E"), (0.88, "#3FA35A"),
             (0.9, "#63B443"), (1, "#A2DC58")],
    "text": INK,
}

SNOW = {
    "name": "snow",
    "background": "templates/level/background_snow",
    "clear": "#A9BCD8",
    "shading": "data/templates/level/ground/snow_shading",
    "ramp": [(-1, "#4A3F86"), (-0.3, "#6A6FB5"), (0.3, "#8FB0DE"), (0.75, "#B8D4F0"), (0.88, "#D2E4F8"),
             (0.9, "#EEF5FF"), (1, "#FFFFFF")],
    "text": INK,
}

# Surfaces that bounce and surfaces that can't be held, whatever the look.
BOUNCY = {"shading": "data/templates/level/ground/bouncy_shading",
          "ramp": [(-1, "#0F5E5E"), (0.3, "#1F9994"), (0.75, "#3CC9C4"), (0.88, "#5CD9D2"), (0.9, "#9EF2EA"),
                   (1, "#D8FFFC")]}
SLIPPERY = {"shading": "data/templates/level/ground/slippery_shading",
            "ramp": [(-1, "#34495A"), (0.3, "#5D7A8C"), (0.75, "#8FAABB"), (0.88, "#A8C0CE"), (0.9, "#D2E4EE"),
                     (1, "#F2FAFE")]}


def ramp(palette, facing):
    """The palette's colour for a surface facing the light by `facing` (-1..1), as [r, g, b, a]."""
    stops = palette["ramp"]
    if facing <= stops[0][0]:
        return hex_to_rgba(stops[0][1])
    for (f0, c0), (f1, c1) in zip(stops, stops[1:]):
        if facing <= f1:
            return mix(c0, c1, (facing - f0) / (f1 - f0) if f1 > f0 else 1.0)
    return hex_to_rgba(stops[-1][1])


def hex_to_rgba(colour, alpha=None):
    colour = colour.lstrip("#")
    r, g, b = (int(colour[i:i + 2], 16) / 255.0 for i in range(0, 6, 2))
    a = int(colour[6:8], 16) / 255.0 if len(colour) == 8 else 1.0
    return [round(r, 4), round(g, 4), round(b, 4), round(alpha if alpha is not None else a, 4)]


def mix(a, b, t):
    """Colour a..b at t in 0..1, as [r, g, b, a]."""
    ca, cb = hex_to_rgba(a) if isinstance(a, str) else a, hex_to_rgba(b) if isinstance(b, str) else b
    return [round(ca[i] + (cb[i] - ca[i]) * t, 4) for i in range(4)]
