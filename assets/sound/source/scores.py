"""The music and the win jingles, written as `notation.py` describes."""

from notation import Score, Voice

ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, GUITAR = 4, 8, 9, 11, 12, 24
BASS, PIZZICATO, HARP, STRINGS, FLUTE, OCARINA, DRUMS = 32, 45, 46, 49, 73, 79, None


def joined(*sections):
    return " | ".join(sections)


def rests(bars, eighths=8):
    return joined(*[f"r:{eighths}"] * bars)


def morning_stroll():
    """A swung walk in C. The ocarina takes the middle, and a flute joins under the tune's return."""
    verse = "C | Am | Dm7 | G7 | C | E7 | F G7 | C"
    middle = "F | Fm | Em7 | A7 | Dm7 | G7 | Em7 A7 | Dm7 G7"
    tune = """E5 G5 r E5 C5:2 D5 E5 | A5:2 E5 C5 A4:2 r:2 | F5 A5 r F5 D5:2 E5 F5 | G5:2 D5 B4 G4:2 r:2 |
              E5 G5 r E5 C6:2 B5 A5 | G#5:2 E5 D5 B4:2 r E5 | A5 G5 F5 A5 G5 F5 D5 B4"""
    answer = """A4:3 C5 F5:3 E5 | F5:2 C5:2 Ab4:3 r | G4:3 B4 E5:3 D5 | E5:2 C#5:2 A4:3 r |
                F4 A4 C5 E5 D5:3 A4 | B4:2 D5:2 F5:3 r | E5:2 D5 B4 C#5:2 E5:2 | F5:2 D5 A4 B4:2 D5:2"""
    under = "G4:6 r:2 | A4:4 E4:4 | F4:6 A4:2 | B4:4 F4:4 | E4:4 G4:4 | G#4:6 r:2 | A4:4 G4:2 F4:2 | E4:4 r:4"
    voices = [
        Voice(MARIMBA, 0, -0.1, joined(tune, "C5:3 r:5", rests(8), tune, "C5:2 G5 E5 C5:2 G4 B4")),
        Voice(OCARINA, -2, 0.2, joined(rests(8), answer, rests(8))),
        Voice(FLUTE, -9, 0.2, joined(rests(16), under)),
        Voice(GUITAR, -7, -0.4, "r:2 *:2 r:2 * *", floor="G3", hold=0.55),
        Voice(BASS, -5, 0, "1:3 r 1:2 5:2", floor="E1", hold=0.85),
        Voice(DRUMS, -21, 0.3, "shaker:2 shaker shaker shaker:2 shaker shaker"),
    ]
    return Score(116, 8, joined(verse, middle, verse), voices, swing=0.62)


def bubble_waltz():
    """A waltz in F for the celesta, with a turn to D minor for the flute."""
    chords = """F | Am | Bb | F | Gm | C7 | F | C7 | F | F7 | Bb | Bbm | F | C7 | F | F |
                Dm | Am | Bb | F | Gm | Dm | G7 | C7 | Dm | A7 | Bb | F | Gm | G7 | C | C7"""
    tune = """A5:3 G5 F5:2 | E5:2 C5:4 | D5:2 F5:2 Bb5:2 | A5:4 r:2 |
              Bb5:3 A5 G5:2 | E5:2 G5:2 C6:2 | A5:3 G5 F5:2 | G5:4 r:2 |
              A5:3 G5 F5:2 | Eb5:2 C6:4 | D6:3 C6 Bb5:2 | Db6:2 Bb5:2 F5:2 |
              A5:2 C6:2 A5:2 | G5:3 E5 C5:2 | F5:6 | r:2 C6 A5 F5 C5"""
    answer = """D5:2 E5 F5 A5:2 | E5:4 C5:2 | D5:2 F5 G5 F5:2 | C5:4 A4:2 |
                Bb4:2 D5 F5 G5:2 | F5:3 E5 D5:2 | B4:2 D5:2 F5:2 | E5:4 r:2 |
                D5:2 E5 F5 A5:2 | G5:2 E5:2 C#5:2 | D5:2 F5:2 Bb5:2 | A5:4 F5:2 |
                G5:3 F5 D5:2 | B4:2 D5:2 F5:2 | E5:2 G5:2 E5:2 | C5:4 r:2"""
    voices = [
        Voice(CELESTA, 0, -0.15, joined(tune, rests(15, 6), "r:2 C5 E5 G5 Bb5")),
        Voice(FLUTE, -1, 0.2, joined(rests(16, 6), answer)),
        Voice(PIZZICATO, -8, -0.35, "r:2 *:2 *:2", floor="A3"),
        Voice(STRINGS, -15, 0.35, "*:6", floor="F3", hold=0.98),
        Voice(BASS, -5, 0, "1:4 r:2", floor="F1"),
    ]
    return Score(138, 6, chords, voices)


def windowsill_bossa():
    """A lazy bossa in G for the vibraphone. The flute takes the middle, then fills the tune's gaps."""
    verse = "Gmaj7 | Em7 | Am7 | D7 | Bm7 | E7 | Am7 D7 | G6"
    middle = "Cmaj7 | Cm6 | Bm7 | Em7 | A7 | A7 | Am7 | D7"
    tune = """r B4 D5 F#5:3 D5:2 | E5:3 B4:3 r:2 | r C5 E5 G5:3 E5:2 | F#5:3 A4:3 r:2 |
              r D5 F#5 A5:3 F#5:2 | G#5:3 E5:2 D5 B4:2 | C5 E5 G5:2 F#5 E5 D5:2 | G5:5 r:3"""
    answer = """E5:3 G5 B5:3 r | A5:3 G5 Eb5:3 r | D5:3 F#5 A5:3 r | G5:3 F#5 E5:3 r |
                r C#5 E5 G5 B5:2 A5:2 | G5:3 E5:3 r:2 | r C5 E5 G5 A5:2 G5:2 | F#5:2 E5:2 D5:2 r:2"""
    fills = "r:8 | r:5 G5 A5 B5 | A5:3 r:5 | r:5 A5 B5 C6 | B5:3 r:5 | r:8 | r:8 | r:3 E5 D5 B4 G4:2"
    voices = [
        Voice(VIBRAPHONE, 0, -0.15, joined(tune, rests(8), tune)),
        Voice(FLUTE, -1.5, 0.25, joined(rests(8), answer, fills)),
        Voice(GUITAR, -7, -0.4, "*:2 r *:1 r:2 *:2 | r:2 *:2 r *:2 r", floor="G3", hold=0.75),
        Voice(ELECTRIC_PIANO, -14, 0.4, "*:4 *:4", floor="D3"),
        Voice(BASS, -5, 0, "1:3 5 1:3 5", floor="E1", hold=0.9),
        Voice(DRUMS, -21, 0.3, "shaker shaker shaker shaker shaker shaker shaker shaker"),
        Voice(DRUMS, -22, -0.2, "rim:3 rim:3 rim:2 | r:2 rim:3 rim:3"),
    ]
    return Score(122, 8, joined(verse, middle, verse), voices)


def fanfare():
    voices = [
        Voice(MARIMBA, 0, -0.2, "C5:0.5 E5:0.5 G5:0.5 C6:0.5 A5 C6 B5 D6 G5+C6+E6:2"),
        Voice(GLOCKENSPIEL, -6, 0.3, "r:6 C6:0.5 E6:0.5 G6"),
        Voice(PIZZICATO, -3, 0, "C3+E4+G4:2 F3+C4+A4:2 G3+D4+B4:2 C3+G3+E4+C5:2"),
    ]
    return Score(168, 8, "C", voices)


def ta_da():
    voices = [
        Voice(HARP, -3, -0.3, "G4:0.5 B4:0.5 D5:0.5 G5:0.5 A4:0.5 C5:0.5 D5:0.5 F#5:0.5 r G3+D4+B4+G5:3"),
        Voice(FLUTE, 0, 0.1, "r:2 D5 F#5 A5 G5:3", hold=0.8),
        Voice(CELESTA, -4, 0.3, "r:5 G5:0.5 B5:0.5 D6:0.5 G6:1.5"),
        Voice(PIZZICATO, -5, 0, "G2:2 D3:3 G2:3"),
    ]
    return Score(160, 8, "G", voices)


LOOPS = {"music_1": morning_stroll, "music_2": bubble_waltz, "music_3": windowsill_bossa}
JINGLES = {"win_1": fanfare, "win_2": ta_da}
