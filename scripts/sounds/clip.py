"""What a clip is, and how loud each group of clips should be."""

import json
from dataclasses import dataclass
from typing import Callable


class SoundError(Exception):
    """A faulty source or a failed tool; the message says which."""


@dataclass(frozen=True)
class Group:
    loudness: float  # dB below full scale, as audio.loudness measures it
    extension: str
    rate: int
    channels: int = 1


# The game plays engines at half volume, which puts them under everything else.
GROUPS = {
    "effects": Group(-18, "wav", 44100),
    "engines": Group(-17, "wav", 44100),
    "horns": Group(-17, "wav", 44100),
    "music": Group(-18, "ogg", 44100, channels=2),
    "voices": Group(-19, "ogg", 22050),
}


@dataclass(frozen=True)
class Clip:
    """One output file. `render(clip)` gives its samples and depends on these fields alone."""

    name: str  # as the game names it, such as "effects/coin"
    render: Callable
    recipe: dict
    loop: bool = False
    trim: float = 0  # dB added to the group's loudness

    @property
    def group_name(self):
        return self.name.split("/")[0]

    @property
    def group(self):
        return GROUPS[self.group_name]

    @property
    def file(self):
        return f"{self.name}.{self.group.extension}"

    @property
    def loudness(self):
        return self.group.loudness + self.trim


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        raise SoundError(f"{path}: {error}") from error
