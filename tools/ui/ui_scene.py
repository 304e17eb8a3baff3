"""Pieces for writing UI scene files: rectangles, pictures, texts and the UI kit's buttons, panels and screen roots.

Both the menu's screens (tools/ui/menu_scenes.py) and the level's screens and popups (tools/ui/make_level_screens.py)
are written from here. An object is either a plain dict (`obj`) or a `Node`, whose references (`Ref`) are written
as id paths when the scene is saved, so a moved object never leaves a stale reference behind. Every scene and
template is written one object per line, children indented under their parent. Units are canvas units of the
1920x1080 design.
"""

import json
import os

COIN = "art/icons/coin"
STAR = "art/icons/star"
ICONS = [{"asset": COIN}, {"asset": STAR}]
NAVY = "#1F2A4A"
WHITE = "#FFFFFF"
GREY_TEXT = "#56607E"
CREAM = "#FFF6E6"

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


# --- objects and references ----------------------------------------------------------------------------------

def obj(id, components, children=None, active=True):
    value = {"id": id, "components": components}
    if not active:
        value["active"] = False
    if children:
        value["children"] = children
    return value


class Node:
    """An object that knows its parent, so that references to it are written as its id path."""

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
        return obj(self.id, [resolve(c) for c in self.components], [c.to_json() for c in self.children],
                   self.active)


class Ref:
    """A reference to a node, or to one of its components."""

    def __init__(self, node, component=None):
        self.node = node
        self.component = component

    def to_json(self):
        return ref(self.node.path(), self.component)


def resolve(value):
    """A component's value with every Node or Ref in it written as a reference."""
    if isinstance(value, (Ref, Node)):
        return (value if isinstance(value, Ref) else Ref(value)).to_json()
    if isinstance(value, dict):
        return {k: resolve(v) for k, v in value.items()}
    if isinstance(value, list):
        return [resolve(v) for v in value]
    return value


def ref(path, component=None):
    value = {"ref": path}
    if component is not None:
        value["component"] = component
    return value


def asset(address):
    return {"asset": address}


# --- components ----------------------------------------------------------------------------------------------

def rect(anchor=(0.5, 0.5), anchor_max=None, pivot=None, pos=(0, 0), size=(100, 100), safe=False):
    """A RectTransform: anchors, pivot (defaults to the anchor when it is one point), position and size."""
    if anchor_max is None:
        anchor_max = anchor
    if pivot is None:
        pivot = anchor if tuple(anchor) == tuple(anchor_max) else (0.5, 0.5)
    value = {"type": "RectTransform", "_anchorMin": list(anchor), "_anchorMax": list(anchor_max),
             "_pivot": list(pivot), "_anchoredPosition": list(pos), "_sizeDelta": list(size)}
    if safe:
        value["_fitSafeArea"] = True
    return value


def stretch(left=0, bottom=None, right=None, top=None, safe=False):
    """A RectTransform filling its parent, less the margins; one margin given is kept on every side."""
    bottom = left if bottom is None else bottom
    right = left if right is None else right
    top = left if top is None else top
    return rect((0, 0), (1, 1), (0.5, 0.5), ((left - right) / 2, (bottom - top) / 2), (-(left + right),
                                                                                       -(bottom + top)), safe)


def band(edge, height, inset=0, left=0, right=0):
    """A RectTransform across the whole width at the top ("top") or bottom ("bottom") of its parent."""
    if edge == "top":
        return rect((0, 1), (1, 1), (0.5, 1), ((left - right) / 2, -inset), (-(left + right), height))
    return rect((0, 0), (1, 0), (0.5, 0), ((left - right) / 2, inset), (-(left + right), height))


def image(sprite=None, color=None, sliced=None, raycast=False, preserve=False, fill=None, **extra):
    """A picture; `sliced` is its border in the picture's pixels, `fill` (method, origin, amount) fills it; `extra`
    holds any other field of the Image by its name."""
    value = {"type": "Image"}
    if sprite is not None:
        value["_sprite"] = asset(sprite)
    if color is not None:
        value["_color"] = color
    if sliced is not None:
        value["_type"] = "Sliced"
        value["_border"] = {"left": sliced, "bottom": sliced, "right": sliced, "top": sliced}
    if fill is not None:
        method, origin, amount = fill
        value["_type"] = "Filled"
        value["_fillMethod"] = method
        value["_fillOrigin"] = origin
        value["_fillAmount"] = amount
    value["_raycastTarget"] = raycast
    if preserve:
        value["_preserveAspect"] = True
    value.update(extra)
    return value


def text(size, color=NAVY, align=("Center", "Middle"), value=None, best_fit=None, wrap=True, icons=False):
    """A text; `best_fit` is the smallest size it may shrink to so that it fits its box; `icons` lets it show the
    coin (<sprite=0>) and the star (<sprite=1>)."""
    component = {"type": "Text", "_fontSize": size, "_color": color, "_horizontalAlignment": align[0],
                 "_verticalAlignment": align[1], "_wrap": wrap, "_raycastTarget": False}
    if value is not None:
        component["_text"] = value
    if best_fit is not None:
        component["_bestFit"] = True
        component["_minSize"] = best_fit
    if icons:
        component["_icons"] = ICONS
    return component


def term(name):
    return {"type": "LocalizedText", "_term": name}


def button_component(interactable=True):
    # Every control sinks a little while pressed.
    value = {"type": "Button", "_pressedOffset": [0, -6]}
    if not interactable:
        value["_interactable"] = False
    return value


# --- the menu's pieces ---------------------------------------------------------------------------------------

def label(id, rect_value, term_name, size, color=NAVY, align=("Center", "Middle"), best_fit=None):
    """A translated text."""
    return obj(id, [rect_value, text(size, color, align, best_fit=best_fit), term(term_name)])


def text_button(id, rect_value, colour, term_name, size=44, extra=None, children=None, active=True):
    """One of the kit's text buttons: a sliced face that sinks when pressed, with a translated label."""
    label_colour = NAVY if colour == "cream" else WHITE
    components = [rect_value, image("art/ui/button_" + colour, sliced=30, raycast=True), button_component()]
    components += extra or []
    kids = [label("label", stretch(28, 16, 28, 12), term_name, size, label_colour, best_fit=max(16, size // 2))]
    return obj(id, components, kids + (children or []), active)


def round_button(id, rect_value, colour, icon, extra=None, children=None, active=True):
    """One of the kit's round icon buttons; the icon is 60 % of the base, on the face 2 % above its centre."""
    size = rect_value["_sizeDelta"][0]
    components = [rect_value, image("art/ui/button_round_" + colour, raycast=True, preserve=True),
                  button_component()]
    components += extra or []
    icon_size = round(size * 0.6)
    kids = [obj("icon", [rect((0.5, 0.5), pos=(0, round(size * 0.02)), size=(icon_size, icon_size)),
                         image("art/ui/" + icon, preserve=True)])]
    return obj(id, components, kids + (children or []), active)


def back_button(id, rect_value, colour="blue", icon="icon_back"):
    """A round button that Escape (and the back key) also presses."""
    return round_button(id, rect_value, colour, icon, extra=[{"type": "BackButton"}])


def panel(id, rect_value, children, sprite="art/ui/panel", border=32, raycast=True, extra=None):
    """A cream panel; it takes taps, so nothing under it is pressed through it."""
    return obj(id, [rect_value, image(sprite, sliced=border, raycast=raycast)] + (extra or []), children)


STANDALONE = "installers/standalone_menu"


def screen_root(screen_type, fields, children, canvas="data/ui/menu/screen_canvas",
                animation="data/ui/menu/screen_fade", popup=False):
    """The root of a menu screen (or popup) scene: its scope first (so it is built before anything else wakes), its
    canvas, its component and the panel it shows and hides. Opened by itself, the scope takes the game's services
    from the standalone installers and the `standalone` object puts the menu's room behind."""
    component = {"type": screen_type}
    if popup:
        component["_canvas"] = ref("screen", "Canvas")
        component["_animatedUIPanel"] = ref("screen", "AnimatedUIPanel")
    else:
        component["_animatedUiPanel"] = ref("screen", "AnimatedUIPanel")
    component.update(fields)
    panel_driver = {"type": "AnimatedUIPanel", "_targetCanvas": ref("screen", "Canvas"),
                    "_panel": ref("screen/panel", "RectTransform"), "_canvasSettings": asset(canvas),
                    "_animation": asset(animation)}
    scope = {"type": "PopupSceneInstaller", "_popupContainer": ref("screen")} if popup else {
        "type": "UISceneInstaller", "_uiScreen": ref("screen")}
    scope["_testModeInstallers"] = [asset(STANDALONE)]
    scope["_testModeObjects"] = ref("standalone")
    return obj("screen", [scope, {"type": "Canvas"}, component, panel_driver],
               [obj("panel", [stretch(), {"type": "CanvasGroup"}], children)])


def standalone(room=True):
    """What a screen opened by itself adds: the menu's room behind it."""
    return obj("standalone", [{"type": "MenuRoomLoader"}] if room else [], active=False)


# --- the level's pieces --------------------------------------------------------------------------------------
# Nodes, with white labels that shrink to 60 % of their size at most by default.

def level_text(value="", size=36, color=NAVY, halign="Center", valign="Middle", wrap=True, best_fit=True,
               min_size=None, icons=False):
    return text(size, color, (halign, valign), value, (min_size if min_size is not None else
                                                       max(14, round(size * 0.6))) if best_fit else None, wrap, icons)


def level_label(id, term_name, layout, size=40, color=WHITE, **options):
    return Node(id, [layout, level_text("", size, color, **options), term(term_name)])


def level_text_button(id, colour, term_name, layout, size=42, icon=None, text_color=WHITE):
    """A sliced text button of the kit with its label, and an icon on its left when given."""
    height = layout["_sizeDelta"][1]
    children = []
    label_left = 28
    if icon:
        icon_size = height * 0.6
        children.append(Node("icon", [rect((0, 0.5), None, (0, 0.5), (24, 3), (icon_size, icon_size)),
                                      image(icon, preserve=True)]))
        label_left = 24 + icon_size + 8
    children.append(level_label("label", term_name,
                                rect((0, 0), (1, 1), (0.5, 0.5), ((label_left - 28) / 2, 3),
                                     (-(label_left + 28), -24)), size, text_color, wrap=False))
    return Node(id, [layout, image(f"art/ui/button_{colour}", sliced=30, raycast=True), button_component()],
                children)


def level_round_button(id, colour, icon, layout):
    size = layout["_sizeDelta"][0]
    inner = size * 0.6
    return Node(id, [layout, image(f"art/ui/button_round_{colour}", raycast=True, preserve=True),
                     button_component()],
                [Node("icon", [rect((0.5, 0.5), None, (0.5, 0.5), (0, size * 2 / 128), (inner, inner)),
                               image(f"art/ui/{icon}", preserve=True)])])


def ribbon(term_name, width=700, top=0):
    """The orange title banner, hanging over a frame's upper edge."""
    return Node("ribbon", [rect((0.5, 1), None, (0.5, 0.5), (0, top), (width, 112)),
                           image("art/ui/ribbon", _type="Sliced", _border={"left": 80, "bottom": 0, "right": 80,
                                                                           "top": 0})],
                [level_label("title", term_name, rect((0, 0), (1, 1), (0.5, 0.5), (0, 8), (-170, -40)), 50, WHITE,
                             wrap=False)])


def level_screen_root(id, screen_component, panel_children, animation, orders, dim=0.5, extra_components=(),
                      dim_button=False):
    """A level screen or popup: a canvas with the root component and its panel, a dim layer over whatever lies
    behind, and the safe area holding the controls."""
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


# --- files ---------------------------------------------------------------------------------------------------

def write_json(relative, value):
    """A data asset: one line."""
    _write(relative, json.dumps(value, ensure_ascii=False) + "\n")


def write_scene(relative, roots):
    """A scene: one object a line, children indented under their parent."""
    _write(relative, '{"objects": [\n' + ",\n".join(_dump(_plain(root), 1) for root in roots) + "]}\n")


def write_template(relative, root):
    """A template: its root object, one object a line."""
    _write(relative, _dump(_plain(root), 0) + "\n")


def _plain(root):
    return root.to_json() if isinstance(root, Node) else resolve(root)


def _dump(node, depth):
    head = json.dumps({k: v for k, v in node.items() if k != "children"}, ensure_ascii=False)
    line = "  " * depth + head
    children = node.get("children")
    if not children:
        return line
    return line[:-1] + ', "children": [\n' + ",\n".join(_dump(child, depth + 1) for child in children) + "]}"


def _write(relative, content):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(content)
