"""One function for each effect and each loop. All tunes are in C major, so any two may overlap."""

import numpy as np

from synth import (
    RATE, band, bubble, bubbles, chime, clock, curve, fade, horn, marimba, metal, mix, noise, note, room,
    scatter, struck, throat, thud, tone, unit, wind, wood, wrap,
)  # fmt: skip


def click(rng, pitch="G5"):
    """A wooden button going down and coming up."""
    return mix(
        (0, 1, wood(note(pitch), 0.07)),
        (0, 0.5, bubble(note(pitch) / 2, 0.08, rise=1.3)),
        (0, 0.15, struck(noise(rng, 0.012, 1000, 3500))),
        (0.055, 0.25, wood(note(pitch) * 1.5, 0.05)),
    )


def low_click(rng):
    return click(rng, "E5")


def star(rng):
    """Stars come a second apart, and each has rung out before the next."""
    run = [(0, 0.5, "G5", 0.4), (0.05, 0.55, "C6", 0.5), (0.1, 0.6, "E6", 0.55), (0.15, 0.7, "G6", 0.6)]
    notes = [(at, gain, chime(note(name), seconds)) for at, gain, name, seconds in run]
    return room(rng, mix(*notes, (0.22, 0.2, chime(note("C7"), 0.45))), 0.3, 0.25)


def firework(rng):
    """Heard from far off: a round pop, then a patter of sparks."""
    sparks = scatter(rng, 36, 0.7, lambda: struck(noise(rng, 0.012, 1500, 4500), 0.001), dying=2.5)
    return mix(
        (0, 0.7, thud(rng.uniform(95, 130), 0.25)),
        (0, 0.9, struck(noise(rng, 0.4, 150, 1300), 0.004)),
        (0.12, 0.4, sparks),
    )


def celebration(rng):
    """The fanfare lands before the first star, and the fireworks burst between the stars."""
    call = [(0, "G4"), (0.13, "C5"), (0.26, "E5"), (0.39, "G5"), (0.6, "E5")]
    tune = [(at, 0.6, voice(note(name), 0.17)) for at, name in call for voice in (horn, marimba)]
    chord = [(0.74, 0.27, horn(note(name), 0.95)) for name in ("C4", "G4", "C5", "E5", "G5")]
    rocket = fade(tone(np.geomspace(900, 1900, len(clock(0.3)))), 0.1, 0.15)
    rockets = [(at - 0.32, 0.05, rocket) for at in (1.65, 2.6)]
    bursts = [(at, gain, firework(rng)) for at, gain in ((0.74, 0.6), (1.65, 0.6), (1.88, 0.4), (2.6, 0.5))]
    return room(rng, mix(*tune, *chord, (0.74, 0.35, chime(note("C6"), 1.2)), *rockets, *bursts), 0.7, 0.3)


def plop(rng):
    """Lands, bounces once and shivers the basket. Short, because "thank you" starts with it."""
    return mix(
        (0, 1, bubble(300, 0.14, rise=3)),
        (0, 0.5, thud(140, 0.12)),
        (0.02, 0.1, scatter(rng, 5, 0.14, lambda: metal(rng.uniform(1300, 1900), 0.07), dying=2)),
        (0.12, 0.35, bubble(480, 0.09, rise=2.2)),
    )


def uh_oh(rng):
    """The falling third that people sing it on, half hummed and half played."""
    uh = fade(throat(note("G4") * curve(0.15, 0.96, 1, 1.01), 700, 1200), 0.015, 0.05)
    oh = fade(throat(note("E4") * curve(0.36, 1.03, 1, 0.99, 0.96), curve(0.36, 600, 420), 900), 0.02, 0.22)
    played = [(0, 0.8, marimba(note("G4"), 0.25)), (0.22, 0.8, marimba(note("E4"), 0.45))]
    return room(rng, mix((0, 0.6, uh), (0.22, 0.6, oh), *played), 0.2, 0.15)


def till(rng):
    """Ka-ching. Ten coins follow one another half a second apart."""
    return mix(
        (0, 0.5, wood(520, 0.05)),
        (0, 0.4, struck(noise(rng, 0.04, 700, 3000))),
        (0.035, 0.3, metal(1150, 0.05)),
        (0.075, 0.8, chime(note("G6"), 0.37)),
        (0.075, 0.35, chime(note("C7"), 0.34)),
        (0.075, 0.15, metal(note("E7"), 0.15)),
    )


def stamp(rng):
    """Rubber on paper on a wooden counter, then the handle springing back."""
    return mix(
        (0, 1, thud(115, 0.18)),
        (0, 0.8, wood(310, 0.1)),
        (0, 0.7, struck(noise(rng, 0.05, 400, 2400), 0.001)),
        (0.13, 0.14, wood(620, 0.05)),
    )


def gulp(rng):
    """A click of the tongue, a swallow that dives, and the bubble that answers it."""
    swallow = fade(throat(curve(0.14, 270, 130), curve(0.14, 650, 300), curve(0.14, 1400, 750)), 0.01, 0.05)
    return mix(
        (0, 0.3, struck(noise(rng, 0.025, 700, 2000))),
        (0.01, 0.7, swallow),
        (0.16, 1, bubble(220, 0.16, rise=3.4)),
        (0.25, 0.25, bubble(450, 0.07)),
    )


def burp(rng):
    """Starts together with the gulp, so the tummy gurgles until the swallow is over."""
    seconds = 0.4
    pitches = curve(seconds, 92, 118, 104, 76) * (1 + 0.1 * noise(rng, seconds, 15, 70))
    vowel = throat(pitches, curve(seconds, 350, 620, 560, 400), curve(seconds, 900, 1200, 1250, 1000), 1750)
    flutter = 1 + 0.45 * tone(pitches / 4)
    return mix(
        (0, 0.15, bubble(260, 0.08)),
        (0.04, 0.18, bubbles(rng, 6, 0.3, 200, 420)),
        (0.36, 1, unit(fade(vowel * flutter, 0.025, 0.1))),
        (0.78, 0.3, bubble(420, 0.06)),
    )


def spit(rng):
    """Ptooey: a flutter of the lips, a pop, and the piece whistling away."""
    lips = tone(curve(0.13, 70, 95), [1 / n**0.7 for n in range(1, 30)]) * (1 + noise(rng, 0.13, 200, 1800))
    return mix(
        (0, 0.6, unit(fade(band(lips, 200, 1600), 0.006, 0.03))),
        (0.12, 1, bubble(380, 0.07, rise=2.5)),
        (0.12, 0.55, struck(wind(rng, curve(0.3, 2600, 900)), 0.006)),
        (0.15, 0.25, fade(tone(curve(0.3, 620, 900, 760, 480), (1, 0.15)), 0.03, 0.2)),
    )


def toss(rng):
    """A springy launch and a rising breath of air."""
    return mix(
        (0, 0.6, bubble(220, 0.12, rise=2)),
        (0, 0.7, fade(wind(rng, curve(0.32, 400, 1500)), 0.07, 0.22)),
        (0.02, 0.2, fade(tone(curve(0.26, 330, 780), (1, 0.15)), 0.04, 0.18)),
    )


def juicy_slice(rng):
    """The blade, the crunch of the skin, the squelch and the drops."""
    crunch = scatter(rng, 14, 0.07, lambda: struck(noise(rng, 0.01, 900, 3800), 0.001), dying=1)
    squelch = wind(rng, curve(0.22, 1500, 500)) * (1 + 1.5 * noise(rng, 0.22, 30, 90))
    return mix(
        (0, 0.6, fade(wind(rng, curve(0.08, 3600, 1700)), 0.012, 0.05)),
        (0.015, 0.5, crunch),
        (0.025, 0.5, thud(190, 0.09)),
        (0.03, 0.9, struck(squelch, 0.008)),
        (0.06, 0.5, bubbles(rng, 10, 0.28, 550, 1600, dying=1.8)),
    )


def poof(rng):
    """A bag of flour rather than a bang, and a dizzy wobble after it."""
    wobble = curve(0.5, 620, 260) * (1 + 0.07 * np.sin(2 * np.pi * 12 * clock(0.5)))
    cloud = mix(
        (0, 0.8, thud(95, 0.35)),
        (0, 1.2, struck(wind(rng, curve(0.7, 1100, 330, 200)), 0.012)),
        (0, 0.4, struck(noise(rng, 0.5, 300, 2500), 0.015)),
        (0.2, 0.16, fade(tone(wobble, (1, 0.3, 0.1)), 0.08, 0.3)),
    )
    return room(rng, cloud, 0.25, 0.2)


# Every loop is a whole number of codec frames, both AAC's 1024 samples and MP3's 1152, and
# everything in it happens a whole number of times.
LOOP = 12 * 9216 / RATE


def cycles(count, shift=0):
    """Swings from -1 to 1 and back `count` times in a loop."""
    return -np.cos(2 * np.pi * (count * clock(LOOP) / LOOP + shift))


def strokes(count):
    """The speed of a hand that makes `count` strokes in a loop: 0 at each turn, 1 between."""
    return (1 + cycles(count, shift=0.12)) / 2


def steadily(count, grain):
    return wrap(mix(*((LOOP * n / count, 1, grain(n)) for n in range(count))), LOOP)


def trolley(rng):
    """Wheels over floor tiles, front pair then back, each bump shaking the wire basket."""

    def tile(n):
        rattle = scatter(rng, 6, 0.22, lambda: metal(rng.uniform(900, 1900), 0.06), dying=1.5)
        pitch = rng.uniform(240, 290)
        bump = mix((0, 1, wood(pitch, 0.07)), (0.1, 0.65, wood(pitch * 1.2, 0.06)), (0.01, 0.33, rattle))
        return bump * (0.75 if n % 2 else 1)

    rumble = noise(rng, LOOP, 130, 650) * (1 + 0.3 * cycles(32))
    return 0.35 * rumble + steadily(8, tile)


def swoosh(rng):
    """Starts on the way into a swing, since most swipes are over within the first."""
    speed = strokes(6)
    return wind(rng, 600 * 2 ** (1.4 * speed + 0.2 * cycles(3, shift=0.25))) * (0.2 + 0.8 * speed**1.5)


def vacuum(rng):
    """A small contented motor, rushing air and crumbs ticking up the hose."""
    pitches = round(note("G3") * LOOP) / LOOP * (1 + 0.015 * cycles(2))
    motor = tone(pitches, (1, 0.8, 0.5, 0.4, 0.15, 0.25, 0.05, 0.12)) * (1 + 0.12 * cycles(60))
    air = noise(rng, LOOP, 250, 2200) + 0.5 * wind(rng, 1100 + 200 * cycles(2))
    crumbs = scatter(rng, 14, LOOP, lambda: wood(rng.uniform(1100, 2000), 0.02))
    return 0.25 * motor + 0.5 * air + 0.45 * wrap(crumbs, LOOP)


def roller(rng):
    """Tacky paint peeling off the nap, up the wall and down again."""
    speed = strokes(4)
    tack = wrap(scatter(rng, 420, LOOP, lambda: struck(noise(rng, 0.008, 900, 3200), 0.001)), LOOP)
    roll = wind(rng, 380 * 2 ** (0.6 * speed + 0.2 * cycles(2, shift=0.25))) * (1 + 0.4 * cycles(36))
    turns = steadily(4, lambda n: wood(330 if n % 2 else 390, 0.06))
    return (0.6 * roll + 0.7 * tack) * (0.2 + 0.8 * speed) + 0.1 * turns


def sponge(rng):
    """Quick soapy scrubbing, with suds and now and then a squeak of clean wall."""
    speed = strokes(8)
    scrub = wind(rng, 1000 * 2 ** (0.6 * speed + 0.3 * cycles(4, shift=0.25))) * (0.15 + 0.85 * speed)
    suds = wrap(bubbles(rng, 36, LOOP, 700, 2000), LOOP)
    squeaks = [
        (LOOP * (stroke + 0.2) / 8, 1, fade(tone(pitch * curve(0.11, 0.85, 1.1, 1.15), (1, 0.25)), 0.03, 0.05))
        for stroke, pitch in ((1, 1000), (2, 850), (5, 1100), (6, 920))
    ]
    return 0.7 * scrub + 0.3 * suds + 0.16 * wrap(mix(*squeaks), LOOP)


def mop(rng):
    """Long wet swishes, each pushing a little wave ahead of it."""
    speed = strokes(3)
    swish = wind(rng, 650 * 2 ** (1.3 * speed)) * (1 + 0.7 * noise(rng, LOOP, 8, 35))
    water = wrap(bubbles(rng, 70, LOOP, 320, 1200), LOOP)
    slaps = steadily(3, lambda n: struck(noise(rng, 0.14, 250, 1400), 0.012))
    return 0.6 * swish * (0.15 + 0.85 * speed) + 0.6 * water * (0.25 + 0.75 * np.roll(speed, 6000)) + 0.4 * slaps


# File, recipe, and the level of its loudest 400 ms in LUFS. Voices are at -18 overall; what is
# heard most often, or under a voice, is quietest.
EFFECTS = [
    ("button.m4a", click, -28),
    ("Other button.mp3", low_click, -28),
    ("otherbutton.mp3", low_click, -28),
    ("Star.m4a", star, -22),
    ("firecraker.mp3", celebration, -20.5),
    ("firecraker.m4a", celebration, -20.5),
    ("Items in Bucket.m4a", plop, -25),
    ("incorrect 2.m4a", uh_oh, -22),
    ("cashregister.m4a", till, -25),
    ("stamp.m4a", stamp, -25),
    ("Dustbin 2.m4a", gulp, -23),
    ("Burp.m4a", burp, -23),
    ("Spit.m4a", spit, -23),
    ("Fruitthrow.m4a", toss, -27),
    ("Fruit Cutting.m4a", juicy_slice, -24),
    ("Bomb Blast.m4a", poof, -23),
]

LOOPS = [
    ("cart.mp3", trolley, -28),
    ("Swoosh.m4a", swoosh, -28),
    ("vaccume cleaner idel.m4a", vacuum, -27),
    ("Roller.m4a", roller, -26),
    ("Sponge.m4a", sponge, -26),
    ("sweeping.m4a", mop, -26),
]
