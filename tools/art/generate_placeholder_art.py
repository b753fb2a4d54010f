#!/usr/bin/env python3
"""Draws the placeholder pictures of the interface into content/art/ as small PNG files.

Only the standard library is used, so the pictures can be regenerated anywhere:
    python3 tools/art/generate_placeholder_art.py [output-folder]
Shapes are sampled 4x4 per pixel for smooth edges. Output is deterministic.
"""
import math
import os
import struct
import sys
import zlib

SAMPLES = 4


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) bytes."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def render(width, height, shade):
    """shade(x, y) -> (r, g, b, a) floats in [0, 1] or None (transparent), at sub-pixel points."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if c is None:
                        continue
                    r, g, b, a = c
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(min(1.0, v / acc[3]) * 255) for v in acc[:3]) + (round(alpha * 255),))
        rows.append(row)
    return rows


def rounded_rect_distance(x, y, w, h, radius):
    """Signed distance to a rounded rectangle covering [0, w] x [0, h]; negative inside."""
    qx = abs(x - w / 2) - (w / 2 - radius)
    qy = abs(y - h / 2) - (h / 2 - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - radius


def hex_color(text, alpha=1.0):
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, alpha)


def framed_box(w, h, radius, border, fill_top, fill_bottom, edge):
    def shade(x, y):
        d = rounded_rect_distance(x, y, w, h, radius)
        if d > 0:
            return None
        if d > -border:
            return edge
        t = y / h
        return tuple(a + (b - a) * t for a, b in zip(fill_top, fill_bottom))
    return shade


def disc(size, fill, edge, border):
    c = size / 2

    def shade(x, y):
        d = math.hypot(x - c, y - c) - (c - 0.5)
        if d > 0:
            return None
        return edge if d > -border else fill
    return shade


def spinner(size):
    """A ring that fades from transparent to opaque around the circle, like a serpent biting its tail."""
    c = size / 2
    outer, inner = c - 1, c * 0.62

    def shade(x, y):
        r = math.hypot(x - c, y - c)
        if r > outer or r < inner:
            return None
        angle = (math.atan2(y - c, x - c) + math.pi) / (2 * math.pi)
        return (0.93, 0.78, 0.35, 0.15 + 0.85 * angle)
    return shade


def cross(size, thickness, color):
    def shade(x, y):
        u, v = x - size / 2, y - size / 2
        d1 = abs(u - v) / math.sqrt(2)
        d2 = abs(u + v) / math.sqrt(2)
        if max(abs(u), abs(v)) > size * 0.36:
            return None
        return color if min(d1, d2) < thickness / 2 else None
    return shade


def gem(size):
    c = size / 2

    def shade(x, y):
        u, v = (x - c) / c, (y - c) / c
        if abs(u) + abs(v) * 0.8 > 0.9:
            return None
        light = 0.75 + 0.25 * (-u - v)
        return (0.25 * light, 0.75 * light, 0.95 * light, 1.0)
    return shade


def coin(size):
    c = size / 2

    def shade(x, y):
        r = math.hypot(x - c, y - c)
        if r > c - 1:
            return None
        if r > c - 4:
            return hex_color("b07d12")
        return hex_color("f2c230") if r > c * 0.45 else hex_color("e3ac1c")
    return shade


ART = {
    # name: (width, height, shade)
    "white": (4, 4, lambda x, y: (1, 1, 1, 1)),
    "panel": (64, 64, framed_box(64, 64, 14, 3, hex_color("2c3447"), hex_color("1b2130"), hex_color("8a7650"))),
    "button": (64, 64, framed_box(64, 64, 16, 3, hex_color("e0a93a"), hex_color("b97a1e"), hex_color("5a3a10"))),
    "button_grey": (64, 64, framed_box(64, 64, 16, 3, hex_color("8d95a3"), hex_color("5f6673"), hex_color("2f333a"))),
    "input_field": (64, 64, framed_box(64, 64, 8, 2, hex_color("f4f1ea"), hex_color("e4ded2"), hex_color("6b5d45"))),
    "spinner": (96, 96, spinner(96)),
    "icon_close": (48, 48, cross(48, 7, hex_color("f4f1ea"))),
    "icon_gem": (48, 48, gem(48)),
    "icon_coin": (48, 48, coin(48)),
    "joystick_base": (128, 128, disc(128, hex_color("ffffff", 0.18), hex_color("ffffff", 0.45), 4)),
    "joystick_handle": (64, 64, disc(64, hex_color("ffffff", 0.6), hex_color("ffffff", 0.9), 3)),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "content", "art")
    os.makedirs(out, exist_ok=True)
    for name, (w, h, shade) in ART.items():
        write_png(os.path.join(out, name + ".png"), w, h, render(w, h, shade))


if __name__ == "__main__":
    main()
