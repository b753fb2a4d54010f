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
    art.update(shop_pictures())
    out = os.path.join(folder, "art")
    os.makedirs(out, exist_ok=True)
    for name, (w, h, shade) in sorted(art.items()):
        base.write_png(os.path.join(out, name + ".png"), w, h, base.render(w, h, shade))


if __name__ == "__main__":
    main()
