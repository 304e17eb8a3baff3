#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into assets/audio/ (16-bit mono WAV).

Every sound is made here from sine waves, noise and envelopes, so the files carry no one else's rights.
Run from anywhere: python3 tools/audio/synth.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "audio")


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(i, count, attack, release):
    """Soft attack and release in seconds, so no sound starts or stops with a click."""
    t = i / RATE
    rest = (count - i) / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, rest / release) if release > 0 else 1.0
    return a * r


def tone(seconds, start_hz, end_hz=None, shape="sine", attack=0.005, decay=None, volume=0.6):
    """A tone gliding from start_hz to end_hz; `decay` is an exponential fall in seconds."""
    end_hz = start_hz if end_hz is None else end_hz
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        f = start_hz * (end_hz / start_hz) ** (i / max(1, count - 1))
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase) + 0.3 * math.sin(2 * phase)
        level = envelope(i, count, attack, min(0.02, seconds / 4))
        if decay:
            level *= math.exp(-(i / RATE) / decay)
        out.append(v * level * volume)
    return out


def noise(seconds, volume=0.4, decay=0.05, smooth=0.8):
    rng = random.Random(7)
    out = []
    last = 0.0
    count = int(seconds * RATE)
    for i in range(count):
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last * volume * math.exp(-(i / RATE) / decay) * envelope(i, count, 0.002, 0.01) * 4)
    return out


def soft_noise(seconds, decay=0.03, cutoff=0.08, seed=11, attack=0.004):
    """Noise through two one-pole low-passes (`cutoff` is the filters' share of each new sample): a muffled,
    soft-edged burst, with a short attack so it never clicks."""
    rng = random.Random(seed)
    a = b = 0.0
    count = int(seconds * RATE)
    out = []
    for i in range(count):
        a += (rng.uniform(-1, 1) - a) * cutoff
        b += (a - b) * cutoff
        out.append(b * math.exp(-(i / RATE) / decay) * envelope(i, count, attack, 0.01))
    return out


def soft_tone(seconds, start_hz, end_hz=None, partials=(1.0, 0.3, 0.1), attack=0.008, decay=None, volume=0.6):
    """A glide made of a few harmonics (no aliasing, unlike a triangle wave swept high) with a soft attack."""
    end_hz = start_hz if end_hz is None else end_hz
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        f = start_hz * (end_hz / start_hz) ** (i / max(1, count - 1))
        phase += 2 * math.pi * f / RATE
        v = sum(weight * math.sin(k * phase) for k, weight in enumerate(partials, 1) if k * f < RATE / 2.5)
        level = envelope(i, count, attack, min(0.03, seconds / 4))
        if decay:
            level *= math.exp(-(i / RATE) / decay)
        out.append(v * level * volume)
    return out


def without_dc(samples, pole=0.995):
    """A gentle high-pass (below about 20 Hz) that takes out any offset: it starts at zero and lets the tail settle
    on silence, so a sound neither clicks nor thumps when it starts, ends or loops."""
    out = []
    last_in = last_out = 0.0
    for v in samples:
        last_out = v - last_in + pole * last_out
        last_in = v
        out.append(last_out)
    fade = min(len(out), int(0.005 * RATE))
    for k in range(fade):
        out[len(out) - 1 - k] *= k / fade
    return out


def tap(pitch=170, seed=11):
    """A soft footstep: a muffled thump with a little body."""
    return mix(soft_noise(0.07, decay=0.018, cutoff=0.12, seed=seed), soft_tone(0.07, pitch, pitch * 0.7, decay=0.025,
                                                                               volume=0.35, attack=0.003))


def mix(*layers, offsets=None):
    offsets = offsets or [0.0] * len(layers)
    length = max(int(o * RATE) + len(l) for l, o in zip(layers, offsets))
    out = [0.0] * length
    for layer, offset in zip(layers, offsets):
        start = int(offset * RATE)
        for i, v in enumerate(layer):
            out[start + i] += v
    return out


def marimba(hz, seconds=0.5, volume=0.5):
    return mix(tone(seconds, hz, decay=0.18, volume=volume), tone(seconds, hz * 4, decay=0.04, volume=volume * 0.25))


def bell(hz, seconds=2.0, volume=0.35):
    return mix(tone(seconds, hz, decay=0.9, volume=volume, attack=0.01),
               tone(seconds, hz * 2.76, decay=0.35, volume=volume * 0.3, attack=0.01),
               tone(seconds, hz * 5.4, decay=0.15, volume=volume * 0.12, attack=0.01))


def note(name):
    """'A4' style names to Hz."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


def loop(events, seconds):
    """Notes at times within a loop; tails past the end wrap to the start, so the loop is seamless."""
    count = int(seconds * RATE)
    out = [0.0] * count
    for time, sound in events:
        start = int(time * RATE)
        for i, v in enumerate(sound):
            out[(start + i) % count] += v
    return out


def write(name, samples, peak=0.8):
    """Normalises to `peak` (no clipping) and writes assets/audio/<name>.wav."""
    top = max(1e-9, max(abs(v) for v in samples))
    scale = peak / top
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(v * scale * 32767)) for v in samples))
    print(path, f"{len(samples) / RATE:.2f} s")


def effects():
    write("step", without_dc(tap()), 0.5)
    # The run loop: two steps a stride, a stride as long as the run cycle at full speed (0.4 s).
    write("run", without_dc(loop([(0.0, tap(170, 11)), (0.2, tap(150, 12))], 0.4)), 0.45)
    # Climbing: a faster, lighter patter, four even taps a loop.
    write("climb", without_dc(loop([(t * 0.1, tap(230 + 20 * (t % 2), 20 + t)) for t in range(4)], 0.4)), 0.4)
    write("jump", soft_tone(0.18, 330, 880, partials=(1.0, 0.25, 0.08), attack=0.006, decay=0.14), 0.7)
    # A soft thud: a low body a phone speaker still plays, over a muffled knock.
    write("land", without_dc(mix(soft_tone(0.2, 220, 90, partials=(1.0, 0.4), attack=0.004, decay=0.05, volume=0.7),
                                 soft_noise(0.12, decay=0.025, cutoff=0.1, seed=5))), 0.7)
    # A boing: a rising glide with a fast wobble on its loudness.
    glide = soft_tone(0.45, 200, 600, partials=(1.0, 0.35, 0.12), attack=0.008, decay=0.25)
    write("spring", [v * (1 + 0.5 * math.sin(2 * math.pi * 18 * i / RATE)) for i, v in enumerate(glide)], 0.7)
    write("coin", mix(marimba(note("B5"), 0.25), marimba(note("E6"), 0.45), offsets=[0, 0.07]), 0.75)
    write("pickup", mix(*[marimba(note(n), 0.3) for n in ("C5", "E5", "G5")], offsets=[0, 0.05, 0.1]), 0.75)
    write("checkpoint",
          mix(*[bell(note(n), 0.8, 0.3) for n in ("C5", "E5", "G5", "C6")], offsets=[0, 0.1, 0.2, 0.3]), 0.75)
    fanfare = [("C5", 0.0), ("E5", 0.12), ("G5", 0.24), ("C6", 0.4), ("G5", 0.56), ("C6", 0.68)]
    write("finish", mix(*[mix(tone(0.35, note(n), shape="triangle", decay=0.25), marimba(note(n), 0.35))
                          for n, _ in fanfare], offsets=[t for _, t in fanfare]), 0.8)
    write("lose", soft_tone(0.8, 440, 110, partials=(1.0, 0.3, 0.12, 0.05), attack=0.01, decay=0.5), 0.7)
    write("click", mix(tone(0.05, 1200, 900, decay=0.01, volume=0.5), noise(0.03, decay=0.005)), 0.5)


def music():
    # "1": bright and percussive, marimba over a soft kick; 8 bars of 4 beats at 120 bpm.
    beat = 0.5
    melody = ["C5", "E5", "G5", "E5", "A5", "G5", "E5", "D5", "C5", "E5", "G5", "C6", "B5", "G5", "A5", "G5"]
    bass = ["C3", "C3", "A2", "A2", "F2", "F2", "G2", "G2"]
    events = []
    for bar in range(8):
        for b in range(4):
            t = (bar * 4 + b) * beat
            events.append((t, tone(0.15, 110, 50, decay=0.05, volume=0.5)))
            events.append((t + beat / 2, noise(0.05, volume=0.15, decay=0.01, smooth=0.3)))
        events.append((bar * 4 * beat, marimba(note(bass[bar]), 1.2, 0.6)))
        for i in range(2):
            events.append(((bar * 4 + i * 2) * beat, marimba(note(melody[(bar * 2 + i) % 16]), 0.6, 0.45)))
            events.append(((bar * 4 + i * 2 + 1) * beat + beat / 2,
                           marimba(note(melody[(bar * 2 + i + 5) % 16]), 0.4, 0.3)))
    write("music_1", loop(events, 32 * beat), 0.45)

    # "2": calm and bell-like; slow chords at 80 bpm.
    beat = 0.75
    chords = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")]
    tune = ["E5", "G5", "C6", "B5", "A5", "C6", "E5", "D5"]
    events = []
    for bar, chord in enumerate(chords * 2):
        for k, n in enumerate(chord):
            events.append(((bar * 4) * beat + k * 0.04, bell(note(n), 3.0, 0.25)))
        events.append(((bar * 4 + 1) * beat, bell(note(tune[bar]), 2.5, 0.3)))
        events.append(((bar * 4 + 3) * beat, bell(note(tune[(bar + 3) % 8]), 2.0, 0.2)))
    write("music_2", loop(events, 32 * beat), 0.4)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    effects()
    music()
