"""The list of all clips that the sources describe."""

from pathlib import Path

from . import effects, engines, tunes, voices
from .clip import SoundError

SOURCES = Path(__file__).resolve().parents[2] / "content" / "sounds"


def read(sources=SOURCES):
    """Lists the clips, those that take longest to make first."""
    clips = []
    for kind in (tunes, engines, effects, voices):
        try:
            clips += kind.clips(sources)
        except KeyError as error:
            raise SoundError(f"{sources}: {error} is missing ({kind.__name__})") from error
    return clips
