"""Tunes: ABC files in tunes/, played by abc2midi and fluidsynth."""

import re
import tempfile
from pathlib import Path

from . import audio
from .clip import Clip, SoundError
from .synth import SEMITONES

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
KORON = 0.55  # semitones by which a koron lowers a note
MASTERING = (
    "highpass 40 compand 0.01,0.25 6:-60,-60,-30,-30,0,-10 0 -90 0.01 "
    "reverse silence 1 0.01 -66d reverse"
).split()


def clips(sources):
    for path in sorted((sources / "tunes").glob("*.abc")):
        yield Clip(f"music/{path.stem}", render, {"abc": path.read_text(encoding="utf-8")})


def render(clip):
    abc = clip.recipe["abc"]
    if not SOUND_FONT.exists():
        raise SoundError("timgm6mb-soundfont is not installed")
    with tempfile.TemporaryDirectory() as folder:
        score, midi, tuning, wave = (Path(folder, f"a.{e}") for e in ("abc", "mid", "txt", "wav"))
        score.write_text(abc, encoding="utf-8")
        # abc2midi exits with 0 even over a bar of the wrong length.
        report = audio.run("abc2midi", score, "-o", midi).decode(errors="replace")
        complaints = re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE)
        if complaints:
            raise SoundError("; ".join(complaints))
        tuning.write_text(_tuning(abc))
        settings = ["player.reset-synth=0", "synth.reverb.room-size=0.55", "synth.reverb.level=0.6"]
        options = ["-niq", "-g", 0.4, "-r", clip.group.rate, "-O", "float", "-f", tuning]
        options += [word for setting in settings for word in ("-o", setting)]
        audio.run("fluidsynth", *options, "-F", wave, SOUND_FONT, midi)
        return audio.read(wave, clip.group, MASTERING)


def _tuning(abc):
    """Commands that retune the notes named in a `% koron:` line, as one tunes a dulcimer.

    ABC's own quarter tones are pitch bends, which would also bend the notes still ringing.
    """
    line = re.search(r"^% koron:(.*)", abc, re.MULTILINE)
    lowered = {SEMITONES[note] for note in line[1].split()} if line else set()
    keys = [key for key in range(1, 128) if key % 12 in lowered]
    commands = ["tuning mode 0 0"] + [f"tune 0 0 {key} {(key - KORON) * 100}" for key in keys]
    commands += [f"settuning {channel} 0 0" for channel in range(16) if channel != 9]  # 9: drums
    return "\n".join(commands) + "\n"
