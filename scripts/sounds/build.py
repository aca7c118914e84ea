"""Makes the clips that the cache lacks, and brings an output folder up to date from the cache."""

import fcntl
import hashlib
import json
import os
import shutil
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import audio
from .clip import SoundError, read_json

MANIFEST = ".made.json"  # in the output folder: which cache entry each file is a copy of


def update(clips, out_dir):
    """Writes every clip into `out_dir`, and returns how many had to be made."""
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "drovane", "sounds")
    cache.mkdir(parents=True, exist_ok=True)
    code = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))
    entries = {clip.file: _entry_name(clip, code) for clip in clips}

    # A second build waits for the first one's clips rather than making them too.
    with open(cache / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        missing = [clip for clip in clips if not (cache / entries[clip.file]).exists()]
        with ProcessPoolExecutor() as pool:
            list(pool.map(_make, missing, [cache / entries[clip.file] for clip in missing]))
    _copy_out(entries, cache, out_dir)
    return len(missing)


def _entry_name(clip, code):
    recipe = json.dumps([clip.name, clip.recipe], sort_keys=True).encode()
    return f"{hashlib.sha256(code + recipe).hexdigest()[:32]}.{clip.group.extension}"


def _make(clip, path):
    try:
        samples = audio.level(clip.render(clip), clip.group, clip.loudness)
        if not clip.loop:
            audio.soften_edges(samples, clip.group)
        unfinished = path.with_name(f"unfinished-{path.name}")
        audio.write(unfinished, clip.group, samples)
    except (SoundError, LookupError, TypeError, ValueError) as error:
        raise SoundError(f"{clip.name}: {error}") from error
    unfinished.replace(path)


def _copy_out(entries, cache, out_dir):
    manifest = out_dir / MANIFEST
    previous = read_json(manifest) if manifest.exists() else {}
    for file in previous.keys() - entries.keys():
        (out_dir / file).unlink(missing_ok=True)
    # Without a manifest, the run after an interrupted one copies everything again.
    manifest.unlink(missing_ok=True)
    for file, entry in entries.items():
        target = out_dir / file
        if previous.get(file) != entry or not target.exists():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(cache / entry, target)
    manifest.write_text(json.dumps(entries, indent=0))
