#!/usr/bin/env python3
"""Writes content/scenes/3_MainMenu.json, the main menu scene.

The menu holds seventy classic and ten adventure level buttons of one shape, seven mode
buttons and a dozen panels; writing them out by hand would repeat every button's hierarchy
eighty times. This script is the menu's source: change it and run it again
(python3 tools/make_main_menu.py), then `ricochet --check-content`.

Layout: 1280x720 reference points, origin at the centre of each parent; elements that would
collide in a portrait window get a NarrowLayout (the frame is 960 points wide there).
"""

import json
import os

UI = 5
SHARE_LINK = "https://play.google.com/store/apps/details?id=com.ricochetworks.ricochet"
MENU = {"ref": "menu"}
SELECTION = {"ref": "holder"}

# The game's palette (the in-level panels use the same).
BOX = [0.1, 0.12, 0.17, 1]
BOX_LIGHT = [0.16, 0.19, 0.26, 1]
DIM = [0, 0, 0, 0.6]
GREEN = [0.27, 0.69, 0.35, 1]
BLUE = [0.25, 0.5, 0.86, 1]
ORANGE = [0.88, 0.42, 0.12, 1]
PURPLE = [0.56, 0.36, 0.85, 1]
GOLD = [0.85, 0.6, 0.1, 1]
SLATE = [0.38, 0.42, 0.5, 1]
RED = [0.82, 0.26, 0.22, 1]
YELLOW = [1, 0.84, 0.3, 1]
PALE = [0.82, 0.86, 0.92, 1]
WHITE = [1, 1, 1, 1]
CLEAR = [0, 0, 0, 0]


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=None):
    fields = {"anchoredPosition": list(pos), "sizeDelta": list(size), "anchorMin": list(amin),
              "anchorMax": list(amax or amin)}
    if pivot:
        fields["pivot"] = list(pivot)
    return {"class": "RectTransform", "fields": fields}


def narrow(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None):
    placed = rect(pos, size, amin, amax)
    placed["class"] = "NarrowLayout"
    return placed


def full():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def image(color=WHITE, sprite=None, raycast=True):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = "art/" + sprite + ".json"
    if not raycast:
        fields["raycastTarget"] = False
    return {"class": "Image", "fields": fields}


def text(words, size=28, color=WHITE, bold=False, align="center"):
    fields = {"text": words, "fontSize": size, "color": color, "raycastTarget": False}
    if bold:
        fields["bold"] = True
    if align != "center":
        fields["alignment"] = align
    return {"class": "Text", "fields": fields}


def call(op, target=MENU, cls="MainMenu", arg=None):
    bound = {"target": target, "class": cls, "op": op}
    if arg is not None:
        bound["arg"] = arg
    return bound


def menu_calls(*ops):
    return [call(op) for op in ops]


def button(calls, interactable=True):
    fields = {"onClick": calls}
    if not interactable:
        fields["interactable"] = False
    return {"class": "Button", "fields": fields}


def node(name, components=(), children=(), id=None, active=True):
    made = {"name": name, "layer": UI}
    if id:
        made["id"] = id
    if not active:
        made["active"] = False
    if components:
        made["components"] = list(components)
    if children:
        made["children"] = list(children)
    return made


def label(words, size=30, color=WHITE, bold=True, pos=(0, 0), box=(400, 60), align="center"):
    return node("Label", [rect(pos, box), text(words, size, color, bold, align)])


def plain_button(name, words, color, pos, size, calls, id=None, active=True, font=30,
                 caption=None, icon=None, extra=(), narrow_at=None, interactable=True):
    children = []
    if icon:
        children.append(node("Icon", [rect((-size[0] / 2 + 34, 0), (40, 40)),
                                      image(sprite=icon, raycast=False)]))
    offset = 16 if icon else 0
    if caption:
        children.append(label(words, font, pos=(offset, 10), box=(size[0] - 20, size[1] / 2)))
        children.append(node("Caption", [rect((offset, -size[1] / 4 - 2), (size[0] - 20, 24)),
                                         text(caption, 16, PALE)]))
    else:
        children.append(label(words, font, pos=(offset, 0), box=(size[0] - 20, size[1])))
    components = [rect(pos, size)]
    if narrow_at:
        components.append(narrow(*narrow_at))
    components += [image(color), button(calls, interactable)] + list(extra)
    return node(name, components, children, id=id, active=active)


def panel(name, children, id=None, active=False, dim=True):
    backdrop = [node("Dim", [full(), image(DIM)])] if dim else []
    return node(name, [full()], backdrop + children, id=id or name, active=active)


def box(size, children, pos=(0, 0), color=BOX, narrow_size=None):
    components = [rect(pos, size)]
    if narrow_size:
        components.append(narrow(pos, narrow_size))
    return node("Box", components + [image(color)], children)


def title(words, y, size=44, color=YELLOW, width=700, narrow_y=None):
    components = [rect((0, y), (width, 60))]
    if narrow_y is not None:
        components.append(narrow((0, narrow_y), (width, 60)))
    return node("Title", components + [text(words, size, color, True)])


def close_button(target_id, pos, words="CLOSE"):
    return plain_button("Close Button", words, SLATE, pos, (220, 64),
                        [call("Close", {"ref": target_id + "_close"}, "ClosePanel")],
                        extra=[{"class": "ClosePanel", "id": target_id + "_close",
                                "fields": {"panel": {"ref": target_id}}}])


# The world behind the menu: the meadow, its floor and the player's figure.
def world():
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"class": "Camera", "fields": {
                  "orthographicSize": 5, "backgroundColor": [0.55, 0.75, 0.92, 1]}}]}
    backdrop = {"name": "Backdrop", "position": [0, 0, 10], "scale": [1.25, 1.25], "components": [
        {"class": "SpriteRenderer", "fields": {"sprite": "art/background_meadow.json",
                                               "sortingLayerName": "Background"}}]}
    ground = {"name": "Ground", "position": [0, -4.6], "components": [
        {"class": "SpriteRenderer", "fields": {"sprite": "art/floor_grass.json",
                                               "drawMode": "tiled", "size": [19.2, 1.0]}}]}
    figure = {"name": "CharacterStickman", "id": "CharacterStickman", "position": [-5.2, -4.1],
              "scale": [1.3, 1.3], "children": [
                  {"name": "Body", "components": [
                      {"class": "SpriteRenderer", "fields": {"sprite": "art/player_body.json"}}]},
                  {"name": "Face", "components": [
                      {"class": "SpriteRenderer", "fields": {"sprite": "art/player_head.json"}}]}]}
    return [camera, backdrop, ground, figure]


def music():
    def source(name, clip, enabled):
        return {"name": name, "id": name, "components": [
            {"class": "AudioSource", "enabled": enabled, "fields": {
                "clip": clip, "loop": True, "volume": 0.6, "group": "music"}}]}
    return [source("MusicSound", "music_menu", True), source("StoreSound1", "music_shop", False),
            source("StoreSound2", "music_shop_bright", False)]


# The top bar of the menu: balances and the settings button.
def counter(name, icon, text_id, x):
    return node(name, [rect((x, -44), (200, 64), (0, 1)), image(BOX_LIGHT)], [
        node("Icon", [rect((-66, 0), (44, 44)), image(sprite=icon, raycast=False)]),
        node("Count", [rect((24, 0), (130, 50)), text("0", 32, WHITE, True, "left")],
             id=text_id)])


def top_bar():
    return node("Top Bar", [rect((0, -44), (0, 88), (0, 1), (1, 1)), image([0.08, 0.1, 0.14, 0.75])], [
        counter("Coins", "ui_coin", "TotalCoinsText0", 130),
        counter("Diamonds", "ui_diamond", "TotalDiamondstext0", 350),
        gifts(),
        node("Settings Button", [rect((-60, -44), (72, 64), (1, 1)), image(SLATE),
                                 button(menu_calls("SettingPanel"))], [
            node("Icon", [rect((0, 0), (44, 44)), image(sprite="ui_gear", raycast=False)])],
             id="settingsButton"),
    ])


def boss_marks():
    marks = []
    for boss in range(1, 8):
        x = -240 + (boss - 1) * 80
        marks.append(node(f"Boss {boss}", [rect((x, 0), (74, 100))], [
            node(f"Wanted{boss}", [rect((0, 8), (60, 74)), image(sprite="ui_wanted", raycast=False)],
                 id=f"Wanted{boss}"),
            node(f"Caught{boss}", [rect((0, 8), (70, 70)), image(sprite="ui_caught", raycast=False)],
                 id=f"Caught{boss}", active=False),
            node("Level", [rect((0, -42), (80, 20)), text(f"LEVEL {boss * 10}", 13, PALE, True)])]))
    return node("Bosses", [rect((-300, 20), (580, 130)), narrow((0, 300), (580, 130)),
                           image([0.08, 0.1, 0.14, 0.55])], [
        node("Caption", [rect((0, 52), (400, 22)), text("WANTED BOSSES", 16, YELLOW, True)])] + marks)


def gifts():
    boxes = []
    for i, level in enumerate((4, 6, 16)):
        boxes.append(node(f"Gift L{level}", [rect((-76 + i * 76, 0), (72, 76))], [
            node("Box", [rect((0, 8), (54, 44)), image([1, 1, 1, 0.55], "treasure_box")],
                 id=f"gift{i}"),
            node("Level", [rect((0, -28), (72, 18)), text(f"LEVEL {level}", 12, PALE, True)])]))
    return node("Gift Boxes", [rect((590, -44), (220, 80), (0, 1))], boxes)


def boss_shortcuts():
    names = ["LevelTenBtn", "LevelTowentyBtn", "LevelThirtyBtn", "LevelFortyBtn",
             "LevelFiftyBtn", "LevelSixtyBtn", "LevelSeventyBtn"]
    ops = ["LevelTenOpen", "LevelTowentyOpen", "LevelThirtyOpen", "LevelFortyOpen",
           "LevelFiftyOpen", "LevelSixtyOpen", "LevelSeventyOpen"]
    return [plain_button(name, f"BOSS {10 * (i + 1)}", RED, (-100, -80), (180, 80),
                         menu_calls(op), id=name, active=False, font=26, caption="back to it",
                         icon="ui_skull")
            for i, (name, op) in enumerate(zip(names, ops))]


def menu_panel():
    column = (230, 0)
    play_at = (column[0], 60)
    children = [
        node("Game Title", [rect((-300, 200), (640, 110)), narrow((0, 560), (640, 110)),
                            text("RICOCHET", 96, YELLOW, True)]),
        node("Subtitle", [rect((-300, 135), (640, 40)), narrow((0, 490), (640, 40)),
                          text("ONE SHOT, MANY BOUNCES", 24, WHITE, True)]),
        plain_button("PlayerSimpleBtn", "PLAY", GREEN, play_at, (380, 110),
                     menu_calls("PlayerBtn"), id="PlayerSimpleBtn", font=52),
        plain_button("Player_First_Btn", "PLAY", GREEN, play_at, (380, 110),
                     menu_calls("PlayerFirstActive"), id="Player_First_Btn", font=52,
                     active=False),
        plain_button("BackingBtn", "MODES", BLUE, (column[0] - 100, -80), (180, 80),
                     menu_calls("GoToModesSelection"), id="BackingBtn", font=28,
                     caption="classic · adventure"),
    ] + boss_shortcuts() + [
        plain_button("Open_LevelPanel", "LEVELS", ORANGE, (column[0] + 100, -80), (180, 80),
                     menu_calls("PlayButton", "ModeClick"), id="Open_LevelPanel", font=28,
                     caption="pick a level"),
        plain_button("Shop Button", "GUN SHOP", PURPLE, (column[0] - 100, -180), (180, 80),
                     menu_calls("GotoGunSelection"), id="menuShop", font=26, caption="six guns"),
        plain_button("Daily Reward Button", "DAILY", GOLD, (column[0] + 100, -180), (180, 80),
                     menu_calls("RewardButton"), id="menuDaily", font=26,
                     caption="a gift a day"),
        node("Links", [rect((230, -282), (460, 60)), narrow((0, -470), (460, 60))], [
            opener("Rate Button", "RATE", GOLD, (-180, 0), (84, 52), "Rate Us Panel", "menuRate"),
            plain_button("Facebook Button", "FB", BLUE, (-88, 0), (84, 52), menu_calls("FBUs"),
                         id="menuFacebook", font=18),
            plain_button("Youtube Button", "YT", RED, (4, 0), (84, 52), menu_calls("YoutubeUs"),
                         id="menuYoutube", font=18),
            plain_button("Twitter Button", "TW", [0.2, 0.63, 0.9, 1], (96, 0), (84, 52),
                         menu_calls("TwitterUs"), id="menuTwitter", font=18),
            plain_button("Privacy Button", "PRIVACY", SLATE, (200, 0), (110, 52),
                         menu_calls("OpenPrivacy2"), id="menuPrivacy", font=16)]),
        node("More Links", [rect((-300, -282), (460, 60)), narrow((0, -550), (460, 60))], [
            opener("Share Button", "SHARE", GREEN, (-110, 0), (200, 52), "Share Panel",
                   "menuShare"),
            opener("Games Button", "MORE GAMES", BLUE, (110, 0), (200, 52), "House Ads",
                   "menuGames")]),
        plain_button("Exit Button", "EXIT", SLATE, (-70, 50), (120, 56), menu_calls("ExitButton"),
                     id="menuExit", font=22) | {"components": [
                         rect((-70, 50), (120, 56), (1, 0)), image(SLATE),
                         button(menu_calls("ExitButton"))]},
        boss_marks(),
        top_bar(),
    ]
    return node("MenuUI", [full()], children, id="MenuUI")


# The choice between the classic modes and the adventure chapter.
def new_modes():
    def card(name, words, caption, color, x, op):
        return plain_button(name, words, color, (x, 20), (380, 300), menu_calls(op), font=48,
                            narrow_at=((0, 230 if x < 0 else -170), (600, 300)),
                            caption=caption)
    classic = card("Classic Button", "CLASSIC", "seventy levels in seven modes", BLUE, -220,
                   "PlayButton")
    adventure = card("Adventure Button", "ADVENTURE", "ten levels · opens at level 28", ORANGE,
                     220, "AdventureBtn")
    return panel("NewModesSelection", [
        node("Backdrop", [full(), image([0.12, 0.16, 0.24, 0.96])]),
        title("HOW DO YOU WANT TO PLAY?", 280, 40, narrow_y=500),
        classic, adventure,
        plain_button("Back Button", "BACK", SLATE, (0, -280), (240, 70),
                     menu_calls("BackFromNewModeSelection"), narrow_at=((0, -560), (240, 70)))],
        dim=False)


def star_count(name, text_id, pos, size=26, narrow_at=None):
    components = [rect(pos, (200, 36))]
    if narrow_at:
        components.append(narrow(narrow_at, (200, 36)))
    return node(name, components, [
        node("Star", [rect((-40, 0), (32, 32)), image(YELLOW, "ui_star", False)]),
        node("Count", [rect((30, 0), (100, 36)), text("0", size, WHITE, True, "left")],
             id=text_id)])


MODE_COLOURS = [GREEN, BLUE, ORANGE, PURPLE, GOLD, RED, [0.2, 0.63, 0.9, 1]]
MODE_STARS = [f"Mode_{k}Stars" for k in range(1, 8)]
MODE_DONE = ["Ten_Levels", "Towenty_Levels", "Thirty_Levels", "Forty_Levels", "Fifty_Levels",
             "Sixty_Levels", "Seventy_Levels"]


def mode_button(k):
    first, last = 10 * k + 1, 10 * k + 10
    x = -420 + (k % 4) * 280
    narrow_pos = (-150 + (k % 2) * 300, 260 - ((k % 4) // 2) * 380)
    pictures = node("Pictures", [rect((0, 10), (200, 80))], [
        node(f"Picture {i + 1}", [rect((-70 + i * 70, 0), (60, 60)),
                                  image([1, 1, 1, 0.25], "ui_skull" if i == 2 else "ui_star", False)])
        for i in range(3)], id=f"pictures{k}")
    calls = menu_calls("ModeClick") + [call("Panel", SELECTION, "LevelSelection", k)]
    if k == 0:
        calls += menu_calls("BtnFirstMode")
    components = [rect((x, -10), (250, 320)), narrow(narrow_pos, (280, 340)),
                  image(MODE_COLOURS[k]), button(calls)]
    if k > 0:
        components.append({"class": "ModeComponent", "fields": {
            "data": f"stickman_mode{k + 1}", "ShowLevelImages": {"ref": f"pictures{k}"}}})
    return node(f"Mode {k + 1}", components, [
        pictures,
        node("Label", [rect((0, 118), (230, 50)), text(f"MODE {k + 1}", 36, WHITE, True)]),
        node("Levels", [rect((0, 78), (230, 28)), text(f"LEVELS {first}–{last}", 20, WHITE, True)]),
        node("Lock", [rect((0, -70), (230, 26)), text(f"beat the boss of level {first - 1}" if k
                                                       else "open", 16, WHITE)]),
        star_count("Stars", MODE_STARS[k], (0, -108)),
        node("Done", [rect((0, -138), (230, 26))], [
            node("Count", [rect((-45, 0), (60, 26)), text("0", 20, WHITE, True, "right")],
                 id=MODE_DONE[k]),
            node("Of", [rect((45, 0), (120, 26)), text("/ 10 done", 18, WHITE, False, "left")])])],
        id=f"ModeSelect{k}", active=k < 4)


def mode_selection():
    return node("ModeSelectionUI", [full()], [
        node("Backdrop", [full(), image([0.12, 0.16, 0.24, 1])]),
        title("CLASSIC MODES", 290, 44, narrow_y=720),
        star_count("Total Stars", "TotalStarsText0", (480, 290), 30, (0, 650)),
        node("ModeAnim0", [rect((-420, -10), (270, 340)), narrow((-150, 260), (300, 360)),
                           {"class": "Animator", "enabled": False,
                            "fields": {"controller": "ui_pulse"}}], [
            node("Glow", [full(), image([1, 0.84, 0.3, 0.35], raycast=False)])], id="ModeAnim0"),
    ] + [mode_button(k) for k in range(7)] + [
        plain_button("NextArrowBtn", "", SLATE, (590, -10), (70, 120), menu_calls("NextMode"),
                     id="NextArrowBtn", icon="ui_arrow_right", narrow_at=((390, -500), (90, 90))),
        plain_button("PrevArrowBtn", "", SLATE, (-590, -10), (70, 120), menu_calls("PrevMode"),
                     id="PrevArrowBtn", icon="ui_arrow_left", active=False,
                     narrow_at=((-390, -500), (90, 90))),
        plain_button("Back Button", "BACK", SLATE, (0, -290), (240, 70),
                     menu_calls("ModeSelectBackBtn"), narrow_at=((0, -700), (240, 70)))],
        id="ModeSelectionUI", active=False)


# A level button: its label (with the boss tag, the completed tick and the frontier mark as
# its children 0, 1 and 2), a frame, and the star images as the children of child 2.
def level_button(name, number, previous, script, x, y, plate, boss=False, narrow_at=None):
    components = [rect((x, y), (150, 150))]
    if narrow_at:
        components.append(narrow(narrow_at, (150, 150)))
    components += [image(plate), button([call("level_func", {"ref": name}, script, 0)])]
    components.append({"class": script, "id": name + "_script", "enabled": previous is None})
    if previous:
        components.append({"class": "LevelUnlock", "fields": {"PreviousLevel": {"ref": previous}}})
    label_node = node("Label", [rect((0, 18), (140, 70)), text(str(number), 52, WHITE, True)], [
        node("Boss", [rect((-54, 40), (34, 34)), image(RED, "ui_skull", False)], active=boss),
        node("Completed", [rect((54, 40), (34, 34)), image(sprite="ui_tick", raycast=False)],
             active=False),
        node("Frontier", [rect((0, 0), (130, 130)), image(sprite="ui_frontier", raycast=False)],
             active=False)])
    frame = node("Frame", [rect((0, 0), (150, 150)), image([1, 1, 1, 0.08], raycast=False)])
    stars = node("Stars", [rect((0, -46), (130, 40))], [
        node(f"Star{s + 1}", [rect((-40 + 40 * s, 0), (36, 36)), image(YELLOW, "ui_star", False)],
             active=False) for s in range(3)])
    return node(name, components, [label_node, frame, stars], id=name)


def grid(i):
    col, row = i % 5, i // 5
    wide = (-360 + col * 180, 60 - row * 190)
    tall = (-180 + (i % 3) * 180, 420 - (i // 3) * 190)
    return wide, tall


def level_panel(k):
    buttons = []
    for i in range(10):
        number = 10 * k + i + 1
        name = f"Level{number}"
        previous = f"Level{number - 1}" if number > 1 else None
        wide, tall = grid(i)
        buttons.append(level_button(name, number, previous, "ButtonScript", *wide, MODE_COLOURS[k],
                                    boss=number % 10 == 0, narrow_at=tall))
    return node(f"Level Panel {k + 1}", [full()], [
        title(f"MODE {k + 1} · LEVELS {10 * k + 1}–{10 * k + 10}", 195, 30, WHITE, narrow_y=570)]
        + buttons,
        id=f"levelPanel{k}", active=k == 0)


def level_selection():
    return node("LevelSelectionUI", [full()], [
        node("Backdrop", [full(), image([0.12, 0.16, 0.24, 1])]),
        title("SELECT LEVEL", 290, 44, narrow_y=720),
        star_count("Total Stars", "TotalStarsText1", (480, 290), 30, (0, 650)),
    ] + [level_panel(k) for k in range(7)] + [
        plain_button("Back Button", "BACK", SLATE, (0, -290), (240, 70),
                     menu_calls("LevelSelectionBackButton"), narrow_at=((0, -720), (240, 70))),
        skip_ahead(), level_selection_ads()],
        id="LevelSelectionUI", active=False)


def adventure_mode():
    buttons = []
    for i in range(10):
        name = f"AdventureLevel{i + 1}"
        previous = f"AdventureLevel{i}" if i else None
        wide, tall = grid(i)
        buttons.append(level_button(name, i + 1, previous, "AdventureButtonScript", *wide, ORANGE,
                                    narrow_at=tall))
    return node("AdventureMode", [full()], [
        node("Backdrop", [full(), image([0.2, 0.13, 0.1, 1])]),
        title("ADVENTURE", 290, 44, [1, 0.6, 0.3, 1], narrow_y=720),
        node("Subtitle", [rect((0, 240), (700, 30)), narrow((0, 650), (700, 30)), text("ten levels with a hero of their own",
                                                           22, PALE)]),
        node("ModeAnim1", [rect((0, 0), (0, 0)), {"class": "Animator", "enabled": False,
                                                  "fields": {"controller": "ui_pulse"}}], [
            node("Glow", [rect((-360, 60), (170, 170)), narrow((-180, 420), (170, 170)),
                          image([1, 0.6, 0.3, 0.35], raycast=False)])],
             id="ModeAnim1"),
    ] + buttons + [
        plain_button("Back Button", "BACK", SLATE, (0, -290), (240, 70),
                     menu_calls("AdventureModeBackBtn"), narrow_at=((0, -720), (240, 70)))],
        id="AdventureMode", active=False)


# The object of the level-selection controller holds the mode, level and adventure panels,
# so that it runs, and hears the level buttons, while any of them is open.
def level_selection_holder():
    fields = {"levelPanel": [{"ref": f"levelPanel{k}"} for k in range(7)],
              "Loading": {"ref": "LoadingUi"},
              "TotalStarsText": [{"ref": "TotalStarsText0"}, {"ref": "TotalStarsText1"}]}
    for stars, done in zip(MODE_STARS, MODE_DONE):
        fields[stars] = {"ref": stars}
        fields[done] = {"ref": done}
    return node("Level Selection", [full(), {"class": "LevelSelection", "id": "selection",
                                             "fields": fields}],
                [mode_selection(), level_selection(), adventure_mode()], id="holder",
                active=False)


def switch_row(name, words, y, switch_id, op):
    return node(name, [rect((0, y), (420, 80))], [
        node("Caption", [rect((-80, 0), (220, 50)), text(words, 30, WHITE, True, "left")]),
        node("Switch", [rect((120, 0), (120, 60)), image(sprite="ui_switch_on"),
                        button(menu_calls(op))], id=switch_id)])


def settings(name, sound_id, music_id, extra):
    return panel(name, [box((540, 480), [
        title("SETTINGS", 190, 44, WHITE, 440),
        switch_row("Sound", "SOUND", 90, sound_id, "sound"),
        switch_row("Music", "MUSIC", 0, music_id, "music")] + extra + [
        plain_button("Back Button", "BACK", SLATE, (0, -180), (320, 70),
                     menu_calls("BackFromSetting"))])], id=name)


def exit_dialog(name, question):
    banners = [house_ad("Exit Static Banner", "BrindleStaticBanner", "BRINDLE", "stick puzzles",
                        (0, -230), (560, 90)),
               house_ad("Exit Small Banner", "BrindleSmallBanner", "BRINDLE", "try it free",
                        (0, 230), (360, 60))]
    return panel(name, banners + [box((560, 320), [
        title("LEAVE THE GAME?", 100, 36, WHITE, 500),
        node("Question", [rect((0, 30), (500, 40)), text(question, 22, PALE)]),
        plain_button("No Button", "NO", GREEN, (-120, -80), (200, 70), menu_calls("ExitNo")),
        plain_button("Yes Button", "YES", RED, (120, -80), (200, 70), menu_calls("ExitYes"))])],
        id=name)


def privacy_panels():
    consent = panel("Privacy_Panel0", [box((640, 360), [
        title("YOUR PRIVACY", 130, 36, WHITE, 560),
        node("Message", [rect((0, 40), (560, 100)), text(
            "We record how the game is played, never who you are.\nRead how in our privacy policy.",
            20, PALE)]),
        plain_button("Policy Button", "READ THE POLICY", BLUE, (-140, -110), (260, 70),
                     menu_calls("Privacy_link"), font=22),
        plain_button("Accept Button", "OK", GREEN, (150, -110), (200, 70),
                     menu_calls("CrossPrivacy"))])], id="Privacy_Panel0")
    policy = panel("Privacy_Panel1", [box((640, 360), [
        title("PRIVACY POLICY", 130, 36, WHITE, 560),
        node("Message", [rect((0, 40), (560, 100)), text(
            "The policy lives on our web page;\nthe game keeps your progress on this device only.",
            20, PALE)]),
        plain_button("Open Button", "OPEN THE PAGE", BLUE, (-140, -110), (260, 70),
                     menu_calls("OpenPrivacy"), font=22),
        plain_button("Close Button", "CLOSE", SLATE, (150, -110), (200, 70),
                     menu_calls("CrossPrivacy"))])], id="Privacy_Panel1")
    return [consent, policy]


def cross_promotion():
    return panel("crossPromoAd", [box((620, 420), [
        title("MORE FROM US", 160, 40, YELLOW, 560),
        node("Card", [rect((0, 20), (520, 200)), image(BOX_LIGHT)], [
            node("Icon", [rect((-180, 0), (120, 120)), image(sprite="ui_crown", raycast=False)]),
            node("Name", [rect((60, 40), (320, 40)), text("STICK HEROES", 30, WHITE, True, "left")]),
            node("Pitch", [rect((60, -20), (320, 60)), text("Another puzzle of angles\nand bounces.",
                                                             18, PALE, False, "left")])]),
        plain_button("Close Button", "NO THANKS", SLATE, (0, -150), (260, 64),
                     menu_calls("Closeeee", "CrossPrivacy") +
                     [call("Close", {"ref": "promo_close"}, "ClosePanel")],
                     extra=[{"class": "ClosePanel", "id": "promo_close",
                             "fields": {"panel": {"ref": "crossPromoAd"}}}])])],
        id="crossPromoAd")


DAY_REWARDS = [("ui_coin", 50), ("ui_coin", 100), ("ui_diamond", 10), ("ui_coin", 150),
               ("ui_coin", 200), ("ui_coin", 300), ("ui_diamond", 50)]


# A day of the track: its highlight (pulsing while the day can be claimed), the marker of the
# next reward, the reward's picture with its amount, and the tick of a claimed day.
def reward_day(d):
    icon, amount = DAY_REWARDS[d]
    x = -255 + d * 85
    return node(f"Day {d + 1}", [rect((x, 0), (78, 112)), image(BOX_LIGHT)], [
        node(f"animatedBgImg{d}", [rect((0, 0), (78, 112)), {"class": "Animator", "fields": {
            "controller": "ui_pulse"}}], [
            node("Glow", [full(), image([1, 0.84, 0.3, 0.45], raycast=False)])],
             id=f"animatedBgImg{d}", active=False),
        node(f"todayrewardimg{d}", [rect((0, 0), (84, 118)), image([1, 0.84, 0.3, 0.9],
                                                                  raycast=False)],
             id=f"todayrewardimg{d}", active=d == 0),
        node("Plate", [rect((0, 0), (72, 106)), image(BOX_LIGHT, raycast=False)]),
        node("Label", [rect((0, 40), (78, 20)), text(f"DAY {d + 1}", 14, PALE, True)]),
        node(f"rewards{d}", [rect((0, -4), (78, 70))], [
            node("Icon", [rect((0, 6), (40, 40)), image(sprite=icon, raycast=False)]),
            node("Amount", [rect((0, -28), (78, 20)), text(f"+{amount}", 16, WHITE, True)])],
             id=f"rewards{d}"),
        node(f"ticks{d}", [rect((0, -4), (48, 48)), image(sprite="ui_tick", raycast=False)],
             id=f"ticks{d}", active=False)])


def gift_button(name, words, caption, color, x, calls, extra=()):
    return plain_button(name, words, color, (x, 0), (196, 64), calls, font=22, caption=caption,
                        extra=extra)


# The coin gifts beside the track: a video, a share (paid a few seconds later) and diamonds.
def coin_gifts():
    share = [call("shareText1", {"ref": "gift_share"}, "ShareNetwork")] + menu_calls("Coin_Reward2")
    return node("Gifts", [rect((0, -165), (640, 64))], [
        gift_button("Video Gift", "+100", "watch a video", BLUE, -210, menu_calls("Coin_Reward1")),
        gift_button("Share Gift", "+250", "share the game", GREEN, 0, share,
                    extra=[{"class": "ShareNetwork", "id": "gift_share",
                            "fields": {"link": SHARE_LINK}}]),
        gift_button("Diamond Gift", "+400", "for 30 diamonds", PURPLE, 210,
                    menu_calls("Coin_Reward3"))])


def daily_reward():
    claimed = node("Claimed", [rect((0, 262), (460, 44)), image([0.08, 0.1, 0.14, 0.92])], [
        node("Text", [rect((0, 0), (440, 40)), text("CLAIMED — COME BACK TOMORROW", 20, GREEN,
                                                    True)])], active=False)
    dim = node("Dim", [full(), image(DIM)])
    return node("DailyRewardPanel", [full()], [claimed, dim, box((700, 500), [
        title("DAILY REWARD", 210, 40, YELLOW, 560),
        node("Days", [rect((0, 90), (620, 120))], [reward_day(d) for d in range(7)]),
        node("textTimeDue", [rect((0, 10), (400, 30)), text("", 22, PALE)], id="textTimeDue"),
        plain_button("GetRewardButton", "CLAIM", GREEN, (0, -60), (260, 70),
                     menu_calls("ClaimYourReward", "BtnFirstClaimReward"), id="GetRewardButton"),
        coin_gifts(),
        plain_button("Daily Close", "X", RED, (318, 218), (52, 52), menu_calls("CloseDailyReward"),
                     font=24)], narrow_size=(700, 500))], id="DailyRewardPanel", active=False)

def opener(name, words, color, pos, size, panel_id, id):
    return plain_button(name, words, color, pos, size,
                        [call("Open", {"ref": id + "_open"}, "OpenPanel")], id=id, font=18,
                        extra=[{"class": "OpenPanel", "id": id + "_open",
                                "fields": {"panel": {"ref": panel_id}}}])


def house_ad(name, handler, words, caption, pos, size):
    return plain_button(name, words, [0.2, 0.63, 0.9, 1], pos, size,
                        [call(handler, {"ref": "house_ads"}, "LocalAdsController")], font=24,
                        caption=caption, icon="ui_crown")


# The unlocks of later levels: a video unlocks and starts the level, a share jumps to it.
def skip_ahead():
    share = {"class": "ShareNetwork", "id": "jump_share", "fields": {"link": SHARE_LINK,
                                                                     "num": 18}}
    videos, shares = [], []
    for i, (level, op) in enumerate(((16, "level"), (31, "level1"), (46, "level2"))):
        videos.append(plain_button(f"Unlock Level {level}", f"▶ {level}", PURPLE,
                                   (-560 + i * 110, 0), (100, 56),
                                   menu_calls(f"WatchVidRewardOnPanal{i + 1}") +
                                   [call("Request", {"ref": "unlock_video"},
                                         "RewardedVideoRequest")], font=20))
        shares.append(plain_button(f"Share To Level {level}", f"↗ {level}", GREEN,
                                   (230 + i * 110, 0), (100, 56),
                                   [call("shareText2", {"ref": "jump_share"}, "ShareNetwork"),
                                    call(op, {"ref": "jump_share"}, "ShareNetwork")], font=20))
    return node("Skip Ahead", [rect((0, -290), (1280, 60)), narrow((120, -820), (1280, 60)),
                               {"class": "RewardedVideoRequest", "id": "unlock_video"}, share],
                [node("Caption", [rect((-450, 40), (360, 22)),
                                  text("UNLOCK BY VIDEO · OR SHARE", 14, PALE, True)])]
                + videos + shares)


def level_selection_ads():
    icons = [("VantorIcon", "VANTOR"), ("QuelbyIcon", "QUELBY"), ("OskarinIcon", "OSKARIN")]
    return node("House Ad Icons", [rect((-470, 290), (330, 60)), narrow((0, 800), (330, 60))], [
        plain_button(name, words, [0.2, 0.63, 0.9, 1], (-110 + i * 110, 0), (104, 52),
                     [call(name, {"ref": "house_ads"}, "LocalAdsController")], font=15)
        for i, (name, words) in enumerate(icons)])


# The rating dialog: five stars to pick a rating, filled a second after it opens, and the
# confirm that records the rating and opens the store page.
def rate_dialog():
    stars = []
    names = ["One", "Two", "Three", "Four", "Five"]
    for i, word in enumerate(names):
        stars.append(node(f"Star{i + 1}", [rect((-160 + i * 80, 30), (70, 70)),
                                           image([1, 1, 1, 0.5], "ui_star"),
                                           button([call(f"{word}StarButton", {"ref": "rate_us"},
                                                        "RateUs")])], [
            node(f"FullStar{i + 1}", [rect((0, 0), (70, 70)), image(YELLOW, "ui_star", False)],
                 id=f"FullStar{i + 1}", active=False)]))
    confirm = plain_button("Rate Confirm", "RATE NOW", GOLD, (0, -90), (300, 70),
                           [call("RateGiven", {"ref": "rate_us"}, "RateUs")] +
                           menu_calls("RateUs"), id="RateConfirm")
    hand = node("Rate Hand", [rect((150, -120), (70, 70)), image(sprite="ui_hand", raycast=False)],
                id="RateHand")
    close = plain_button("Rate Close", "X", RED, (270, 170), (52, 52),
                         [call("HideRateUs", {"ref": "rate_us"}, "RateUs")], font=24)
    rate_us = {"class": "RateUs", "id": "rate_us", "fields": {
        "RateUsAnimator": {"ref": "rate_animator"},
        "FullStars": [{"ref": f"FullStar{i + 1}"} for i in range(5)],
        "tempButton": {"ref": "RateConfirm"}, "hand": {"ref": "RateHand"}}}
    dialog = panel("Rate Us Panel", [box((600, 400), [
        title("ENJOYING RICOCHET?", 150, 36, WHITE, 540),
        node("Message", [rect((0, 100), (540, 30)), text("Tap the stars to rate us", 20, PALE)]),
        node("Stars", [rect((0, 0), (420, 100))], stars), confirm, hand, close])],
        id="Rate Us Panel")
    dialog["components"] += [{"class": "Animator", "id": "rate_animator",
                              "fields": {"controller": "rate_stars"}}, rate_us]
    return dialog


def share_panel():
    share = {"class": "ShareAndRate", "id": "share_rate",
             "fields": {"subject": "Ricochet", "URL": SHARE_LINK}}
    return panel("Share Panel", [box((560, 320), [
        title("SHARE THE GAME", 110, 36, WHITE, 500),
        node("Message", [rect((0, 50), (500, 30)), text("Send a friend the link", 20, PALE)]),
        plain_button("Share Now", "SHARE", GREEN, (0, -20), (300, 70),
                     [call("OnAndroidTextSharingClick", {"ref": "share_rate"}, "ShareAndRate")],
                     extra=[share]),
        close_button("Share Panel", (0, -110))])], id="Share Panel")


def house_ads_panel():
    cards = [house_ad("Vantor Banner", "ShowBanner_1_Vantor", "VANTOR", "sniper missions",
                      (0, 90), (480, 70)),
             house_ad("Oskarin Banner", "ShowBanner_2_Oskarin", "OSKARIN", "bike stunts",
                      (0, 10), (480, 70)),
             house_ad("Quelby Banner", "ShowBanner_5_Quelby", "QUELBY", "park the car",
                      (0, -70), (480, 70)),
             house_ad("Brindle Icon", "BrindleIcon", "BRINDLE", "stick puzzles",
                      (0, -150), (480, 70))]
    return panel("House Ads", [box((600, 460), [title("OUR OTHER GAMES", 190, 36, WHITE, 540)]
                                   + cards + [close_button("House Ads", (0, -205))])],
                 id="House Ads")


def later_panel(name, words, extra=()):
    return panel(name, [box((620, 360), [
        title(words, 130, 40, WHITE, 560),
        node("Message", [rect((0, 30), (540, 60)), text("Coming in a later update.", 22, PALE)])]
        + list(extra) + [close_button(name, (0, -120))])], id=name)


# The shop screen: guns, their customisation and textures, and the characters.

ART_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content", "art")
GUN_NAMES = ["PEASHOOTER", "SPARROW", "HORNET", "BULLDOG", "TWIN VIPER", "THUNDER"]
GUN_TEXTS = ["A trusty starter: one clean shot.", "Light and quick; made for the first boss.",
             "Stings hard off steel and stone.", "Heavy rounds that knock the boss back.",
             "Two barrels, twice the trouble.", "The last word in ricochets."]
GUN_STATS = [(0.35, 0.5, 0.6), (0.45, 0.6, 0.65), (0.55, 0.65, 0.7), (0.7, 0.55, 0.75),
             (0.8, 0.75, 0.8), (0.95, 0.85, 0.9)]
# The parts of each gun's model, as the levels draw it.
GUN_MODELS = [["gun"], ["gun2"], ["gun3"], ["gun4"], ["gun5_barrels", "gun5_stock"], ["gun6"]]
GUN_PRICES = [0, 800, 1200, 1600, 2000, 2500]
TWO_FLARE = [(200, "coin"), (300, "coin"), (400, "coin"), (500, "coin"), (600, "coin"), (700, "coin")]
THREE_FLARE = [(400, "coin"), (500, "coin"), (25, "diamond"), (30, "diamond"), (40, "diamond"),
               (50, "diamond")]
TEXTURE_PRICES = [[(50, "coin"), (70, "coin"), (10, "diamond")],
                  [(70, "coin"), (100, "coin"), (20, "diamond")],
                  [(100, "coin"), (200, "coin"), (30, "diamond")],
                  [(200, "coin"), (400, "coin"), (50, "diamond")],
                  [(500, "coin"), (700, "coin"), (70, "diamond")],
                  [(700, "coin"), (900, "coin"), (100, "diamond")]]
TEXTURE_NAMES = ["CRIMSON", "GOLD", "CAMO"]
CHARACTERS = [("HEADBAND", "look_headband"), ("CAP", "look_cap"), ("HELMET", "look_helmet"),
              ("HOOD", "look_hood"), ("CROWN", "look_crown")]
CHARACTER_PRICE = [0, 1500]
CHARACTER_GEMS = [20, 40]
SHOP_TINT = [0.2, 0.17, 0.3, 1]


def materials(n):
    camo = "gun_camo" if n == 1 else f"gun{n}_camo"
    return [f"art/materials/{m}.json" for m in ("gun_crimson", "gun_gold", camo, "gun_steel")]


def art_box(name):
    """The bounding box of an art recipe, in units: (min x, min y, max x, max y)."""
    with open(os.path.join(ART_DIR, name + ".json")) as f:
        shapes = json.load(f)["art"]["shapes"]
    xs, ys = [], []
    for s in shapes:
        kind = s["type"]
        if kind in ("circle", "ring"):
            r = s["radius"] + s.get("width", 0) / 2
            xs += [s["center"][0] - r, s["center"][0] + r]
            ys += [s["center"][1] - r, s["center"][1] + r]
        elif kind == "line":
            w = s.get("width", 0) / 2
            for p in (s["from"], s["to"]):
                xs += [p[0] - w, p[0] + w]
                ys += [p[1] - w, p[1] + w]
        elif kind == "polygon":
            xs += [p[0] for p in s["points"]]
            ys += [p[1] for p in s["points"]]
        else:
            xs += [s["center"][0] - s["size"][0] / 2, s["center"][0] + s["size"][0] / 2]
            ys += [s["center"][1] - s["size"][1] / 2, s["center"][1] + s["size"][1] / 2]
    return min(xs), min(ys), max(xs), max(ys)


def art_layer(name, sprite, scale, offset=(0, 0), material=None, id=None, raycast=False):
    """An image of a recipe placed as the world draws it: its box at `scale` points a unit."""
    x0, y0, x1, y1 = art_box(sprite)
    centre = (offset[0] + (x0 + x1) / 2 * scale, offset[1] + (y0 + y1) / 2 * scale)
    picture = image(sprite=sprite, raycast=raycast)
    if material:
        picture["fields"]["material"] = material
    return node(name, [rect(centre, ((x1 - x0) * scale, (y1 - y0) * scale)), picture], id=id)


def gun_layers(n, scale, prefix, material=None, ids=False, offset=(0, 0)):
    """Gun n's model, centred on its first part."""
    parts = GUN_MODELS[n - 1]
    x0, y0, x1, y1 = art_box(parts[0])
    shift = (offset[0] - (x0 + x1) / 2 * scale, offset[1] - (y0 + y1) / 2 * scale)
    return [art_layer(f"{prefix}{k}", part, scale, shift, material,
                      id=f"gunss{n}_{k}" if ids else None) for k, part in enumerate(parts)]


def price_tag(amount, currency, pos=(0, 0), size=(150, 40), font=22):
    return node("Price", [rect(pos, size)], [
        node("Icon", [rect((-size[0] / 2 + 18, 0), (28, 28)),
                      image(sprite="ui_" + currency, raycast=False)]),
        node("Amount", [rect((14, 0), (size[0] - 40, size[1])),
                        text(str(amount), font, WHITE, True)])])


def shop_fields():
    """The MainMenu fields of the shop screen."""
    refs = lambda names: [{"ref": n} for n in names]
    f = {}
    for n in range(1, 7):
        for key in (f"GunPanel_{n}", f"Guns_{n}", f"FlayrGun{n}", f"Gun{n}_Rotate", f"Gun_{n}",
                    f"ShootBtn{n}"):
            f[key] = {"ref": key}
        f[f"FlareBtn{n}"] = {"ref": f"FlareBtn{n}_image"}
        f[f"FlareLock{n}"] = {"ref": f"FlareLock{n}_image"}
        f[f"Gun{n}LockTextures"] = refs([f"Gun{n}LockTexture{k}_image" for k in range(4)])
        f[f"Gun{n}Textures"] = refs([f"Gun{n}Texture{k}_image" for k in range(3)])
        f[f"Mats{n}"] = materials(n)
    per_gun = lambda stem: refs([f"{stem}{i}" for i in range(6)])
    for stem in ("SelectBtn", "PriceGO", "selected_boarders", "BulletBtnss", "BulletBtnActive",
                 "TextureBtnss", "TextureBtnActive", "GunDescPanel", "DamageRate", "FireRate",
                 "AccuracyRate"):
        f[stem] = per_gun(stem)
    for stem in ("FlareBtnTwoCoin", "ThreeFlareLock", "FlareBtnThreeCoin"):
        f[stem] = refs([f"{stem}{i}_image" for i in range(6)])
    f["BuyBtn"] = refs([f"BuyBtn{i}" for i in range(6)] + [f"BuyCharacter{k}" for k in (1, 2, 3)])
    f["SlectLvlsBtn"] = refs([f"SlectLvlsBtn{i}" for i in range(3)])
    f["lockbuttons_flayer"] = refs([f"flareLock{i}_{k}" for i in range(6) for k in range(2)] +
                                   [f"textureLock{i}_{k}" for i in range(6) for k in range(3)])
    for key in ("PrevArBtn", "ForwardArBtn", "GunsImageBtn", "GunsBtn", "GunsSelct",
                "CharacterImageBtn", "CharacterBtn", "CharacterSelct", "BGImage", "TryGunOne",
                "PrevStickmanBtn", "ForwardStickmanBtn"):
        f[key] = {"ref": key}
    guided = ["PrevArBtn_button", "shopBack_button", "ForwardArBtn_button", "CharacterSelct_button"]
    for name in ("ButtonsHide", "ButtonsHide2", "ButtonsHide3", "ButtonsHide4", "ButtonsHide5",
                 "ButtonsHide6"):
        f[name] = refs(guided)
    for n in (2, 3, 4):
        f[f"ImagesHide{n}"] = refs(["PrevArBtn_image", "ForwardArBtn_image", "CharacterSelct_image"])
        f[f"TextsHide{n}"] = refs(["shopBack_label", "CharacterSelct_label"])
    f["Gunprice"] = GUN_PRICES
    f["bullets"] = [{"template": f"ShowroomLaser{n}"} for n in range(1, 7)]
    f["bulletPoints"] = refs([f"bulletPoint{k}" for k in range(4)])
    f["Gunss"] = refs([f"gunss{n}_{k}" for n in range(1, 7) for k in range(len(GUN_MODELS[n - 1]))])
    for stem, count in (("StickMansPanel", 5), ("StickMans", 5), ("StickMansSounds", 5),
                        ("SelectBtn_characters", 5), ("selected_boarders_characters", 5)):
        f[stem] = refs([f"{stem}{k}" for k in range(count)])
    f["BuyBtn_characters"] = refs(["CharacterPrice1", "BuyCharacter1", "CharacterPrice2",
                                   "BuyCharacter2", "CharacterPrice3", "BuyCharacter3",
                                   "CharacterFree4"])
    f["CharacterPrice"] = CHARACTER_PRICE
    f["CharacterPrice_gems"] = CHARACTER_GEMS
    return f


def with_image_id(made, id):
    """Gives the object's Image an id, so that fields can refer to the image itself."""
    for component in made["components"]:
        if component["class"] == "Image":
            component["id"] = id
    return made


def shop_button(name, words, color, pos, size, calls, id=None, active=True, font=22, icon=None):
    made = plain_button(name, words, color, pos, size, calls, id=id, active=active, font=font,
                        icon=icon)
    return with_image_id(made, (id or name) + "_image")


def guided_button(name, words, pos, size, calls, id, icon=None, active=True, narrow_at=None):
    made = plain_button(name, words, SLATE, pos, size, calls, id=id, active=active, icon=icon,
                        font=22, narrow_at=narrow_at)
    made = with_image_id(made, id + "_image")
    for child in made["children"]:
        if child["name"] == "Label":
            child["components"][1]["id"] = id + "_label"
    return made


def turning_model(n):
    animator = {"class": "Animator", "enabled": True, "fields": {"controller": "showroom_shine"}}
    return node(f"Gun{n}_Rotate", [rect((0, 0), (420, 160)), animator],
                gun_layers(n, 300, "Model", materials(n)[3], ids=True)
                + [node("Shine", [rect((0, 0), (420, 160)), image([1, 1, 1, 0.08], raycast=False)],
                        active=False)], id=f"Gun{n}_Rotate")


def firing_model(n):
    x0, y0, x1, y1 = art_box(GUN_MODELS[n - 1][0])
    muzzle = (x1 - (x0 + x1) / 2) * 300
    flash = node("Flash", [rect((muzzle + 24, 0), (60, 60)), image(sprite=f"laser{n}", raycast=False)])
    return node(f"Gun_{n}", [rect((-14, 0), (420, 160))],
                gun_layers(n, 300, "Model", materials(n)[3]) + [flash], id=f"Gun_{n}", active=False)


def gun_panel(n):
    i = n - 1
    owned = n == 1
    buy_area = node("Buy Area", [rect((0, 0), (420, 60))], [
        shop_button(f"Buy Gun {n}", "BUY", GREEN, (70, 0), (150, 56), [call("BuyGun", arg=i)],
                    id=f"BuyBtn{i}", active=not owned, font=26),
        node("Price", [rect((-90, 0), (170, 50))], [
            price_tag(GUN_PRICES[i], "coin", size=(170, 50), font=26)], id=f"PriceGO{i}",
             active=not owned)])
    return node(f"GunPanel_{n}", [rect((0, -120), (540, 70))], [
        buy_area,
        shop_button(f"Select Gun {n}", "SELECT", BLUE, (0, 0), (200, 56), [call("SelectGun", arg=i)],
                    id=f"SelectBtn{i}", active=False, font=26),
        node("In Use", [rect((0, 0), (220, 56)), image([0.93, 0.92, 0.14, 1], raycast=False)], [
            label("IN USE", 24, BOX, pos=(0, 0), box=(200, 50))], id=f"selected_boarders{i}",
             active=False)], id=f"GunPanel_{n}", active=owned)


def gun_holder(n):
    name = node("Name", [rect((0, 110), (520, 40)), text(f"{n} · {GUN_NAMES[n - 1]}", 28, YELLOW, True)])
    shoot = shop_button(f"Try Gun {n}", "TRY", ORANGE, (170, -75), (100, 44),
                        [call("ShootBtnClick" if n == 1 else f"ShootBtnClick{n}"),
                         call("FireGunActive" if n == 1 else f"FireGunActive{n}"),
                         call("TryBulletFunctions", arg=1)], id=f"ShootBtn{n}", font=20)
    children = [name, turning_model(n), firing_model(n), shoot]
    if n == 1:
        children.append(node("TryGunOne", [rect((200, -100), (200, 24)),
                                           text("tap TRY to fire", 16, YELLOW, True)],
                             id="TryGunOne", active=False))
    return node(f"Guns_{n}", [rect((0, 20), (540, 220))], children, id=f"Guns_{n}",
                active=n == 1)


def flare_face(name, id, words, pos, locked_price=None, active=True, op=None, cover=None):
    children = [node("Dots", [rect((0, 14), (120, 30))], [
        node(f"Dot{d}", [rect((-30 * (words - 1) / 2 + 30 * d, 0), (22, 22)),
                         image(sprite="ui_bullet", raycast=False)]) for d in range(words)])]
    if locked_price:
        children.append(node("Lock", [rect((-56, 26), (24, 24)), image(sprite="ui_padlock", raycast=False)]))
        children.append(price_tag(*locked_price, pos=(0, -18), size=(120, 30), font=18))
    else:
        children.append(label(f"{words} SHOT" + ("S" if words > 1 else ""), 16, pos=(0, -18), box=(120, 30)))
    if cover:
        children.append(cover)
    made = node(name, [rect(pos, (140, 80)), image(sprite="ui_card"), button(op or [])], children,
                id=id, active=active)
    return with_image_id(made, id + "_image")


def bullets_tab(n):
    i = n - 1
    suffix = "" if n == 1 else str(n)
    stats = []
    for k, (stem, words) in enumerate((("DamageRate", "DAMAGE"), ("FireRate", "FIRE RATE"),
                                      ("AccuracyRate", "ACCURACY"))):
        value = GUN_STATS[i][k]
        stats.append(node(stem, [rect((0, 40 - 26 * k), (440, 22))], [
            node("Caption", [rect((-150, 0), (140, 22)), text(words, 16, PALE, True, "left")]),
            node("Bar", [rect((60, 0), (260, 14)), image([0, 0, 0, 0.4], raycast=False)], [
                node("Fill", [rect((0, 0), (260, 14)), {"class": "Image", "fields": {
                    "color": GOLD, "fillMethod": "horizontal", "fillAmount": value,
                    "raycastTarget": False}}])])], id=f"{stem}{i}"))
    flares = [
        flare_face(f"One Flare {n}", f"FlareBtn{n}", 1, (-160, -70), op=[call("FireBtnClick" + suffix)]),
        flare_face(f"Two Flares Locked {n}", f"FlareLock{n}", 2, (0, -70), TWO_FLARE[i],
                   op=[call(f"TwoFlaresSelect{n}")], cover=gun_cover(f"flareLock{i}_0", (140, 80), n)),
        flare_face(f"Two Flares {n}", f"FlareBtnTwoCoin{i}", 2, (0, -70), active=False,
                   op=[call(f"ShootBtntwoClick{n}")]),
        flare_face(f"Three Flares Locked {n}", f"ThreeFlareLock{i}", 3, (160, -70), THREE_FLARE[i],
                   op=[call(f"ThreeFlarBtnSelect{n}")], cover=gun_cover(f"flareLock{i}_1", (140, 80), n)),
        flare_face(f"Three Flares {n}", f"FlareBtnThreeCoin{i}", 3, (160, -70), active=False,
                   op=[call(f"ShootBtnThreeClick{n}")])]
    description = node("Description", [rect((0, 90), (440, 30)), text(GUN_TEXTS[i], 18, PALE)],
                       id=f"GunDescPanel{i}")
    return [description] + stats + flares


def textures_tab(n):
    i = n - 1
    faces = []
    for k in range(4):
        x = -165 + 110 * k
        if k < 3:
            amount, currency = TEXTURE_PRICES[i][k]
            lock = node(f"Texture {k + 1} Locked {n}", [rect((x, -10), (100, 130)), image(sprite="ui_card"),
                                                    button([call("GunsBtnTextureClick", arg=3 * i + k)])], [
                node("Swatch", [rect((0, 26), (84, 60))],
                     gun_layers(n, 90, "Part", materials(n)[k])),
                node("Lock", [rect((-34, 50), (24, 24)), image(sprite="ui_padlock", raycast=False)]),
                price_tag(amount, currency, pos=(0, -40), size=(96, 30), font=16),
                gun_cover(f"textureLock{i}_{k}", (100, 130), n)],
                id=f"Gun{n}LockTexture{k}", active=False)
            bought = node(f"Texture {k + 1} Of {n}", [rect((x, -10), (100, 130)), image(sprite="ui_card"),
                                               button([call(f"TextGun{n}Click", arg=k)])], [
                node("Swatch", [rect((0, 26), (84, 60))],
                     gun_layers(n, 90, "Part", materials(n)[k])),
                label(TEXTURE_NAMES[k], 15, pos=(0, -40), box=(96, 30))],
                id=f"Gun{n}Texture{k}", active=False)
            faces += [with_image_id(lock, f"Gun{n}LockTexture{k}_image"),
                      with_image_id(bought, f"Gun{n}Texture{k}_image")]
        else:
            default = node(f"Default Look {n}", [rect((x, -10), (100, 130)), image(sprite="ui_card"),
                                            button([call("GunsBtnTextureClick", arg=17 + n)])], [
                node("Swatch", [rect((0, 26), (84, 60))],
                     gun_layers(n, 90, "Part", materials(n)[3])),
                label("DEFAULT", 15, pos=(0, -40), box=(96, 30))],
                id=f"Gun{n}LockTexture3", active=False)
            faces.append(with_image_id(default, f"Gun{n}LockTexture3_image"))
    return faces


def gun_cover(id, size, n):
    """Covers a priced option of a gun not owned yet; it takes the press itself."""
    return node(id, [rect((0, 0), size), image([0.05, 0.05, 0.08, 0.86]), button([])], [
        node("Lock", [rect((0, 12), (30, 30)), image(sprite="ui_padlock", raycast=False)]),
        node("Words", [rect((0, -20), (size[0], 22)), text("BUY THE GUN", 14, PALE, True)])],
        id=id, active=n != 1)


def customise_panel(n):
    i = n - 1
    tab = lambda name, words, x, op, active, lit: with_image_id(plain_button(
        f"{words.title()} Tab {n}" + (" Open" if lit else ""), words, GOLD if lit else SLATE, (x, 130), (200, 44), [call(op, arg=i)], id=f"{name}{i}",
        active=active, font=20), f"{name}{i}_image")
    tabs = [tab("BulletBtnss", "BULLETS", -110, "BulletBtnClick", False, False),
            tab("BulletBtnActive", "BULLETS", -110, "BulletBtnClick", True, True),
            tab("TextureBtnss", "TEXTURES", 110, "TextureBtnClick", True, False),
            tab("TextureBtnActive", "TEXTURES", 110, "TextureBtnClick", False, True)]
    return node(f"FlayrGun{n}", [rect((0, 0), (480, 320))],
                tabs + bullets_tab(n) + textures_tab(n),
                id=f"FlayrGun{n}", active=n == 1)


def character_figure(k):
    word, look = CHARACTERS[k]
    layers = [art_layer("Body", "player_body", 110, id=f"figure{k}_0"),
              art_layer("Face", "player_head", 110, id=f"figure{k}_1"),
              art_layer("Look", look, 110, id=f"figure{k}_2")]
    return node(f"StickMans{k}", [rect((0, -120), (240, 260))], [
        node("Turntable", [rect((0, 0), (240, 260))], layers)],
        id=f"StickMans{k}", active=k == 0)


def character_panel(k):
    word, _ = CHARACTERS[k]
    children = [node("Name", [rect((0, 160), (400, 40)), text(f"{k + 1} · {word}", 28, YELLOW, True)])]
    if k in (1, 2, 3):
        currency = "coin" if k == 1 else "diamond"
        amount = CHARACTER_PRICE[1] if k == 1 else CHARACTER_GEMS[k - 2]
        children.append(node("Price", [rect((-90, -150), (170, 50))], [
            price_tag(amount, currency, size=(170, 50), font=26)], id=f"CharacterPrice{k}"))
        children.append(shop_button(f"Buy Character {k + 1}", "BUY", GREEN, (80, -150), (150, 56),
                                    [call("BuyCharacter", arg=k)], id=f"BuyCharacter{k}", font=26))
    if k == 4:
        children.append(node("Free", [rect((0, -150), (200, 40)), text("FREE", 24, GREEN, True)],
                             id="CharacterFree4"))
    children += [
        shop_button(f"Select Character {k + 1}", "SELECT", BLUE, (0, -150), (200, 56),
                    [call("SelectCharacter", arg=k)], id=f"SelectBtn_characters{k}",
                    active=False, font=26),
        node("In Use", [rect((0, -150), (220, 56)), image([0.93, 0.92, 0.14, 1], raycast=False)], [
            label("IN USE", 24, BOX, box=(200, 50))], id=f"selected_boarders_characters{k}",
             active=False)]
    return node(f"StickMansPanel{k}", [rect((0, 0), (540, 360))], children,
                id=f"StickMansPanel{k}", active=k == 0)


def character_sounds():
    return [{"name": f"StickMansSounds{k}", "id": f"StickMansSounds{k}", "active": k == 0,
             "components": [{"class": "AudioSource", "fields": {
                 "clip": f"character_{k + 1}", "volume": 0.5, "group": "sound"}}]}
            for k in range(5)]


def orbit(cls, id, target, models):
    return node(cls, [rect((0, 0), (10, 10)), {"class": cls, "id": id, "fields": {
        "target": {"ref": target}, "autoRotateOn": True, "autoRotateSpeed": 0.25,
        "models": [{"ref": m} for m in models]}}], id=id + "_object")


def gun_page():
    showroom = node("Gun Showroom", [rect((-300, -10), (600, 400)), narrow((0, 260), (600, 400)),
                                     image(BOX_LIGHT)], [
        orbit("garagecamer", "garagecamer", "gunShowroomCentre",
              [f"gunss{n}_{k}" for n in range(1, 7) for k in range(len(GUN_MODELS[n - 1]))]),
        node("Centre", [rect((0, 30), (10, 10))], id="gunShowroomCentre"),
        node("Drag Hint", [rect((0, -175), (540, 24)), text("drag to turn", 16, PALE)])]
        + [gun_holder(n) for n in range(1, 7)] + [gun_panel(n) for n in range(1, 7)] + [
        node("Bullet Points", [rect((140, 20), (10, 10))], [
            node(f"bulletPoint{k}", [rect((0, [0, 0, 18, -18][k]), (10, 10))], id=f"bulletPoint{k}")
            for k in range(4)]),
        guided_button("PrevArBtn", "", (-265, 20), (56, 110), [call("GunSelection", arg=False)],
                      "PrevArBtn", icon="ui_arrow_left", active=False),
        guided_button("ForwardArBtn", "", (265, 20), (56, 110), [call("GunSelection", arg=True)],
                      "ForwardArBtn", icon="ui_arrow_right")])
    customise = node("Customisation", [rect((300, -10), (520, 400)), narrow((0, -200), (600, 380)),
                                       image(BOX)], [customise_panel(n) for n in range(1, 7)])
    return node("GunsImageBtn", [full()], [showroom, customise], id="GunsImageBtn")


def character_page():
    showroom = node("Character Showroom", [rect((0, -10), (600, 400)), narrow((0, 60), (600, 400)),
                                           image(BOX_LIGHT)], [
        orbit("CharachterCameraRotate", "characterCamera", "characterShowroomCentre",
              [f"figure{k}_{part}" for k in range(5) for part in range(3)]),
        node("Centre", [rect((0, 0), (10, 10))], id="characterShowroomCentre")]
        + [character_figure(k) for k in range(5)] + [character_panel(k) for k in range(5)] + [
        plain_button("PrevStickmanBtn", "", SLATE, (-265, 20), (56, 110),
                     [call("StickManSelection", arg=False)], id="PrevStickmanBtn",
                     icon="ui_arrow_left", active=False),
        plain_button("ForwardStickmanBtn", "", SLATE, (265, 20), (56, 110),
                     [call("StickManSelection", arg=True)], id="ForwardStickmanBtn",
                     icon="ui_arrow_right")])
    return node("CharacterImageBtn", [full()], [showroom] + character_sounds(),
                id="CharacterImageBtn", active=False)


def shop_tabs():
    face = lambda name, words, x, op, lit, active: plain_button(
        name, words, BLUE if lit else SLATE, (x, 0), (210, 50), menu_calls(op) if op else [],
        id=name, font=22, active=active)
    characters_off = guided_button("CharacterSelct", "CHARACTERS", (115, 0), (210, 50),
                                   menu_calls("OpenCharacter"), "CharacterSelct")
    return node("Tabs", [rect((390, 290), (450, 50)), narrow((0, 640), (450, 50))], [
        face("GunsBtn", "GUNS", -115, None, True, True),
        face("GunsSelct", "GUNS", -115, "OpenGuns", False, False),
        face("CharacterBtn", "CHARACTERS", 115, None, True, False),
        characters_off])


def gun_shop():
    play_buttons = node("SlectLvlsBtn", [rect((0, -300), (600, 70)), narrow((0, -560), (600, 70))], [
        plain_button(f"Play Level {10 * (i + 1)}", f"PLAY LEVEL {10 * (i + 1)}", ORANGE,
                     (-200 + i * 200, 0), (180, 64), menu_calls(f"SelectLevelActive{10 * (i + 1)}"),
                     id=f"SlectLvlsBtn{i}", font=20, active=False) for i in range(3)])
    tutorials = [node(f"Tutorial_select_button{i}", [rect((-200 + i * 200, -230), (60, 60)),
                                                     image(sprite="ui_hand", raycast=False)],
                      id=f"Tutorial_select_button{i}", active=False) for i in range(3)]
    shop_notice = panel("ShopUi", [box((520, 280), [
        title("NOT ENOUGH COINS", 80, 34, YELLOW, 480),
        node("Message", [rect((0, 20), (460, 40)), text("…or diamonds. Win levels to earn more.",
                                                        22, PALE)]),
        plain_button("Close Button", "OK", SLATE, (0, -80), (200, 64), menu_calls("CloseShop"))])],
        id="ShopUi")
    back = guided_button("Back Button", "BACK", (-520, -300), (200, 64), menu_calls("BackFromGS"),
                         "shopBack", narrow_at=((0, -700), (240, 70)))
    return node("GunSelectionUi", [full()], [
        node("Backdrop", [full(), image(SHOP_TINT)]),
        title("SHOP", 290, 44, width=300, narrow_y=800),
        counter("Coins", "ui_coin", "TotalCoinsText1", 130) | {"components": [
            rect((-520, 290), (200, 64)), narrow((-110, 720), (200, 64)), image(BOX_LIGHT)]},
        counter("Diamonds", "ui_diamond", "TotalDiamondstext1", 350) | {"components": [
            rect((-300, 290), (200, 64)), narrow((110, 720), (200, 64)), image(BOX_LIGHT)]},
        shop_tabs(), gun_page(), character_page(),
        node("BGImage", [full(), image([0, 0, 0, 0.45], raycast=False)], id="BGImage", active=False),
        play_buttons] + tutorials + [
        node("Hand", [rect((-230, -150), (60, 60)), image(sprite="ui_hand", raycast=False)],
             id="Hand", active=False),
        node("Hand2", [rect((60, -100), (60, 60)), image(sprite="ui_hand", raycast=False)],
             id="Hand2", active=False),
        node("Massage", [rect((0, 230), (700, 40)), text("Buy this gun to beat the boss!", 26,
                                                         YELLOW, True)], id="Massage",
             active=False),
        back, shop_notice], id="GunSelectionUi", active=False)


# The first visit's overlays: hints that point the new player from the reward to a level.
def first_visit():
    def overlay(i, words, pos, hand_pos):
        return node(f"BGFirstTime{i}", [full()], [
            node("Hint", [rect(pos, (620, 50)), image([0, 0, 0, 0.7], raycast=False)], [
                node("Text", [rect((0, 0), (600, 44)), text(words, 24, YELLOW, True)])]),
            node("Hand", [rect(hand_pos, (70, 70)), image(sprite="ui_hand", raycast=False)])],
            id=f"BGFirstTime{i}", active=False)
    return node("First Visit", [full()], [
        overlay(0, "Welcome! Claim your first reward", (0, 250), (60, -200)),
        overlay(1, "A special offer is waiting", (0, 250), (0, 0)),
        overlay(2, "Tap PLAY to start", (230, 180), (300, 20)),
        overlay(3, "Start with mode 1", (0, 240), (-380, -60)),
        overlay(4, "Pick level 1", (0, 240), (-330, 40)),
        overlay(5, "Pick your first adventure", (0, 240), (-330, 40)),
        node("HandFirstTime0", [rect((300, 20), (70, 70)), image(sprite="ui_hand", raycast=False)],
             id="HandFirstTime0", active=False)])


def notices():
    coming_soon = node("ComingSoonText", [rect((0, -40), (520, 90), (0.5, 1)),
                                          image([0.08, 0.1, 0.14, 0.92]),
                                          button(menu_calls("ComingSoonDeactive"))], [
        node("Text", [rect((0, 12), (500, 50)), text("COMING SOON!", 40, YELLOW, True)]),
        node("Caption", [rect((0, -26), (500, 24)), text("this part of the game is on its way",
                                                         18, PALE)])],
        id="ComingSoonText", active=False)
    loading = node("LoadingUi", [full(), image([0.05, 0.06, 0.09, 0.94])], [
        node("Text", [rect((0, 0), (600, 80)), text("Loading…", 56, WHITE, True)]),
        node("Tip", [rect((0, -70), (700, 30)), text("Tip: shots bounce off stone and steel", 22,
                                                     PALE)])], id="LoadingUi", active=False)
    return [coming_soon, loading]


def main_menu():
    ids = ["MenuUI", "NewModesSelection", "ModeSelectionUI", "AdventureMode", "LevelSelectionUI",
           "GunSelectionUi", "ShopUi", "settingPanel", "settingPanel2", "ExitUi", "ExitUi2",
           "DailyRewardPanel", "LoadingUi", "CharacterStickman", "crossPromoAd", "ComingSoonText",
           "Player_First_Btn", "PlayerSimpleBtn", "Open_LevelPanel", "Hand", "Hand2", "Massage",
           "NextArrowBtn", "PrevArrowBtn", "BackingBtn", "LevelTenBtn", "LevelTowentyBtn",
           "LevelThirtyBtn", "LevelFortyBtn", "LevelFiftyBtn", "LevelSixtyBtn",
           "LevelSeventyBtn", "MusicSound", "StoreSound1", "StoreSound2"]
    fields = {name: {"ref": name} for name in ids}
    fields |= {f"Caught{b}": {"ref": f"Caught{b}"} for b in range(1, 8)}
    fields |= {f"Wanted{b}": {"ref": f"Wanted{b}"} for b in range(1, 8)}
    fields |= {
        "LevelSelectionHolder": {"ref": "holder"},
        "Privacy_Panel": [{"ref": "Privacy_Panel0"}, {"ref": "Privacy_Panel1"}],
        "BGFirstTime": [{"ref": f"BGFirstTime{i}"} for i in range(6)],
        "HandFirstTime": [{"ref": "HandFirstTime0"}],
        "MenuBtnsHide": [{"ref": i + "_button"} for i in (
            "BackingBtn", "Open_LevelPanel", "menuShop", "menuDaily", "menuExit", "menuRate",
            "menuFacebook", "menuYoutube", "menuTwitter", "menuPrivacy")],
        "soundButton": {"ref": "soundButton"}, "soundButton2": {"ref": "soundButton2"},
        "musicButton": {"ref": "musicButton"}, "musicButton2": {"ref": "musicButton2"},
        "soundOnOff": ["art/ui_switch_on.json", "art/ui_switch_off.json"],
        "TotalCoinsText": [{"ref": "TotalCoinsText0"}, {"ref": "TotalCoinsText1"}],
        "TotalDiamondstext": [{"ref": "TotalDiamondstext0"}, {"ref": "TotalDiamondstext1"}],
        "gift_Boxes": [{"ref": f"gift{i}"} for i in range(3)],
        "ModeSelect": [{"ref": f"ModeSelect{k}"} for k in range(7)],
        "ModeAnim": [{"ref": "ModeAnim0"}, {"ref": "ModeAnim1"}],
        "Tutorial_select_button": [{"ref": f"Tutorial_select_button{i}"} for i in range(3)],
    }
    fields |= daily_fields()
    fields |= shop_fields()
    return {"name": "MainMenu", "id": "menuObject",
            "components": [{"class": "MainMenu", "id": "menu", "fields": fields},
                           {"class": "DailyRewards"},
                           {"class": "LocalAdsController", "id": "house_ads"}]}


def daily_fields():
    fields = {"GetRewardButton": {"ref": "GetRewardButton"}, "textTimeDue": {"ref": "textTimeDue"}}
    for array in ("rewards", "ticks", "todayrewardimg", "animatedBgImg"):
        fields[array] = [{"ref": f"{array}{d}"} for d in range(7)]
    return fields


def give_button_ids(tree):
    """Button components get ids so that MenuBtnsHide can name them: <object id>_button."""
    if tree.get("id"):
        for component in tree.get("components", []):
            if component["class"] == "Button":
                component["id"] = tree["id"] + "_button"
    for child in tree.get("children", []):
        give_button_ids(child)


def scene():
    canvas = node("Menu Canvas", [{"class": "Canvas", "fields": {"sortingOrder": 0}}], [
        menu_panel(), new_modes(), level_selection_holder(), gun_shop(),
        settings("settingPanel", "soundButton", "musicButton", [
            plain_button("Rate Button", "RATE US", GOLD, (0, -90), (320, 70), menu_calls("rateus"))]),
        settings("settingPanel2", "soundButton2", "musicButton2", []),
        exit_dialog("ExitUi", "Your progress is saved."),
        exit_dialog("ExitUi2", "Your progress is saved; come back soon!"),
        daily_reward(), cross_promotion(),
        rate_dialog(), share_panel(), house_ads_panel()] + privacy_panels())
    overlay = node("Overlay Canvas", [{"class": "Canvas", "fields": {"sortingOrder": 10}}],
                   [first_visit()] + notices())
    for tree in (canvas, overlay):
        give_button_ids(tree)
    # Panels of later work are present for the set-up's steps; their names are what the
    # later handlers will look for.
    return {"objects": world() + music() + [main_menu(), canvas, overlay]}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "content", "scenes", "3_MainMenu.json")
    with open(path, "w") as out:
        json.dump(scene(), out, indent=1, ensure_ascii=False)
        out.write("\n")
    print("written:", path)


if __name__ == "__main__":
    main()
