#!/usr/bin/env python3
"""Remakes the sound files named on the command line, or all of them."""

import sys

import numpy as np

from effects import EFFECTS, LOOPS
from media import decode, encode, encode_loop, measure
from synth import samples, unit
from voices import LEVEL, VOICES, speak


def seeded():
    return np.random.default_rng(1)


def louder(sound, decibels):
    return sound * 10 ** (decibels / 20)


def from_a_still_point(loop):
    """Turns a loop a little so that it starts near zero, and playing it begins without a click."""
    motion = np.convolve(np.abs(loop[: samples(0.02)]), np.ones(4), mode="valid")
    return np.roll(loop, -motion.argmin() - 2)


def make_voice(name, line):
    speech = speak(line)
    gain = LEVEL - measure(speech).overall
    encode(louder(speech, gain), name)
    # A decoder hands out whole frames, and the padding at the end moves the meter's blocks: on a line
    # of half a second that reads a decibel quieter. So level what a player decodes.
    encode(louder(speech, gain + LEVEL - measure(decode(name)).overall), name)


def make_effect(name, recipe, level):
    sound = unit(recipe(seeded()))
    encode(louder(sound, level - measure(sound).loudest), name)


def make_loop(name, recipe, level):
    sound = from_a_still_point(unit(recipe(seeded())))
    encode_loop(louder(sound, level - measure(sound).loudest), name)


def main(names):
    tables = ((make_voice, VOICES), (make_effect, EFFECTS), (make_loop, LOOPS))
    jobs = {row[0]: (make, row) for make, table in tables for row in table}
    if unknown := set(names) - set(jobs):
        sys.exit(f"No recipe for: {', '.join(sorted(unknown))}")
    for name in names or jobs:
        make, row = jobs[name]
        make(*row)
        print(name)


if __name__ == "__main__":
    main(sys.argv[1:])
