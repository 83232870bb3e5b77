"""What the shopkeeper says, and how.

Festival speaks clearly but on nearly one note, so Praat gives each line the higher, wider tune
that people use with small children.
"""

import re
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np
from scipy import signal
from scipy.io import wavfile

from synth import RATE, band, fade, samples, unit

LEVEL = -18  # LUFS
PACE = 0.85  # of Festival's usual speed
PITCH = 190  # hertz, between accents
ACCENT = 4  # semitones up on a leaned-on word
ENDING = -1.5  # semitones, where a line comes to rest
LINGER = 0.14  # seconds that an accent's vowel lasts at least
PAUSE = 0.12  # seconds between the sentences of a line

# Decibels across the length of a stop consonant: first the closure, then the release.
STOPS = dict.fromkeys("ptk", (0, -20, -12, 5, 5, 0)) | {"b": (0, -20, -20, -12, 0, 0)}

# File and line. The voice leans on the words with a star.
VOICES = [
    ("Title.m4a", "*Shop *Day!"),
    ("Shopping.m4a", "*Shopping."),
    ("Recycling.m4a", "*Recycling."),
    ("Objects Cutting.m4a", "*Fruit *cutting."),
    ("Cleaning.m4a", "*Cleaning."),
    ("follow the list please.m4a", "*Follow the *list. *Please."),
    ("its time to do shopping.m4a", "It's *time to do *shopping."),
    ("its time to pay the bill.m4a", "It's *time to pay the *bill."),
    ("thank you.m4a", "*Thank you!"),
    ("wow toys.m4a", "*Wow! *Toys!"),
    ("pick up some drinks.m4a", "*Pick up some *drinks."),
    ("select your  cloths now.m4a", "*Select your *clothes now."),
    ("Go to the vegetable corner.m4a", "*Go to the *vegetable corner."),
    ("fruit corner.m4a", "*Go to the *fruit corner."),
    ("Pumpkin.m4a", "*Pumpkin."),
    ("Brinjal.m4a", "*Eggplant."),
    ("Garlic.m4a", "*Garlic."),
    ("carrot.m4a", "*Carrot."),
    ("cabbage.m4a", "*Cabbage."),
    ("corn.m4a", "*Corn."),
    ("Potatoes.m4a", "*Potatoes."),
    ("Tomatoes.m4a", "*Tomatoes."),
    ("Apple.m4a", "*Apple."),
    ("Banana.m4a", "*Banana."),
    ("Grapes.m4a", "*Grapes."),
    ("Mangoes.m4a", "*Mangoes."),
    ("Orange.m4a", "*Orange."),
    ("Pineaaple.m4a", "*Pineapple."),
]

# Syllables and their stress, for words that Festival's dictionary gets wrong or mumbles.
PRONUNCIATIONS = {
    "apple": "((ae p) 1) ((ax l) 0)",
    "bill": "((b ih) 1) ((ax l) 0)",
    "cabbage": "((k ae) 1) ((b ih jh) 0)",
    "cutting": "((k ah t) 1) ((ih ng) 0)",
    "fruit": "((f r uw t t) 1)",
    "orange": "((ao r) 1) ((ih n jh) 0)",
    "recycling": "((r iy) 0) ((s ay) 1) ((k l ih ng) 0)",
}

FESTIVAL = """
(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (cons '("-r" {pace}) hts_engine_params))
{entries}
(set! line (SynthText "{text}"))
(utt.save.wave line "flat.wav" 'riff)
(mapcar
  (lambda (phone)
    (format t "%s %s %s %f %f\\n" (item.name phone)
            (item.feat phone "R:SylStructure.parent.parent.name")
            (item.feat phone "R:SylStructure.parent.stress")
            (item.feat phone "segment_start") (item.feat phone "end")))
  (utt.relation.items line 'Segment))
"""

# The filter takes out the thumps that Festival leaves below the voice, beside some consonants.
PRAAT = """
Read from file: "flat.wav"
Filter (pass Hann band): 130, 12000, 30
manipulation = To Manipulation: 0.005, 110, 330
Create PitchTier: "tune", 0, 10
{pitches}
plusObject: manipulation
Replace pitch tier
Create DurationTier: "pace", 0, 10
{stretches}
plusObject: manipulation
Replace duration tier
selectObject: manipulation
Get resynthesis (overlap-add)
Scale peak: 0.9
Save as WAV file: "tuned.wav"
"""


class Phone(NamedTuple):
    name: str
    word: str
    stressed: bool
    start: float
    stop: float


def run_script(command, script, folder):
    (folder / "script").write_text(script)
    return subprocess.run([*command, "script"], cwd=folder, check=True, stdout=subprocess.PIPE, text=True).stdout


def recite(sentence, folder):
    """Writes flat.wav, and returns the phones spoken in it."""
    entries = "\n".join(f"(lex.add.entry '(\"{word}\" nil ({sounds})))" for word, sounds in PRONUNCIATIONS.items())
    script = FESTIVAL.format(pace=PACE, entries=entries, text=sentence.replace("*", ""))
    rows = map(str.split, run_script(["festival", "--batch"], script, folder).splitlines())
    return [
        Phone(name, word, stress != "0", float(start), float(stop))
        for name, word, stress, start, stop in rows
        if name != "pau"
    ]


def accents_of(sentence, phones):
    """The span of the first stressed vowel in each starred word."""
    spans = {}
    for phone in phones:
        if phone.stressed and phone.name[0] in "aeiou" and "*" + phone.word in sentence:
            spans.setdefault(phone.word, (phone.start, phone.stop))
    return list(spans.values())


def enunciate(path, phones):
    """Festival hums through its stops, so "cabbage" drifts towards "can bench". This closes them properly."""
    rate, speech = wavfile.read(path)
    times = np.arange(len(speech)) / rate
    decibels = np.interp(times, [phones[0].start - 0.05, phones[0].start - 0.03], [-60, 0])
    for phone in phones:
        if phone.name in STOPS:
            shape = STOPS[phone.name]
            decibels += np.interp(times, np.linspace(phone.start, phone.stop, len(shape)), shape)
    wavfile.write(path, rate, unit(speech * 10 ** (decibels / 20)).astype(np.float32))


def melody(accents, end):
    """Times and pitches: a hill on each accent, then a fall from the last one to the line's end."""
    points = [(0, 0)]
    for start, stop in accents:
        peak = start + min(0.6 * (stop - start), 0.35 * (end - start))
        points += [(max(start - 0.1, (points[-1][0] + start) / 2), 1), (peak, ACCENT)]
    points += [(peak + min(0.3, 0.65 * (end - peak)), -1), (end, ENDING)]
    times = np.arange(0, end, 0.01)
    window = np.hanning(11)
    corners = np.pad(np.interp(times, *zip(*points)), len(window) // 2, mode="edge")
    semitones = np.convolve(corners, window / window.sum(), mode="valid")
    return zip(times, PITCH * 2 ** (semitones / 12))


def stretches(accents):
    """Times and slow-downs that draw out any accent too short to carry its tune."""
    for start, stop in accents:
        factor = np.clip(LINGER / (stop - start), 1, 2)
        yield from ((start, 1), (start + 0.01, factor), (stop - 0.01, factor), (stop, 1))


def tier(points):
    return "\n".join(f"Add point: {time:.3f}, {value:.2f}" for time, value in points)


def trimmed(speech):
    audible = np.flatnonzero(np.abs(speech) > 0.01)
    return fade(speech[max(0, audible[0] - samples(0.025)) : audible[-1] + samples(0.06)], 0.01, 0.04)


def say(sentence):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        phones = recite(sentence, folder)
        enunciate(folder / "flat.wav", phones)
        accents = accents_of(sentence, phones)
        script = PRAAT.format(pitches=tier(melody(accents, phones[-1].stop)), stretches=tier(stretches(accents)))
        run_script(["praat", "--no-pref-files", "--run"], script, folder)
        rate, speech = wavfile.read(folder / "tuned.wav")
    speech = signal.resample_poly(speech.astype(float), RATE, rate)
    # The voice is dark; a lift in the consonants' range carries it through a small speaker.
    return trimmed(unit(speech + 0.6 * band(speech, 1500, 6000)))


def speak(line):
    sentences = re.split(r"(?<=[.!]) ", line)
    return np.concatenate([np.pad(say(sentence), (0, samples(PAUSE))) for sentence in sentences])[: -samples(PAUSE)]
