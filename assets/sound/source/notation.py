"""How the music is written, and its way into MIDI.

Bars are parted by "|". A note is a name and an octave ("F#5", middle C is "C4") and lasts an eighth, or that many
eighths after a colon ("F#5:3"). "r" is a rest and "+" joins notes that sound together. An accompaniment is one bar that
repeats under the chords: in it 1, 3, 5 and 8 are the chord's root, third, fifth and octave, and "*" is all of it.
"""

import random
import struct
from dataclasses import dataclass

TICKS_PER_EIGHTH = 240
DRUM_CHANNEL = 9
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
}
DRUMS = {"rim": 37, "shaker": 82}


@dataclass
class Voice:
    #: The General MIDI program, from 0; None for drums.
    program: int | None
    #: Loudness in the mix, in dB.
    level: float
    #: From -1 (left) to 1.
    pan: float
    notes: str
    #: For an accompaniment, the lowest note of the octave in which its chords are laid.
    floor: str | None = None
    #: The share of its length for which a note is held.
    hold: float = 0.95


@dataclass
class Score:
    #: Quarter notes a minute.
    tempo: int
    eighths_per_bar: int
    #: One or two to a bar.
    chords: str
    voices: list[Voice]
    #: The share of a beat that its first eighth takes.
    swing: float = 0.5

    @property
    def bars(self):
        return [bar.split() for bar in self.chords.split("|")]

    @property
    def seconds(self):
        return len(self.bars) * self.eighths_per_bar * 30 / self.tempo


def split_name(text):
    """The pitch class with which a note or chord begins, and the rest of its text."""
    shift = {"#": 1, "b": -1}.get(text[1:2], 0)
    return STEPS[text[0]] + shift, text[1 + abs(shift) :]


def key_of(name):
    if name in DRUMS:
        return DRUMS[name]
    step, octave = split_name(name)
    return step + 12 * (int(octave) + 1)


def chord_keys(symbol, chord, floor):
    root, quality = split_name(chord)
    intervals = QUALITIES[quality]
    if symbol == "*":
        return [floor + (root + interval - floor) % 12 for interval in intervals]
    above_root = {"1": 0, "3": intervals[1], "5": intervals[2], "8": 12}[symbol]
    return [floor + (root - floor) % 12 + above_root]


def read_bar(bar, eighths):
    """Yields (start, length, symbol), in eighths."""
    start = 0.0
    for token in bar.split():
        symbols, _, length = token.partition(":")
        length = float(length or 1)
        if symbols != "r":
            yield from ((start, length, symbol) for symbol in symbols.split("+"))
        start += length
    if start != eighths:
        raise ValueError(f"the bar '{bar.strip()}' has {start} eighths, not {eighths}")


def read_voice(score, voice):
    """Yields (start, length, key), in eighths. A voice with fewer bars than the chords repeats."""
    bars, per_bar = voice.notes.split("|"), score.eighths_per_bar
    if len(score.bars) % len(bars):
        raise ValueError(f"a voice of {len(bars)} bars does not fit {len(score.bars)} bars of chords")
    for index, chords in enumerate(score.bars):
        for start, length, symbol in read_bar(bars[index % len(bars)], per_bar):
            chord = chords[int(start / per_bar * len(chords))]
            keys = chord_keys(symbol, chord, key_of(voice.floor)) if voice.floor else [key_of(symbol)]
            yield from ((index * per_bar + start, length, key) for key in keys)


def ticks(eighths, swing):
    beat, within = divmod(eighths, 2)
    share = within * swing if within <= 1 else swing + (within - 1) * (1 - swing)
    return round((beat + share) * 2 * TICKS_PER_EIGHTH)


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def to_midi(score, voice, tail_seconds):
    """One voice as a MIDI file, with silence after it for the last notes to ring out in."""
    rng = random.Random(voice.notes)
    channel = DRUM_CHANNEL if voice.program is None else 0
    pan, reverb = 10, 91
    events = [
        (0, b"\xff\x51\x03" + round(60e6 / score.tempo).to_bytes(3, "big")),
        (0, bytes([0xC0 | channel, voice.program or 0])),
        (0, bytes([0xB0 | channel, pan, round(64 + 63 * voice.pan)])),
        (0, bytes([0xB0 | channel, reverb, 50])),
    ]
    for start, length, key in read_voice(score, voice):
        accent = 8 if start % score.eighths_per_bar == 0 else 0 if start % 2 == 0 else -8
        events.append((ticks(start, score.swing), bytes([0x90 | channel, key, 76 + accent + rng.randint(-4, 4)])))
        events.append((ticks(start + length * voice.hold, score.swing), bytes([0x80 | channel, key, 0])))
    end = ticks((score.seconds + tail_seconds) * score.tempo / 30, 0.5)
    events += [(end, bytes([0xB0 | channel, reverb, 0])), (end, b"\xff\x2f\x00")]

    track, now = b"", 0
    for tick, message in sorted(events, key=lambda event: event[0]):
        track += variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 2 * TICKS_PER_EIGHTH, b"MTrk", len(track)) + track
