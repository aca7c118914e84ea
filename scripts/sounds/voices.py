"""Spoken lines: Persian text in voices/, read aloud by espeak-ng."""

import re
import tempfile
from pathlib import Path
from random import Random

from . import audio
from .clip import Clip, read_json
from .synth import Track, normalised

WORD = re.compile(r"[\u0621-\u0652\u067e-\u06cc\u200c]+")
TRIM_SILENCE = "silence 1 0.005 -55d reverse silence 1 0.005 -55d reverse pad 0.01 0.08"

# Chains of sox effects: what the voice is heard through.
HEARD_THROUGH = {
    "air": "highpass 90 equalizer 250 1q 2 treble -3 5000 reverb 12 60 25",
    "megaphone": "highpass 450 lowpass 3200 overdrive 12 gain -6 echo 0.8 0.8 110 0.2",
    "radio": "highpass 250 lowpass 4000 overdrive 4",
}


def clips(sources):
    # Persian script leaves out short vowels, and espeak-ng guesses some words wrongly.
    phonemes = read_json(sources / "pronunciation.json")
    spellings = {word: f"[[{sounds}]]" for word, sounds in phonemes.items()}
    for path in sorted((sources / "voices").glob("*.json")):
        cast = read_json(path)
        common = cast.get("common", {})
        for speaker_name, speaker in cast["speakers"].items():
            manner = {key: value for key, value in speaker.items() if key != "lines"}
            for line in {**common, **speaker["lines"]}:
                texts = speaker["lines"].get(line, []) + common.get(line, [])
                for number, text in enumerate(texts, 1):
                    spoken = WORD.sub(lambda word: spellings.get(word[0], word[0]), text)
                    name = f"voices/{speaker_name}/{line}_{number}"
                    yield Clip(name, render, {**manner, "text": spoken})


def render(clip):
    recipe = clip.recipe
    # An exclamation is higher and quicker than the speaker's calm voice.
    excited = recipe["text"].endswith("!")
    pitch = min(recipe["pitch"] + 8 * excited, 99)
    speed = recipe["speed"] + 8 * excited
    effects = f"gain -6 {TRIM_SILENCE} {HEARD_THROUGH[recipe.get('through', 'air')]}"
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "line.wav")
        options = ["-v", f"fa+{recipe['voice']}", "-p", pitch, "-s", speed, "-a", 70, "-b", 1]
        audio.run("espeak-ng", *options, "-w", wave, "--stdin", stdin=recipe["text"].encode())
        speech = audio.read(wave, clip.group, effects.split())

    track = Track(clip.group.rate, Random(clip.name))
    track.add_layers(recipe.get("intro", []))
    track.mix(normalised(speech), at=len(track.samples) / track.rate)
    return track.samples
