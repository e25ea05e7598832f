#!/usr/bin/env python3
"""Draws the sample pack's plain pictures, sprite sheets and sound banks.

    python3 tools/sample-art/draw.py

Writes, below resources/: the bitmap fonts' files (texts/Published-iOS-EN/font/), the minimap pieces (images/quest/minimap/), the rebirth motion sheet
(images/motion/), the map's water tile sheet (images/quest/map/), the endless battle's digit sheet (images/layout/), the dialog frame
(scenes/Published-iOS-EN/images/dialog/), the plain pictures the code loads by name (images/menu/,
images/layout/, images/icon/, images/banner/, images/window/, images/quest/), the sound banks (sound/: cue sheets, one
"name,category,milliseconds[,loop]" a line) and the asset pack the local server hands out
(server/fixtures/assets/EN/pack_a.zip: a read-me and the downloaded sound bank). The files are
committed; the build copies them as they are. Run it again after changing a picture here.
"""
import json
import os
import re
import struct
import zipfile
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def png(path, width, height, pixel):
    """A PNG of width x height whose pixel(x, y) (y from the top) is (r, g, b, a)."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    write(path, data)


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(data if isinstance(data, bytes) else data.encode())


def box(fill, border, width=1):
    """A filled box with a border of that width."""
    def pixel(w, h):
        def at(x, y):
            edge = x < width or y < width or x >= w - width or y >= h - width
            return border if edge else fill
        return at
    return pixel


def shape(path, w, h, fill, border, width=1):
    png(path, w, h, box(fill, border, width)(w, h))


def sheet(folder, name, frames, cell, colour_of, ink=frozenset()):
    """A sprite sheet NAME.plist/NAME.png below FOLDER: the frames side by side, each a box (INK:
    the pixels of one frame drawn white). CELL is in points; a sheet counts in pixels, twice as
    many in the game's window."""
    w, h = cell[0] * 2, cell[1] * 2
    count = len(frames)

    def pixel(x, y):
        fill, border = colour_of(x // w)
        inner = x % w
        if (inner, y) in ink:
            return (255, 255, 255, 255)
        edge = inner < 2 or y < 2 or inner >= w - 2 or y >= h - 2
        return border if edge else fill

    png(os.path.join(folder, name + ".png"), w * count, h, pixel)
    entries = "".join(
        "<key>%s</key>\n<dict>\n<key>frame</key><string>{{%d,0},{%d,%d}}</string>\n"
        "<key>offset</key><string>{0,0}</string>\n<key>rotated</key><false/>\n"
        "<key>sourceSize</key><string>{%d,%d}</string>\n</dict>\n" % (f, i * w, w, h, w, h)
        for i, f in enumerate(frames))
    write(os.path.join(folder, name + ".plist"),
          '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n<key>frames</key>\n<dict>\n' +
          entries + "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
          "<key>textureFileName</key><string>%s.png</string>\n</dict>\n</dict>\n</plist>\n" % name)


ROOM = (70, 110, 150, 255)
ROOM_EDGE = (200, 220, 240, 255)
ROAD = (180, 190, 200, 255)


def minimap():
    """The mini map's pieces, at their size in points (large rooms 18 points on a 26-point grid,
    small ones on a 10-point grid), drawn at twice the pixels; and its window, a dark plate under
    a 96 x 96 clip."""
    folder = "resources/images/quest/minimap/"

    def piece(name, w, h, fill, border):
        shape(folder + name, w * 2, h * 2, fill, border, 2 if min(w, h) >= 4 else 1)

    piece("minimap_window.png", 100, 100, (20, 24, 40, 255), (200, 210, 235, 255))
    piece("minimap_room.png", 18, 18, ROOM, ROOM_EDGE)
    piece("minimap_room_boss.png", 18, 18, (150, 50, 50, 255), (240, 180, 180, 255))
    piece("minimap_road.png", 4, 8, ROAD, ROAD)
    piece("minimap_icon_point.png", 10, 10, (240, 200, 60, 255), (255, 255, 255, 255))
    piece("icon_map_base.png", 7, 7, ROOM, ROOM_EDGE)
    piece("icon_map_point2.png", 5, 5, (240, 200, 60, 255), (255, 255, 255, 255))
    piece("icon_road_1.png", 2, 4, ROAD, ROAD)
    # Corridors: a room-sized floor of each shape, and the stubs towards each side.
    for n in range(1, 14):
        piece("icon_road_%d_m.png" % n, 18, 18, (90, 90, 100, 255), ROAD)
        piece("icon_road_%d_s.png" % n, 7, 7, (90, 90, 100, 255), ROAD)
    piece("icon_road_1_m.png", 4, 8, ROAD, ROAD)
    piece("icon_road_2_m.png", 8, 4, ROAD, ROAD)
    piece("icon_road_1_s.png", 2, 3, ROAD, ROAD)
    piece("icon_road_2_s.png", 3, 2, ROAD, ROAD)
    marks = {"icon_steps_down": (60, 200, 90, 255), "icon_steps_up": (60, 160, 220, 255),
             "icon_pitfall": (200, 90, 40, 255)}
    for name, colour in marks.items():
        piece(name + "_m.png", 12, 12, colour, (255, 255, 255, 255))
        piece(name + "_s.png", 5, 5, colour, colour)


def sheets():
    # The rebirth stage's material motions: frame 36 of each monster kind's motion, lettered as its icon.
    for motion, (letters, fill, border) in sorted(KIND_LOOKS.items()):
        name = "MT_%09d_M" % motion
        sheet("resources/images/motion", name, [name + "_36.png"], (48, 48), lambda i: (fill, border),
              lettering(letters, 96, 96, 6))
    # The quest map's animated water tile: four frames of one floor cell.
    sheet("resources/images/quest/map", "mc60030001", ["mc60030001_%02d.png" % n for n in range(1, 5)], (16, 16),
          lambda i: ((40, 120, 200, 255), (40, 120, 200, 255)))
    # The endless battle's round digits 0 to 9.
    sheet("resources/images/layout", "pvp_survival", ["int_survival_%d.png" % d for d in range(10)], (16, 22),
          lambda i: ((60 + 18 * i, 70, 120, 255), (230, 230, 240, 255)))


def dialog_frame():
    """The dialogs' nine-slice frame: a dark blue panel with a light double border."""
    w = h = 30

    def pixel(x, y):
        d = min(x, y, w - 1 - x, h - 1 - y)
        corner = min(x, w - 1 - x) < 3 and min(y, h - 1 - y) < 3 and (min(x, w - 1 - x) + min(y, h - 1 - y)) < 3
        if corner:
            return (0, 0, 0, 0)
        if d < 2:
            return (200, 210, 235, 255)
        if d < 3:
            return (40, 50, 90, 255)
        if d < 4:
            return (140, 160, 210, 255)
        return (25, 35, 70, 255)

    png("resources/scenes/Published-iOS-EN/images/dialog/dialog_frame.png", w, h, pixel)


def tint(name):
    """A fill derived from the picture's name and a light border of the same hue."""
    h = zlib.crc32(name.encode())
    r, g, b = 60 + h % 120, 60 + (h >> 8) % 120, 60 + (h >> 16) % 120
    return (r, g, b, 255), (min(r + 110, 255), min(g + 110, 255), min(b + 110, 255), 255)


# The pictures the code loads by name, at the size the node that shows them has in the pack (a
# description's own size, a button's preferred size) or, where the node takes the picture's size
# and nothing is laid out from it, a size that fits the screen. Monster pictures: the master
# fixture's monsters and the serial numbers the server's fixtures hand out.
MONSTERS = json.load(open(os.path.join(ROOT, "server/fixtures/master.json")))["character"]["monster_data"]
SERIALS = sorted(set(int(m) for m in MONSTERS) | {0, 1, 2, 3})


def kind_look(monster):
    """A monster kind's letters (the initials of its name's first two words, or the first two
    letters of a one-word name) and its colours: a hue of its type (fire, water, earth), gold for
    a shiny one."""
    words = [w for w in re.split(r"[^A-Za-z]+", monster["name"]) if w]
    letters = (words[0][0] + words[1][0] if len(words) > 1 else words[0][:2]).upper()
    fill = {1: (170, 60, 40), 2: (40, 90, 170), 3: (120, 90, 50)}.get(monster["type"], (90, 90, 90))
    if "Shiny" in monster["name"]:
        fill = (190, 150, 30)
    return letters, fill + (255,), tuple(min(c + 90, 255) for c in fill) + (255,)


# Each kind's icon (by its picture number and by its own id), its figure (by its motion number)
# and a drawn map's picture of it show its letters, so that a player tells the kinds apart.
KIND_LOOKS = {int(m["motion_id"]): kind_look(m) for m in MONSTERS.values()}
MONSTER_LOOKS = {}
for kind, monster in MONSTERS.items():
    for number in (int(kind), int(monster["image_id"])):
        MONSTER_LOOKS["images/icon/monster/MS_%09d_M" % number] = kind_look(monster)
    # A drawn map's large picture of its monster, and the map's icon beside its name.
    MONSTER_LOOKS["images/layout/magicmap_monster/magicmap_monster_%s" % kind] = kind_look(monster)
    MONSTER_LOOKS["images/icon/mm/mm_%d" % int(kind)] = kind_look(monster)
# The evolution screens' characters and items (the master fixture's character and item tables):
# each character's icon and whole-body picture, each item's icon and small picture, lettered
# with its name's initials; a character's evolution background by its number.
MASTER_CHARACTERS = json.load(open(os.path.join(ROOT, "server/fixtures/master.json")))["character"]
for serial, character in MASTER_CHARACTERS["character_data"].items():
    look = kind_look({"name": character["name"], "type": character["type_1"]})
    MONSTER_LOOKS["images/icon/character/" + serial] = look
    MONSTER_LOOKS["scenes/Published-iOS-EN/images/character/W/ch_%s_w" % serial[2:]] = look
for serial, item in MASTER_CHARACTERS["item_data"].items():
    look = kind_look({"name": item["name"], "type": 2})
    MONSTER_LOOKS["images/icon/item/get_%d" % int(serial[2:])] = look
    MONSTER_LOOKS["scenes/Published-iOS-EN/images/item/S/it_%s_s" % serial[2:]] = look
# The download slideshow's monsters (both tables of the download scene: monster id, the text key
# of its name, the type its name tells): a large picture each, lettered as a kind's icon, which
# the monster's figure file shows.
SLIDESHOW = [(110000001, 39, 1), (140000062, 40, 2), (140000067, 41, 3), (150000109, 42, 0), (130000061, 43, 3),
             (170000133, 44, 0), (120000164, 45, 2), (200000139, 46, 3), (110000163, 50, 1), (140000064, 51, 2),
             (160000111, 52, 3), (140000082, 53, 0), (110000015, 54, 3), (130000058, 55, 0), (150000106, 56, 2),
             (140000092, 57, 3)]
with open(os.path.join(ROOT, "resources/texts/Published-iOS-EN/builtin/data-en/Localized_en"), encoding="utf-8") as table:
    LOCALIZED = dict(re.findall(r'^"([A-Za-z0-9_]+)" = "(.*)";$', table.read(), re.M))
for number, key, kind in SLIDESHOW:
    MONSTER_LOOKS["images/icon/monster/MS_%09d_L" % number] = kind_look(
        {"name": LOCALIZED["CCBSCENEASSETSDOWNLOAD_%d_0" % key], "type": kind})


def carried_tools(value):
    """The tool ids the reply's floors carry (a dungeon's "item": {id: {"unit", "use"}}) and
    hide in their boxes ("itemID"), anywhere in it."""
    if isinstance(value, list):
        return set().union(*map(carried_tools, value)) if value else set()
    if not isinstance(value, dict):
        return set()
    found = {int(value["itemID"])} if isinstance(value.get("itemID"), int) else set()
    if isinstance(value.get("item"), dict):
        found |= {int(n) for n, held in value["item"].items() if isinstance(held, dict) and "unit" in held}
    return found.union(*map(carried_tools, value.values()))


# The tools the local server's floors carry and hide (gold goes to the purse, not the bag): an
# icon each, lettered with its name's initials from the message table.
TOOLS = carried_tools(json.load(open(os.path.join(ROOT, "server/fixtures/replies.json"))))
for tool in sorted(TOOLS - {0, 900504}):
    MONSTER_LOOKS["images/icon/item/get_%d" % tool] = kind_look({"name": LOCALIZED["item_name_%d" % tool], "type": 2})
DIALS = ["button_dial_1", "button_dial_2", "button_dial_3", "button_dial_1_a", "button_dial_1_b", "button_dial_2_a",
         "button_dial_2_b", "button_dial_a_3", "button_dial_b_3"]
PICTURES = {
    "images/menu/": ((40, 40), ["icon_menu_%02d" % n for n in range(1, 100)]),
    "images/icon/monster/": ((52, 52), ["MS_%09d_M" % n for n in sorted(set(SERIALS) | set(int(m["image_id"]) for m in MONSTERS.values()))] + ["icon_monster_leader"] +
                             ["icon_monster_rank" + r for r in ("F", "E", "D", "C", "B", "A", "S", "SS")] +
                             ["icon_act_%02d_a" % n for n in range(1, 9)] +
                             ["icon_question", "icon_official", "icon_act_gray", "icon_remove"]),
    "images/icon/mm/": ((48, 48), ["mm_000000"] + ["mm_%d" % n for n in SERIALS if n]),
    "images/icon/status/": ((24, 24), ["type_%d" % n for n in range(1, 7)] +
                            ["rank_" + r for r in ("F", "E", "D", "C", "B", "A", "S", "SS")]),
    "images/icon/": ((32, 32), ["icon_item_got"]),
    "images/banner/": ((300, 80), ["banner_news", "banner_stamp"]),
    "images/quest/": ((60, 30), ["dungeon_glass_plus", "dungeon_glass_minus"]),
    "images/battle/": ((320, 480), ["bg_%02d" % n for n in range(1, 4)]),
    "images/window/": ((320, 100), ["battle_window_01", "battle_window_02"]),
    "images/layout/": ((24, 12), ["thmb_" + m for m in ("favorite", "new", "party", "pvp_party", "base", "leader",
                                                        "succeed")]),
}

SIZED = {
    # The caption's boards, the navigator windows and the full-screen backgrounds.
    "images/layout/base_board_1": (320, 40), "images/layout/base_board_2": (320, 40),
    "images/layout/base_board_3": (320, 40),
    # The caption's guide plate under its board: one line of the guide's text.
    "images/layout/base_guide": (304, 24),
    "images/layout/base_navi_02": (320, 100), "images/layout/base_navi_06": (320, 100),
    "images/window/quest_window_01": (320, 80),
    "images/layout/GachaSteag_bg_back": (320, 480), "images/layout/ccbMenu_Title": (320, 60),
    # The draw rows' banners.
    "images/layout/banner_friend_01": (300, 40), "images/layout/banner_rare_01": (300, 40),
    "images/layout/banner": (300, 40),
    "images/layout/button_dial_on": (40, 40), "images/layout/button_dial_off": (40, 40),
    "images/layout/dial_num": (8, 16),
    "images/layout/editbox": (30, 30),
    # The tutorial shop's count plate, stretched 70 points wider under its row.
    "images/layout/base_button_count": (140, 48),
    # The count badges' plate, 20 x 15 points (a count of three digits widens it).
    "images/layout/icon_badge": (40, 30),
    # The home banner's arrows and page dots.
    "images/layout/icon_flick_on": (24, 32), "images/layout/icon_flick_off": (24, 32),
    "images/layout/icon_point_on": (8, 8), "images/layout/icon_point_off": (8, 8),
    # The login bonus.
    "images/layout/icon_login_gold": (48, 48), "images/layout/icon_login_friend": (48, 48),
    "images/layout/icon_login_gold_s": (32, 32), "images/layout/icon_login_gold_s_blank": (32, 32),
    "images/layout/icon_login_friend_s": (32, 32), "images/layout/icon_login_100gem_s": (32, 32),
    # The draws' maps, the map's shadow and the tutorial's pointing finger.
    "images/layout/map_gold": (240, 240), "images/layout/map_silver": (240, 240),
    "images/layout/shadow": (16, 8), "images/tutorial/tutorial_arrow_finger": (40, 40),
    "images/layout/shop_icon_01": (40, 40), "images/layout/shop_icon_02": (40, 40),
    "images/icon/status/family_all": (40, 16),
    # The skill buttons, small ones (at points: the 62 x 48 cells of the second command window and
    # the rebirth's picks) and their blank looks.
    "images/button/button_tokugi_s_2": (62, 48), "images/button/button_tokugi_blank_s_01": (62, 48),
    "images/button/button_tokugi_2": (136, 106), "images/button/button_tokugi_blank_1": (136, 106),
}
# The league and the other PvP screens.
SIZED.update({
    # The separator, 2 points wide (4 x 2 pixels): the panels stretch it 120 to 147 times across
    # themselves.
    "images/layout/dialog_line": (4, 2), "images/layout/base_popup": (30, 30),
    "images/layout/title_ranking": (200, 30), "images/layout/icon_trophy_1": (24, 24),
    "images/layout/banner_pvp_campaign_01": (300, 40), "images/layout/banner_pvp_ranking_01": (300, 40),
    "images/layout/banner_pvp_box": (300, 40),
    "images/layout/icon_login_stamp_s": (32, 32), "images/layout/icon_login_gem": (48, 48),
    "images/layout/icon_login_100gem": (48, 48), "images/layout/icon_login_300gem": (48, 48),
    "images/layout/icon_login_300gem_s": (32, 32),
    "images/layout/icon_match_win": (20, 20), "images/layout/icon_match_lose": (20, 20),
    "images/layout/icon_match_blank": (20, 20),
    # The versus plate's flags, as high as the name beside them (its font's 20-point line), at points.
    "images/layout/icon_frag_1": (36, 20), "images/layout/icon_frag_2": (36, 20),
    # The real-time battle's strategy button: its preferred 50 x 25.
    "images/layout/button_operation": (50, 25), "images/layout/button_operation_blank": (50, 25),
    "images/layout/bg_btl_arena_0001": (320, 480), "images/layout/bg_arena": (320, 480),
    "images/layout/bg_arena_2": (320, 480), "images/layout/icon_vs": (60, 30),
    "images/layout/button_flick": (30, 30), "images/layout/button_flick_blank": (30, 30),
    "images/layout/icon_open_900504": (48, 48), "images/layout/icon_open_803001": (48, 48),
})
for n in range(1, 11):
    SIZED["images/layout/icon_arenarank_%02d" % n] = (40, 40)
    SIZED["images/layout/title_ranking_%d" % n] = (200, 30)
    SIZED["images/layout/title_reward_%d" % n] = (200, 30)
    SIZED["images/layout/title_result_%d" % n] = (200, 30)
    SIZED["images/layout/icon_reward_%d" % n] = (32, 32)
    SIZED["images/layout/pvp_promote_icon_%02d" % n] = (80, 80)
SIZED["images/layout/icon_reward_stamp"] = (32, 32)
SIZED["images/layout/icon_check"] = (32, 32)
# The league ranking's leaders (the fixture's Cave Ogres, which no other fixture shows as an
# icon, and whose rarity 4 alone has the rank-C frame, which sizes the icon): the ranking stands
# its rows the leader icon's height plus 8 apart, and its rows are 58 points high, so that
# picture and frame are 50 points; the other monster pictures and frames stay 26.
for name in ("MS_100000004_M", "icon_monster_rankC"):
    SIZED["images/icon/monster/" + name] = (50, 50)
for n in range(0, 10):
    SIZED["images/layout/arena_class_%02d" % n] = (60, 20)# Pictures the code names by path: markers, plates, buttons, prizes, tips and the floor's tiles.
SIZED.update({
    "images/battle/target_finger": (40, 40), "images/effect/attackPT": (64, 64),
    "images/gacha/gacha_arrow": (40, 40), "images/icon/mm/mm_mask": (48, 48),
    "images/icon/monster/icon_act_gray_s": (32, 32), "images/icon/monster/icon_monster_s": (32, 32),
    "images/tutorial/tutorial_arrow": (40, 40),
    "images/layout/CRIWARE_logo": (200, 60), "images/layout/arena_Howto_01": (300, 400),
    "images/layout/base_name_1": (120, 30),
    "images/layout/base_navi_04": (320, 100), "images/layout/base_navi_07": (320, 100),
    "images/layout/base_navi_08": (320, 100),
    "images/layout/bg_btl_arena_0002": (320, 480), "images/layout/bg_magicmap_quest": (320, 480),
    "images/layout/box_gacha_gem": (48, 48), "images/layout/box_gacha_gold": (48, 48),
    "images/layout/box_gacha_key": (48, 48),
    "images/layout/button_m_2": (100, 40), "images/layout/button_popup_1": (100, 40),
    "images/layout/button_ss_1": (60, 30), "images/layout/button_xl_1": (280, 60),
    "images/layout/button_xl_blank": (280, 60),
    "images/layout/icon_clear": (40, 20), "images/layout/icon_dougu": (24, 24), "images/layout/icon_lock": (24, 24),
    "images/layout/icon_login_809001": (48, 48), "images/layout/icon_login_key_1": (48, 48),
    "images/layout/icon_monster_4": (52, 52), "images/layout/invisible": (8, 8),
    "images/layout/map_A": (240, 240), "images/layout/map_D": (240, 240), "images/layout/map_SS": (240, 240),
    "images/layout/scroll_button_on": (24, 24), "images/layout/scroll_button_off": (24, 24),
    "images/layout/tips_tensei": (200, 60),
    "images/quest/map/wallU": (320, 16), "images/quest/map/wallD": (320, 16),
    "images/quest/map/wallL": (16, 320), "images/quest/map/wallR": (16, 320),
})
for name in ("button_title_1", "button_title_2", "button_title_2_blank", "button_title_3"):
    SIZED["images/layout/" + name] = (60, 30)
for rank in ("f", "e", "d", "c", "b", "a", "s", "ss"):
    SIZED["images/layout/line_rank_" + rank] = (200, 8)
for colour in ("white", "copper", "silver", "gold", "blue", "purple", "rainbow"):
    SIZED["images/layout/pvpGacha_ball_m_01_" + colour] = (60, 60)
for n in range(1, 4):
    SIZED["images/layout/tips_levelup_%d" % n] = (200, 60)
for corner in ("LU", "RU", "LD", "RD"):
    SIZED["images/quest/map/obj" + corner] = (64, 64)
for way in "urdl":
    SIZED["images/quest/map/tower_route_" + way] = (60, 60)

# The quest dial's faces: the large one is the dial sprite's own 200 x 36; the small one holds a
# name of 15 characters at its label's scale.
for face in DIALS:
    SIZED["images/layout/%s_l" % face] = (200, 36)
    SIZED["images/layout/%s_s" % face] = (130, 24)
for n in range(10):
    SIZED["images/layout/dial_num_%d" % n] = (12, 16)
for n in range(1, 4):
    SIZED["images/layout/magicmap_%d" % n] = (240, 240)
for n in SERIALS:
    SIZED["images/layout/magicmap_monster/magicmap_monster_%d" % n] = (120, 120)
# The count badges: a pick's order on its icon (1 to 10) and the older monster menu's new-item
# count (1 to 99); two digits take a wider plate.
for n in range(1, 100):
    SIZED["images/layout/thmb_count_%02d" % n] = (16, 16) if n < 10 else (24, 16)
# The slideshow's monsters, 96 points, at points.
for number, _, _ in SLIDESHOW:
    SIZED["images/icon/monster/MS_%09d_L" % number] = (96, 96)
# The mall rows' item pictures and names.
for n in range(1, 6):
    SIZED["images/layout/shop_item_icon_%02d" % n] = (40, 40)
    SIZED["images/layout/shop_item_text_%02d" % n] = (160, 20)
for n in range(1, 7):
    SIZED["images/icon/status/family_%d" % n] = (40, 16)
    SIZED["images/icon/status/family_text_%d" % n] = (40, 16)
    SIZED["images/icon/status/powerup_%d" % n] = (24, 16)
    SIZED["images/layout/icon_tokugi_%d" % n] = (24, 24)
for n in range(1, 5):
    for blank in ("", "blank_"):
        SIZED["images/layout/icon_mission_s_%s%02d" % (blank, n)] = (20, 20)
        SIZED["images/layout/icon_mission_m_%s%02d" % (blank, n)] = (32, 32)


# Sizes are in pixels, which the game's window (twice the design size) shows at half. These are
# laid out at their size in points and drawn at twice the pixels: the quest dial's faces and the
# navigator windows, the draw lists' banners (a row is as wide as its banner), the home page's
# banners (the carousel shows each at its own size over its 300 x 80 touch area), the small skill
# buttons, and the full-screen backgrounds (every 320 x 480 picture).
AT_POINTS = {"images/layout/%s_%s" % (face, size) for face in DIALS for size in ("l", "s")} | {
    "images/layout/base_navi_02", "images/layout/base_navi_04", "images/layout/base_navi_06",
    "images/layout/base_navi_07", "images/layout/base_navi_08", "images/layout/bg_magicmap_quest",
    "images/banner/banner_news", "images/banner/banner_stamp",
    "images/layout/banner", "images/layout/banner_friend_01", "images/layout/banner_rare_01", "images/layout/banner_pvp_campaign_01",
    "images/layout/banner_pvp_ranking_01", "images/layout/banner_pvp_box",
    "images/button/button_tokugi_s_2", "images/button/button_tokugi_blank_s_01",
    "images/icon/monster/MS_100000004_M", "images/icon/monster/icon_monster_rankC"}
AT_POINTS |= {"images/icon/monster/MS_%09d_L" % number for number, _, _ in SLIDESHOW}
# The windows without the guide's picture stand where the guide's window does, at its size.
AT_POINTS |= {"images/window/battle_window_01", "images/window/battle_window_02"}
AT_POINTS |= {"images/layout/icon_frag_1", "images/layout/icon_frag_2"}


# The monster icons' frames, drawn over the monster's picture: a border round a clear middle
# (the small one of the helpers' and fellows' icons too).
FRAMES = {"images/icon/monster/icon_monster_" + r for r in
          ("leader", "rankF", "rankE", "rankD", "rankC", "rankB", "rankA", "rankS", "rankSS", "s")}
# The tutorial's highlight frame (the map's, the first battle's), stretched round what the
# navigator points out.
FRAMES.add("images/tutorial/tutorial_frame_pickup")
SIZED["images/tutorial/tutorial_frame_pickup"] = (24, 24)


# The frames a battle and a PvP party draw over a member's icon (its action, its tactic): a
# border round a clear middle, as the icons' other frames; a tactic's carries the initial of its
# name in its lower right corner (VEHEMO, GUARDO, NOMAGO, STEADO), clear of the monster's letters.
ACT_FRAMES = {"images/icon/monster/icon_act_%02d_a" % n: "" for n in range(1, 9)}
ACT_FRAMES.update({"images/icon/monster/icon_act_05_a": "V", "images/icon/monster/icon_act_06_a": "G",
                   "images/icon/monster/icon_act_07_a": "N", "images/icon/monster/icon_act_08_a": "S"})


# The title bands that carry their title in the picture, in a 5 x 7 dot face (two pixels to a
# dot, white, centred): the league ranking panel's bands of the all-time and the event ranking.
LETTERED = {"images/layout/title_ranking": "ALL-TIME RANKING", "images/layout/title_ranking_2": "EVENT RANKING",
            # The dialogs' check and toggle boxes' mark, shown while a box is on (one glyph, drawn large).
            "images/layout/icon_check": "/",
            # A stamp's mark: the login card's days taken, the prize box's and the endless rewards' got.
            "images/layout/icon_login_stamp_s": "/",
            # The home page's banners: where a tap on each leads.
            "images/banner/banner_stamp": "STAMP CARD", "images/banner/banner_news": "NEWS",
            # The mark between the two players of a PvP confirmation.
            "images/layout/icon_vs": "VS"}
# The marks on a monster's icon in the lists and pickers: what each marks (a favourite, a new
# monster, a party's member, a PvP party's, the leader, the chosen base); on a skill button, the
# skill the monster keeps.
LETTERED.update({"images/layout/thmb_" + mark: letters for mark, letters in
                 (("favorite", "FAV"), ("new", "NEW"), ("party", "PT"), ("pvp_party", "PVP"), ("leader", "LDR"),
                  ("base", "BASE"), ("succeed", "KEPT"))})
# The history rows' result marks, 50 x 20 points: the battle won or lost.
for mark, letters in (("win", "WIN"), ("lose", "LOSE")):
    SIZED["images/layout/result_" + mark] = (100, 40)
    LETTERED["images/layout/result_" + mark] = letters
# The versus plate's flags (the player's, the rival's), the event ranking's trophy, the type
# icons and the family icons: what each stands for (types 1 to 3 the kinds' hues: fire, water,
# earth; the message table names no type, so the others their number).
LETTERED.update({"images/layout/icon_frag_1": "YOU", "images/layout/icon_frag_2": "RIV",
                 "images/layout/icon_trophy_1": "CUP", "images/icon/status/family_all": "ALL"})
for n in range(1, 7):
    letters = {1: "FIR", 2: "WAT", 3: "EAR"}.get(n, "T%d" % n)
    for name in ("type_%d", "family_%d", "family_text_%d"):
        LETTERED["images/icon/status/" + name % n] = letters
# The menu rows' icons (and the caption's): the initials of the first two words of the row they
# stand beside, from the rows the sources pair with an icon (those that name the text first, then
# those written icon first: {tag, "images/menu/icon_menu_71.png", "KEY"}).
SOURCES = []
for base, _, files in os.walk(os.path.join(ROOT, "Classes")):
    for f in sorted(files):
        if f.endswith(".cpp"):
            with open(os.path.join(base, f), encoding="utf-8", errors="replace") as src:
                SOURCES.append(src.read())
MENU_ICON_ROWS = [pair for text in SOURCES
                  for pair in re.findall(r'"([A-Z0-9_]+)",[^;\n]*?"images/menu/icon_menu_(\d+)\.png"', text)]
MENU_ICON_ROWS += [(key, number) for text in SOURCES
                   for number, key in re.findall(r'"images/menu/icon_menu_(\d+)\.png", *"([A-Z0-9_]+)"', text)]
for key, number in MENU_ICON_ROWS:
    words = [w for w in re.split(r"[^A-Za-z]+", LOCALIZED.get(key, "")) if w]
    if words:
        LETTERED.setdefault("images/menu/icon_menu_" + number, "".join(w[0] for w in words[:2]).upper())
# The other menu's rows, whose icons and captions stand in two tables (the row's icons, the menu's
# captions): the code input's row shows the last icon, the web pages' rows the one before theirs.
# Their initials skip the short words ("Enter a code" EC, "Terms of use" TU).
with open(os.path.join(ROOT, "Classes/ccb/sceneparts/CCBScenePartsButtonEtc.cpp"), encoding="utf-8") as src:
    ETC_ICONS = re.findall(r'"images/menu/icon_menu_(\d+)\.png"', src.read())
with open(os.path.join(ROOT, "Classes/ccb/scene/etc/CCBSceneEtc.cpp"), encoding="utf-8") as src:
    ETC_CAPTIONS = re.findall(r'"([A-Z0-9_]+)"', re.search(r"kEntryCaptions\[[^]]*\] = \{(.*?)\};", src.read(), re.S).group(1))
for entry, key in enumerate(ETC_CAPTIONS):
    icon = ETC_ICONS[entry if entry <= 11 else 15 if entry == 12 else entry - 1]
    words = [w for w in re.split(r"[^A-Za-z]+", LOCALIZED.get(key, "")) if w]
    words = [w for w in words if len(w) > 2] or words
    if words:
        LETTERED.setdefault("images/menu/icon_menu_" + icon, "".join(w[0] for w in words[:2]).upper())
# The gem shop's packs, beside their gem counts, as the login cards' gems.
LETTERED["images/layout/shop_icon_01"] = LETTERED["images/layout/shop_icon_02"] = "GM"
# The league ticket, on the ticket dialog and the login cards.
LETTERED["images/layout/icon_login_809001"] = "T"
# The PvP rank emblems (the rival, history and ranking rows, the versus intro): the rank they stand for.
LETTERED.update({"images/layout/icon_arenarank_%02d" % n: str(n) for n in range(1, 11)})
# The count badges: their number.
LETTERED.update({"images/layout/thmb_count_%02d" % n: str(n) for n in range(1, 100)})
# The quest dial rows' area and quest numbers, a picture a digit, and the dash between the two.
LETTERED.update({"images/layout/dial_num_%d" % n: str(n) for n in range(10)})
LETTERED["images/layout/dial_num"] = "-"
# The step badges beside a monster's name: the step they stand for.
for n in range(1, 7):
    LETTERED["images/icon/status/powerup_%d" % n] = "+%d" % n
# The reward pictures the local server names: the PvP rewards' items ("item_path") and the invite
# rewards' ("image_path", with the mark of one got): what each gives.
for name, letters in (("images/item/gold", "G"), ("images/item/friend_point", "FP")):
    SIZED[name] = (48, 48)
    LETTERED[name] = letters
SIZED["images/icon/icon_item_gold"] = (32, 32)
LETTERED["images/icon/icon_item_gold"] = "G"
# The gold a floor's box gives, flying out of the box as a tool's icon does.
SIZED["images/icon/item/get_900504"] = (40, 40)
LETTERED["images/icon/item/get_900504"] = "G"
LETTERED["images/icon/icon_item_got"] = "/"
# The login rewards' pictures, on the stamp cards and in the reward pop-ups: what each gives.
for size in ("", "_s"):
    LETTERED["images/layout/icon_login_gold" + size] = "G"
    LETTERED["images/layout/icon_login_friend" + size] = "FP"
    for gems in ("100gem", "300gem"):
        LETTERED["images/layout/icon_login_%s%s" % (gems, size)] = "GM"
LETTERED["images/layout/icon_login_gem"] = "GM"
LETTERED["images/layout/icon_login_key_1"] = "K"
# The draw menu's banners: which draw each row offers (the detail button stands over the right
# of the banner, clear of the lettering); a drawn map's faces on the staging; the titles' prompt
# to tap; the game team's icon beside its mails.
# The PvP party panels' party numbers (the editor's and the confirmations' page of each party).
for n in range(1, 6):
    SIZED["images/layout/pvp_party_no_%d" % n] = (64, 16)
    AT_POINTS.add("images/layout/pvp_party_no_%d" % n)
    LETTERED["images/layout/pvp_party_no_%d" % n] = "PARTY %d" % n
# The PvP top menu's campaign row and the prize box row show their banner the same way; the
# endless detail's reward panel its title band.
LETTERED.update({"images/layout/banner_pvp_ranking_01": "RANKING", "images/layout/banner_pvp_campaign_01": "CAMPAIGN",
                 "images/layout/banner_pvp_box": "PRIZE BOX", "images/layout/title_reward_8": "REWARDS"})
LETTERED.update({"images/layout/banner_rare_01": "GEM DRAW", "images/layout/banner_friend_01": "FRIEND DRAW",
                 "images/layout/banner": "DRAW", "images/layout/map_gold": "MAP",
                 "images/layout/map_silver": "MAP", "images/layout/touch_start": "TAP TO START",
                 "images/icon/monster/icon_official": "TEAM"})
SIZED["images/layout/touch_start"] = (320, 40)
# The rarity marks (a drawn map's beside its name, a helper's on the quest start): their rank.
for rank in ("F", "E", "D", "C", "B", "A", "S", "SS"):
    LETTERED["images/icon/status/rank_" + rank] = rank
# The pages' header frame (the news and help pages): its height keeps their page under the caption.
SIZED["images/layout/base_header"] = (640, 120)
# The shared header's plate, the whole 320 x 40 strip along the top of the main screens: dark
# under its white texts and its gauges.
SIZED["images/layout/base_header_status"] = (640, 80)
# The rebirth confirmation's two tabs (skills, leader skill): a button's plate under each title.
SIZED["images/layout/button_tab"] = (120, 48)
# Letterings drawn larger than the plain two-pixel dot.
LETTER_DOTS = {"images/layout/banner_rare_01": 3, "images/layout/banner_friend_01": 3, "images/layout/banner": 5,
               "images/layout/banner_pvp_ranking_01": 3, "images/layout/banner_pvp_campaign_01": 3,
               "images/layout/banner_pvp_box": 3,
               "images/layout/map_gold": 8, "images/layout/map_silver": 8, "images/layout/touch_start": 3,
               "images/layout/icon_frag_1": 3, "images/layout/icon_frag_2": 3}
GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
    "/": [".....", "....#", "...##", "#.##.", "###..", ".#...", "....."],  # a check mark
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
}


def lettering(text, w, h, dot=2, raised=False):
    """The pixels of the text in the dot face, centred in a w x h picture (RAISED: in its upper
    part, clear of a caption along the bottom and below the marks along the top, 6 points of a
    26-point icon)."""
    advance = 6 * dot
    left, top = (w - (len(text) * advance - dot)) // 2, (h - 7 * dot) // 2
    if raised:
        top = max((h - 7 * dot) // 4, -(-h * 6 // 26))
    return {(left + i * advance + col * dot + dx, top + row * dot + dy)
            for i, c in enumerate(text) for row, line in enumerate(GLYPHS[c]) for col, mark in enumerate(line)
            if mark == "#" for dx in range(dot) for dy in range(dot)}


# The flick arrows, pointing right (a left arrow shows the picture mirrored): bright with a white
# mark while the arrow can step, grey with a faint mark when it is turned off.
ARROWS = {"images/layout/button_flick": ((200, 120, 30, 255), (250, 210, 120, 255), (255, 255, 255, 255)),
          "images/layout/button_flick_blank": ((80, 80, 84, 255), (120, 120, 124, 255), (105, 105, 110, 255))}
# The home banner's arrows take the same looks: on while it can step, off at the first or last banner.
ARROWS["images/layout/icon_flick_on"] = ARROWS["images/layout/button_flick"]
ARROWS["images/layout/icon_flick_off"] = ARROWS["images/layout/button_flick_blank"]


def arrow_mark(w, h):
    """The pixels of a right-pointing triangle in the middle of a w x h picture."""
    left, right, middle = w * 3 // 10, w * 7 // 10, (h - 1) / 2
    return {(x, y) for x in range(left, right + 1) for y in range(h)
            if abs(y - middle) <= (h * 0.3) * (right - x) / (right - left)}


# Pictures of set colours instead of their name's tint: the home banner's page dots, the current
# page's white and the others grey; the caption's guide plate and the header's plate, dark under
# their white lines; the world map's sea.
COLOURED = {"images/layout/icon_point_on": ((255, 255, 255, 255), (255, 255, 255, 255)),
            "images/layout/icon_point_off": ((90, 90, 96, 255), (130, 130, 136, 255)),
            "images/layout/base_guide": ((36, 44, 72, 255), (150, 170, 220, 255)),
            "images/layout/base_header_status": ((24, 28, 44, 255), (110, 120, 160, 255)),
            "images/worldmap/resources-auto/bg_worldmap_01": ((28, 64, 104, 255), (60, 110, 150, 255))}
# The quest dial's number pictures, 6 x 8 points, carry their digit on a plate with no light
# border, which the digit's strokes would run into.
for name in ["images/layout/dial_num_%d" % n for n in range(10)] + ["images/layout/dial_num"]:
    COLOURED[name] = (tint(name)[0], tint(name)[0])
# The world map's sea, under its areas: as large as the map shows at the quest selection's scale
# of 0.5 round any of its areas.
SIZED["images/worldmap/resources-auto/bg_worldmap_01"] = (880, 1160)
AT_POINTS.add("images/worldmap/resources-auto/bg_worldmap_01")


def pictures():
    for folder, (size, names) in PICTURES.items():
        for name in names:
            SIZED.setdefault(folder + name, size)
    for name, (w, h) in SIZED.items():
        fill, border = COLOURED.get(name, tint(name))
        if name in BACKDROPS:
            fill, border = tuple(c // 3 for c in fill[:3]) + (255,), tuple(c // 2 for c in border[:3]) + (255,)
        k = 2 if name in AT_POINTS or (w, h) == (320, 480) else 1
        edge = k * (2 if min(w, h) >= 20 else 1)
        if name in ARROWS:
            fill, border, mark = ARROWS[name]
            plain, ink = box(fill, border, edge)(w * k, h * k), arrow_mark(w * k, h * k)
            png("resources/" + name + ".png", w * k, h * k, lambda x, y: mark if (x, y) in ink else plain(x, y))
            continue
        if name in MONSTER_LOOKS:
            letters, fill, border = MONSTER_LOOKS[name]
            # A monster kind's icon carries its level or another caption along its bottom (the
            # pictures by picture number are the figures' too, which have none).
            raised = re.fullmatch(r"images/icon/monster/MS_[1-9]\d{8}_M", name) is not None
            # The figures' pictures (by picture number) show 10.5 points wide on the quest
            # selection's party marker: their letters fill them.
            figure = re.fullmatch(r"images/icon/monster/MS_0\d{8}_M", name) is not None
            dot = w * k // (13 if figure else 16)
            plain, ink = box(fill, border, edge)(w * k, h * k), lettering(letters, w * k, h * k, dot, raised)
            png("resources/" + name + ".png", w * k, h * k,
                lambda x, y: (255, 255, 255, 255) if (x, y) in ink else plain(x, y))
            continue
        if name in ACT_FRAMES:
            plain = box(fill, border, edge + k)(w * k, h * k)
            letter = ACT_FRAMES[name]
            dot = max(1, w * k // 26)
            corner = (w * k - 7 * dot - edge - k, h * k - 9 * dot - edge - k)
            ink = {(corner[0] + x, corner[1] + y) for x, y in lettering(letter, 7 * dot, 9 * dot, dot)} if letter else set()
            patch = (lambda x, y: x >= corner[0] and y >= corner[1]) if letter else (lambda x, y: False)
            png("resources/" + name + ".png", w * k, h * k,
                lambda x, y: (255, 255, 255, 255) if (x, y) in ink else
                border if plain(x, y) == border else fill if patch(x, y) else (0, 0, 0, 0))
            continue
        if name in FRAMES:
            plain = box(fill, border, edge + k)(w * k, h * k)
            png("resources/" + name + ".png", w * k, h * k,
                lambda x, y: border if plain(x, y) == border else (0, 0, 0, 0))
            continue
        if name in LETTERED:
            text = LETTERED[name]
            dot = LETTER_DOTS.get(name, 4 if len(text) == 1 or name.startswith("images/banner/") else 2)
            dot = min(dot, max(1, w * k // (len(text) * 6)), max(1, h * k // 8))  # the text fits the picture
            plain, ink = box(fill, border, edge)(w * k, h * k), lettering(text, w * k, h * k, dot)
            png("resources/" + name + ".png", w * k, h * k,
                lambda x, y: (255, 255, 255, 255) if (x, y) in ink else plain(x, y))
            continue
        shape("resources/" + name + ".png", w * k, h * k, fill, border, edge)


for name in MONSTER_LOOKS:
    if name.startswith("images/icon/character/"):
        SIZED[name] = (52, 52)
    elif "/character/W/" in name:
        SIZED[name] = (90, 120)
    elif name.startswith("images/icon/item/"):
        SIZED[name] = (40, 40)
    elif "/item/S/" in name:
        SIZED[name] = (32, 32)
# The evolution screen's backdrops, a kind's each: dark, under the screen's white lines.
BACKDROPS = {"images/layout/evo_%02d" % character["no"] for character in MASTER_CHARACTERS["character_data"].values()}
for name in BACKDROPS:
    SIZED[name] = (320, 480)

def cues():
    """Every cue name the library plays, from its sources."""
    names = set()
    for folder in ("Classes", "lib"):
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for f in files:
                if f.endswith((".cpp", ".h")):
                    with open(os.path.join(base, f), encoding="utf-8", errors="replace") as src:
                        names.update(re.findall(r'"((?:se|bg|me)_\d+)"', src.read()))
    return sorted(names)


def banks():
    """Background music loops (category 0); sound effects and jingles are short (category 1)."""
    def line(name):
        if name.startswith("bg_"):
            return "%s,0,60000,loop\n" % name
        return "%s,1,%d\n" % (name, 1000 if name.startswith("me_") else 200)

    everything = cues()
    first = [n for n in everything if n.startswith("se_") or n in ("bg_0001", "bg_0002", "bg_0003", "bg_0004")]
    rest = [n for n in everything if n not in first]
    head = "# Cue sheet of the sample pack (tools/sample-art/draw.py): name,category,milliseconds[,loop]\n"
    folder = "resources/sound/"
    write(folder + "quorvath.acf", "# Sound settings of the sample pack: no categories beyond the cues' own.\n")
    write(folder + "preinstall.acb", head + "".join(line(n) for n in first))
    write(folder + "preinstall.awb", "")
    download = head + "".join(line(n) for n in rest)
    write(folder + "download_000.acb", download)
    write(folder + "download_000.awb", "")
    # The asset pack: the download bank where the game's cache keeps it.
    out = os.path.join(ROOT, "server/fixtures/assets/EN/pack_a.zip")
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        stamp = (2026, 12, 27, 9, 22, 0)
        for name, data in (("pack_a/readme.txt", "The first asset pack of the local game server.\n"),
                           ("Published-iOS/sound/Android/download_000.acb", download),
                           ("Published-iOS/sound/Android/download_000.awb", "")):
            z.writestr(zipfile.ZipInfo(name, stamp), data)


# The bitmap fonts the message table's font keys name ("LANGUAGEFONT_SS" to "LANGUAGEFONT_L"):
# a line height and one advance for every character, in points; the labels take their sizes
# from them and the pictures draw their characters at that size. No glyph pages: the pictures
# draw the characters from a system font.
FONTS = {"BF_UIMenu_SS": (12, 6), "BF_UIMenu_M": (20, 10), "BF_UIMenu_L": (20, 10)}
# A number's separators take two fifths of those advances (3 points at the least), so "1,290"
# and "12:05" read as one number, not as digits spaced apart.
SEPARATORS = ",.:"

# "BF_UIMenu_S" is a narrow face with an advance for each printable ASCII character (the pictures
# draw each to fill its advance), so a status line's "Lv:" and "MAX", 18 points apart, and a
# level beside "Lv:" read apart: its letters a sans-serif face's widths at 9 points (3 at the
# least), its digits 8 points, the pitch of the counting numbers, which then read as one number.
NARROW_FONT = ("BF_UIMenu_S", 14)
SANS_WIDTHS = {  # advances per em, from " " to "~"
    " ": .318, "!": .401, '"': .460, "#": .838, "$": .636, "%": .950, "&": .780, "'": .275, "(": .390,
    ")": .390, "*": .500, "+": .838, ",": .318, "-": .361, ".": .318, "/": .337, ":": .337, ";": .337,
    "<": .838, "=": .838, ">": .838, "?": .531, "@": 1.0, "A": .684, "B": .686, "C": .698, "D": .770,
    "E": .632, "F": .575, "G": .775, "H": .752, "I": .295, "J": .295, "K": .656, "L": .557, "M": .863,
    "N": .748, "O": .787, "P": .603, "Q": .787, "R": .695, "S": .635, "T": .611, "U": .732, "V": .684,
    "W": .989, "X": .685, "Y": .611, "Z": .685, "[": .390, "\\": .337, "]": .390, "^": .838, "_": .500,
    "`": .500, "a": .613, "b": .635, "c": .550, "d": .635, "e": .615, "f": .352, "g": .635, "h": .634,
    "i": .278, "j": .278, "k": .579, "l": .278, "m": .974, "n": .634, "o": .612, "p": .635, "q": .635,
    "r": .411, "s": .521, "t": .392, "u": .634, "v": .592, "w": .818, "x": .592, "y": .592, "z": .525,
    "{": .636, "|": .337, "}": .636, "~": .838,
}


def narrow_advance(character):
    return 8 if character.isdigit() else max(3, int(SANS_WIDTHS[character] * 9 + 0.5))


def fonts():
    for name, (line, advance) in FONTS.items():
        write("resources/texts/Published-iOS-EN/font/%s.fnt" % name,
              'info face="%s" size=%d\ncommon lineHeight=%d base=%d\nchar id=32 xadvance=%d\n%s' %
              (name, line, line, line * 4 // 5, advance,
               "".join("char id=%d xadvance=%d\n" % (ord(c), max(3, advance * 2 // 5)) for c in SEPARATORS)))
    name, line = NARROW_FONT
    chars = "".join("char id=%d xadvance=%d\n" % (code, narrow_advance(chr(code))) for code in range(32, 127))
    write("resources/texts/Published-iOS-EN/font/%s.fnt" % name,
          'info face="%s" size=%d\ncommon lineHeight=%d base=%d\n%s' % (name, line, line, line * 4 // 5, chars))


if __name__ == "__main__":
    fonts()
    minimap()
    sheets()
    dialog_frame()
    pictures()
    banks()
