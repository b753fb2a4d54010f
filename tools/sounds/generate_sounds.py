#!/usr/bin/env python3
"""Writes short placeholder tones, one WAV file per clip the audio manager names
(AudioClips::Default), into content/sounds. Run from the repository root."""
import math
import os
import struct
import sys
import wave

RATE = 22050

# name: (seconds, start Hz, end Hz, shape)
CLIPS = {
    "main_menu_music": (2.0, 220, 220, "chord"),
    "main_menu_ambience": (2.0, 110, 110, "hum"),
    "chill_music": (2.0, 196, 196, "chord"),
    "wheel_of_fortune": (1.5, 440, 880, "tick"),
    "music_valhalla": (2.0, 262, 262, "chord"),
    "music_jormungandr": (2.0, 233, 233, "chord"),
    "music_naglfar": (2.0, 208, 208, "chord"),
    "level_up": (0.35, 440, 880, "tone"),
    "kill": (0.3, 660, 330, "tone"),
    "death": (0.5, 300, 80, "tone"),
    "death_hit": (0.2, 200, 60, "noise"),
    "swing_dagger": (0.12, 1400, 700, "noise"),
    "swing_bow": (0.15, 900, 1200, "tone"),
    "swing_shield": (0.15, 500, 300, "noise"),
    "swing_axe": (0.2, 800, 300, "noise"),
    "shield_hit": (0.12, 700, 500, "noise"),
    "hit_1": (0.1, 250, 150, "noise"),
    "hit_2": (0.1, 280, 160, "noise"),
    "hit_3": (0.1, 310, 170, "noise"),
    "hit_female": (0.15, 520, 400, "tone"),
    "whoosh_1": (0.15, 1000, 500, "noise"),
    "whoosh_2": (0.15, 1100, 550, "noise"),
    "whoosh_3": (0.15, 1200, 600, "noise"),
    "coin": (0.08, 1320, 1760, "tone"),
    "gem": (0.1, 1760, 2200, "tone"),
    "rune": (0.2, 880, 1320, "tone"),
    "food": (0.15, 400, 500, "tone"),
    "drink": (0.2, 350, 600, "tone"),
    "mushroom": (0.15, 600, 450, "tone"),
    "blood_splash": (0.18, 400, 100, "noise"),
    "upgrade": (0.12, 990, 1320, "tone"),
    "card_flip": (0.08, 1500, 900, "noise"),
    "fire_explosion": (0.4, 300, 50, "noise"),
}


def samples(seconds, f0, f1, shape):
    n = int(seconds * RATE)
    seed = 12345
    phase = 0.0
    for i in range(n):
        t = i / n
        freq = f0 + (f1 - f0) * t
        phase += 2 * math.pi * freq / RATE
        envelope = min(1.0, i / 200) * (1.0 - t) if shape != "chord" else min(1.0, i / 400, (n - i) / 400)
        if shape == "noise":
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            value = 0.5 * math.sin(phase) + 0.5 * (seed / 0x7FFFFFFF * 2 - 1)
        elif shape == "chord":
            value = (math.sin(phase) + math.sin(phase * 1.25) + math.sin(phase * 1.5)) / 3
        elif shape == "hum":
            value = math.sin(phase) * (0.6 + 0.4 * math.sin(2 * math.pi * 0.5 * i / RATE))
        elif shape == "tick":
            value = math.sin(phase) if (i // 1100) % 2 == 0 else 0.0
        else:
            value = math.sin(phase)
        yield int(max(-1.0, min(1.0, value * envelope * 0.5)) * 32767)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("content", "sounds")
    os.makedirs(out, exist_ok=True)
    for name, (seconds, f0, f1, shape) in CLIPS.items():
        with wave.open(os.path.join(out, name + ".wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", s) for s in samples(seconds, f0, f1, shape)))


if __name__ == "__main__":
    main()
