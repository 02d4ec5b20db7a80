#!/usr/bin/env python3
"""Draws the snapshot tool's camera icon with the platform icons' silhouette renderer
(data/models/icons.py) into a C++ header of PNG file contents for its menu item and tool bar
button.

Usage: snapshotimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "models"))
import icons  # noqa: E402

CAMERA = (200, 200, 210)

IMAGES = {
    "camera": (CAMERA, [icons.rect(0.08, 0.30, 0.92, 0.84), icons.rect(0.30, 0.18, 0.62, 0.32)],
               [icons.circle(0.5, 0.57, 0.17)]),
}


def main():
    folder = icons.output_folder("snapshotimages.py")
    icons.write_header(IMAGES, os.path.join(folder, "SnapshotImages.h"), "SnapshotImages", "snapshotimages.py")


if __name__ == "__main__":
    main()
