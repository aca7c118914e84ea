"""Engines, from engines.json: every piece is made for every engine type.

An engine is a train of firings that ring in the resonances of its exhaust. The resonances stay
where they are while the revs change, which is what gives each type its own voice.
"""

import math
from operator import mul
from random import Random

from .clip import Clip, read_json
from .synth import Track, curve, normalised

HUM_HZ = 110  # the body of the sound, under the resonances


def clips(sources):
    data = read_json(sources / "engines.json")
    for type_name, engine in data["types"].items():
        for piece_name, piece in data["pieces"].items():
            layers = [layer for name in piece.get("with", []) for layer in data["extras"][name]]
            recipe = {"engine": engine, "piece": piece, "layers": layers}
            name = f"engines/{type_name}/{piece_name}"
            yield Clip(name, render, recipe, piece.get("loop", False), piece.get("trim", 0))


def render(clip):
    engine, piece = clip.recipe["engine"], clip.recipe["piece"]
    track = Track(clip.group.rate, Random(clip.name), piece["length"], clip.loop)
    count = len(track.samples)

    hertz = [_cycles_per_second(engine, revs) for revs in curve(piece["revs"], count)]
    pressure = _firings(track, engine, track.phases(hertz))
    rasp = [p * (1 + engine["rasp"] * n) for p, n in zip(pressure, track.noise(count))]

    exhaust = Track(track.rate, track.random)
    exhaust.mix(normalised(track.band_pass(pressure, HUM_HZ, 0.7), engine["hum"]))
    for centre, q, gain in engine["resonances"]:
        exhaust.mix(normalised(track.band_pass(rasp, centre, q), gain))
    driven = [math.tanh(sample) for sample in normalised(exhaust.samples, engine["drive"])]
    offset = sum(driven) / count
    centred = normalised([sample - offset for sample in driven])

    track.mix(list(map(mul, centred, curve(piece.get("swell", 1), count))))
    track.add_layers(clip.recipe["layers"])
    return track.samples


def _cycles_per_second(engine, revs):
    """`revs` is 0 at rest, 1 at idle, 2 when cruising and 3 at full throttle."""
    marks = [0, *engine["cycles"]]
    lower = min(int(revs), len(marks) - 2)
    return marks[lower] + (marks[lower + 1] - marks[lower]) * (revs - lower)


def _firings(track, engine, phases):
    """The pressure in the exhaust: a pulse for each firing, no two quite as strong."""
    cycles = round(phases[-1]) if track.loop else math.ceil(phases[-1])
    width, rough = engine["pulse"], engine["rough"]
    pressure = [0.0] * len(phases)
    for offset, strength in engine["firings"]:
        strengths = [strength * (1 - rough * track.random.random()) for _ in range(cycles)]
        for i, phase in enumerate(phases):
            cycle, since = divmod(phase - offset, 1)
            age = since / width
            pressure[i] += strengths[int(cycle) % cycles] * age * math.exp(1 - age)
    return pressure
