#!/usr/bin/env python3
"""Writes the menu's screen and popup scenes, their templates and data assets, and their catalogue entries.

The scene files are what the game reads; this script is how they are made, so that every screen is built from
the same pieces (buttons that sink when pressed, translated labels, panels of the UI kit). Change a layout here
and run it again from the repository's root:

    python3 tools/ui_scenes/menu_scenes.py
"""

import json
import os
import re

from ui_scene import (CREAM, GREY_TEXT, NAVY, ROOT, WHITE, asset, back_button, band, image, label, obj, panel, rect,
                      ref, round_button, screen_root, stretch, term, text, text_button, write_json, write_scene)

CATALOGUE = []


def register(address, kind, file, labels):
    CATALOGUE.append({"address": address, "labels": labels, "kind": kind, "file": file})


def scene(address, file, roots):
    write_scene("assets/" + file, roots)
    register(address, "scene", file, ["menu"])


def template(address, file, root):
    write_scene("assets/" + file, [root])
    register(address, "template", file, ["menu"])


def data(address, file, value):
    write_json("assets/" + file, value)
    register(address, "data", file, ["menu"])


# --- shared data ---------------------------------------------------------------------------------------------

def shared_data():
    # Screens lie under popups, popups under the toast; a hidden one drops behind them all.
    data("data/ui/menu/screen_canvas", "data/ui/menu/screen_canvas.json",
         {"type": "CanvasForegroundBackgroundSettings", "_foregroundSortingOrder": 10, "_backgroundSortingOrder": 0})
    data("data/ui/menu/popup_canvas", "data/ui/menu/popup_canvas.json",
         {"type": "CanvasForegroundBackgroundSettings", "_foregroundSortingOrder": 20, "_backgroundSortingOrder": 1})
    data("data/ui/menu/screen_fade", "data/ui/menu/screen_fade.json",
         {"type": "FadeUIAnimation", "_showDuration": 0.25, "_hideDuration": 0.2, "_ease": "OutQuad"})
    data("data/ui/menu/popup_fade", "data/ui/menu/popup_fade.json",
         {"type": "FadeUIAnimation", "_showDuration": 0.2, "_hideDuration": 0.15, "_ease": "OutQuad"})


def icon_entry(id, colour, icon, term_name, extra=None):
    """A round button of a side column with its name under it (the name goes and comes with the button)."""
    name = obj("name", [rect((0.5, 0), pivot=(0.5, 1), pos=(0, -2), size=(240, 44)),
                        text(28, NAVY, best_fit=18), term(term_name)])
    return round_button(id, rect(size=(128, 128)), colour, icon, extra=extra, children=[name])


def column(id, anchor_x, entries):
    layout = {"type": "VerticalLayoutGroup", "_spacing": 64, "_childAlignment": "MiddleCenter"}
    return obj(id, [rect((anchor_x, 0.5), pos=(48 if anchor_x == 0 else -48, -60), size=(160, 520)), layout],
               entries)


# --- start screen --------------------------------------------------------------------------------------------

def start_screen():
    chest_open = obj("open", [stretch()], [
        obj("rays", [rect(size=(300, 300)), image("art/ui/rays", preserve=True, color="#FFFFFFB0")]),
        obj("chest", [stretch(), image("art/ui/chest_open", preserve=True)]),
        obj("ready", [rect((0.5, 0), pivot=(0.5, 1), pos=(0, -6), size=(260, 64)),
                      image("art/ui/button_green", sliced=30)], [
            label("label", stretch(16, 10, 16, 8), "start_chest_ready", 30, WHITE, best_fit=16)])])
    chest_closed = obj("closed", [stretch(), image("art/ui/chest_closed", preserve=True)], [
        obj("timer_pill", [rect((0.5, 0), pivot=(0.5, 1), pos=(0, -6), size=(300, 96)),
                           image("art/ui/hud_pill", sliced=30)], [
            label("caption", band("top", 40, 10, 16, 16), "start_chest_next", 24, WHITE, best_fit=14),
            obj("time", [band("bottom", 44, 8, 16, 16), text(36, WHITE, value="0:00")])])])
    chest = obj("chest", [rect((0, 1), pos=(48, -28), size=(220, 190)), image(color="#FFFFFF00", raycast=True),
                          {"type": "Button", "_pressedOffset": [0, -6], "_transition": "None"}],
                [chest_open, chest_closed])
    chest_view = {"type": "ChestDailyRewardView", "_chestOpen": ref("screen/panel/safe/chest/open"),
                  "_chestClosed": ref("screen/panel/safe/chest/closed", "Image"),
                  "_timer": ref("screen/panel/safe/chest/closed/timer_pill/time", "Text")}
    chest["components"].append(chest_view)

    safe = obj("safe", [stretch(safe=True)], [
        obj("logo", [rect((0.25, 1), (0.75, 1), (0.5, 1), (0, -24), (0, 220)), image("art/ui/logo", preserve=True)]),
        chest,
        column("left", 0, [
            icon_entry("settings", "blue", "icon_settings", "settings"),
            icon_entry("achievements", "purple", "icon_achievements", "start_achievements"),
            icon_entry("other_games", "purple", "icon_other_games", "start_other_games")]),
        column("right", 1, [
            icon_entry("shop", "orange", "icon_shop", "start_shop"),
            icon_entry("levels", "blue", "icon_levels", "start_levels"),
            icon_entry("first_tutorial", "blue", "icon_question", "start_first_tutorial")]),
        text_button("play", rect((0.5, 0), pos=(0, 48), size=(460, 150)), "orange", "play", 64),
    ])
    fields = {
        "_startButton": ref("screen/panel/safe/play", "Button"),
        "_settingsButton": ref("screen/panel/safe/left/settings", "Button"),
        "_achievementsButton": ref("screen/panel/safe/left/achievements", "Button"),
        "_ourGamesButton": ref("screen/panel/safe/left/other_games", "Button"),
        "_shopButton": ref("screen/panel/safe/right/shop", "Button"),
        "_levelsButton": ref("screen/panel/safe/right/levels", "Button"),
        "_firstTutorialButton": ref("screen/panel/safe/right/first_tutorial", "Button"),
        "_dailyRewardButton": ref("screen/panel/safe/chest", "Button"),
        "_chestDailyRewardView": ref("screen/panel/safe/chest", "ChestDailyRewardView"),
    }
    scene("scenes/ui/start_screen", "scenes/ui/start_screen.json", [screen_root("StartScreen", fields, [safe])])


# --- the menu's customization room ---------------------------------------------------------------------------

def customization_room():
    """The world behind the menu: a jungle clearing with the character on a grassy hill, shown twice its size."""
    # A gentle mound: a lit lip along its top edge, darker grass below.
    xs = list(range(-30, 31, 2))
    top = [0.05 - 0.004 * x * x for x in xs]
    vertices, colors, triangles = [], [], []
    for x, y in zip(xs, top):
        vertices += [[x, y], [x, y - 0.45], [x, -20]]
        colors += ["#7CC46A", "#4E9B5A", "#2F6F4E"]
    for i in range(len(xs) - 1):
        a, b = 3 * i, 3 * (i + 1)
        triangles += [a, b, b + 1, a, b + 1, a + 1, a + 1, b + 1, b + 2, a + 1, b + 2, a + 2]
    hill = {"type": "MeshFilter", "_mesh": {"_vertices": vertices, "_colors": colors, "_triangles": triangles}}

    def bush(id, x, sprite, flip):
        return {"id": id, "transform": {"position": [x, -0.9 - 0.004 * x * x], "scale": [-1 if flip else 1, 1, 1]},
                "components": [{"type": "SpriteRenderer", "_sprite": asset(sprite), "_size": [5.6, 2.4],
                                "_pivot": [0.5, 0], "_sortingLayer": "Default", "_sortingOrder": -6}]}

    room = {"id": "room", "components": [{"type": "CustomizationRoom"}], "children": [
        {"id": "camera", "transform": {"position": [0, 0.6, -10]},
         "components": [{"type": "Camera", "_fieldOfView": 48, "_backgroundColor": "#7FD3CF"},
                        {"type": "RoomCameraFit", "_camera": ref("room/camera", "Camera"), "_minWidth": 7,
                         "_minHeight": 9}]},
        {"id": "background", "template": asset("templates/level/background_jungle"),
         "transform": {"position": [0, -0.6]}},
        {"id": "hill", "components": [hill, {"type": "MeshRenderer", "_sortingLayer": "Default",
                                              "_sortingOrder": -5}]},
        bush("bush_left", -6.8, "art/level/jungle_bushes_0", False),
        bush("bush_right", 6.8, "art/level/jungle_bushes_1", True),
        {"id": "character", "transform": {"position": [0, 1.0], "scale": 2},
         "children": [{"id": "graphics", "template": asset("data/character/player_graphics")}]}]}
    scope = {"id": "scope", "components": [{
        "type": "CustomizationRoomInstaller", "_room": ref("room"),
        "_testModeInstallers": [asset("installers/standalone_level_services")]}]}
    scene("scenes/menu/customization_room", "scenes/menu/customization_room.json", [scope, room])


# --- catalogue -----------------------------------------------------------------------------------------------

def update_catalogue():
    """Adds the entries the catalogue lacks, one line each, before its closing bracket; keeps the rest as it is."""
    path = os.path.join(ROOT, "assets", "catalogue.json")
    with open(path, encoding="utf-8") as file:
        content = file.read()
    known = set(re.findall(r'"address":\s*"([^"]+)"', content))
    missing = [entry for entry in CATALOGUE if entry["address"] not in known]
    if not missing:
        return
    end = content.rstrip().rfind("]")
    body = content[:end].rstrip()
    lines = ",\n".join("  " + json.dumps(entry, ensure_ascii=False) for entry in missing)
    with open(path, "w", encoding="utf-8") as file:
        file.write(body + ",\n" + lines + "\n" + content[end:].lstrip())


def main():
    shared_data()
    customization_room()
    start_screen()
    update_catalogue()


if __name__ == "__main__":
    main()
