#!/usr/bin/env python3
"""Measures the encoded files, and fails if one is too loud, too quiet, late, or has a seam."""

import subprocess
import sys

import numpy as np

from effects import EFFECTS, LOOP, LOOPS
from media import SOUND_FOLDER, decode, measure
from synth import RATE, samples
from voices import LEVEL, VOICES

SILENCE = 10 ** (-50 / 20)


def declared_length(name):
    command = ["ffprobe", "-v", "error", "-show_entries", "stream=duration", "-of", "csv=p=0", SOUND_FOLDER / name]
    return samples(float(subprocess.check_output(command)))


def seam(loop):
    """The sharpest bend in the wave at the join, against the sharpest in the 50 ms on either side."""
    reach = samples(0.05)
    bends = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), 2))
    join = np.arange(reach - 4, reach + 2)
    return bends[join].max() / np.delete(bends, join).max()


def faults(name, kind):
    sound = decode(name)
    levels = measure(sound)
    lead = np.argmax(np.abs(sound) > SILENCE) / RATE
    print(
        f"{name:32}{len(sound) / RATE:5.2f} s {levels.overall:6.1f} LUFS (loudest {levels.loudest:5.1f})"
        f"{levels.peak:6.1f} dBTP, starts at {lead * 1000:2.0f} ms"
    )
    if levels.peak > -1:
        yield "peaks too high"
    if lead > 0.05:
        yield "starts late"
    if kind == "voice" and abs(levels.overall - LEVEL) > 2:
        yield "is not as loud as the other voices"
    if kind != "voice" and levels.loudest > LEVEL - 2:
        yield "is not quieter than the voices"
    if kind == "loop":
        if len(sound) != samples(LOOP) or (name.endswith(".m4a") and declared_length(name) != len(sound)):
            yield "is not one turn long"
        if seam(sound) > 1:
            yield "clicks where it joins"


def main():
    tables = {"voice": VOICES, "effect": EFFECTS, "loop": LOOPS}
    found = [
        f"{name} {fault}" for kind, table in tables.items() for name, *_ in table for fault in faults(name, kind)
    ]
    if found:
        sys.exit("\n".join(found))


if __name__ == "__main__":
    main()
