#!/usr/bin/env python3
"""Fails when a source file includes a folder that src/CMakeLists.txt lists after its own."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
ORDER = re.findall(r"^throng_(?:folder|layer)\(([\w/]+)", (SOURCES / "CMakeLists.txt").read_text(), re.MULTILINE)
WRAPPED_LIBRARY = re.compile(r"#include <(SDL|GLES|EGL|AL/|bt|Bullet|LinearMath|yaml|nlohmann|curl|tiny_gltf|ft2build|X11/)")


def folder_of(path):
    """The listed folder that holds the path most closely; anything unlisted lies above them all."""
    return max((folder for folder in ORDER if path.startswith(folder + "/")), key=len, default=None)


def may_include(own, other):
    if own is None or (own.startswith("game/") and other and other.startswith("game/")):
        return True
    return other is not None and ORDER.index(other) <= ORDER.index(own)


def problems(file):
    path = file.relative_to(SOURCES).as_posix()
    own = folder_of(path)
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if include := re.match(r'#include "(.+)"', line):
            other = folder_of(include[1])
            if not may_include(own, other):
                yield f"src/{path}:{number}: {own} may not include {include[1]}"
            elif "/internal/" in include[1] and other != own:
                yield f"src/{path}:{number}: {include[1]} is internal to {other}"
        elif WRAPPED_LIBRARY.match(line) and file.suffix == ".h" and "/internal/" not in path:
            yield f"src/{path}:{number}: a wrapped library belongs in a .cpp file or an internal/ header"


found = [problem for file in sorted(SOURCES.rglob("*")) if file.suffix in (".h", ".cpp") for problem in problems(file)]
sys.exit("\n".join(found) or 0)
