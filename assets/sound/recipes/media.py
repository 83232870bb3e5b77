"""Encoding, decoding and metering, all through FFmpeg."""

import re
import subprocess
from pathlib import Path
from typing import NamedTuple

import numpy as np

from synth import RATE, samples

SOUND_FOLDER = Path(__file__).resolve().parent.parent
AAC_FRAME = 1024

RAW = ["-f", "f32le", "-ar", str(RATE), "-ac", "2"]
CODECS = {
    # The default timescale would round the declared length to a millisecond.
    ".m4a": ["-c:a", "aac", "-b:a", "128k", "-aac_pns", "0", "-movie_timescale", str(RATE)],
    ".mp3": ["-c:a", "libmp3lame", "-b:a", "192k"],
}


class Levels(NamedTuple):
    overall: float  # LUFS
    loudest: float  # LUFS, over 400 ms
    peak: float  # dBTP


def ffmpeg(*arguments, sound=None):
    # Both channels are stored, so the level does not depend on how a player spreads a mono file.
    data = b"" if sound is None else np.repeat(sound, 2).astype("<f4").tobytes()
    return subprocess.run(["ffmpeg", "-y", *arguments], input=data, capture_output=True, check=True)


def encode(sound, name, *options):
    path = SOUND_FOLDER / name
    ffmpeg(*RAW, "-i", "-", *CODECS[path.suffix], *options, "-fflags", "+bitexact", path, sound=sound)


def encode_loop(sound, name):
    if name.endswith(".mp3"):
        # Its header tells the decoder exactly how much padding to drop at each end.
        encode(sound, name)
        return
    # AAC frames overlap, so the first and last are only right if the encoder saw the loop go
    # round. Encode three turns and keep the middle one, with a run-in that decoders skip.
    count = len(sound)
    assert count % AAC_FRAME == 0
    middle_turn = f"noise=amount=0:drop=lt(pts\\,-{AAC_FRAME})+gte(pts\\,{count})"
    encode(np.tile(sound, 3), name, "-af", f"asetpts=PTS-{count}", "-bsf:a", middle_turn)


def decode(name):
    """The left channel, which is the same as the right."""
    return np.frombuffer(ffmpeg("-i", SOUND_FOLDER / name, *RAW, "-").stdout, "<f4")[::2]


def measure(sound):
    # The meter reads nothing from a sound shorter than its window.
    sound = np.pad(sound, (0, max(0, samples(0.5) - len(sound))))
    log = ffmpeg(*RAW, "-i", "-", "-af", "ebur128=peak=true", "-f", "null", "-", sound=sound).stderr.decode()

    def readings(label):
        return [float(value) for value in re.findall(rf"\b{label}: *(-?[\d.]+)", log)]

    return Levels(readings("I")[-1], max(readings("M")), readings("Peak")[-1])
