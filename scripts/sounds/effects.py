"""Effects and horns: layers for the synthesiser, from effects.json and horns.json."""

from random import Random

from .clip import Clip, read_json
from .synth import Track


def clips(sources):
    for group in ("effects", "horns"):
        for name, recipe in read_json(sources / f"{group}.json").items():
            yield Clip(f"{group}/{name}", render, recipe, "loop" in recipe, recipe.get("trim", 0))


def render(clip):
    track = Track(clip.group.rate, Random(clip.name), clip.recipe.get("loop", 0), clip.loop)
    track.add_layers(clip.recipe["layers"])
    return track.samples
