#!/usr/bin/env python3
"""Draws the program icon's bitmaps from resources/icons/lumtar.svg.

resources/icons/lumtar-N.png  the hicolor theme's sizes, and the window icon
resources/icons/lumtar.ico    the Windows icon, PNG images in an ICO container

The bitmaps are committed, so a build needs no SVG renderer; run this after
changing the SVG (it needs rsvg-convert: `scripts/install-deps.sh icons`).
"""

import pathlib
import struct
import subprocess
import sys

ICONS = pathlib.Path(__file__).resolve().parent.parent / "resources" / "icons"
PNG_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
ICO_SIZES = [16, 24, 32, 48, 64, 256]


def render(size):
    out = ICONS / f"lumtar-{size}.png"
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size),
                    str(ICONS / "lumtar.svg"), "-o", str(out)], check=True)
    return out


def ico(images):
    # ICONDIR, one ICONDIRENTRY per image (0 stands for 256), then the images.
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, blobs = b"", b""
    for size, data in images:
        side = 0 if size == 256 else size
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        blobs += data
        offset += len(data)
    return header + entries + blobs


def main():
    paths = {size: render(size) for size in PNG_SIZES}
    (ICONS / "lumtar.ico").write_bytes(ico([(s, paths[s].read_bytes()) for s in ICO_SIZES]))
    print(f"{len(paths)} PNG sizes and lumtar.ico in {ICONS}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
