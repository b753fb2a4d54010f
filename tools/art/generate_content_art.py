#!/usr/bin/env python3
"""Draws a placeholder picture for every picture name that the content files use.

Reads content/*.json, so new content gets its pictures by running the script again:
    python3 tools/art/generate_content_art.py [content-folder]
One style for all: flat shapes with a dark outline and a soft top light; rarity tints
(Common steel, Rare blue, Legendary gold). Item layers of the player rig are 64x64 with the
part centred as it sits on the rig; menu icons are 96x96 tiles. Output is deterministic.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import generate_placeholder_art as base  # noqa: E402  (PNG writer and sampler)

base.SAMPLES = 2
OUTLINE = 1.6
RARITY = {0: (0.62, 0.62, 0.62), 1: (0.80, 0.82, 0.85), 2: (0.30, 0.58, 1.0), 3: (1.0, 0.72, 0.15)}
RARITY_NAMES = {"common": 1, "rare": 2, "legendary": 3, "undiscovered": 0}


def rgb(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


# Signed distances (negative inside), in picture pixels.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(cx, cy, hw, hh, angle=0.0, round_=0.0):
    ca, sa = math.cos(angle), math.sin(angle)

    def d(x, y):
        u, v = x - cx, y - cy
        u, v = u * ca + v * sa, -u * sa + v * ca
        qx, qy = abs(u) - (hw - round_), abs(v) - (hh - round_)
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - round_
    return d


def segment(x0, y0, x1, y1, r):
    def d(x, y):
        px, py, dx, dy = x - x0, y - y0, x1 - x0, y1 - y0
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * t, py - dy * t) - r
    return d


def polygon(points):
    def d(x, y):
        inside = False
        best = 1e9
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
            best = min(best, math.hypot(x - ax - dx * t, y - ay - dy * t))
        return -best if inside else best
    return d


def union(*ds):
    return lambda x, y: min(d(x, y) for d in ds)


def cut(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def picture(size, layers):
    """layers: list of (distance, colour), bottom first. Each is filled, lit from the top and outlined."""
    def shade(x, y):
        for d, color in reversed(layers):
            v = d(x, y)
            if v <= 0:
                if v > -OUTLINE:
                    return tuple(c * 0.28 for c in color) + (1.0,)
                light = 1.08 - 0.22 * (y / size)
                return tuple(min(1.0, c * light) for c in color) + (1.0,)
        return None
    return size, size, shade


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


WOOD, DARK_WOOD, LEATHER, IRON = rgb("9a6a3a"), rgb("6b4423"), rgb("8a5a32"), rgb("b8bec6")
SKIN, GOLD, RED = rgb("f0c8a0"), rgb("f2c230"), rgb("c8302e")


def weapon_layers(item, s):
    metal = mix(IRON, RARITY[item.get("rarity", 1)], 0.45)
    kind, sub = item.get("weaponType", "None"), item.get("weaponSubCategory", "Unset")
    c = s / 2
    if kind == "Shield":
        return [(circle(c, c, s * 0.42), mix(WOOD, metal, 0.2)), (circle(c, c, s * 0.12), metal)]
    if kind == "Axe":
        head = polygon([(c + 2, s * 0.14), (s * 0.88, s * 0.08), (s * 0.92, s * 0.42), (c + 2, s * 0.34)])
        layers = [(segment(c, s * 0.1, c, s * 0.92, s * 0.05), WOOD), (head, metal)]
        if sub == "TWO_HANDED":
            layers.append((polygon([(c - 2, s * 0.14), (s * 0.12, s * 0.08), (s * 0.08, s * 0.42), (c - 2, s * 0.34)]), metal))
        return layers
    if kind == "Spear":
        return [(segment(c, s * 0.2, c, s * 0.96, s * 0.035), WOOD),
                (polygon([(c, s * 0.02), (c + s * 0.08, s * 0.22), (c, s * 0.28), (c - s * 0.08, s * 0.22)]), metal)]
    if kind == "Knife":
        return [(box(c, s * 0.78, s * 0.05, s * 0.12, 0, 2), LEATHER), (box(c, s * 0.64, s * 0.14, s * 0.03), metal),
                (polygon([(c - s * 0.07, s * 0.61), (c + s * 0.07, s * 0.61), (c, s * 0.18)]), metal)]
    if kind == "Ranged" and sub == "PROJECTILE":
        return [(circle(c, c, s * 0.22), rgb("8d8a84"))]
    if kind == "Ranged":
        bow = cut(circle(s * 0.2, c, s * 0.42), circle(s * 0.12, c, s * 0.4))
        return [(segment(s * 0.5, s * 0.1, s * 0.5, s * 0.9, 0.6), rgb("e8e0d0")),
                (lambda x, y: max(bow(x, y), s * 0.5 - x - 0.1), mix(WOOD, metal, 0.3))]
    if item.get("id") == 16:  # the stick
        return [(segment(s * 0.3, s * 0.9, s * 0.68, s * 0.1, s * 0.05), WOOD)]
    length = 0.5 if item.get("id") == 30 else (0.1 if sub == "TWO_HANDED" else 0.2)
    return [(box(c, s * 0.86, s * 0.05, s * 0.1, 0, 2), LEATHER), (box(c, s * 0.73, s * 0.2, s * 0.035, 0, 1.5), metal),
            (polygon([(c - s * 0.07, s * 0.7), (c + s * 0.07, s * 0.7), (c + s * 0.07, s * (length + 0.08)),
                      (c, s * length), (c - s * 0.07, s * (length + 0.08))]), metal)]


def hue(item, palette):
    return rgb(palette[item["id"] % len(palette)])


HAIR_COLOURS = ["d9a441", "7a4a22", "3b2a1e", "c8642e", "e8d9a8", "5a3320", "a33a1f", "f2e4b0"]


def cosmetic_layers(item, s):
    cat, c, rarity = item["category"], s / 2, RARITY[item.get("rarity", 1)]
    if cat == "BEARD":
        col = hue(item, HAIR_COLOURS) if item["id"] != 7 else rgb("eef3f8")
        long_ = 0.55 + 0.06 * (item["id"] % 4)
        layers = [(polygon([(s * 0.2, s * 0.3), (s * 0.8, s * 0.3), (s * 0.66, s * long_ + 8), (c, s * long_ + 14),
                            (s * 0.34, s * long_ + 8)]), col)]
        if item["id"] == 4:
            layers.append((box(c, s * 0.8, 2, s * 0.12), (0, 0, 0)))
        return layers
    if cat == "HAIR":
        col = hue(item, HAIR_COLOURS)
        if item["id"] in (8, 9, 10, 11):  # the female styles fall long
            return [(union(circle(c, s * 0.4, s * 0.3), box(c, s * 0.7, s * 0.24, s * 0.22, 0, 6)), col)]
        if item["id"] == 2:
            return [(box(c, s * 0.3, s * 0.07, s * 0.22, 0, 3), col)]
        return [(cut(circle(c, s * 0.46, s * 0.3), box(c, s * 0.72, s * 0.3, s * 0.2)), col)]
    if cat == "HELMET":
        metal = mix(IRON, rarity, 0.45)
        layers = [(cut(circle(c, s * 0.52, s * 0.32), box(c, s * 0.84, s * 0.4, s * 0.2)), metal if item["id"] > 1 else LEATHER)]
        if item["id"] == 3:
            layers += [(segment(s * 0.22, s * 0.42, s * 0.08, s * 0.12, 3), rgb("f3ead8")),
                       (segment(s * 0.78, s * 0.42, s * 0.92, s * 0.12, 3), rgb("f3ead8"))]
        if item["id"] == 4:
            layers += [(polygon([(s * 0.2, s * 0.4), (s * 0.02, s * 0.14), (s * 0.18, s * 0.22)]), rgb("f4f1ea")),
                       (polygon([(s * 0.8, s * 0.4), (s * 0.98, s * 0.14), (s * 0.82, s * 0.22)]), rgb("f4f1ea"))]
        if item["id"] == 5:
            layers = [(polygon([(s * 0.2, s * 0.6), (s * 0.2, s * 0.3), (s * 0.35, s * 0.45), (c, s * 0.22),
                                (s * 0.65, s * 0.45), (s * 0.8, s * 0.3), (s * 0.8, s * 0.6)]), GOLD)]
        return layers
    if cat == "SHOULDERS":
        col = {1: rgb("8c7a66"), 2: LEATHER, 3: mix(IRON, rarity, 0.4), 13: rgb("3a4a6a")}.get(item["id"], LEATHER)
        if item["id"] == 13:
            return [(polygon([(s * 0.08, s * 0.9), (s * 0.2, s * 0.3), (s * 0.8, s * 0.3), (s * 0.92, s * 0.9)]), col)]
        return [(circle(s * 0.2, c, s * 0.17), col), (circle(s * 0.8, c, s * 0.17), col)]
    if cat == "TORSO":
        col = {3: SKIN, 4: rgb("d8cfb8"), 1: LEATHER, 2: mix(IRON, rarity, 0.3), 5: rgb("5a3a24"), 6: rgb("4a3020")}.get(item["id"], LEATHER)
        layers = [(box(c, c, s * 0.3, s * 0.36, 0, 8), col)]
        if item["id"] == 6:
            layers.append((segment(s * 0.24, s * 0.2, s * 0.76, s * 0.8, 3), RED))
        return layers
    if cat == "AMULET":
        return [(cut(circle(c, s * 0.3, s * 0.26), circle(c, s * 0.3, s * 0.22)), rgb("6b5d45")),
                (circle(c, s * 0.62, s * 0.16), mix(GOLD, rarity, 0.5))]
    if cat == "COLLECTABLE":
        return collectable_layers(item["id"], s)
    return [(circle(c, c, s * 0.3), rarity)]


def collectable_layers(kind, s):
    c = s / 2
    if kind == 0:
        return [(polygon([(c, s * 0.1), (s * 0.8, s * 0.4), (s * 0.66, s * 0.9), (s * 0.34, s * 0.9), (s * 0.2, s * 0.4)]), rgb("5a7aa8")),
                (segment(c, s * 0.3, c, s * 0.75, 2), rgb("9fe8ff")), (segment(c, s * 0.45, s * 0.64, s * 0.32, 2), rgb("9fe8ff"))]
    if kind == 1:
        return [(segment(s * 0.62, s * 0.6, s * 0.88, s * 0.86, 3), rgb("f3ead8")), (circle(s * 0.42, s * 0.42, s * 0.3), rgb("a0482a"))]
    if kind == 2:
        return [(box(c, s * 0.55, s * 0.24, s * 0.32, 0, 4), WOOD), (box(c, s * 0.26, s * 0.24, s * 0.06, 0, 3), rgb("f6e7b0"))]
    if kind == 3:
        return [(box(c, s * 0.68, s * 0.08, s * 0.2, 0, 3), rgb("f3ead8")),
                (cut(circle(c, s * 0.5, s * 0.34), box(c, s * 0.75, s * 0.4, s * 0.25)), RED)]
    return [(circle(c, c, s * 0.36), GOLD), (circle(c, c, s * 0.22), rgb("e3ac1c"))]


def tile(inner_layers, size, rarity):
    frame = mix(RARITY[rarity], (0.1, 0.1, 0.12), 0.15)
    back = mix(RARITY[rarity], (0.12, 0.14, 0.2), 0.78)
    layers = [(box(size / 2, size / 2, size / 2 - 1, size / 2 - 1, 0, 12), frame),
              (box(size / 2, size / 2, size / 2 - 6, size / 2 - 6, 0, 9), back)]
    return layers + inner_layers


def scaled(layers, scale, offset):
    return [(lambda x, y, d=d: d((x - offset) / scale, (y - offset) / scale) * scale, col) for d, col in layers]


def item_pictures(content):
    art = {}
    for lst in content["items"]["itemLists"]:
        for item in lst["items"]:
            draw = weapon_layers if item["category"] == "MAIN_WEAPON" else cosmetic_layers
            if item.get("sprite"):
                art[item["sprite"]] = picture(64, draw(item, 64))
            if item.get("uiSprite"):
                inner = draw(item, 64) if item.get("sprite") else [(cut(circle(48, 48, 24), circle(48, 48, 19)), rgb("c0392b")),
                                                                   (segment(32, 64, 64, 32, 2.5), rgb("c0392b"))]
                if item.get("sprite"):
                    inner = scaled(inner, 1.1, 12.8)
                art[item["uiSprite"]] = picture(96, tile(inner, 96, item.get("rarity", 1)))
    return art


def glyph(name, s, col):
    c = s / 2
    glyphs = {
        "fire": [(polygon([(c, s * 0.15), (s * 0.72, s * 0.55), (c, s * 0.85), (s * 0.28, s * 0.55)]), col)],
        "poison": [(circle(c, s * 0.58, s * 0.22), col), (polygon([(c, s * 0.18), (s * 0.64, s * 0.45), (s * 0.36, s * 0.45)]), col)],
        "drunk": [(box(c, s * 0.56, s * 0.16, s * 0.22, 0, 3), col)],
        "drowning": [(circle(s * 0.4, s * 0.6, s * 0.14), col), (circle(s * 0.62, s * 0.36, s * 0.1), col)],
        "bleeding": [(union(circle(c, s * 0.6, s * 0.18), polygon([(c, s * 0.18), (s * 0.66, s * 0.55), (s * 0.34, s * 0.55)])), col)],
        "healing": [(box(c, c, s * 0.08, s * 0.26), col), (box(c, c, s * 0.26, s * 0.08), col)],
        "dead": [(circle(c, s * 0.44, s * 0.22), col), (box(c, s * 0.7, s * 0.12, s * 0.08), col)],
        "broken": [(segment(s * 0.3, s * 0.25, s * 0.55, s * 0.55, 3), col), (segment(s * 0.55, s * 0.55, s * 0.4, s * 0.78, 3), col)],
    }
    return glyphs.get(name, [(cut(circle(c, c, s * 0.26), circle(c, c, s * 0.14)), col)])


CHALLENGE_GLYPHS = {
    "kills": lambda s: [(segment(s * 0.25, s * 0.75, s * 0.75, s * 0.25, 4), IRON), (segment(s * 0.25, s * 0.25, s * 0.75, s * 0.75, 4), IRON)],
    "spree": lambda s: [(circle(s / 2, s * 0.44, s * 0.24), rgb("f3ead8")), (box(s / 2, s * 0.72, s * 0.14, s * 0.08), rgb("f3ead8"))],
    "survive": lambda s: [(polygon([(s * 0.3, s * 0.2), (s * 0.7, s * 0.2), (s * 0.3, s * 0.8), (s * 0.7, s * 0.8)]), GOLD)],
    "mead": lambda s: collectable_layers(2, s),
    "food": lambda s: collectable_layers(1, s),
    "mushrooms": lambda s: collectable_layers(3, s),
    "stone": lambda s: [(circle(s / 2, s / 2, s * 0.24), rgb("8d8a84"))],
    "stick": lambda s: [(segment(s * 0.3, s * 0.8, s * 0.7, s * 0.2, s * 0.05), WOOD)],
    "naked": lambda s: [(box(s / 2, s / 2, s * 0.22, s * 0.28, 0, 8), SKIN)],
    "shield": lambda s: [(circle(s / 2, s / 2, s * 0.3), WOOD), (circle(s / 2, s / 2, s * 0.1), IRON)],
    "serpent": lambda s: [(cut(circle(s / 2, s / 2, s * 0.32), circle(s / 2, s / 2, s * 0.2)), rgb("3d8f5a"))],
}


def chest_layers(kind, s, open_):
    body = {"wooden": WOOD, "silver": rgb("b8c4d0"), "golden": GOLD}[kind]
    band = {"wooden": IRON, "silver": rgb("6b7a8a"), "golden": rgb("b07d12")}[kind]
    lid = box(s / 2, s * (0.22 if open_ else 0.38), s * 0.4, s * 0.12, 0, 6)
    layers = [(box(s / 2, s * 0.64, s * 0.4, s * 0.22, 0, 4), body), (box(s / 2, s * 0.64, s * 0.4, s * 0.04), band), (lid, body),
              (box(s / 2, s * 0.5, s * 0.06, s * 0.08, 0, 2), band)]
    return layers


def other_pictures(content):
    art = {}
    for e in content["visual_effects"]["visualEffects"]:
        col = rgb(e["color"][1:7])
        bg = rgb(e["backgroundColor"][1:7])
        name = e["sprite"].replace("effect_", "")
        art[e["sprite"]] = picture(64, [(circle(32, 32, 30), bg)] + glyph(name, 64, col))
    for p in content["visual_effects"]["projectiles"]:
        kind = p["projectileID"]
        s = 32
        if kind == "Knife":
            layers = weapon_layers({"weaponType": "Knife", "rarity": 1}, s)
        elif kind == "Arrow":
            layers = [(segment(16, 6, 16, 28, 1.2), WOOD), (polygon([(16, 1), (21, 9), (11, 9)]), IRON)]
        elif kind == "Axe":
            layers = weapon_layers({"weaponType": "Axe", "rarity": 1}, s)
        elif kind == "Stone":
            layers = [(circle(16, 16, 8), rgb("8d8a84"))]
        else:
            layers = [(circle(16, 16, 4), (0.9, 0.9, 0.9))]
        art[p["sprite"]] = picture(s, layers)
    for c in content["challenges"]["challenges"]:
        name = c["sprite"].replace("challenge_", "")
        art[c["sprite"]] = picture(96, tile(scaled(CHALLENGE_GLYPHS[name](64), 1.1, 12.8), 96, RARITY_NAMES[c["rarity"].lower()]))
    sprites = content["sprites"]
    for name in sprites["rarityIcons"] + [sprites["undiscoveredSlot"]]:
        art[name] = picture(96, tile([], 96, RARITY_NAMES[name.rsplit("_", 1)[1]]))
    for name in sprites["rarityRibbons"] + [sprites["undiscoveredRibbon"]]:
        col = RARITY[RARITY_NAMES[name.rsplit("_", 1)[1]]]
        w, h = 128, 32
        art[name] = (w, h, picture(128, [(polygon([(0, 4), (128, 4), (116, 16), (128, 28), (0, 28), (12, 16)]), col)])[2])
    for i, name in enumerate(sprites["medals"]):
        col = [GOLD, rgb("c8d0d8"), rgb("c77b3a")][min(i, 2)]
        art[name] = picture(64, [(polygon([(20, 0), (30, 0), (34, 28), (24, 28)]), RED), (polygon([(34, 0), (44, 0), (40, 28), (30, 28)]), rgb("2e5fa8")),
                                 (circle(32, 40, 20), col), (circle(32, 40, 12), mix(col, (1, 1, 1), 0.3))])
    for t in content["treasures"]["treasures"]:
        kind = t["chestTemplate"].replace("chest_", "")
        art[t["chestTemplate"]] = picture(128, chest_layers(kind, 128, False))
        art[t["shopTemplate"]] = picture(128, [(circle(64, 64, 62), mix(RARITY[3], (1, 1, 1), 0.6))] + chest_layers(kind, 128, False))
        art[t["chestTemplate"] + "_open"] = picture(128, chest_layers(kind, 128, True))
        col = {"wooden": WOOD, "silver": rgb("b8c4d0"), "golden": GOLD}[kind]
        art[t["ribbonSprite"]] = (128, 32, picture(128, [(polygon([(0, 4), (128, 4), (116, 16), (128, 28), (0, 28), (12, 16)]), col)])[2])
        art[t["slotSprite"]] = picture(96, [(box(48, 48, 47, 47, 0, 12), mix(col, (0, 0, 0), 0.3)), (box(48, 48, 41, 41, 0, 9), mix(col, (0.1, 0.1, 0.15), 0.7))])
    # The treasure reveal's cards.
    art["card_back"] = picture(96, [(box(48, 48, 40, 47, 0, 8), rgb("2c3447")), (box(48, 48, 30, 37, 0, 6), rgb("8a7650")),
                                    (circle(48, 48, 12), rgb("2c3447"))])
    art["card_front"] = picture(96, [(box(48, 48, 40, 47, 0, 8), rgb("f4f1ea")), (box(48, 48, 34, 41, 0, 6), rgb("e4ded2"))])
    return art


def match_pictures():
    """The in-match interface: attack buttons and their weapon icons, tap hint, edge arrow,
    hitbox ring and the four fill shapes of a status slot (a full disc losing a quarter each)."""
    art = {}
    art["attack_button"] = picture(128, [(circle(64, 64, 62), rgb("2c3447")), (circle(64, 64, 54), rgb("4a5878"))])
    for kind in ("Sword", "Axe", "Knife", "Shield", "Spear", "Ranged"):
        art["weapon_type_" + kind.lower()] = picture(96, weapon_layers({"weaponType": kind, "rarity": 1}, 96))
    art["tap_hint"] = picture(64, [(circle(32, 32, 30), rgb("f3ead8")), (circle(32, 32, 22), rgb("e0b040"))])
    # Points along -x: the board turns it by the direction from the target to the player.
    art["edge_arrow"] = picture(64, [(polygon([(4, 32), (44, 8), (36, 32), (44, 56)]), rgb("e04a3a"))])
    art["hitbox_ring"] = picture(128, [(cut(circle(64, 64, 62), circle(64, 64, 54)), (1, 1, 1))])

    def quarters(n):
        # The disc without its first (4 - n) quarters, clockwise from the top.
        disc = circle(32, 32, 30)

        def shape(x, y):
            angle = (math.degrees(math.atan2(x - 32, 32 - y)) + 360) % 360
            return disc(x, y) if angle >= (4 - n) * 90 else 1.0
        return shape
    for n in range(4, 0, -1):
        art["status_fill_%d" % (5 - n)] = picture(64, [(quarters(n), (1, 1, 1))])
    return art


def noise(x, y, seed):
    """Deterministic value noise in [0, 1] on a grid of 1 (smooth between the grid points)."""
    def h(ix, iy):
        n = (ix * 374761393 + iy * 668265263 + seed * 1442695041) & 0xFFFFFFFF
        n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
        return (n & 0xFFFF) / 65535.0
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    top = h(ix, iy) + (h(ix + 1, iy) - h(ix, iy)) * fx
    bottom = h(ix, iy + 1) + (h(ix + 1, iy + 1) - h(ix, iy + 1)) * fx
    return top + (bottom - top) * fy


def textured(size, base_col, dark_col, seed, scale, edge=None, edge_col=None, edge_width=0.0, alpha_edge=None):
    """A ground picture: two-tone noise, optionally cut to a shape (distance function) with a rim."""
    def shade(x, y):
        d = alpha_edge(x, y) if alpha_edge else -1.0
        if d > 0:
            return None
        n = 0.65 * noise(x / scale, y / scale, seed) + 0.35 * noise(x / (scale * 0.3), y / (scale * 0.3), seed + 7)
        col = mix(base_col, dark_col, max(0.0, min(1.0, (n - 0.35) * 1.6)))
        if edge is not None and edge(x, y) > -edge_width:
            col = mix(edge_col, col, 0.25 * noise(x / 6, y / 6, seed + 3))
        if d > -OUTLINE * 2:
            col = tuple(c * 0.55 for c in col)
        return col + (1.0,)
    return size, size, shade


def soft(size, col, alpha, seed):
    """A translucent cloud for the fog and the light glows."""
    c = size / 2

    def shade(x, y):
        r = math.hypot(x - c, y - c) / c
        if r >= 1:
            return None
        a = alpha * (1 - r) ** 1.5 * (0.6 + 0.4 * noise(x / 24, y / 24, seed))
        return col + (a,)
    return size, size, shade


GRASS, DARK_GRASS, SAND, ROCK, ASH, SNOW = rgb("6fa84a"), rgb("4c7f33"), rgb("e4cf93"), rgb("8a8f96"), rgb("4a4650"), rgb("e8eef4")
SEA, DEEP_SEA = rgb("2f77a8"), rgb("1d4f7a")


def world_pictures():
    art = {}
    art["map_sea"] = textured(256, SEA, DEEP_SEA, 11, 40)
    disc = circle(256, 256, 250)
    art["map_ground_valhalla"] = textured(512, GRASS, DARK_GRASS, 3, 48, box(256, 256, 250, 250, 0, 40), rgb("9c8a5a"), 14,
                                          box(256, 256, 252, 252, 0, 40))
    art["map_ground_jormungandr"] = textured(512, GRASS, rgb("5d9440"), 5, 40, disc, SAND, 34, circle(256, 256, 252))
    art["map_ground_naglfar"] = textured(512, ASH, rgb("35323b"), 9, 36, disc, SNOW, 22, circle(256, 256, 252))
    art["map_rock"] = picture(128, [(polygon([(20, 90), (30, 40), (64, 18), (100, 34), (112, 86), (70, 110)]), ROCK),
                                    (polygon([(40, 50), (64, 30), (88, 44), (70, 60)]), mix(ROCK, (1, 1, 1), 0.3))])
    art["map_tree"] = picture(128, [(circle(64, 64, 58), DARK_GRASS), (circle(50, 52, 34), rgb("3f6e2b")), (circle(80, 74, 26), rgb("5a8f3c")),
                                    (circle(64, 64, 9), DARK_WOOD)])
    art["map_stump"] = picture(96, [(circle(48, 48, 34), DARK_WOOD), (circle(48, 48, 26), rgb("c49a62")), (circle(48, 48, 14), rgb("a57a46")),
                                    (circle(48, 48, 5), rgb("c49a62"))])
    art["map_pillar"] = picture(96, [(circle(48, 48, 40), rgb("6a6470")), (circle(48, 48, 30), rgb("8c8694")),
                                     (polygon([(48, 26), (60, 48), (48, 70), (36, 48)]), rgb("9fe8ff"))])
    art["deco_grass"] = picture(48, [(segment(24, 44, 14, 10, 2.2), DARK_GRASS), (segment(24, 44, 26, 4, 2.2), GRASS), (segment(24, 44, 36, 12, 2.2), DARK_GRASS)])
    art["deco_flower"] = picture(48, [(circle(24 + 9 * math.cos(a * math.pi / 2.5), 24 + 9 * math.sin(a * math.pi / 2.5), 7), rgb("f4f1ea")) for a in range(5)]
                                 + [(circle(24, 24, 6), GOLD)])
    art["deco_pebbles"] = picture(48, [(circle(16, 20, 8), ROCK), (circle(32, 30, 6), mix(ROCK, (1, 1, 1), 0.2)), (circle(28, 14, 4), ROCK)])
    art["deco_bones"] = picture(64, [(segment(14, 50, 50, 14, 3), rgb("f3ead8")), (circle(12, 48, 5), rgb("f3ead8")), (circle(16, 52, 5), rgb("f3ead8")),
                                     (circle(48, 12, 5), rgb("f3ead8")), (circle(52, 16, 5), rgb("f3ead8"))])
    art["deco_shells"] = picture(48, [(circle(24, 26, 12), rgb("f0d0c0")), (box(24, 38, 6, 3), rgb("d8a890"))])
    art["deco_ember"] = picture(48, [(circle(24, 24, 10), rgb("c8302e")), (circle(24, 24, 5), rgb("ffb040"))])
    art["map_fog"] = soft(256, (0.92, 0.95, 1.0), 0.55, 21)
    art["blood_pool"] = picture(128, [(union(circle(64, 64, 40), circle(30, 50, 16), circle(98, 76, 18), circle(70, 100, 14), circle(46, 96, 9)), rgb("8e1c1c"))])
    art["player_head_male"] = picture(64, [(circle(32, 32, 15), SKIN), (circle(26, 28, 2.2), (0.15, 0.1, 0.1)), (circle(38, 28, 2.2), (0.15, 0.1, 0.1))])
    art["player_head_female"] = picture(64, [(circle(32, 32, 14), mix(SKIN, (1, 0.8, 0.8), 0.2)), (circle(26, 29, 2.2), (0.15, 0.1, 0.1)),
                                             (circle(38, 29, 2.2), (0.15, 0.1, 0.1)), (box(32, 40, 4, 1.5), RED)])
    art["player_hood"] = picture(64, [(cut(circle(32, 30, 20), circle(32, 36, 12)), rgb("3a4a6a"))])
    art["player_hitbox"] = picture(64, [(cut(circle(32, 32, 31), circle(32, 32, 28)), rgb("f4f1ea"))])
    # The sea serpent: head, one body segment, forked tongue, poison cloud.
    green, belly = rgb("3d8f5a"), rgb("b9d77a")
    art["serpent_head"] = picture(192, [(polygon([(20, 96), (60, 36), (150, 50), (184, 96), (150, 142), (60, 156)]), green),
                                        (polygon([(60, 96), (150, 70), (170, 96), (150, 122)]), belly),
                                        (circle(120, 62, 10), GOLD), (circle(120, 130, 10), GOLD), (circle(122, 62, 4), (0, 0, 0)), (circle(122, 130, 4), (0, 0, 0))])
    art["serpent_body"] = picture(128, [(circle(64, 64, 60), green), (circle(64, 64, 36), belly), (polygon([(64, 4), (78, 28), (50, 28)]), rgb("2a6340"))])
    art["serpent_tongue"] = picture(96, [(segment(4, 48, 60, 48, 4), RED), (segment(60, 48, 90, 30, 3), RED), (segment(60, 48, 90, 66, 3), RED)])
    art["serpent_poison"] = soft(256, (0.55, 0.85, 0.25), 0.7, 31)
    # The ship: hull with shields along its sides, a striped sail, one oar.
    art["ship_hull"] = picture(384, [(polygon([(20, 192), (80, 120), (300, 118), (372, 192), (300, 266), (80, 264)]), DARK_WOOD),
                                     (polygon([(50, 192), (95, 140), (290, 140), (340, 192), (290, 244), (95, 244)]), WOOD)]
                               + [(circle(110 + 36 * i, 124, 13), [RED, GOLD][i % 2]) for i in range(6)]
                               + [(circle(110 + 36 * i, 260, 13), [GOLD, RED][i % 2]) for i in range(6)])
    art["ship_sail"] = picture(256, [(box(128, 128, 30, 120, 0, 8), rgb("f4f1ea"))] + [(box(128, 40 + 45 * i, 30, 12), RED) for i in range(4)])
    art["ship_oar"] = picture(128, [(segment(8, 64, 96, 64, 3.5), WOOD), (box(108, 64, 18, 8, 0, 4), DARK_WOOD)])
    return art


def menu_pictures():
    """The menus' own pictures: the heads the hair, beard and helmet layers sit on."""
    s, c = 64, 32
    ear = rgb("e2b48a")
    male = [(circle(s * 0.2, s * 0.44, 5), ear), (circle(s * 0.8, s * 0.44, 5), ear),
            (box(c, s * 0.44, s * 0.27, s * 0.3, 0, 12), SKIN), (circle(s * 0.4, s * 0.42, 2.2), (0.15, 0.12, 0.1)),
            (circle(s * 0.6, s * 0.42, 2.2), (0.15, 0.12, 0.1))]
    female = [(circle(c, s * 0.44, s * 0.25), SKIN), (circle(s * 0.41, s * 0.42, 2.2), (0.15, 0.12, 0.1)),
              (circle(s * 0.59, s * 0.42, 2.2), (0.15, 0.12, 0.1)), (box(c, s * 0.56, 4, 1.2), rgb("b0504a"))]
    return {"head_male": picture(s, male), "head_female": picture(s, female)}


def shop_pictures():
    """The daily wheel, its pointer, and the small icons of the shop and challenge cards."""
    art = {}
    s, c, r = 256, 128, 124
    colors = [rgb("b33a2c"), rgb("e8d6a8"), rgb("2e5fa8"), rgb("e8d6a8")]
    layers = [(circle(c, c, r), rgb("5a3a22"))]
    for i in range(8):
        # Slot 1 at the top, the others clockwise, 45 degrees each.
        a0, a1 = math.radians(i * 45 - 22.5), math.radians(i * 45 + 22.5)
        arc = [(c + (r - 8) * math.sin(a0 + (a1 - a0) * k / 6), c - (r - 8) * math.cos(a0 + (a1 - a0) * k / 6)) for k in range(7)]
        layers.append((polygon([(c, c)] + arc), colors[i % 4]))
    layers += [(circle(c, c, 22), GOLD), (circle(c, c, 10), rgb("5a3a22"))]
    art["wheel"] = picture(s, layers)
    art["wheel_pointer"] = picture(64, [(polygon([(8, 4), (56, 4), (32, 60)]), GOLD)])
    art["icon_ad"] = picture(64, [(box(32, 32, 28, 22, 0, 6), rgb("2c3447")), (polygon([(24, 18), (46, 32), (24, 46)]), (1, 1, 1))])
    art["icon_card"] = picture(64, [(box(32, 32, 20, 27, 0.2, 4), rgb("f4f1ea")), (box(32, 32, 13, 19, 0.2, 3), RARITY[2])])
    return art


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content")
    content = {}
    for name in ("items", "visual_effects", "challenges", "sprites", "treasures"):
        with open(os.path.join(folder, name + ".json")) as f:
            content[name] = json.load(f)
    art = item_pictures(content)
    art.update(other_pictures(content))
    art.update(match_pictures())
    art.update(world_pictures())
    art.update(menu_pictures())
    art.update(shop_pictures())
    out = os.path.join(folder, "art")
    os.makedirs(out, exist_ok=True)
    for name, (w, h, shade) in sorted(art.items()):
        base.write_png(os.path.join(out, name + ".png"), w, h, base.render(w, h, shade))


if __name__ == "__main__":
    main()
