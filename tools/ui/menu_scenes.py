#!/usr/bin/env python3
"""Writes the menu's screen and popup scenes, their templates and data assets, and their catalogue entries.

The scene files are what the game reads; this script is how they are made, so that every screen is built from
the same pieces (buttons that sink when pressed, translated labels, panels of the UI kit). Change a layout here
and run it again from the repository's root:

    python3 tools/ui/menu_scenes.py
"""

import json
import os
import re

from ui_scene import (CREAM, GREY_TEXT, NAVY, ROOT, WHITE, asset, back_button, band, image, label, obj, panel, rect,
                      ref, round_button, screen_root, standalone, stretch, term, text, text_button, write_json, write_scene,
                      write_template)

CATALOGUE = []


def register(address, kind, file, labels):
    CATALOGUE.append({"address": address, "labels": labels, "kind": kind, "file": file})


def scene(address, file, roots):
    write_scene("assets/" + file, roots)
    register(address, "scene", file, ["menu"])


def template(address, file, root):
    write_template("assets/" + file, root)
    register(address, "template", file, ["menu"])


def data(address, file, value):
    write_json("assets/" + file, value)
    register(address, "data", file, ["menu"])


# --- the game's installers ----------------------------------------------------------------------------------

def installers():
    """The menu's scenes in the game's installers, and the services a menu scene opened by itself runs with: the
    game's own, with the application's states replaced by the test flow (a screen alone goes nowhere)."""
    set_fields("installers/ui_services.json", {
        "_startScreen": "scenes/ui/start_screen", "_shopScreen": "scenes/ui/shop_screen",
        "_settingsScreen": "scenes/ui/settings_screen", "_achievementsScreen": "scenes/ui/achievements_screen",
        "_ourGamesScreen": "scenes/ui/our_games_screen", "_roadmapScreen": "scenes/ui/roadmap_screen",
        "_roadmapSelectionScreen": "scenes/ui/roadmap_selection_screen", "_neutralScreen": "scenes/ui/neutral_screen",
        "_dailyRewardPopup": "scenes/popups/daily_reward_popup",
        "_winterLevelNotifyPopup": "scenes/popups/winter_levels_notify_popup"})
    set_fields("installers/special_scenes.json", {"_customizationScene": "scenes/menu/customization_room",
                                                  "_loadingScreenScene": "scenes/ui/loading_screen"})
    set_fields("installers/popup_message_service.json", {"_popupMessageView": "scenes/ui/toast"})
    set_fields("installers/advertisement.json", {"_neutralAgeScreenScene": "scenes/ui/neutral_screen"})
    names = ["test_app_flow", "main_services", "game_services", "ui_services", "popup_message_service", "sfx",
             "special_scenes", "advertisement", "daily_reward", "loading_screen", "os_specific_features",
             "winter_level_notify", "achievements", "popup"]
    data("installers/standalone_menu", "data/installers/standalone_menu.json",
         {"type": "CombinedScriptableInstaller", "_installers": [asset("installers/" + n) for n in names]})


def set_fields(file, fields):
    """Sets scene fields of an installer asset of the game, one field a line, keeping the others."""
    path = os.path.join(ROOT, "assets", "data", file)
    with open(path, encoding="utf-8") as source:
        value = json.load(source)
    for name, address in fields.items():
        value[name] = {"asset": address}
    lines = ['"%s": %s' % (name, json.dumps(field, ensure_ascii=False)) for name, field in value.items()]
    with open(path, "w", encoding="utf-8") as out:
        out.write("{" + ",\n ".join(lines) + "}\n")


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
    """A side column of round buttons, their names under them; it fits a short landscape phone's 920 units."""
    layout = {"type": "VerticalLayoutGroup", "_spacing": 52, "_childAlignment": "MiddleCenter"}
    return obj(id, [rect((anchor_x, 0.5), pos=(48 if anchor_x == 0 else -48, -20), size=(160, 680)), layout],
               entries)


# --- start screen --------------------------------------------------------------------------------------------

def start_screen():
    # The chest heads the left column, its state in a pill over its lower edge: "Open me!", or the time left.
    def pill(id, sprite, children):
        return obj(id, [rect((0.5, 0), pivot=(0.5, 1), pos=(0, 36), size=(236, 82)), image(sprite, sliced=30)],
                   children)

    chest_open = obj("open", [stretch()], [
        obj("rays", [rect(size=(210, 210)), image("art/ui/rays", preserve=True, color="#FFFFFFB0")]),
        obj("chest", [stretch(), image("art/ui/chest_open", preserve=True)]),
        pill("ready", "art/ui/button_green", [
            label("label", stretch(14, 12, 14, 8), "start_chest_ready", 28, WHITE, best_fit=14)])], active=False)
    chest_closed = obj("closed", [stretch(), image("art/ui/chest_closed", preserve=True)], [
        pill("timer_pill", "art/ui/hud_pill", [
            label("caption", band("top", 28, 8, 14, 14), "start_chest_next", 20, WHITE, best_fit=12),
            obj("time", [band("bottom", 40, 8, 14, 14), text(30, WHITE, value="0:00")])])])
    chest = obj("chest", [rect(size=(128, 128)), image(color="#FFFFFF00", raycast=True),
                          {"type": "Button", "_pressedOffset": [0, -6], "_transition": "None"}],
                [chest_open, chest_closed])
    chest_view = {"type": "ChestDailyRewardView", "_chestOpen": ref("screen/panel/safe/left/chest/open"),
                  "_chestClosed": ref("screen/panel/safe/left/chest/closed", "Image"),
                  "_timer": ref("screen/panel/safe/left/chest/closed/timer_pill/time", "Text")}
    chest["components"].append(chest_view)

    safe = obj("safe", [stretch(safe=True)], [
        obj("logo", [rect((0.25, 1), (0.75, 1), (0.5, 1), (0, -24), (0, 220)), image("art/ui/logo", preserve=True)]),
        column("left", 0, [
            chest,
            icon_entry("settings", "blue", "icon_settings", "settings"),
            icon_entry("achievements", "purple", "icon_achievements", "start_achievements"),
            icon_entry("other_games", "purple", "icon_other_games", "start_other_games")]),
        column("right", 1, [
            icon_entry("shop", "orange", "icon_shop", "start_shop"),
            icon_entry("levels", "blue", "icon_levels", "start_levels"),
            icon_entry("first_tutorial", "blue", "icon_question", "start_first_tutorial")]),
        text_button("play", rect((0.5, 0), pos=(0, 40), size=(460, 150)), "orange", "play", 64),
    ])
    fields = {
        "_startButton": ref("screen/panel/safe/play", "Button"),
        "_settingsButton": ref("screen/panel/safe/left/settings", "Button"),
        "_achievementsButton": ref("screen/panel/safe/left/achievements", "Button"),
        "_ourGamesButton": ref("screen/panel/safe/left/other_games", "Button"),
        "_shopButton": ref("screen/panel/safe/right/shop", "Button"),
        "_levelsButton": ref("screen/panel/safe/right/levels", "Button"),
        "_firstTutorialButton": ref("screen/panel/safe/right/first_tutorial", "Button"),
        "_dailyRewardButton": ref("screen/panel/safe/left/chest", "Button"),
        "_chestDailyRewardView": ref("screen/panel/safe/left/chest", "ChestDailyRewardView"),
    }
    scene("scenes/ui/start_screen", "scenes/ui/start_screen.json",
          [screen_root("StartScreen", fields, [safe]), standalone()])


# --- pieces the screens share -------------------------------------------------------------------------------

def top_bar(title_term=None, title_id="title"):
    """The back button in the upper left corner and the screen's title in a cream pill in the middle."""
    items = [back_button("back", rect((0, 1), pos=(32, -24), size=(112, 112)))]
    title = obj(title_id, [rect((0.5, 1), pos=(0, -28), size=(480, 104)), image("art/ui/panel", sliced=32)], [
        obj("text", [stretch(28, 14, 28, 14), text(52, NAVY, best_fit=24)] + ([term(title_term)] if title_term else []))])
    return items + [title]


def veil():
    """A pale sky over the room, for screens whose content stands where the character does."""
    return obj("veil", [stretch(), image(color="#CFEAF5D8")])


def backdrop():
    """The dimmed screen behind a popup; it takes every tap that misses the popup."""
    return obj("backdrop", [stretch(), image(color="#1F2A4AA0", raycast=True)])


def popup_frame(title_term, size, children):
    """A popup's white frame with its orange title ribbon across the top edge."""
    ribbon = obj("ribbon", [rect((0.5, 1), pivot=(0.5, 0.5), pos=(0, -8), size=(560, 120)),
                            image("art/ui/ribbon", sliced=None, preserve=False)], [
        label("title", stretch(90, 34, 90, 22), title_term, 46, WHITE, best_fit=22)])
    ribbon["components"][1]["_type"] = "Sliced"
    ribbon["components"][1]["_border"] = {"left": 80, "bottom": 0, "right": 80, "top": 0}
    return obj("frame", [rect(size=size), image("art/ui/popup", sliced=40, raycast=True)], [ribbon] + children)


def popup_root(popup_type, fields, children):
    root = screen_root(popup_type, fields, [backdrop()] + children, canvas="data/ui/menu/popup_canvas",
                       animation="data/ui/menu/popup_fade", popup=True)
    return root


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


# --- roadmap selection ---------------------------------------------------------------------------------------

def world_card(id, term_name, sky, layers):
    """A big button with a little landscape of its world and the world's name under it."""
    pictures = [obj("sky", [stretch(), image(color=sky)])]
    for index, (sprite, height, colour) in enumerate(layers):
        pictures.append(obj("layer%d" % index, [rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, height)),
                                                image(sprite, color=colour)]))
    picture = obj("picture", [stretch(22, 110, 22, 22), {"type": "RectMask2D"}], pictures)
    name = label("name", band("bottom", 84, 18, 20, 20), term_name, 48, NAVY, best_fit=24)
    return obj(id, [rect(size=(440, 560)), {"type": "LayoutElement", "_minWidth": 300, "_preferredWidth": 440},
                    image("art/ui/shop_card", sliced=30, raycast=True), {"type": "Button", "_pressedOffset": [0, -6]}],
               [picture, name])


def roadmap_selection_screen():
    choices = obj("choices", [rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, -20), (-64, 560)),
                              {"type": "HorizontalLayoutGroup", "_spacing": 56, "_childAlignment": "MiddleCenter",
                               "_childControlWidth": True, "_childControlHeight": False}], [
        world_card("jungle", "roadmap_jungle", "#BFE8DA", [
            ("art/level/jungle_far_trees_0", 300, "#FFFFFF"), ("art/level/jungle_mid_trees_1", 250, "#FFFFFF"),
            ("art/level/jungle_bushes_0", 110, "#FFFFFF")]),
        world_card("snow", "roadmap_snow", "#D8E4F4", [
            ("art/level/snow_far_mountains_0", 320, "#FFFFFF"), ("art/level/snow_mid_hills_1", 230, "#FFFFFF"),
            ("art/level/snow_near_drifts_0", 100, "#FFFFFF")])])
    safe = obj("safe", [stretch(safe=True)], top_bar("roadmap_selection_title") + [choices])
    fields = {"_backButton": ref("screen/panel/safe/back", "Button"),
              "_jungleButton": ref("screen/panel/safe/choices/jungle", "Button"),
              "_snowButton": ref("screen/panel/safe/choices/snow", "Button")}
    scene("scenes/ui/roadmap_selection_screen", "scenes/ui/roadmap_selection_screen.json",
          [screen_root("RoadmapSelectionScreen", fields, [veil(), safe]), standalone()])


# --- roadmap -------------------------------------------------------------------------------------------------

def level_card_template():
    """A level's card: the open card with its number and empty star slots, the orange-framed card of the level to
    play next over it (pulsing about its centre), the money card over it once such a level is done, the locked
    card, and one of three star rows."""
    card_rect = rect((0.5, 1), size=(160, 176))
    normal = obj("normal", [stretch()], [
        obj("card", [card_rect, image("art/ui/level_card", preserve=True)]),
        obj("next", [rect((0.5, 1), pivot=(0.5, 0.5), pos=(0, -88), size=(160, 176)),
                     image("art/ui/level_card_current", preserve=True)], active=False),
        obj("bonus", [card_rect, image("art/ui/level_card_money", preserve=True)], [
            obj("check", [rect((1, 1), pivot=(0.5, 0.5), pos=(-10, -10), size=(64, 64)),
                          image("art/ui/badge_check", preserve=True)])], active=False),
        obj("number", [rect((0.5, 1), pos=(0, -14), size=(140, 110)), text(64, NAVY, value="1")]),
        obj("slots", [rect((0.5, 0), size=(160, 64)), image("art/ui/level_stars_0", preserve=True)])])
    locked = obj("locked", [card_rect, image("art/ui/level_card_locked", preserve=True)], active=False)

    def stars(id, count):
        return obj(id, [rect((0.5, 0), size=(160, 64)), image("art/ui/level_stars_%d" % count, preserve=True)],
                   active=False)

    root = obj("level_card", [
        rect(size=(180, 190)), image(color="#FFFFFF00", raycast=True),
        {"type": "Button", "_pressedOffset": [0, -6], "_transition": "None"},
        {"type": "LevelCardButton", "_button": ref("level_card", "Button"),
         "_levelText": ref("level_card/normal/number", "Text"), "_normal": ref("level_card/normal"),
         "_locked": ref("level_card/locked"), "_bonusCompleted": ref("level_card/normal/bonus"),
         "_oneStar": ref("level_card/one_star"), "_twoStars": ref("level_card/two_stars"),
         "_threeStars": ref("level_card/three_stars"), "_next": ref("level_card/normal/next")}],
        [normal, locked, stars("one_star", 1), stars("two_stars", 2), stars("three_stars", 3)])
    template("templates/ui/level_card", "data/templates/ui/level_card.json", root)


def roadmap_screen():
    level_card_template()
    grid = obj("cards", [rect(pos=(0, 6), size=(612, 610)),
                         {"type": "GridLayoutGroup", "_cellSize": [180, 190], "_spacing": [36, 20],
                          "_constraint": "FixedColumnCount", "_constraintCount": 3,
                          "_childAlignment": "UpperCenter"},
                         {"type": "RoadmapPageKeys", "_pagesView": ref("screen/panel/safe/pager", "RoadmapPagesView")}])
    pager = obj("pager", [rect((0.5, 0), pos=(0, 24), size=(620, 112))], [
        round_button("left", rect((0, 0.5), size=(112, 112)), "blue", "icon_chevron_left"),
        obj("page", [rect(size=(360, 60)), text(34, NAVY, best_fit=18)]),
        round_button("right", rect((1, 0.5), size=(112, 112)), "blue", "icon_chevron_right")])
    pages = {"type": "RoadmapPagesView", "_leftArrowButton": ref("screen/panel/safe/pager/left", "Button"),
             "_rightArrowButton": ref("screen/panel/safe/pager/right", "Button"), "_countElementsOnPage": 9,
             "_pageText": ref("screen/panel/safe/pager/page", "Text")}
    pager["components"].append(pages)
    safe = obj("safe", [stretch(safe=True)], top_bar(None) + [grid, pager])
    fields = {"_backButton": ref("screen/panel/safe/back", "Button"),
              "_levelCardTemplate": asset("templates/ui/level_card"),
              "_buttonsContainer": ref("screen/panel/safe/cards"),
              "_roadmapPagesView": ref("screen/panel/safe/pager", "RoadmapPagesView"),
              "_moneyLevels": [],
              "_roadmapTitle": ref("screen/panel/safe/title/text", "LocalizedText")}
    root = screen_root("RoadmapScreen", fields, [veil(), safe])
    # The title's term is chosen by the screen for its roadmap.
    title_text = root["children"][0]["children"][1]["children"][1]["children"][0]
    title_text["components"].append({"type": "LocalizedText"})
    scene("scenes/ui/roadmap_screen", "scenes/ui/roadmap_screen.json", [root, standalone()])


# --- skin shop -----------------------------------------------------------------------------------------------

def shop_card_template():
    """A skin's card: its picture with a soft shadow, the star-lock shade filled down from the top by the share of
    stars still missing, the stars or the price, the worn mark and the selection frame."""
    picture_rect = rect((0.5, 1), pos=(0, -18), size=(176, 176))
    shadow_rect = rect((0.5, 1), pos=(5, -24), size=(176, 176))
    root = obj("card", [
        rect(size=(220, 284)), image("art/ui/shop_card", sliced=30, raycast=True), button_like(),
        {"type": "CardProduct", "_button": ref("card", "Button"), "_image": ref("card/picture", "Image"),
         "_skinFillImage": ref("card/shadow", "Image"), "_selected": ref("card/worn"),
         "_clicked": ref("card/selection"), "_slider": ref("card/shade", "Image"),
         "_starsIndicator": ref("card/stars", "Text"), "_moneyPriceText": ref("card/price", "Text")}], [
        obj("shadow", [shadow_rect, image(color="#1F2A4A40", preserve=True)]),
        obj("picture", [picture_rect, image(preserve=True)]),
        obj("shade", [stretch(4, 4, 4, 4), image("art/ui/card_shade", sliced=30, fill=("Vertical", "Top", 0))]),
        obj("stars", [band("bottom", 64, 14, 10, 10), text(38, NAVY, value="")]),
        obj("price", [band("bottom", 64, 14, 10, 10), text(38, NAVY, value="")]),
        obj("worn", [rect((1, 1), pivot=(0.5, 0.5), pos=(-14, -14), size=(64, 64)),
                     image("art/ui/badge_check", preserve=True)], active=False),
        obj("selection", [stretch(-6, -6, -6, -6), image("art/ui/card_selection", sliced=34)], active=False)])
    template("templates/ui/shop_card", "data/templates/ui/shop_card.json", root)


def button_like():
    return {"type": "Button", "_pressedOffset": [0, -6]}


def shop_screen():
    shop_card_template()
    strip = obj("strip", [band("bottom", 330, 24), {"type": "ScrollRect", "_content": ref(
        "screen/panel/safe/strip/viewport/content", "RectTransform"), "_viewport": ref(
        "screen/panel/safe/strip/viewport", "RectTransform"), "_horizontal": True, "_vertical": False,
        "_movementType": "Elastic"}], [
        panel("tray", stretch(16, 0, 16, 0), [], sprite="art/ui/panel", border=32),
        obj("viewport", [stretch(28, 12, 28, 12), image(color="#FFFFFF00", raycast=True), {"type": "RectMask2D"}], [
            obj("content", [rect((0, 0), (0, 1), (0, 0.5), (0, 0), (0, 0)),
                            {"type": "HorizontalLayoutGroup", "_spacing": 24, "_childAlignment": "MiddleLeft",
                             "_padding": {"left": 12, "right": 12, "top": 0, "bottom": 0}},
                            {"type": "ContentSizeFitter", "_horizontalFit": "PreferredSize"}])])])
    action_rect = rect((1, 0), pos=(-40, 384), size=(400, 120))
    actions = [
        text_button("buy", action_rect, "orange", "shop_buy", 52, active=False),
        text_button("put_on", action_rect, "green", "shop_put_on", 52, active=False),
        text_button("take_off", action_rect, "cream", "shop_take_off", 52, active=False)]
    coins = obj("coins", [rect((1, 1), pos=(-28, -34), size=(200, 92)), image("art/ui/hud_pill", sliced=30)], [
        obj("text", [stretch(20, 10, 24, 10), text(44, WHITE, ("Right", "Middle"), value="0<sprite=0>", best_fit=22),
                     {"type": "MoneyDisplayView", "_coinsText": ref("screen/panel/safe/coins/text", "Text"),
                      "_postfix": "<sprite=0>"},
                     {"type": "MoneyDisplayWidget",
                      "_moneyDisplayView": ref("screen/panel/safe/coins/text", "MoneyDisplayView")}])])
    safe = obj("safe", [stretch(safe=True)], top_bar("shop_title") + [coins, strip] + actions)
    fields = {"_back": ref("screen/panel/safe/back", "Button"),
              "_container": ref("screen/panel/safe/strip/viewport/content"),
              "_cardProduct": asset("templates/ui/shop_card"),
              "_buyButtonBuyState": ref("screen/panel/safe/buy", "Button"),
              "_buyButtonPutOnState": ref("screen/panel/safe/put_on", "Button"),
              "_buyButtonPutOffState": ref("screen/panel/safe/take_off", "Button")}
    scene("scenes/ui/shop_screen", "scenes/ui/shop_screen.json",
          [screen_root("ShopScreen", fields, [safe]), standalone()])


# --- settings ------------------------------------------------------------------------------------------------

def settings_row(id, y, name_term, control):
    return obj(id, [rect((0, 1), (1, 1), (0.5, 1), (0, y), (-80, 132))], [
        control,
        label("name", rect((0, 0.5), pos=(150, 0), size=(300, 80)), name_term, 40, NAVY, ("Left", "Middle"), 20)])


def switch(id, name, on_icon, off_icon):
    value = obj(id, [rect((0, 0.5), size=(128, 128)), image("art/ui/button_round_blue", raycast=True, preserve=True),
                     {"type": "Toggle", "_pressedOffset": [0, -6]}], [
        obj("on", [rect(pos=(0, 3), size=(77, 77)), image("art/ui/" + on_icon, preserve=True)]),
        obj("off", [rect(pos=(0, 3), size=(77, 77)), image("art/ui/" + off_icon, preserve=True)], active=False)])
    # The name scripts press it by (`press sound_switch`); its id stays short for the references.
    value["name"] = name
    return value


def state_text(id):
    return obj(id, [rect((1, 0.5), size=(180, 80)), text(40, GREY_TEXT, ("Right", "Middle"), value="", best_fit=20)])


def settings_screen():
    sound = settings_row("sound", -44, "settings_sound",
                         switch("switch", "sound_switch", "icon_sound_on", "icon_sound_off"))
    sound["children"].append(state_text("state"))
    vibration = settings_row("vibration", -196, "settings_vibration",
                             switch("switch", "vibration_switch", "icon_vibration_on", "icon_vibration_off"))
    vibration["children"].append(state_text("state"))
    language_button = obj("button", [rect((1, 0.5), size=(300, 112)), image("art/ui/button_blue", sliced=30,
                                                                               raycast=True), button_like()], [
        obj("icon", [rect((0, 0.5), pos=(22, 4), size=(64, 64)), image("art/ui/icon_language", preserve=True)]),
        label("label", stretch(96, 16, 22, 12), "settings_language_current", 38, WHITE, best_fit=18)])
    language_button["name"] = "language_button"
    language = obj("language", [rect((0, 1), (1, 1), (0.5, 1), (0, -348), (-80, 132))], [
        label("name", rect((0, 0.5), pos=(0, 0), size=(300, 80)), "language", 40, NAVY, ("Left", "Middle"), 20),
        language_button])
    view = {"type": "SettingsView", "_soundOn": ref("screen/panel/safe/board/sound/switch/on", "Image"),
            "_soundOff": ref("screen/panel/safe/board/sound/switch/off", "Image"),
            "_soundsText": ref("screen/panel/safe/board/sound/state", "Text"),
            "_vibrationOn": ref("screen/panel/safe/board/vibration/switch/on", "Image"),
            "_vibrationOff": ref("screen/panel/safe/board/vibration/switch/off", "Image"),
            "_vibrationText": ref("screen/panel/safe/board/vibration/state", "Text")}
    board = panel("board", rect(pos=(0, -50), size=(760, 524)), [sound, vibration, language], extra=[view])
    back = back_button("back", rect((0, 1), pos=(32, -24), size=(112, 112)))
    title = obj("title", [rect((0.5, 1), pos=(0, -28), size=(480, 104)), image("art/ui/panel", sliced=32)], [
        label("text", stretch(28, 14, 28, 14), "settings", 52, NAVY, best_fit=24)])
    safe = obj("safe", [stretch(safe=True)], [back, title, board])
    fields = {"_soundToggle": ref("screen/panel/safe/board/sound/switch", "Toggle"),
              "_vibrationToggle": ref("screen/panel/safe/board/vibration/switch", "Toggle"),
              "_backButton": ref("screen/panel/safe/back", "Button"),
              "_languageButton": ref("screen/panel/safe/board/language/button", "Button")}
    scene("scenes/ui/settings_screen", "scenes/ui/settings_screen.json",
          [screen_root("SettingsScreen", fields, [safe]), standalone()])


# --- achievements --------------------------------------------------------------------------------------------

def achievement_row_template():
    root = obj("row", [rect(size=(900, 140)), image("art/ui/panel_inset", sliced=30),
                       {"type": "AchievementDisplayView", "_progressText": ref("row/progress", "Text"),
                        "_name": ref("row/name", "Text"), "_icon": ref("row/medal", "Image"),
                        "_iconCurtain": ref("row/medal/curtain", "Image"),
                        "_progressFill": ref("row/bar/fill", "Image")}], [
        obj("medal", [rect((0, 0.5), pos=(24, 0), size=(112, 112)), image(preserve=True)], [
            obj("curtain", [stretch(), image("art/ui/achievement_curtain", preserve=True)])]),
        obj("name", [rect((0, 1), pos=(160, -18), size=(480, 56)), text(38, NAVY, ("Left", "Middle"), "",
                                                                         best_fit=20)]),
        obj("bar", [rect((0, 0), pos=(160, 24), size=(460, 40)), image("art/ui/progress_track", sliced=14)], [
            obj("fill", [stretch(), image("art/ui/progress_fill", sliced=14, fill=("Horizontal", "Left", 0))])]),
        obj("progress", [rect((1, 0.5), pos=(-28, 0), size=(220, 70)), text(40, NAVY, ("Right", "Middle"), "", best_fit=24)])])
    template("templates/ui/achievement_row", "data/templates/ui/achievement_row.json", root)


def scrolling_list(id, width, content_layout):
    """A vertical list that scrolls under a mask, below the top bar."""
    return obj(id, [rect((0.5, 0), (0.5, 1), (0.5, 0.5), (0, -76), (width, -200)),
                    {"type": "ScrollRect", "_content": ref("screen/panel/safe/%s/content" % id, "RectTransform"),
                     "_vertical": True}, image(color="#FFFFFF00", raycast=True), {"type": "RectMask2D"},
                    # Nothing in it takes the focus: the list itself does, and keys scroll it.
                    {"type": "Selectable", "_transition": "None", "_selectFirst": True}, {"type": "ScrollKeys"}], [
        obj("content", [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), content_layout,
                        {"type": "ContentSizeFitter", "_verticalFit": "PreferredSize"}])])


def achievements_screen():
    achievement_row_template()
    rows = {"type": "VerticalLayoutGroup", "_spacing": 18, "_childAlignment": "UpperCenter",
            "_padding": {"left": 0, "right": 0, "top": 8, "bottom": 8}}
    safe = obj("safe", [stretch(safe=True)], top_bar("achievements_title") + [scrolling_list("list", 920, rows)])
    fields = {"_achievementDisplayView": asset("templates/ui/achievement_row"),
              "_backButton": ref("screen/panel/safe/back", "Button"),
              "_achievementsContainer": ref("screen/panel/safe/list/content")}
    scene("scenes/ui/achievements_screen", "scenes/ui/achievements_screen.json",
          [screen_root("AchievementsScreen", fields, [veil(), safe]), standalone()])


# --- other games ---------------------------------------------------------------------------------------------

OUR_GAMES = [("pebble_pals", "https://www.example.com/games/pebble-pals"),
             ("kite_drift", "https://www.example.com/games/kite-drift"),
             ("bubble_bounce", "https://www.example.com/games/bubble-bounce")]


def our_games_database():
    """The makers' other games: a picture, a name (a localization term) and a web page each."""
    icons = []
    for game, url in OUR_GAMES:
        register("art/menu/game_" + game, "image", "art/menu/game_%s.svg" % game, ["menu"])
        icons.append({"_url": url, "_sprite": asset("art/menu/game_" + game), "_name": "other_game_" + game})
    data("data/menu/our_games", "data/menu/our_games.json", {"type": "OurGamesDatabase", "_ourGameIcons": icons})


def our_games_screen():
    our_games_database()
    icon = obj("game", [rect(size=(280, 340)), image("art/ui/shop_card", sliced=30, raycast=True), button_like(),
                        {"type": "OurGameIconTemplate", "_button": ref("game", "Button"),
                         "_icon": ref("game/picture", "Image"), "_nameGame": ref("game/name", "Text")}], [
        obj("picture", [rect((0.5, 1), pos=(0, -20), size=(224, 224)), image(preserve=True)]),
        obj("frame", [rect((0.5, 1), pos=(0, -20), size=(224, 224)), image("art/ui/game_icon_frame", preserve=True)]),
        obj("name", [band("bottom", 76, 14, 14, 14), text(34, NAVY, value="", best_fit=18)])])
    template("templates/ui/our_game_icon", "data/templates/ui/our_game_icon.json", icon)
    games = obj("games", [rect(pos=(0, -40), size=(940, 720)),
                          {"type": "GridLayoutGroup", "_cellSize": [280, 340], "_spacing": [40, 40],
                           "_constraint": "Flexible", "_childAlignment": "MiddleCenter"}])
    safe = obj("safe", [stretch(safe=True)], top_bar("other_games_title") + [games])
    fields = {"_backButton": ref("screen/panel/safe/back", "Button"),
              "_ourGameIconTemplate": asset("templates/ui/our_game_icon"),
              "_iconsContainer": ref("screen/panel/safe/games"),
              "_ourGamesDatabase": asset("data/menu/our_games")}
    scene("scenes/ui/our_games_screen", "scenes/ui/our_games_screen.json",
          [screen_root("OurGamesScreen", fields, [veil(), safe]), standalone()])


# --- age screen ----------------------------------------------------------------------------------------------

def age_option(id, value_term=None, value="", size=56):
    components = [rect(size=(240, 96))]
    kids = []
    if value_term is not None:
        kids.append(label("text", stretch(8, 0, 8, 0), value_term, 32, GREY_TEXT, best_fit=20))
    else:
        kids.append(obj("text", [stretch(), text(size, NAVY, value=value)]))
    if id != "closing":
        components.append({"type": "AgeOption", "_ageText": ref(id + "/text", "Text") if value_term is None else None})
    return obj(id, components, kids)


def neutral_screen():
    template("templates/ui/age_first", "data/templates/ui/age_first.json", age_option("first", "age_choose"))
    template("templates/ui/age_option", "data/templates/ui/age_option.json", age_option("age"))
    template("templates/ui/age_closing", "data/templates/ui/age_closing.json", age_option("closing", value=""))
    wheel = obj("wheel", [rect(pos=(0, -10), size=(280, 560)), image("art/ui/age_wheel_frame")], [
        obj("viewport", [stretch(18, 34, 18, 34), image(color="#FFFFFF00", raycast=True), {"type": "RectMask2D"},
                         {"type": "ScrollRect", "_content": ref("screen/panel/safe/wheel/viewport/content",
                                                                "RectTransform"),
                          "_vertical": True, "_movementType": "Unrestricted", "_decelerationRate": 0.2},
                         # The keys' focus starts on the wheel, up and down turn it, Enter goes on to apply.
                         {"type": "Selectable", "_transition": "None", "_selectFirst": True},
                         {"type": "WheelKeys", "_wheel": ref("screen/panel/safe/wheel/viewport/content",
                                                             "SnapScrolling"),
                          "_next": ref("screen/panel/safe/apply", "Button")}], [
            obj("content", [rect(size=(240, 96)),
                            {"type": "SnapScrolling", "_count": 99, "_spaceSize": 8, "_snapSpeed": 10,
                             "_scrollVelocityThreshold": 400, "_firstOptionTemplate": asset("templates/ui/age_first"),
                             "_ageOptionTemplate": asset("templates/ui/age_option"),
                             "_lastOptionTemplate": asset("templates/ui/age_closing"),
                             "_scrollRect": ref("screen/panel/safe/wheel/viewport", "ScrollRect")}])]),
        obj("band", [rect(size=(280, 100)), image("art/ui/age_wheel_band", sliced=20)]),
        obj("fade", [stretch(), image("art/ui/age_wheel_fade")])])
    heading = obj("heading", [rect((0.5, 1), pos=(0, -28), size=(900, 170))], [
        label("title", band("top", 90), "age_title", 64, NAVY, best_fit=30),
        label("hint", band("bottom", 64), "age_hint", 34, GREY_TEXT, best_fit=18)])
    apply = text_button("apply", rect((0.5, 0), pos=(0, 40), size=(420, 124)), "green", "age_apply", 52)
    apply["components"][2]["_interactable"] = False
    manager = {"type": "NeutralScreenManager", "_snapScrollingAge": ref("screen/panel/safe/wheel/viewport/content",
                                                                       "SnapScrolling"),
               "_applyButton": ref("screen/panel/safe/apply", "Button"), "_neutralScreenParent": ref("screen")}
    safe = obj("safe", [stretch(safe=True), manager], [heading, wheel, apply])
    # The cloud strip keeps its own aspect, tiled: its edges meet.
    clouds = [obj("clouds%d" % i, [rect((0.5, 0), pos=(x, 0), size=(960, 240)), image("art/ui/loading_clouds")])
              for i, x in enumerate((-960, 0, 960))]
    sky = obj("sky", [stretch(), image(color="#CFEAF5", raycast=True)], clouds)
    fields = {"_neutralScreenManager": ref("screen/panel/safe", "NeutralScreenManager")}
    scene("scenes/ui/neutral_screen", "scenes/ui/neutral_screen.json",
          [screen_root("NeutralScreen", fields, [sky, safe]), standalone(room=False)])


# --- popups --------------------------------------------------------------------------------------------------

def daily_reward_popup():
    reward = obj("reward", [rect((0.5, 1), pos=(0, -96), size=(260, 220))], [
        obj("rays", [rect(size=(320, 320)), image("art/ui/rays", preserve=True, color="#FFFFFFC0")]),
        obj("chest", [stretch(), image("art/ui/chest_open", preserve=True)])])
    message = obj("message", [rect((0.5, 1), pos=(0, -330), size=(640, 120)), text(40, NAVY, value="", best_fit=20)])
    take = obj("take", [rect((0.5, 0), pos=(0, 146), size=(460, 116)),
                        image("art/ui/button_green", sliced=30, raycast=True), button_like()], [
        obj("label", [stretch(28, 16, 28, 12), text(44, WHITE, value="", best_fit=20)])])
    later = text_button("later", rect((0.5, 0), pos=(0, 30), size=(320, 92)), "cream", "daily_later", 36,
                        extra=[{"type": "BackButton"}])
    frame = popup_frame("daily_title", (760, 780), [reward, message, take, later])
    fields = {"_continueButton": ref("screen/panel/frame/later", "Button"),
              "_message": ref("screen/panel/frame/message", "Text"),
              "_buttonText": ref("screen/panel/frame/take/label", "Text"),
              "_rewardButton": ref("screen/panel/frame/take", "Button")}
    scene("scenes/popups/daily_reward_popup", "scenes/popups/daily_reward_popup.json",
          [popup_root("DailyRewardPopup", fields, [frame]), standalone()])


def winter_levels_notify_popup():
    picture = obj("picture", [rect((0.5, 1), pos=(0, -100), size=(640, 230)), {"type": "RectMask2D"},
                              image(color="#D8E4F4")], [
        obj("far", [band("bottom", 260), image("art/level/snow_far_mountains_1")]),
        obj("near", [band("bottom", 110), image("art/level/snow_near_drifts_1")])])
    message = label("message", rect((0.5, 1), pos=(0, -350), size=(640, 150)), "winter_message", 34, NAVY,
                    best_fit=18)
    go = text_button("go", rect((0.5, 0), pos=(0, 136), size=(420, 116)), "orange", "winter_go", 48)
    later = text_button("later", rect((0.5, 0), pos=(0, 30), size=(320, 92)), "cream", "winter_later", 36,
                        extra=[{"type": "BackButton"}])
    frame = popup_frame("winter_title", (760, 780), [picture, message, go, later])
    fields = {"_closeButton": ref("screen/panel/frame/later", "Button"),
              "_winterRoadmapButton": ref("screen/panel/frame/go", "Button")}
    scene("scenes/popups/winter_levels_notify_popup", "scenes/popups/winter_levels_notify_popup.json",
          [popup_root("WinterLevelsNotifyPopup", fields, [frame]), standalone()])


def loading_screen():
    """The loading screen: the sky with drifting clouds, the wordmark and "Loading…", over everything; while it is up
    its input block takes every tap."""
    data("data/ui/menu/loading_canvas", "data/ui/menu/loading_canvas.json",
         {"type": "CanvasForegroundBackgroundSettings", "_foregroundSortingOrder": 40, "_backgroundSortingOrder": 0})
    screen = {"type": "LoadingScreen", "_animatedUiPanel": ref("loading", "AnimatedUIPanel"),
              "_inputBlock": ref("loading/input_block"), "_clouds": ref("loading/panel/clouds", "Image"),
              "_speed": 0.04}
    panel_driver = {"type": "AnimatedUIPanel", "_targetCanvas": ref("loading", "Canvas"),
                    "_panel": ref("loading/panel", "RectTransform"),
                    "_canvasSettings": asset("data/ui/menu/loading_canvas"),
                    "_animation": asset("data/ui/menu/screen_fade")}
    root = obj("loading", [{"type": "LoadingScreenSceneInstaller"}, {"type": "Canvas", "_sortingOrder": 40}, screen,
                           panel_driver], [
        obj("input_block", [stretch(), image(color="#FFFFFF00", raycast=True)]),
        obj("panel", [stretch(), {"type": "CanvasGroup"}], [
            obj("sky", [stretch(), image(color="#CFEAF5")]),
            # Three tiles of the strip at its own aspect and a size the renderer draws safely; the middle one is the
            # screen's, the others drift along at the same speed, so their meeting edges stay seamless.
            obj("clouds_left", [rect((0.5, 0), pos=(-960, 0), size=(960, 240)), image("art/ui/loading_clouds"),
                                {"type": "TextureScroll", "_speed": [0.04, 0], "_unscaledTime": True}]),
            obj("clouds", [rect((0.5, 0), pos=(0, 0), size=(960, 240)), image("art/ui/loading_clouds")]),
            obj("clouds_right", [rect((0.5, 0), pos=(960, 0), size=(960, 240)), image("art/ui/loading_clouds"),
                                 {"type": "TextureScroll", "_speed": [0.04, 0], "_unscaledTime": True}]),
            obj("safe", [stretch(safe=True)], [
                obj("logo", [rect((0.2, 0.5), (0.8, 0.5), (0.5, 0.5), (0, 90), (0, 240)),
                             image("art/ui/logo", preserve=True)]),
                label("text", rect(pos=(0, -80), size=(600, 80)), "loading_text", 48, NAVY, best_fit=24)])])])
    scene("scenes/ui/loading_screen", "scenes/ui/loading_screen.json", [root])


def toast():
    """The message toast: above everything, near the top of the screen, grown from nothing by its view, on the
    kit's toast panel of its message type (red for refusals)."""
    view = {"type": "PopupMessageView", "_panel": ref("toast/safe/panel", "RectTransform"),
            "_text": ref("toast/safe/panel/text", "Text"), "_background": ref("toast/safe/panel", "Image"),
            "_greyBackground": asset("art/ui/toast_grey"), "_redBackground": asset("art/ui/toast_red"),
            "_blueBackground": asset("art/ui/toast_info"), "_greenBackground": asset("art/ui/toast_green"),
            "_showTime": 0.25, "_displayTime": 1.5, "_hideTime": 0.25}
    # Opened by itself, the scene shows a refusal, then an ordinary notice.
    preview = {"type": "PopupMessagePreview", "_view": ref("toast", "PopupMessageView"),
               "_messages": [{"_type": "Red", "_term": "not_enough_money"},
                             {"_type": "Green", "_term": "toast_checkpoint_saved"}]}
    root = obj("toast", [{"type": "Canvas", "_sortingOrder": 30}, view, preview], [
        obj("safe", [stretch(safe=True)], [
            obj("panel", [rect((0.5, 1), pos=(0, -150), size=(760, 110)), image("art/ui/toast_info", sliced=36)], [
                obj("text", [stretch(36, 14, 36, 18), text(36, WHITE, value="", best_fit=18)])])])])
    scene("scenes/ui/toast", "scenes/ui/toast.json", [root])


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
    installers()
    shared_data()
    customization_room()
    start_screen()
    roadmap_selection_screen()
    roadmap_screen()
    shop_screen()
    settings_screen()
    achievements_screen()
    our_games_screen()
    neutral_screen()
    daily_reward_popup()
    winter_levels_notify_popup()
    toast()
    loading_screen()
    update_catalogue()


if __name__ == "__main__":
    main()
