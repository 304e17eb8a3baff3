"""Small builders for UI scene files: objects, rect transforms, pictures, texts and buttons of the UI kit.

A scene is built as a tree of Node objects; references to nodes (Ref) are written as their id paths when the
scene is saved, so a moved object never leaves a stale reference behind.
"""

import json

COIN = "art/icons/coin"
STAR = "art/icons/star"
NAVY = "#1F2A4A"
WHITE = "#FFFFFF"
ICONS = [{"asset": COIN}, {"asset": STAR}]


class Node:
    def __init__(self, id, components=None, children=None, active=True):
        self.id = id
        self.components = components or []
        self.children = []
        self.parent = None
        self.active = active
        for child in children or []:
            self.add(child)

    def add(self, child):
        child.parent = self
        self.children.append(child)
        return child

    def path(self):
        return self.id if self.parent is None else self.parent.path() + "/" + self.id

    def child(self, id):
        for each in self.children:
            if each.id == id:
                return each
        raise KeyError(f"{self.path()} has no child {id}")

    def find(self, path):
        node = self
        for part in path.split("/"):
            node = node.child(part)
        return node

    def to_json(self):
        out = {"id": self.id}
        if not self.active:
            out["active"] = False
        out["components"] = [resolve(c) for c in self.components]
        if self.children:
            out["children"] = [c.to_json() for c in self.children]
        return out


class Ref:
    """A reference to a node, or to one of its components."""

    def __init__(self, node, component=None):
        self.node = node
        self.component = component

    def to_json(self):
        out = {"ref": self.node.path()}
        if self.component:
            out["component"] = self.component
        return out


def resolve(value):
    if isinstance(value, (Ref, Node)):
        return (value if isinstance(value, Ref) else Ref(value)).to_json()
    if isinstance(value, dict):
        return {k: resolve(v) for k, v in value.items()}
    if isinstance(value, list):
        return [resolve(v) for v in value]
    return value


def asset(address):
    return {"asset": address}


def save(path, roots):
    with open(path, "w") as out:
        json.dump({"objects": [r.to_json() for r in roots]}, out, indent=1, ensure_ascii=False)
        out.write("\n")


def save_template(path, root):
    with open(path, "w") as out:
        json.dump(root.to_json(), out, indent=1, ensure_ascii=False)
        out.write("\n")


# --- components -------------------------------------------------------------------------------------------

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100), safe=False):
    out = {"type": "RectTransform", "_anchorMin": list(anchor_min),
           "_anchorMax": list(anchor_max if anchor_max is not None else anchor_min), "_pivot": list(pivot),
           "_anchoredPosition": list(pos), "_sizeDelta": list(size)}
    if safe:
        out["_fitSafeArea"] = True
    return out


def stretch(inset=0, safe=False):
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-2 * inset, -2 * inset), safe)


def image(sprite=None, color=None, sliced=None, raycast=False, preserve=False, **extra):
    out = {"type": "Image"}
    if sprite:
        out["_sprite"] = asset(sprite)
    if color:
        out["_color"] = color
    if sliced:
        out["_type"] = "Sliced"
        out["_border"] = {"left": sliced, "bottom": sliced, "right": sliced, "top": sliced}
        out["_pixelsPerUnitMultiplier"] = 1
    if preserve:
        out["_preserveAspect"] = True
    out["_raycastTarget"] = raycast
    out.update(extra)
    return out


def text(value="", size=36, color=NAVY, halign="Center", valign="Middle", wrap=True, best_fit=True, min_size=None,
         icons=False):
    out = {"type": "Text", "_text": value, "_fontSize": size, "_color": color, "_raycastTarget": False,
           "_horizontalAlignment": halign, "_verticalAlignment": valign, "_wrap": wrap}
    if best_fit:
        out["_bestFit"] = True
        out["_minSize"] = min_size if min_size is not None else max(14, round(size * 0.6))
    if icons:
        out["_icons"] = ICONS
    return out


def localized(term):
    return {"type": "LocalizedText", "_term": term}


def button():
    # Every control sinks a little and darkens while pressed.
    return {"type": "Button", "_pressedOffset": [0, -6]}


# --- pieces of the kit ------------------------------------------------------------------------------------

def label(id, term, layout, size=40, color=WHITE, **options):
    return Node(id, [layout, text("", size, color, **options), localized(term)])


def text_button(id, colour, term, layout, size=42, icon=None, text_color=WHITE):
    """A sliced text button of the kit with its label, and an icon on its left when given."""
    width = layout["_sizeDelta"][0]
    height = layout["_sizeDelta"][1]
    children = []
    label_left = 28
    if icon:
        icon_size = height * 0.6
        children.append(Node("icon", [rect((0, 0.5), None, (0, 0.5), (24, 3), (icon_size, icon_size)),
                                      image(icon, preserve=True)]))
        label_left = 24 + icon_size + 8
    children.append(label("label", term,
                          rect((0, 0), (1, 1), (0.5, 0.5), ((label_left - 28) / 2, 3),
                               (-(label_left + 28), -24)), size, text_color, wrap=False))
    return Node(id, [layout, image(f"art/ui/button_{colour}", sliced=30, raycast=True), button()], children)


def round_button(id, colour, icon, layout):
    size = layout["_sizeDelta"][0]
    inner = size * 0.6
    return Node(id, [layout, image(f"art/ui/button_round_{colour}", raycast=True, preserve=True), button()],
                [Node("icon", [rect((0.5, 0.5), None, (0.5, 0.5), (0, size * 2 / 128), (inner, inner)),
                               image(f"art/ui/{icon}", preserve=True)])])


def ribbon(term, width=700, top=0):
    """The orange title banner, hanging over a frame's upper edge."""
    return Node("ribbon", [rect((0.5, 1), None, (0.5, 0.5), (0, top), (width, 112)),
                           image("art/ui/ribbon", sliced=None, preserve=False, _type="Sliced",
                                 _border={"left": 80, "bottom": 0, "right": 80, "top": 0},
                                 _pixelsPerUnitMultiplier=1)],
                [label("title", term, rect((0, 0), (1, 1), (0.5, 0.5), (0, 8), (-170, -40)), 50, WHITE,
                       wrap=False)])


def screen_root(id, screen_component, panel_children, animation, orders, dim=0.5, extra_components=(),
                dim_button=False):
    """A screen or popup: a canvas with the root component and its panel, a dim layer over whatever lies behind,
    and the safe area holding the controls."""
    panel = Node("panel", [stretch(), {"type": "CanvasGroup"}])
    dim_components = [stretch(), image(color=[0.06, 0.08, 0.16, dim], raycast=True)]
    if dim_button:
        dim_components.append({"type": "Button", "_transition": "None"})
    if dim is not None:
        panel.add(Node("dim", dim_components))
    safe = panel.add(Node("safe", [stretch(safe=True)]))
    for child in panel_children:
        safe.add(child)
    root = Node(id, [{"type": "Canvas"}, screen_component,
                     {"type": "AnimatedUIPanel", "_targetCanvas": None, "_panel": Ref(panel, "RectTransform"),
                      "_canvasSettings": asset(orders), "_animation": asset(animation)}, *extra_components],
                [panel])
    root.components[2]["_targetCanvas"] = Ref(root, "Canvas")
    return root, panel, safe


def frame(id, size, sprite="art/ui/popup", border=40, pos=(0, 0)):
    return Node(id, [rect((0.5, 0.5), None, (0.5, 0.5), pos, size), image(sprite, sliced=border, raycast=True)])
