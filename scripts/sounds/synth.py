"""A small synthesiser: a sound is a sum of layers, each a tone or noise with an envelope.

docs/sounds.md describes the fields of a layer.
"""

import math
import re
from dataclasses import dataclass
from itertools import accumulate
from operator import add, mul

from .audio import peak

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Each timbre is its partials: (multiple of the pitch, amplitude).
TIMBRES = {
    "sine": [(1, 1)],
    "soft": [(1, 1), (2, 0.25), (3, 0.12)],
    "square": [(n, 1 / n) for n in range(1, 12, 2)],
    "saw": [(n, 1 / n) for n in range(1, 15)],
    "reed": [(n, 1 / (1 + abs(n - 3) ** 1.3)) for n in range(1, 13)],
    "string": [(1, 1), (1.004, 0.7), (2, 0.6), (2.007, 0.4), (3, 0.4), (4.01, 0.25), (6.03, 0.1)],
    "bell": [(1, 1), (2, 0.35), (3.01, 0.2), (4.2, 0.1)],
    "wood": [(1, 1), (2.57, 0.3), (4.1, 0.12)],
    "metal": [(1, 1), (1.59, 0.7), (2.14, 0.55), (2.76, 0.45), (3.9, 0.3), (5.4, 0.2)],
}


def frequency(pitch):
    """Hertz from a number, or from a note name such as "A4" or "F#5"."""
    if not isinstance(pitch, str):
        return pitch
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not note:
        raise ValueError(f"{pitch!r} is not a note")
    key = SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3])
    return 440 * 2 ** ((key - 57) / 12)


def curve(points, count):
    """`count` values along evenly spaced points; a single number is a flat line."""
    if not isinstance(points, list):
        return [points] * count
    places = (i * (len(points) - 1) / count for i in range(count))
    return [points[int(p)] + (points[int(p) + 1] - points[int(p)]) * (p % 1) for p in places]


def normalised(samples, gain=1):
    scale = gain / (peak(samples) or 1)
    return [sample * scale for sample in samples]


@dataclass
class Layer:
    wave: str
    length: float
    pitch: object = 440
    notes: str = ""
    step: float = 0
    at: object = 0
    scatter: object = None
    gain: float = 1
    attack: float = 0.002
    decay: float = 0
    release: float = 0.01
    swell: object = 1
    vibrato: object = None
    tremolo: object = None
    band: object = None
    q: float = 1


class Track:
    """A mono sound being mixed. In a loop, whatever passes the end comes round to the start."""

    def __init__(self, rate, random, seconds=0, loop=False):
        self.rate = rate
        self.random = random
        self.loop = loop
        self.samples = [0.0] * round(seconds * rate)

    def mix(self, samples, at=0):
        start = round(at * self.rate)
        if self.loop:
            for i, sample in enumerate(samples, start):
                self.samples[i % len(self.samples)] += sample
            return
        end = start + len(samples)
        self.samples += [0.0] * (end - len(self.samples))
        self.samples[start:end] = map(add, self.samples[start:end], samples)

    def add_layers(self, recipes):
        for recipe in recipes:
            layer = Layer(**recipe)
            for at, pitch, gain in self._strikes(layer):
                self.mix(normalised(self._strike(layer, pitch), layer.gain * gain), at)

    def noise(self, count):
        return [self.random.random() * 2 - 1 for _ in range(count)]

    def phases(self, hertz):
        """Cycles run by each sample. Over a whole loop they are stretched to a whole number."""
        cycles = [total / self.rate for total in accumulate(hertz)]
        if not self._spans_loop(len(cycles)):
            return cycles
        stretch = max(round(cycles[-1]), 1) / cycles[-1]
        return [cycle * stretch for cycle in cycles]

    def band_pass(self, samples, hertz, q):
        """A state-variable filter whose centre follows the curve `hertz`."""
        slopes = [math.tan(math.pi * hz / self.rate) for hz in curve(hertz, len(samples))]
        band_state = low_state = 0.0
        # A first lap fills the filter, so that a loop starts in the state in which it ends.
        for _ in range(2 if self._spans_loop(len(samples)) else 1):
            out = []
            for sample, slope in zip(samples, slopes):
                band = (band_state + slope * (sample - low_state)) / (1 + slope * (slope + 1 / q))
                band_state = 2 * band - band_state
                low_state += 2 * slope * band
                out.append(band / q)
        return out

    def _spans_loop(self, count):
        return self.loop and count == len(self.samples)

    def _strikes(self, layer):
        """Yields (time, pitch curve, gain) for each time that the layer sounds."""
        glides = isinstance(layer.pitch, list)
        pitch = [frequency(p) for p in (layer.pitch if glides else [layer.pitch] * 2)]
        for at in layer.at if isinstance(layer.at, list) else [layer.at]:
            if layer.notes:
                for i, note in enumerate(layer.notes.split()):
                    if note != "-":
                        yield at + i * layer.step, frequency(note), 1
            elif layer.scatter:
                count, seconds = layer.scatter
                for i in range(count):
                    share = (i + self.random.random()) / count
                    detune = self.random.uniform(0.78, 1.28)
                    yield at + seconds * share**1.5, [p * detune for p in pitch], 1 - 0.7 * share
            else:
                yield at, pitch, 1

    def _strike(self, layer, pitch):
        count = round(layer.length * self.rate)
        if layer.wave == "noise":
            samples = self.noise(count)
        else:
            samples = self._tone(layer, curve(pitch, count))
        if layer.band:
            # Noise gets steeper skirts, or its hiss would drown the band.
            for _ in range(2 if layer.wave == "noise" else 1):
                samples = self.band_pass(samples, layer.band, layer.q)
        return list(map(mul, samples, self._envelope(layer, count)))

    def _wobble(self, setting, count):
        hertz, depth = setting
        return [1 + depth * math.sin(math.tau * p) for p in self.phases([hertz] * count)]

    def _tone(self, layer, hertz):
        if layer.vibrato:
            hertz = list(map(mul, hertz, self._wobble(layer.vibrato, len(hertz))))
        phases = self.phases(hertz)
        samples = [0.0] * len(hertz)
        for multiple, amplitude in TIMBRES[layer.wave]:
            if multiple * max(hertz) > 0.4 * self.rate:
                continue
            # As in a struck object, the higher partials die sooner.
            damping = (multiple - 1) * 0.3 / (layer.decay * self.rate) if layer.decay else 0
            samples = [
                sample + amplitude * math.exp(-damping * i) * math.sin(math.tau * multiple * phase)
                for i, (sample, phase) in enumerate(zip(samples, phases))
            ]
        return samples

    def _envelope(self, layer, count):
        gains = curve(layer.swell, count)
        if layer.tremolo:
            gains = list(map(mul, gains, self._wobble(layer.tremolo, count)))
        if self._spans_loop(count):
            return gains
        attack, release = layer.attack * self.rate, layer.release * self.rate
        damping = 1 / (layer.decay * self.rate) if layer.decay else 0
        return [
            gain * min(1, i / attack, (count - i) / release) * math.exp(-damping * i)
            for i, gain in enumerate(gains)
        ]
