"""The workbench: sources, envelopes, filters and a few instruments.

A sound is a mono numpy array at RATE. Times are seconds, pitches are hertz.
"""

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def note(name):
    """The pitch of a white key, such as "C5"."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + 12 * int(name[1])
    return 440 * 2 ** ((semitone - 57) / 12)


def unit(sound):
    return sound / np.abs(sound).max()


# Envelopes


def curve(seconds, *values):
    """Passes through evenly spaced values, easing in and out of each."""
    place = np.linspace(0, len(values) - 1, samples(seconds))
    eased = np.floor(place) + np.sin(np.pi / 2 * (place % 1)) ** 2
    return np.interp(eased, range(len(values)), values)


def fade(sound, attack, release):
    t = np.arange(len(sound)) / RATE
    ramps = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(np.pi / 2 * ramps) ** 2


def struck(sound, attack=0.002):
    """Rises quickly, then dies away over the sound's whole length."""
    decay = np.exp(np.linspace(0, -5, len(sound)))
    return fade(sound * decay, attack, len(sound) / RATE / 4)


# Sources and filters


def phase(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def tone(pitches, harmonics=(1,)):
    """Follows one pitch per sample; `harmonics` are the strengths of its partials."""
    turn = phase(pitches)
    return sum(strength * np.sin(n * turn) for n, strength in enumerate(harmonics, 1))


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound)


def noise(rng, seconds, low, high):
    """Pink noise between two pitches. Made as a spectrum, so its end joins its start."""
    count = samples(seconds)
    hertz = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    shape = (hertz * (1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)) ** -0.5
    sound = np.fft.irfft(shape * np.exp(2j * np.pi * rng.random(len(hertz))), count)
    return sound / (3 * sound.std())


def wind(rng, centres):
    """Noise whose colour follows one pitch per sample. Its end joins its start if theirs does."""
    seconds = len(centres) / RATE
    return sum(
        noise(rng, seconds, pitch / 1.15, pitch * 1.15) * np.exp(-((np.log2(centres / pitch) / 0.45) ** 2))
        for pitch in np.geomspace(150, 6000, 17)
    )


def throat(pitches, *formants):
    """A voiced vowel: a buzz whose partials swell near each formant (a pitch, or one per sample)."""
    strengths = [
        sum(1 / (1 + ((n * pitches - formant) / (50 + 0.06 * formant)) ** 2) for formant in formants) / n**0.7
        for n in range(1, int(4000 / pitches.max()))
    ]
    return unit(tone(pitches, strengths))


# Instruments


def ring(pitch, seconds, modes, attack=0.002):
    """A struck body. Each mode is (multiple of the pitch, strength, share of the length)."""
    partials = [
        (0, strength, struck(np.sin(2 * np.pi * pitch * ratio * clock(seconds * share)), attack))
        for ratio, strength, share in modes
    ]
    return unit(mix(*partials))


def wood(pitch, seconds):
    return ring(pitch, seconds, [(1, 1, 1), (2.57, 0.3, 0.5), (4.2, 0.1, 0.3)], attack=0.001)


def marimba(pitch, seconds):
    return ring(pitch, seconds, [(1, 1, 1), (2, 0.12, 0.6), (4, 0.22, 0.3), (9.2, 0.03, 0.1)], attack=0.003)


def chime(pitch, seconds):
    return ring(pitch, seconds, [(1, 1, 1), (1.003, 0.3, 1), (2, 0.2, 0.6), (2.76, 0.1, 0.3), (5.4, 0.02, 0.1)])


def metal(pitch, seconds):
    return ring(pitch, seconds, [(1, 1, 1), (1.47, 0.6, 0.8), (2.09, 0.35, 0.6), (2.56, 0.15, 0.4)], attack=0.001)


def horn(pitch, seconds):
    """Mellow toy brass: scoops up to its note, and is brighter the harder it is blown."""
    t = clock(seconds)
    vibrato = 0.005 * np.sin(2 * np.pi * 5.5 * t) * np.minimum(t / 0.4, 1)
    breath = fade(0.6 + 0.4 * np.exp(-t / 0.15), 0.02, seconds * 0.45)
    pitches = pitch * (1 - 0.03 * np.exp(-t / 0.015) + vibrato)
    return unit(breath * tone(pitches, [(0.65 * breath) ** n for n in range(8)]))


def bubble(pitch, seconds, rise=1.8):
    """A bubble rings higher as it nears the surface."""
    return struck(tone(np.geomspace(pitch, pitch * rise, samples(seconds))))


def thud(pitch, seconds):
    """A drum-like drop in pitch, with overtones so that a small speaker can carry it."""
    return unit(struck(tone(pitch * (1 + np.exp(-clock(seconds) / 0.02)), (1, 0.45, 0.2))))


# Arranging


def mix(*parts):
    """Lays out parts given as (start time, gain, sound)."""
    out = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, gain, sound in parts:
        out[samples(start) :][: len(sound)] += gain * sound
    return out


def scatter(rng, count, seconds, grain, dying=0):
    """`count` results of `grain()` strewn over a time, fading by `dying` (0 for not at all)."""
    places = (np.arange(count) + rng.random(count)) / count
    return unit(mix(*((at * seconds, rng.uniform(0.35, 1) * np.exp(-dying * at), grain()) for at in places)))


def bubbles(rng, count, seconds, low, high, dying=0):
    def grain():
        pitch = low * (high / low) ** rng.random()
        return bubble(pitch, 1.2 / pitch**0.5)

    return scatter(rng, count, seconds, grain, dying)


def room(rng, sound, seconds, wet):
    """Adds a soft reverberation that lasts `seconds`."""
    echo = struck(noise(rng, seconds, 300, 4000), attack=0.02)
    tail = signal.fftconvolve(sound, echo)
    return mix((0, 1, sound), (0, wet * np.linalg.norm(sound) / np.linalg.norm(tail), tail))


def wrap(sound, seconds):
    """Folds whatever rings on past a loop's end back onto its start."""
    count = samples(seconds)
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(axis=0)
