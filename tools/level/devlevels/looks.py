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

JUNGLE = {
    "name": "jungle",
    "sky_top": "#7FD3CF",
    "sky_bottom": "#F6F0B8",
    "background": "#8ED8D0",
    # Ground: light on top, shade below, a deep fill inside.
    "light": "#8BD450",
    "shade": "#1B5E55",
    "fill": "#1F6F5C",
    "fill_deep": "#164F47",
    # Far silhouettes of trees.
    "far": "#6FA9A0",
    "far_alpha": 0.55,
    "decor": "#2E8B57",
    "crumble": "#C8A15A",
    "crumble_dark": "#7A5A2A",
    "text": INK,
}

SNOW = {
    "name": "snow",
    "sky_top": "#6E98CC",
    "sky_bottom": "#FBE1E4",
    "background": "#A9BCD8",
    "light": "#F7FBFF",
    "shade": "#8E86C8",
    "fill": "#E4ECFA",
    "fill_deep": "#BDB8E4",
    "far": "#B9C6D8",
    "far_alpha": 0.7,
    "decor": "#EAF4FF",
    "crumble": "#CFE6F7",
    "crumble_dark": "#7FA6C8",
    "text": INK,
}


def hex_to_rgba(colour, alpha=None):
    colour = colour.lstrip("#")
    r, g, b = (int(colour[i:i + 2], 16) / 255.0 for i in range(0, 6, 2))
    a = int(colour[6:8], 16) / 255.0 if len(colour) == 8 else 1.0
    return [round(r, 4), round(g, 4), round(b, 4), round(alpha if alpha is not None else a, 4)]


def mix(a, b, t):
    """Colour a..b at t in 0..1, as [r, g, b, a]."""
    ca, cb = hex_to_rgba(a) if isinstance(a, str) else a, hex_to_rgba(b) if isinstance(b, str) else b
    return [round(ca[i] + (cb[i] - ca[i]) * t, 4) for i in range(4)]
