#!/usr/bin/env python3
"""Makes the game's Ogg files: all of them, or those named on the command line."""

import math
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

from effects import EFFECTS, RATE
from notation import to_midi
from scores import JINGLES, LOOPS

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
OUTPUT = Path(__file__).resolve().parent.parent
FULL_VOLUME = 2.0
PEAK_LIMIT_DB = -1.5
LOUDNESS_WINDOW_SECONDS = 0.2
RING_OUT_SECONDS = 4
JINGLE_TAIL_SECONDS = 0.7

#: The volume at which the game plays a sound, and how loud its loudest moment should then be, in dB of full scale.
#: What comes with every tap or change of screen, and the music, stay a little below the rest.
LEVELS = {
    "click": (2.0, -25),
    "curtain": (1.0, -25),
    "splash": (1.5, -22),
    "meow": (1.0, -21),
    "bark_1": (1.0, -22),
    "bark_2": (1.0, -22),
    "win_1": (1.0, -21),
    "win_2": (1.0, -21),
    "music_1": (0.7, -25),
    "music_2": (0.7, -25),
    "music_3": (0.7, -25),
}


def run(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data, stdout=subprocess.PIPE, check=True).stdout


def raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def sox(samples, channels, *effects):
    return array("f", run("sox", "-R", *raw(channels), *raw(channels), *effects, data=samples.tobytes()))


def scaled(samples, gain):
    return array("f", (sample * gain for sample in samples))


def peak(samples):
    return max(map(abs, samples))


def from_db(db):
    return 10 ** (db / 20)


def loudness(samples, channels):
    """The RMS of the loudest moment, weighted roughly as the ear does."""
    headroom = 0.25 / peak(samples)
    heard = sox(scaled(samples, headroom), channels, "highpass", 60, "treble", 4, 1500)
    steps = 4
    step = round(LOUDNESS_WINDOW_SECONDS * RATE / steps) * channels
    energy = [sum(sample * sample for sample in heard[i : i + step]) for i in range(0, len(heard), step)]
    loudest = max(sum(energy[i : i + steps]) for i in range(len(energy)))
    return math.sqrt(loudest / (step * steps)) / headroom


def render_voice(score, voice):
    with tempfile.TemporaryDirectory() as folder:
        midi, sound = Path(folder, "voice.mid"), Path(folder, "voice.raw")
        midi.write_bytes(to_midi(score, voice, RING_OUT_SECONDS))
        run("fluidsynth", "-niq", "-C0", "-r", RATE, "-O", "float", "-T", "raw", "-F", sound, SOUND_FONT, midi)
        return array("f", sound.read_bytes())


def render(score, seconds):
    """The stereo mix. Each voice is measured, since the instruments of a sound font differ widely in level."""
    mix = array("f", [0.0]) * (2 * round(seconds * RATE))
    for voice in score.voices:
        samples = render_voice(score, voice)
        gain = from_db(voice.level) / loudness(samples, 2)
        for i, sample in enumerate(samples[: len(mix)]):
            mix[i] += sample * gain
    return scaled(mix, 0.5 / peak(mix))


def faded(samples, channels, seconds):
    """Starts from silence, and dies away over its last `seconds`."""
    return sox(samples, channels, "fade", "h", 0.002, "reverse", "fade", "h", seconds, "reverse")


def make_loop(score):
    """What still rings at the end is laid under the beginning, so that the loop has no seam."""
    mix = render(score, score.seconds + RING_OUT_SECONDS)
    length = 2 * round(score.seconds * RATE)
    for i, sample in enumerate(mix[length:]):
        mix[i] += sample
    return mix[:length]


def make_jingle(score):
    return faded(render(score, score.seconds + JINGLE_TAIL_SECONDS), 2, JINGLE_TAIL_SECONDS)


def make_effect(samples):
    quiet = scaled(samples, 0.5 / peak(samples))
    return faded(sox(quiet, 1, "pad", 0.004, 0.06, "highpass", 70, "reverb", 12, 60, 25, 0), 1, 0.05)


def make(name):
    """The samples, the number of channels and the Vorbis quality."""
    if name in LOOPS:
        return make_loop(LOOPS[name]()), 2, 1
    if name in JINGLES:
        return make_jingle(JINGLES[name]()), 2, 3
    return make_effect(EFFECTS[name]()), 1, 4


def write(name):
    samples, channels, quality = make(name)
    volume, heard_db = LEVELS[name]
    wanted = from_db(heard_db) * FULL_VOLUME / volume / loudness(samples, channels)
    gain = min(wanted, from_db(PEAK_LIMIT_DB) / peak(samples))
    pcm = array("h", (round(sample * gain * 32767) for sample in samples))
    file = OUTPUT / f"{name}.ogg"
    run("oggenc", "-Q", "-r", "-C", channels, "-R", RATE, "-q", quality, "-s", 1, "-o", file, "-", data=pcm.tobytes())
    print(f"{file.name}: {len(pcm) / channels / RATE:.2f} s, heard at {heard_db + 20 * math.log10(gain / wanted):.1f} dB")


if __name__ == "__main__":
    for sound in sys.argv[1:] or LEVELS:
        write(sound)
