"""What the shopkeeper says, and how.

A neural voice reads every line. Its model is fetched by name from the Hugging Face hub the first
time, and kept in the hub's cache after that.
"""

import functools
from typing import NamedTuple

import numpy as np
from scipy import signal

from synth import RATE, fade, samples

LEVEL = -18  # LUFS
REPOSITORY = "rhasspy/piper-voices"


class Voice(NamedTuple):
    model: str  # the model's path in the repository
    pace: float  # how long each sound is drawn out: 1 is the speaker's own pace
    colour: float  # how freely the voice varies its sound from one reading to the next
    rhythm: float  # how freely it varies the length of each sound
    pause: float  # seconds between the sentences of a line


VOICE = Voice("en/en_GB/cori/high/en_GB-cori-high.onnx", pace=1.0, colour=0.5, rhythm=0.6, pause=0.3)

# The model draws on chance; with a fixed seed each remake says a line the same way.
SEED = 1

# File and line.
VOICES = [
    ("Title.m4a", "Shop Day!"),
    ("Shopping.m4a", "Shopping."),
    ("Recycling.m4a", "Recycling."),
    ("Objects Cutting.m4a", "Fruit cutting."),
    ("Cleaning.m4a", "Cleaning."),
    ("follow the list please.m4a", "Follow the list. Please."),
    ("its time to do shopping.m4a", "It's time to do shopping."),
    ("its time to pay the bill.m4a", "It's time to pay the bill."),
    ("thank you.m4a", "Thank you!"),
    ("wow toys.m4a", "Wow! Toys!"),
    ("pick up some drinks.m4a", "Pick up some drinks."),
    ("select your  cloths now.m4a", "Select your clothes now."),
    ("Go to the vegetable corner.m4a", "Go to the vegetable corner."),
    ("fruit corner.m4a", "Go to the fruit corner."),
    ("Pumpkin.m4a", "Pumpkin!"),
    ("Brinjal.m4a", "Eggplant."),
    ("Garlic.m4a", "Garlic."),
    ("carrot.m4a", "Carrot."),
    ("cabbage.m4a", "Cabbage."),
    ("corn.m4a", "Corn."),
    ("Potatoes.m4a", "Potatoes."),
    ("Tomatoes.m4a", "Tomatoes."),
    ("Apple.m4a", "Apple."),
    ("Banana.m4a", "Banana."),
    ("Grapes.m4a", "Grapes."),
    ("Mangoes.m4a", "Mangoes."),
    ("Orange.m4a", "Orange."),
    ("Pineaaple.m4a", "Pineapple."),
]


@functools.cache
def fetch(model):
    """The model's file, from the hub's cache."""
    # Imported here, so that the effects can be made without it.
    from huggingface_hub import hf_hub_download

    hf_hub_download(REPOSITORY, model + ".json")
    return hf_hub_download(REPOSITORY, model)


def trimmed(speech):
    audible = np.flatnonzero(np.abs(speech) > 0.01)
    return fade(speech[max(0, audible[0] - samples(0.025)) : audible[-1] + samples(0.06)], 0.01, 0.04)


def speak(line, voice=VOICE):
    import onnxruntime
    from piper import PiperVoice, SynthesisConfig

    # The model takes its chance from the seed as it loads, so loading it afresh for each line makes a
    # line come out the same whether it is made alone or with the rest.
    onnxruntime.set_seed(SEED)
    model = PiperVoice.load(fetch(voice.model))
    settings = SynthesisConfig(length_scale=voice.pace, noise_scale=voice.colour, noise_w_scale=voice.rhythm)
    # The model reads one sentence at a time.
    rate = model.config.sample_rate
    sentences = [signal.resample_poly(chunk.audio_float_array, RATE, rate) for chunk in model.synthesize(line, settings)]
    peak = max(np.abs(sentence).max() for sentence in sentences)
    gap = np.zeros(samples(voice.pause))
    return np.concatenate([part for sentence in sentences for part in (gap, trimmed(sentence / peak))][1:])
