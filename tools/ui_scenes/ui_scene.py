"""Pieces for writing UI scene files: rectangles, pictures, texts and the UI kit's buttons.

Every function returns the JSON value of one component or one object; `write_scene` prints a scene one object
per line, the way the repository's UI scenes are laid out. Units are canvas units of the 1920x1080 design.
"""

import json
import os

NAVY = "#1F2A4A"
WHITE = "#FFFFFF"
GREY_TEXT = "#56607E"
CREAM = "#FFF6E6"

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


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


def stretch(left=0, bottom=0, right=0, top=0, safe=False):
    """A RectTransform filling its parent, less the margins."""
    return rect((0, 0), (1, 1), (0.5, 0.5), ((left - right) / 2, (bottom - top) / 2), (-(left + right),
                                                                                       -(bottom + top)), safe)


def band(edge, height, inset=0, left=0, right=0):
    """A RectTransform across the whole width at the top ("top") or bottom ("bottom") of its parent."""
    if edge == "top":
        return rect((0, 1), (1, 1), (0.5, 1), ((left - right) / 2, -inset), (-(left + right), height))
    return rect((0, 0), (1, 0), (0.5, 0), ((left - right) / 2, inset), (-(left + right), height))


def image(sprite=None, color=None, sliced=None, raycast=False, preserve=False, fill=None):
    """A picture; `sliced` is its border in the picture's pixels, `fill` (method, origin, amount) fills it."""
    value = {"type": "Image"}
    if sprite is not None:
        value["_sprite"] = {"asset": sprite}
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
    return value


def text(size, color=NAVY, align=("Center", "Middle"), value=None, best_fit=None, wrap=True):
    """A text; `best_fit` is the smallest size it may shrink to so that it fits its box."""
    component = {"type": "Text", "_fontSize": size, "_color": color, "_horizontalAlignment": align[0],
                 "_verticalAlignment": align[1], "_wrap": wrap, "_raycastTarget": False}
    if value is not None:
        component["_text"] = value
    if best_fit is not None:
        component["_bestFit"] = True
        component["_minSize"] = best_fit
    return component


def term(name):
    return {"type": "LocalizedText", "_term": name}


def obj(id, components, children=None, active=True):
    value = {"id": id, "components": components}
    if not active:
        value["active"] = False
    if children:
        value["children"] = children
    return value


def ref(path, component=None):
    value = {"ref": path}
    if component is not None:
        value["component"] = component
    return value


def asset(address):
    return {"asset": address}


def button_component(interactable=True):
    value = {"type": "Button", "_pressedOffset": [0, -6]}
    if not interactable:
        value["_interactable"] = False
    return value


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
    """The root of a screen (or popup) scene: its scope first (so it is built before anything else wakes), its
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


def write_json(relative, value):
    """A data asset: one line."""
    _write(relative, json.dumps(value, ensure_ascii=False) + "\n")


def write_scene(relative, roots):
    """A scene: one object a line, children indented under their parent."""
    _write(relative, '{"objects": [\n' + ",\n".join(_dump(root, 1) for root in roots) + "]}\n")


def write_template(relative, root):
    """A template: its root object, one object a line."""
    _write(relative, _dump(root, 0) + "\n")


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
