"""The synthesised effects. Each returns mono samples at any level, and the same ones every time."""

import math
import random

RATE = 44100
TAU = 2 * math.pi


def curve(*points):
    """A function of time that glides through (seconds, value) points."""

    def at(t):
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t < t1:
                x = max(0.0, (t - t0) / (t1 - t0))
                return v0 + (v1 - v0) * x * x * (3 - 2 * x)
        return points[-1][1]

    return at


def times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def layered(*layers):
    """Sums (start in seconds, gain, samples) layers, each first brought to a peak of 1."""
    out = [0.0] * max(round(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        scale = gain / max(map(abs, samples))
        for i, sample in enumerate(samples, round(start * RATE)):
            out[i] += sample * scale
    return out


def band(samples, centre, q):
    """A band-pass filter whose centre, in Hz, is a function of time."""
    out, low, mid = [], 0.0, 0.0
    for i, sample in enumerate(samples):
        step = 2 * math.sin(math.pi * centre(i / RATE) / RATE)
        low += step * mid
        mid += step * (sample - low - mid / q)
        out.append(mid)
    return out


def hiss(seconds, level, centre, q, rng):
    noise = [rng.gauss(0, 1) * level(t) for t in times(seconds)]
    return band(band(noise, centre, q), centre, q)


def bubble(pitch, decay, rise):
    """A ringing bubble, whose pitch climbs by `rise` times itself in each `decay` seconds."""
    attack = 0.002
    return [
        math.sin(TAU * pitch * t * (1 + rise * t / (2 * decay))) * math.exp(-t / decay) * min(1, t / attack)
        for t in times(7 * decay)
    ]


def wander(seconds, per_second, rng):
    """A smooth random function of time, between -1 and 1."""
    return curve(*[(i / per_second, rng.uniform(-1, 1)) for i in range(int(seconds * per_second) + 2)])


def throat(seconds, pitch, level, formants, jitter, growl, rng):
    """An animal's voice: harmonics of an unsteady pitch, shaped by (centre, width, gain) resonances of the mouth.

    `growl` makes every other pulse weaker, which is what roughness is.
    """
    highest = 9000
    drift, shimmer = wander(seconds, 90, rng), wander(seconds, 60, rng)
    out, phase = [], 0.0
    for t in times(seconds):
        base = pitch(t) * (1 + jitter * drift(t))
        phase += TAU * base / RATE
        mouth = [(centre(t), width, gain(t)) for centre, width, gain in formants]
        sample = 0.0
        for n in range(1, int(highest / base) + 1):
            hz = n * base
            strength = sum(gain / (1 + ((hz - centre) / width) ** 2) for centre, width, gain in mouth)
            sample += strength * (1 - hz / highest) * math.sin(n * phase + n * n * 0.4)
        out.append(sample * level(t) * (1 + 0.08 * shimmer(t)) * (1 + growl(t) * math.sin(phase / 2)))
    return out


def click():
    return layered((0, 1.0, bubble(620, 0.014, 0.22)), (0, 0.25, bubble(1750, 0.005, 0)))


def meow():
    """Lips closed for the "m", a bright "ee", the jaw wide on "ah", then rounded to "ow" as the pitch falls."""
    rng, seconds = random.Random(1), 0.82
    contour = curve((0, 480), (0.09, 640), (0.24, 790), (0.42, 745), (0.66, 590), (seconds, 455))
    level = curve((0, 0), (0.04, 0.3), (0.09, 0.4), (0.2, 0.95), (0.42, 1), (0.64, 0.6), (seconds, 0))
    first = curve((0, 480), (0.08, 560), (0.18, 950), (0.36, 1500), (0.52, 1250), (0.7, 720), (seconds, 560))
    second = curve((0, 2300), (0.14, 3100), (0.36, 2450), (0.54, 1900), (0.72, 1300))
    opening = curve((0, 0.03), (0.07, 0.06), (0.16, 0.75), (0.4, 0.8), (0.62, 0.35), (seconds, 0.06))
    formants = [
        (contour, 150, lambda t: 0.3),
        (first, 280, lambda t: 1.0),
        (second, 380, opening),
        (curve((0, 4700), (0.4, 4300), (seconds, 3700)), 520, lambda t: 0.3 * opening(t) ** 2),
    ]

    def pitch(t):
        return contour(t) * (1 + 0.012 * t * math.sin(TAU * 8 * t))

    voice = throat(seconds, pitch, level, formants, 0.009, curve((0, 0), (0.55, 0.03), (seconds, 0.3)), rng)
    breath = hiss(seconds, lambda t: level(t) * opening(t), second, 2, rng)
    return layered((0, 1.0, voice), (0, 0.05, breath))


def bark(seed, top, seconds):
    """A "wuff": the mouth flies open as the pitch leaps to `top` Hz, then both sink into a puff of breath."""
    rng = random.Random(seed)
    pitch = curve((0, 0.6 * top), (0.04, top), (0.09, 0.88 * top), (seconds, 0.45 * top))
    level = curve((0, 0), (0.012, 0.45), (0.035, 1), (0.08, 0.85), (0.6 * seconds, 0.25), (seconds, 0))
    first = curve((0, 350), (0.04, 760), (0.09, 680), (seconds, 340))
    second = curve((0, 800), (0.045, 1400), (0.1, 1200), (seconds, 800))
    opening = curve((0, 0.15), (0.035, 0.7), (0.09, 0.5), (seconds, 0.05))
    formants = [
        (pitch, 90, lambda t: 0.45),
        (first, 150, lambda t: 1.0),
        (second, 200, opening),
        (lambda t: 2500, 320, lambda t: 0.3 * opening(t)),
    ]
    voice = throat(seconds, pitch, level, formants, 0.07, lambda t: 0.55, rng)
    puff = curve((0, 0), (0.02, 1), (0.1, 0.5), (seconds + 0.06, 0))
    return layered(
        (0, 1.0, voice),
        (0, 0.45, hiss(seconds + 0.06, puff, first, 2.5, rng)),
        (0, 0.3, hiss(seconds + 0.06, puff, second, 1.5, rng)),
    )


def splash():
    """The slap on the surface, the gulp of the hole closing, then spray and falling drops."""
    rng = random.Random(2)
    slap = hiss(0.2, curve((0, 0), (0.008, 1), (0.05, 0.35), (0.2, 0)), curve((0, 900), (0.1, 2000)), 1, rng)
    spray = hiss(0.7, curve((0, 0), (0.09, 1), (0.3, 0.3), (0.7, 0)), curve((0, 2200), (0.6, 4200)), 1, rng)
    layers = [(0, 0.7, slap), (0.02, 0.45, spray), (0.02, 0.8, bubble(230, 0.045, 0.35))]
    layers.append((0.11, 0.5, bubble(410, 0.03, 0.25)))
    for _ in range(36):
        start = 0.06 + 0.6 * rng.random() ** 1.6
        pitch = 600 * 4 ** rng.random()
        layers.append((start, rng.uniform(0.1, 0.34) * (1 - start), bubble(pitch, 14 / pitch, 0.12)))
    return layered(*layers)


def curtain():
    """A swoosh that is loudest when the 0.6 s slide is fastest."""
    rng, seconds = random.Random(3), 0.6
    level = curve((0, 0), (0.14, 0.15), (0.3, 1), (0.45, 0.2), (seconds, 0))
    centre = curve((0, 380), (0.31, 1400), (seconds, 520))
    body = hiss(seconds, level, centre, 2, rng)
    air = hiss(seconds, lambda t: level(t) ** 2, lambda t: 2.6 * centre(t), 1.5, rng)
    return layered((0, 1.0, body), (0, 0.3, air))


EFFECTS = {
    "click": click,
    "meow": meow,
    "splash": splash,
    "curtain": curtain,
    "bark_1": lambda: bark(4, 370, 0.22),
    "bark_2": lambda: bark(5, 305, 0.27),
}
