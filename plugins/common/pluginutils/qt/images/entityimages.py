#!/usr/bin/env python3
"""Draws the entity-type icons of the entity lists and the two arrows of the platform
selection dialog as PNG images, with the platform icons' silhouette renderer
(data/models/icons.py), and writes the two resource files that list them:
"QtEntityTreeModel.qrc" names the icons under the prefix "/QtEntityTreeModel",
"PlatformSelection.qrc" the arrows under "/FileWriterPlugin", so that they are found as
":/QtEntityTreeModel/images/<name>.png" and ":/FileWriterPlugin/images/<name>.png".

Usage: entityimages.py <output folder>
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "..",
                                "data", "models"))
import icons  # noqa: E402

PLATFORM = (120, 190, 255)
BEAM = (255, 210, 90)
GATE = (255, 150, 70)
LASER = (255, 80, 80)
LOB = (180, 140, 255)
PROJECTOR = (140, 225, 140)
CUSTOM = (240, 240, 240)
ARROW = (70, 150, 230)


def star(cx, cy, outer, inner, points=5):
    corners = icons.circle(cx, cy, outer, points)
    dents = icons.circle(cx, cy, inner, 2 * points)[1::2]
    return [p for pair in zip(corners, dents) for p in pair]


ENTITY_ICONS = {
    "platform": (PLATFORM, [icons.mirrored([(0.5, 0.08), (0.90, 0.88), (0.5, 0.70)])], []),
    "beam": (BEAM, [[(0.10, 0.50), (0.92, 0.14), (0.92, 0.86)]], []),
    "gate": (GATE, [icons.rect(0.30, 0.12, 0.70, 0.88)], [icons.rect(0.42, 0.26, 0.58, 0.74)]),
    "laser": (LASER, [icons.rect(0.06, 0.44, 0.94, 0.56), icons.circle(0.16, 0.5, 0.12)], []),
    "lob": (LOB, [[(0.12, 0.88), (0.84, 0.10), (0.92, 0.20)], [(0.12, 0.88), (0.90, 0.52), (0.90, 0.64)]], []),
    "projector": (PROJECTOR, [icons.rect(0.10, 0.30, 0.62, 0.70), [(0.62, 0.42), (0.92, 0.20), (0.92, 0.80),
                                                                  (0.62, 0.58)]], []),
    "CustomRender": (CUSTOM, [star(0.5, 0.52, 0.44, 0.18)], []),
}

ARROWS = {
    "Arrow Down": (ARROW, [icons.mirrored([(0.5, 0.08), (0.64, 0.08), (0.64, 0.50), (0.90, 0.50), (0.5, 0.92)])], []),
    "Arrow Up": (ARROW, [icons.mirrored([(0.5, 0.08), (0.90, 0.50), (0.64, 0.50), (0.64, 0.92), (0.5, 0.92)])], []),
}


def main():
    folder = icons.output_folder("entityimages.py")
    for bundle, prefix, images in (("QtEntityTreeModel", "/QtEntityTreeModel", ENTITY_ICONS),
                                   ("PlatformSelection", "/FileWriterPlugin", ARROWS)):
        icons.write_images(images, os.path.join(folder, "images"))
        icons.write_resource_file(os.path.join(folder, bundle + ".qrc"), prefix,
                                  ["images/" + name + ".png" for name in images])


if __name__ == "__main__":
    main()
