#!/usr/bin/env python3
"""Writes the level's screens and popups: the HUD, the win, lose, pause and checkpoint screens, the in-level shop
with its booster card, the first-tutorial screen, and the tutorial, new-skin and booster-offer popups.

    tools/ui/make_level_screens.py        (from the repository's root)

Every control sits in a `safe` rectangle that follows the display's safe area; frames are centred and at most
900 units wide, so they fit a portrait phone's canvas (about 980 units wide) as well as a landscape one. Every
visible text is a term of assets/localization/terms.csv or a number set by the screen's code.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_scene import (COIN, NAVY, WHITE, Node, Ref, asset, frame, image, rect, ribbon, stretch,  # noqa: E402
                      write_scene, write_template)
from ui_scene import button_component as button  # noqa: E402
from ui_scene import level_label as label  # noqa: E402
from ui_scene import level_round_button as round_button  # noqa: E402
from ui_scene import level_screen_root as screen_root  # noqa: E402
from ui_scene import level_text as text  # noqa: E402
from ui_scene import level_text_button as text_button  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

SCREEN_ORDERS = "data/ui/level/screen_orders"
POPUP_ORDERS = "data/ui/level/popup_orders"
SCREEN_FADE = "data/ui/level/screen_fade"
POPUP_FADE = "data/ui/level/popup_fade"
CARD_TEMPLATE = "data/ui/level/booster_card"
PREVIEW_SERVICES = "installers/level_screen_preview"


def top_left(pos, size):
    return rect((0, 1), None, (0, 1), pos, size)


def top_right(pos, size):
    return rect((1, 1), None, (1, 1), pos, size)


def in_frame(y, size, x=0):
    """Centred horizontally in a frame, `y` the centre's distance below the frame's top (negative)."""
    return rect((0.5, 1), None, (0.5, 0.5), (x, y), size)


def pill(id, pos, size, icon, value, anchor="left", components=()):
    """The HUD's translucent counter: an icon and a white number."""
    layout = top_left(pos, size) if anchor == "left" else top_right(pos, size)
    height = size[1]
    icon_size = height * 0.72
    return Node(id, [layout, image("art/ui/hud_pill", sliced=30), *components], [
        Node("icon", [rect((0, 0.5), None, (0, 0.5), (14, 0), (icon_size, icon_size)), image(icon, preserve=True)]),
        Node("value", [rect((0, 0), (1, 1), (0.5, 0.5), ((icon_size + 10) / 2, 0), (-(icon_size + 38), -12)),
                       text(value, height * 0.5, WHITE, wrap=False)]),
    ])


def corner_close(layout_size=100):
    close = round_button("close", "red", "icon_close",
                         rect((1, 1), None, (0.5, 0.5), (-18, -18), (layout_size, layout_size)))
    close.components.append({"type": "BackButton"})
    return close


def scope_of(root, popup, **fields):
    """The scene's scope, first so that it is built before anything else wakes: it injects the screen (or popup)
    and, opened by itself, shows it."""
    if popup:
        return Node("scope", [{"type": "PopupSceneInstaller", "_popupContainer": Ref(root), **fields}])
    return Node("scope", [{"type": "UISceneInstaller", "_uiScreen": Ref(root), **fields}])


def opened_by_itself(roots, popup=False, services=False, **preview):
    """The scope, the screen, and the preview that fills the screen with sample values when the scene is opened by
    itself (a test-mode object: it sleeps in the game). With `services`, the scope opened by itself gets the
    preview's stand-ins for the game's services."""
    screen = roots[0]
    components = [{"type": "LevelScreenPreview", "_screen": Ref(screen)}]
    components[0].update(preview)
    sample = Node("preview", components, active=False)
    fields = {"_testModeObjects": Ref(sample)}
    if services:
        fields["_testModeInstallers"] = [asset(PREVIEW_SERVICES)]
    return [scope_of(screen, popup, **fields), *roots, sample]


def data_assets():
    folder = os.path.join(ASSETS, "data", "ui", "level")
    os.makedirs(folder, exist_ok=True)
    files = {
        "screen_orders": {"type": "CanvasForegroundBackgroundSettings", "_foregroundSortingOrder": 10,
                          "_backgroundSortingOrder": -1},
        "popup_orders": {"type": "CanvasForegroundBackgroundSettings", "_foregroundSortingOrder": 20,
                         "_backgroundSortingOrder": -1},
        "screen_fade": {"type": "FadeUIAnimation", "_showDuration": 0.25, "_hideDuration": 0.2, "_ease": "OutQuad"},
        "popup_fade": {"type": "FadeUIAnimation", "_showDuration": 0.2, "_hideDuration": 0.15, "_ease": "OutQuad"},
        "preview_tutorials": {"type": "TutorialDatabase", "_tutorials": [
            {"_tag": "preview", "_tutorial": asset("data/ui/level/preview_tutorial")}]},
        "preview_tutorial": {"type": "Tutorial", "_tutorialSteps": [
            {"_text": "tutorial_jump", "_image": asset("art/level/tutorial_hand")},
            {"_text": "tutorial_hold", "_image": asset("art/level/tutorial_hand")},
            {"_text": "tutorial_walls", "_image": asset("art/ui/icon_boot")}]},
    }
    for name, content in files.items():
        with open(os.path.join(folder, name + ".json"), "w") as out:
            json.dump(content, out, indent=1)
            out.write("\n")
    with open(os.path.join(ASSETS, "data", PREVIEW_SERVICES + ".json"), "w") as out:
        json.dump({"type": "PreviewServicesInstaller", "_coins": 320, "_roadmap": "Jungle",
                   "_tutorialDatabase": asset("data/ui/level/preview_tutorials")}, out)
        out.write("\n")


# --- HUD --------------------------------------------------------------------------------------------------

def booster_indicator(id, icon):
    fill = Node("fill", [stretch(), image("art/ui/ring", preserve=True, _type="Filled", _fillMethod="Radial360",
                                          _fillOrigin="Top", _fillClockwise=True)])
    node = Node(id, [rect((0, 1), None, (0, 1), (0, 0), (92, 92)), image("art/ui/ring_track", preserve=True),
                     {"type": "BoosterUIAnimation", "_image": Ref(fill, "Image")}],
                [fill, Node("icon", [stretch(13), image(f"art/ui/{icon}", preserve=True)])], active=False)
    return node


def main_game_mode_screen():
    back = round_button("back", "blue", "icon_pause", top_left((24, -24), (112, 112)))
    back.components.append({"type": "BackButton"})
    coins = pill("coins", (152, -36), (310, 88), COIN, "0/0")
    coins.components.append({"type": "MoneyDisplayView", "_coinsText": Ref(coins.child("value"), "Text")})
    time = pill("time", (478, -36), (200, 88), "art/ui/icon_timer", "0")
    boosters = Node("boosters", [top_left((24, -152), (420, 92)),
                                 {"type": "HorizontalLayoutGroup", "_spacing": 14, "_childAlignment": "UpperLeft"}])
    indicators = {}
    for id, icon in (("x3jump", "booster_jump"), ("magnet", "booster_magnet"), ("coin2x", "booster_coin2x"),
                     ("shield", "booster_shield")):
        indicators[id] = boosters.add(booster_indicator(id, icon))
    boosters.components.append({"type": "BoostersUI", "_X2Coins": Ref(indicators["coin2x"], "BoosterUIAnimation"),
                                "_magnet": Ref(indicators["magnet"], "BoosterUIAnimation"),
                                "_X3Jump": Ref(indicators["x3jump"], "BoosterUIAnimation"),
                                "_shield": Ref(indicators["shield"], "BoosterUIAnimation")})
    shop = round_button("shop", "orange", "icon_shop", top_right((-24, -24), (112, 112)))
    screen = {"type": "MainGameModeScreen"}
    # No dim: the HUD lies over the level's touch area, and only its buttons take taps.
    root, _, _ = screen_root("hud", screen, [back, coins, time, boosters, shop], SCREEN_FADE, SCREEN_ORDERS, dim=None)
    screen.update({"_animatedUiPanel": Ref(root, "AnimatedUIPanel"), "_backButton": Ref(back, "Button"),
                   "_shopButton": Ref(shop, "Button"), "_timeContainer": Ref(time),
                   "_timeText": Ref(time.child("value"), "Text"), "_moneyDisplay": Ref(coins, "MoneyDisplayView"),
                   "_boostersUI": Ref(boosters, "BoostersUI")})
    return [scope_of(root, False), root]


# --- result, checkpoint and pause screens -----------------------------------------------------------------

def star_slot(id, x, y, size, sprite, spawn=False):
    components = [rect((0.5, 0.5), None, (0.5, 0.5), (x, y), (size, size)), image(sprite, preserve=True)]
    if spawn:
        components.append({"type": "ScalingSpawnAnimation", "_duration": 0.14, "_maxSize": [1.25, 1.25, 1.25]})
    return Node(id, components, active=not spawn)


def win_screen():
    balance = pill("balance", (-24, -24), (290, 88), COIN, "0", anchor="right")
    balance.components.append({"type": "AnimatedMoneyIndicator", "_moneyText": Ref(balance.child("value"), "Text")})
    card = frame("frame", (860, 900), pos=(0, -24))
    card.add(ribbon("win_title"))
    level = card.add(Node("level", [in_frame(-100, (700, 56)), text("", 40, NAVY, wrap=False)]))

    stars = card.add(Node("stars", [in_frame(-255, (620, 210))]))
    slots = ((-195, -10, 150), (0, 18, 184), (195, -10, 150))
    for index, (x, y, size) in enumerate(slots):
        stars.add(star_slot(f"empty_{index + 1}", x, y, size, "art/ui/star_big_empty"))
    metals = {}
    for metal, count in (("gold", 3), ("silver", 2), ("bronze", 1)):
        metals[metal] = [stars.add(star_slot(f"{metal}_{i + 1}", *slots[i], f"art/ui/star_big_{metal}", spawn=True))
                         for i in range(count)]

    # The player's time with the stopwatch of the rating's metal, and the times of three and two stars below.
    time = card.add(Node("time", [in_frame(-420, (380, 96))]))
    time_icon = time.add(Node("icon", [rect((0, 0.5), None, (0, 0.5), (0, 0), (88, 88)),
                                       image("art/ui/stopwatch_gold", preserve=True)]))
    player_time = time.add(Node("value", [rect((0, 0), (1, 1), (0.5, 0.5), (52, 0), (-104, 0)),
                                          text("00.00", 64, NAVY, wrap=False)]))

    times = card.add(Node("star_times", [in_frame(-512, (700, 64))]))
    star_times = {}
    for id, x, stars_icon in (("three", -170, "art/ui/level_stars_3"), ("two", 170, "art/ui/level_stars_2")):
        # The text sits right of its stars; both hide together.
        entry = times.add(Node(id, [rect((0.5, 0.5), None, (0.5, 0.5), (x + 68, 0), (164, 64)),
                                    text("00.00", 40, NAVY, halign="Left", wrap=False)]))
        entry.add(Node("icon", [rect((0, 0.5), None, (1, 0.5), (-10, 0), (130, 52)), image(stars_icon, preserve=True)]))
        star_times[id] = entry

    reward = card.add(Node("reward", [in_frame(-598, (720, 60)), text("", 44, NAVY, wrap=False, icons=True)]))
    reward.components.append({"type": "RewardDisplayView", "_moneyText": Ref(reward, "Text")})
    bonus = card.add(Node("bonus", [in_frame(-660, (720, 52)), text("", 38, "#6A4FB3", wrap=False, icons=True)]))
    bonus.components.append({"type": "RewardDisplayView", "_moneyText": Ref(bonus, "Text")})

    restart = card.add(round_button("restart", "orange", "icon_restart", in_frame(-792, (124, 124), -270)))
    proceed = card.add(text_button("continue", "green", "common_continue", in_frame(-792, (470, 124), 70), 46,
                                   icon="art/ui/icon_play"))

    stars.components.append({"type": "UIStarsAnimation", "_timeIcon": Ref(time_icon, "Image"),
                             "_goldStars": [Ref(s, "ScalingSpawnAnimation") for s in metals["gold"]],
                             "_silverStars": [Ref(s, "ScalingSpawnAnimation") for s in metals["silver"]],
                             "_bronzeStars": [Ref(s, "ScalingSpawnAnimation") for s in metals["bronze"]],
                             "_goldTimeIcon": asset("art/ui/stopwatch_gold"),
                             "_silverTimeIcon": asset("art/ui/stopwatch_silver"),
                             "_bronzeimeIcon": asset("art/ui/stopwatch_bronze"), "_delayBeforeAnimation": 0.25})
    screen = {"type": "WinScreen"}
    root, _, _ = screen_root("win", screen, [balance, card], SCREEN_FADE, SCREEN_ORDERS)
    screen.update({"_animatedUiPanel": Ref(root, "AnimatedUIPanel"), "_continueButton": Ref(proceed, "Button"),
                   "_restartButton": Ref(restart, "Button"), "_playerTimeContainer": Ref(time),
                   "_playerTime": Ref(player_time, "Text"), "_threeStarsTime": Ref(star_times["three"], "Text"),
                   "_twoStarsTime": Ref(star_times["two"], "Text"), "_levelIndicator": Ref(level, "Text"),
                   "_rewardDisplayView": Ref(reward, "RewardDisplayView"),
                   "_bonusRewardDisplayView": Ref(bonus, "RewardDisplayView"), "_animatedMoneyIndicator": Ref(balance),
                   "_uiStarsAnimation": Ref(stars, "UIStarsAnimation")})
    return opened_by_itself([root])


def lose_screen():
    card = frame("frame", (860, 600))
    card.add(ribbon("lose_title"))
    card.add(label("message", "lose_message", in_frame(-170, (740, 120)), 40, NAVY))
    restart = card.add(text_button("restart", "orange", "common_restart", in_frame(-335, (580, 120)), 46,
                                   icon="art/ui/icon_restart"))
    checkpoint = card.add(text_button("checkpoint", "blue", "lose_checkpoint", in_frame(-480, (580, 112)), 40,
                                      icon="art/ui/icon_flag"))
    screen = {"type": "LoseScreen"}
    root, _, _ = screen_root("lose", screen, [card], SCREEN_FADE, SCREEN_ORDERS)
    screen.update({"_animatedUiPanel": Ref(root, "AnimatedUIPanel"), "_restartButton": Ref(restart, "Button"),
                   "_checkPointButton": Ref(checkpoint, "Button")})
    return opened_by_itself([root])


def pause_screen():
    card = frame("frame", (860, 710))
    card.add(ribbon("pause_title"))
    proceed = card.add(text_button("continue", "green", "common_continue", in_frame(-180, (560, 124)), 46,
                                   icon="art/ui/icon_play"))
    proceed.components.append({"type": "BackButton"})
    # Keys start on the way back into the run, not on the button nearest the middle.
    next(c for c in proceed.components if c.get("type") == "Button")["_selectFirst"] = True
    restart = card.add(text_button("restart", "orange", "common_restart", in_frame(-320, (560, 112)), 42,
                                   icon="art/ui/icon_restart"))
    checkpoint = card.add(text_button("checkpoint", "blue", "lose_checkpoint", in_frame(-452, (560, 112)), 40,
                                      icon="art/ui/icon_flag"))
    menu = card.add(text_button("menu", "cream", "common_menu", in_frame(-600, (560, 112)), 42,
                                icon="art/ui/icon_home", text_color=NAVY))
    # The home icon is white: on a cream button it sits on a blue disc.
    icon = menu.child("icon")
    menu.children.remove(icon)
    disc = Node("icon", [rect((0, 0.5), None, (0, 0.5), (20, 3), (80, 80)),
                         image("art/ui/button_round_blue", preserve=True)],
                [Node("glyph", [stretch(14), image("art/ui/icon_home", preserve=True)])])
    menu.children.insert(0, disc)
    disc.parent = menu
    screen = {"type": "PauseScreen"}
    root, _, _ = screen_root("pause", screen, [card], SCREEN_FADE, SCREEN_ORDERS)
    screen.update({"_animatedUiPanel": Ref(root, "AnimatedUIPanel"), "_backButton": Ref(menu, "Button"),
                   "_continueButton": Ref(proceed, "Button"), "_restartButton": Ref(restart, "Button"),
                   "_checkPointButton": Ref(checkpoint, "Button")})
    return opened_by_itself([root])


def checkpoint_screen():
    card = frame("frame", (860, 720))
    card.add(ribbon("checkpoint_title"))
    card.add(Node("flag", [in_frame(-175, (140, 140)), image("art/ui/button_round_green", preserve=True)],
                  [Node("icon", [stretch(28), image("art/ui/icon_flag", preserve=True)])]))
    card.add(label("message", "checkpoint_message", in_frame(-325, (760, 130)), 36, NAVY))
    save_button = card.add(Node("save", [in_frame(-480, (560, 124)), image("art/ui/button_green", sliced=30,
                                                                              raycast=True), button()]))
    save_button.add(label("label", "checkpoint_save", rect((0, 0), (0.56, 1), (0.5, 0.5), (14, 3), (-28, -24)), 46,
                          wrap=False))
    price = save_button.add(Node("price", [rect((0.56, 0), (1, 1), (0.5, 0.5), (-14, 3), (-20, -24))]))
    price_text = price.add(Node("value", [stretch(), text("10<sprite=0>", 46, WHITE, wrap=False, icons=True)]))
    ad = save_button.add(Node("ad", [rect((0.56, 0), (1, 1), (0.5, 0.5), (-14, 3), (-20, -20))], active=False))
    ad.add(Node("badge", [stretch(), image("art/ui/ad_badge", preserve=True)]))
    skip = card.add(text_button("skip", "cream", "checkpoint_skip", in_frame(-624, (560, 100)), 38, text_color=NAVY))
    skip.components.append({"type": "BackButton"})
    screen = {"type": "CheckPointScreen"}
    root, _, _ = screen_root("checkpoint", screen, [card], SCREEN_FADE, SCREEN_ORDERS)
    screen.update({"_animatedUiPanel": Ref(root, "AnimatedUIPanel"), "_continueButton": Ref(skip, "Button"),
                   "_saveButton": Ref(save_button, "Button"), "_adImage": Ref(ad), "_priceImage": Ref(price),
                   "_priceText": Ref(price_text, "Text")})
    return opened_by_itself([root], services=True)


# --- the in-level shop and the booster offer ---------------------------------------------------------------

def booster_card_parts(card, picture_y, picture_size, name_y, name_size, description_y, description_size, buy_y,
                       buy_size, font):
    """The parts a BoosterCard component points at, added to `card`; returns the component."""
    picture = card.add(Node("image", [in_frame(picture_y, (picture_size, picture_size)),
                                      image("art/ui/booster_magnet", raycast=True, preserve=True), button()]))
    name = card.add(Node("name", [in_frame(name_y, name_size), text("", font[0], NAVY)]))
    description = card.add(Node("description", [in_frame(description_y, description_size),
                                                text("", font[1], NAVY)]))
    buy = card.add(Node("buy", [in_frame(buy_y, buy_size), image("art/ui/button_green", sliced=30, raycast=True),
                                button()]))
    money = buy.add(Node("money", [stretch()]))
    money_text = money.add(Node("value", [rect((0, 0), (1, 1), (0.5, 0.5), (0, 3), (-36, -24)),
                                          text("0<sprite=0>", font[2], WHITE, wrap=False, icons=True)]))
    ad = buy.add(Node("ad", [stretch()], active=False))
    badge = buy_size[1] * 0.62
    ad.add(Node("badge", [rect((0, 0.5), None, (0, 0.5), (18, 3), (badge * 1.4, badge)),
                          image("art/ui/ad_badge", preserve=True)]))
    ad.add(label("label", "common_free", rect((0, 0), (1, 1), (0.5, 0.5), ((badge * 1.4 + 10) / 2, 3),
                                              (-(badge * 1.4 + 46), -24)), font[2], wrap=False))
    return {"type": "BoosterCard", "_moneyPricePanel": Ref(money), "_adPricePanel": Ref(ad),
            "_moneyText": Ref(money_text, "Text"), "_name": Ref(name, "Text"),
            "_description": Ref(description, "Text"), "_buyButton": Ref(buy, "Button"),
            "_buyButtonIcon": Ref(picture, "Button"), "_image": Ref(picture, "Image")}


def booster_card_template():
    card = Node("card", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 0), (262, 440)), image("art/ui/shop_card", sliced=30)])
    card.components.append(booster_card_parts(card, -95, 140, -205, (236, 76), -288, (232, 86), -380, (226, 88),
                                              (30, 24, 36)))
    # On a card the video mark alone stands for the price: its word would not fit.
    ad = card.find("buy/ad")
    ad.children = [badge for badge in ad.children if badge.id == "badge"]
    ad.child("badge").components[0] = rect((0.5, 0.5), None, (0.5, 0.5), (0, 3), (86, 62))
    return card


def ingame_shop_screen():
    balance = pill("balance", (-24, -24), (250, 88), COIN, "0", anchor="right")
    balance.components += [{"type": "MoneyDisplayView", "_coinsText": Ref(balance.child("value"), "Text")},
                           {"type": "MoneyDisplayWidget", "_moneyDisplayView": None}]
    balance.components[-1]["_moneyDisplayView"] = Ref(balance, "MoneyDisplayView")
    card = frame("frame", (900, 680))
    card.add(ribbon("ingame_shop_title"))
    close = card.add(corner_close())
    card.add(label("subtitle", "ingame_shop_for_run", in_frame(-108, (800, 50)), 34, NAVY, wrap=False))
    products = card.add(Node("products", [in_frame(-400, (850, 460)),
                                          {"type": "HorizontalLayoutGroup", "_spacing": 22,
                                           "_childAlignment": "MiddleCenter"}]))
    screen = {"type": "IngameShopScreen"}
    root, _, _ = screen_root("shop", screen, [balance, card], SCREEN_FADE, SCREEN_ORDERS)
    screen.update({"_animatedUiPanel": Ref(root, "AnimatedUIPanel"), "_cardTemplate": asset(CARD_TEMPLATE),
                   "_closeButton": Ref(close, "Button"), "_productsContainer": Ref(products),
                   "_shopEntries": [
                       {"_effectType": "Magnet", "_price": 150, "_snowPrice": 250, "_adPrice": False,
                        "_sprite": asset("art/ui/booster_magnet")},
                       {"_effectType": "Coin2X", "_price": 100, "_snowPrice": 200, "_adPrice": False,
                        "_sprite": asset("art/ui/booster_coin2x")},
                       {"_effectType": "Shield", "_price": 0, "_snowPrice": 0, "_adPrice": True,
                        "_sprite": asset("art/ui/booster_shield")}]})
    return opened_by_itself([root], services=True)


def buy_booster_popup():
    card = frame("frame", (760, 780))
    card.add(label("title", "Do you want to get", in_frame(-80, (600, 64)), 46, NAVY, wrap=False))
    close = card.add(corner_close())
    offer = card.add(Node("card", [stretch()]))
    offer.components.append(booster_card_parts(offer, -265, 240, -430, (640, 64), -515, (640, 100), -660, (520, 124),
                                               (50, 36, 44)))
    # "Get" beside the price.
    money = offer.find("buy/money")
    value = money.child("value")
    value.components[0] = rect((0.5, 0), (1, 1), (0.5, 0.5), (-8, 3), (-24, -24))
    value.components[1]["_horizontalAlignment"] = "Left"
    money.add(label("label", "get", rect((0, 0), (0.5, 1), (0.5, 0.5), (8, 3), (-24, -24)), 44, halign="Right",
                    wrap=False))
    offer.find("buy/ad/label").components[2]["_term"] = "get"
    popup = {"type": "BuyBoosterPopup"}
    root, panel, _ = screen_root("offer", popup, [card], POPUP_FADE, POPUP_ORDERS, dim=0.55, dim_button=True)
    popup.update({"_canvas": Ref(root, "Canvas"), "_animatedUIPanel": Ref(root, "AnimatedUIPanel"),
                  "_backgroundBackButton": Ref(panel.child("dim"), "Button"), "_backButton": Ref(close, "Button"),
                  "_boosterCard": Ref(offer, "BoosterCard")})
    return opened_by_itself([root], popup=True, _booster="Magnet", _price=150,
                            _sprite=asset("art/ui/booster_magnet"))


# --- tutorials and the new skin ----------------------------------------------------------------------------

def tutorial_popup():
    # A tap on the frame goes through to the touch area behind it: anywhere turns the page.
    card = frame("frame", (820, 720))
    card.components[1]["_raycastTarget"] = False
    picture = card.add(Node("image", [in_frame(-215, (600, 290)), image("art/level/tutorial_hand", preserve=True)]))
    words = card.add(Node("text", [in_frame(-445, (720, 140)), text("", 40, NAVY)]))
    proceed = card.add(text_button("next", "green", "tutorial_next", in_frame(-615, (380, 116)), 44,
                                   icon="art/ui/icon_chevron_right"))
    proceed.components.append({"type": "BackButton"})
    hint = label("hint", "tutorial_tap_to_continue", rect((0.5, 0), None, (0.5, 0), (0, 40), (800, 56)), 36, WHITE,
                 wrap=False)
    popup = {"type": "TutorialPopup"}
    root, panel, _ = screen_root("tutorial", popup, [card, hint], POPUP_FADE, POPUP_ORDERS, dim=0.55,
                                 dim_button=True)
    popup.update({"_canvas": Ref(root, "Canvas"), "_animatedUIPanel": Ref(root, "AnimatedUIPanel"),
                  "_tutorialImage": Ref(picture, "Image"), "_tutorialText": Ref(words, "Text"),
                  "_nextButton": Ref(proceed, "Button"), "_backgroundTouchArea": Ref(panel.child("dim"), "Button")})
    return opened_by_itself([root], popup=True, services=True)


def new_skin_popup():
    card = frame("frame", (760, 700))
    card.add(ribbon("new_skin_title"))
    card.add(Node("rays", [in_frame(-235, (380, 380)), image("art/ui/rays", preserve=True)]))
    card.add(Node("gift", [in_frame(-235, (210, 210)), image("art/ui/gift", preserve=True)]))
    card.add(label("message", "new_skin_message", in_frame(-455, (660, 110)), 38, NAVY))
    go = card.add(text_button("shop", "orange", "new_skin_go_to_shop", in_frame(-595, (500, 120)), 46,
                              icon="art/ui/icon_shop"))
    go.components.append({"type": "BackButton"})
    popup = {"type": "NewSkinPopup"}
    root, _, _ = screen_root("new_skin", popup, [card], POPUP_FADE, POPUP_ORDERS, dim=0.55)
    popup.update({"_canvas": Ref(root, "Canvas"), "_animatedUIPanel": Ref(root, "AnimatedUIPanel"),
                  "_goToShopButton": Ref(go, "Button")})
    return opened_by_itself([root], popup=True)


def first_tutorial_screen():
    card = frame("frame", (860, 660))
    card.add(ribbon("first_tutorial_title"))
    close = card.add(corner_close())
    card.add(Node("hand", [in_frame(-200, (170, 170)), image("art/level/tutorial_hand", preserve=True)]))
    card.add(label("message", "first_tutorial_message", in_frame(-375, (760, 120)), 40, NAVY))
    start = card.add(text_button("start", "green", "first_tutorial_start", in_frame(-540, (480, 124)), 48,
                                 icon="art/ui/icon_play"))
    screen = {"type": "FirstTutorialScreen"}
    root, _, _ = screen_root("first_tutorial", screen, [card], SCREEN_FADE, SCREEN_ORDERS)
    screen.update({"_animatedUiPanel": Ref(root, "AnimatedUIPanel"), "_closeButton": Ref(close, "Button"),
                   "_startButton": Ref(start, "Button")})
    return opened_by_itself([root])


SCENES = {
    "ui/main_game_mode_screen": main_game_mode_screen,
    "ui/win_screen": win_screen,
    "ui/lose_screen": lose_screen,
    "ui/pause_screen": pause_screen,
    "ui/checkpoint_screen": checkpoint_screen,
    "ui/ingame_shop_screen": ingame_shop_screen,
    "ui/first_tutorial_screen": first_tutorial_screen,
    "popups/buy_booster_popup": buy_booster_popup,
    "popups/tutorial_popup": tutorial_popup,
    "popups/new_skin_popup": new_skin_popup,
}


def main():
    data_assets()
    write_template(os.path.join("assets", CARD_TEMPLATE + ".json"), booster_card_template())
    for name, build in SCENES.items():
        write_scene(os.path.join("assets", "scenes", name + ".json"), build())


if __name__ == "__main__":
    main()
