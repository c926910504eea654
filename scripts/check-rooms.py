#!/usr/bin/env python3
"""Holds the picture of the rooms in ARCHITECTURE.md against the includes.

Each line of the picture is a level: a room includes only rooms on the lines
below its own, never one beside it, and ui/ and cli/ include none of each
other. Every folder of core/ and ui/ is in the picture once, with export/
and cli/. Run from anywhere; names each include that breaks the picture.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_SUFFIXES = {".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:core|ui)/[a-z]+|cli|export)/', re.M)
FRONT_ROOM = re.compile(r"(?<![\w/])(ui/[a-z]+|cli/|export/)")
CORE_ROOM = re.compile(r"^\s*(?:core/\s+)?([a-z]+)/\s")


def picture(architecture):
    """The rooms of the picture, each with the number of its line."""
    section = architecture.split("## Layers and rooms", 1)[1]
    block = section.split("```", 2)[1]
    levels, twice = {}, []
    in_core = False
    for number, line in enumerate(block.splitlines()):
        in_core = in_core or line.lstrip().startswith("core/")
        if in_core:
            found = CORE_ROOM.match(line)
            rooms = ["core/" + found.group(1)] if found else []
        else:
            rooms = [room.rstrip("/") for room in FRONT_ROOM.findall(line)]
        for room in rooms:
            if room in levels:
                twice.append(room)
            levels[room] = number
    return levels, twice


def room_of(path):
    parts = path.relative_to(ROOT).parts
    return "/".join(parts[:2]) if parts[0] in ("core", "ui") and len(parts) > 2 else parts[0]


def sources():
    for top in ("core", "ui", "cli", "export"):
        for path in sorted((ROOT / top).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path


def faults():
    levels, twice = picture((ROOT / "ARCHITECTURE.md").read_text(encoding="utf-8"))
    for room in twice:
        yield f"ARCHITECTURE.md shows {room} more than once"
    rooms = set()
    for path in sources():
        room = room_of(path)
        rooms.add(room)
        for included in sorted(set(INCLUDE.findall(path.read_text(encoding="utf-8")))):
            if included == room or room not in levels or included not in levels:
                continue
            fronts = {room.split("/")[0], included.split("/")[0]}
            if fronts == {"ui", "cli"} or levels[included] <= levels[room]:
                yield (f"{path.relative_to(ROOT)} includes {included}/, which ARCHITECTURE.md "
                       f"does not show below {room}")
    for room in sorted(rooms - levels.keys()):
        yield f"ARCHITECTURE.md does not show {room}"
    for room in sorted(levels.keys() - rooms):
        yield f"ARCHITECTURE.md shows {room}, which holds no source file"


def main():
    found = list(faults())
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        return 1
    print("ARCHITECTURE.md's picture of the rooms holds for every include")
    return 0


if __name__ == "__main__":
    sys.exit(main())
