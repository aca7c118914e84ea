"""Measures finished clips, as the game will decode them."""

from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from statistics import mean

from . import audio
from .clip import GROUPS, SoundError

SILENT_DB = -45
CLIPPING = 0.98
LOUDNESS_TOLERANCE_DB = 2
MAX_OFFSET = 0.02
MAX_EDGE = 0.03  # of a one-shot's first and last sample
SEAM_SAMPLES = 100
MIN_TUNE_SECONDS = 45


@dataclass
class Measurement:
    seconds: float = 0
    loudness: float = 0
    faults: list = field(default_factory=list)


def run(clips, out_dir):
    """Returns a line of figures for each group, and a line for each fault."""
    with ProcessPoolExecutor() as pool:
        results = list(zip(clips, pool.map(measure, clips, [out_dir] * len(clips), chunksize=2)))
    faults = [f"{clip.name}: {fault}" for clip, result in results for fault in result.faults]

    summary, levels = [], {}
    for group in GROUPS:
        found = [result for clip, result in results if clip.group_name == group and result.seconds]
        if not found:
            faults.append(f"{group}: no clips")
            continue
        loudness = [result.loudness for result in found]
        levels[group] = mean(loudness)
        seconds = sum(result.seconds for result in found)
        summary.append(
            f"{group:8}{len(found):4} clips {seconds:5.0f} s"
            f"   {min(loudness):.1f} to {max(loudness):.1f} dB"
        )
    if {"voices", "music"} <= levels.keys() and levels["voices"] >= levels["music"]:
        faults.append("voices: louder than the music")
    return summary, faults


def measure(clip, out_dir):
    try:
        samples = audio.read(out_dir / clip.file, clip.group)
    except SoundError as error:
        return Measurement(faults=[f"cannot be read: {error}"])
    seconds = len(samples) / clip.group.rate / clip.group.channels
    loudness = audio.loudness(samples, clip.group)
    return Measurement(seconds, loudness, list(_faults(clip, samples, seconds, loudness)))


def _faults(clip, samples, seconds, loudness):
    if loudness < SILENT_DB:
        yield "is silent"
        return
    if audio.peak(samples) > CLIPPING:
        yield "clips"
    if abs(loudness - clip.loudness) > LOUDNESS_TOLERANCE_DB:
        yield f"is at {loudness:.1f} dB, not {clip.loudness} dB"
    if abs(sum(samples)) / len(samples) > MAX_OFFSET:
        yield "is not centred on zero"
    if clip.loop and _clicks_at_seam(samples):
        yield "clicks where it loops"
    if not clip.loop and audio.peak([samples[0], samples[-1]]) > MAX_EDGE:
        yield "starts or ends with a click"
    if clip.group_name == "music" and seconds < MIN_TUNE_SECONDS:
        yield f"lasts {seconds:.0f} s, less than {MIN_TUNE_SECONDS} s"


def _clicks_at_seam(samples):
    """Whether the wave bends more sharply at the join than it does on either side of it."""
    around = samples[-SEAM_SAMPLES:] + samples[:SEAM_SAMPLES]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(around, around[1:], around[2:])]
    before, after = SEAM_SAMPLES - 2, SEAM_SAMPLES
    return max(bends[before:after]) > 1.5 * max(bends[:before] + bends[after:]) + 0.001
