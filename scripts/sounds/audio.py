"""Samples as floats from -1 to 1, channels interleaved: reading, writing, measuring, levelling."""

import math
import subprocess
from array import array
from operator import mul

from .clip import SoundError

CEILING = 0.8  # leaves room for the overshoot of OGG decoding
KNEE = 0.55
BLOCK_SECONDS = 0.05
GATE_DB = 15


def run(*command, stdin=b""):
    """Runs a tool and returns its standard output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError as error:
        raise SoundError(f"{command[0]} is not installed") from error
    if done.returncode != 0:
        raise SoundError(f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def _sox(*arguments, stdin=b""):
    # -R fixes the random numbers and -D turns dither off, so that a build repeats exactly.
    return run("sox", "-R", "-D", *arguments, stdin=stdin)


def _raw(group):
    return ["-t", "f32", "-r", group.rate, "-c", group.channels, "-"]


def read(path, group, effects=()):
    """Decodes a file to the group's format, through a chain of sox effects."""
    return array("f", _sox(path, *_raw(group), *effects))


def write(path, group, samples):
    encoding = ["-C", 4] if group.extension == "ogg" else ["-b", 16]
    _sox(*_raw(group), *encoding, path, stdin=array("f", samples).tobytes())


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def loudness(samples, group):
    """The RMS level in dB of the stretches that sound: pauses and fading tails do not count."""
    size = round(BLOCK_SECONDS * group.rate) * group.channels
    blocks = (samples[start : start + size] for start in range(0, len(samples), size))
    powers = [sum(map(mul, block, block)) / size for block in blocks] or [0]
    gate = max(powers) * 10 ** (-GATE_DB / 10)
    sounding = [power for power in powers if power >= gate]
    return decibels(math.sqrt(sum(sounding) / len(sounding)))


def _limit(sample):
    room = CEILING - KNEE
    return math.copysign(KNEE + room * math.tanh((abs(sample) - KNEE) / room), sample)


def level(samples, group, target):
    """Brings the loudness to `target` dB, rounding off the peaks that would then clip."""
    gain = 10 ** ((target - loudness(samples, group)) / 20)
    scaled = (sample * gain for sample in samples)
    return array("f", (s if -KNEE < s < KNEE else _limit(s) for s in scaled))


def soften_edges(samples, group):
    """Fades the first and last milliseconds in place, so that a one-shot cannot click."""
    per_second = group.rate * group.channels
    rise, fall = round(0.001 * per_second), round(0.01 * per_second)
    for i in range(rise):
        samples[i] *= i / rise
    for i in range(fall):
        samples[-1 - i] *= i / fall
