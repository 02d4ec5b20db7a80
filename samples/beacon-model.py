#!/usr/bin/env python3
"""Writes beacon.opt, the OPT model of the beacon-model.asi sample: a flat magenta cross, 600 km
from arm to arm, that shows from space where its platform stands.

The model has one plain group of opaque untextured quadrilaterals, coloured by vertex, without
materials, drawn from both sides. All numbers are big-endian.

Usage: beacon-model.py <output file>
"""

import struct
import sys

HALF_LENGTH = 300000.0  # metres from the centre to the end of an arm
HALF_WIDTH = 60000.0    # metres from an arm's axis to its side
MAGENTA = 0xFFFF00FF    # alpha, blue, green, red from the high byte down

I16 = ">h"
I32 = ">i"
F32 = ">f"


def bstr(text):
    data = text.encode("ascii")
    return struct.pack(I32, len(data)) + data


def vertex(x, y):
    return struct.pack(">9f", x, y, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0) + struct.pack(">I", MAGENTA)


def quad(corners):
    face = struct.pack(">5h", len(corners), 0, 1, 1, 0)
    face += struct.pack(F32, 0.0)                      # real0, present in version 2
    face += struct.pack(">2i2f", 0, 0, 0.0, 0.0)       # user record
    face += struct.pack(">I", MAGENTA)
    face += b"".join(vertex(x, y) for x, y in corners)
    face += struct.pack(">4h", -1, -1, -1, -1)         # word4, no texture, word5, no material
    face += struct.pack(F32, 1.0)
    face += struct.pack(I16, 0)                        # opaque
    face += struct.pack(">2i", 1, 1)                   # culling off, int0
    face += struct.pack(">4f", 0.0, 0.0, 1.0, 0.0)     # normal, real2
    face += struct.pack(">2i", 0, 0)
    return face


def model():
    arms = [
        [(-HALF_LENGTH, -HALF_WIDTH), (HALF_LENGTH, -HALF_WIDTH), (HALF_LENGTH, HALF_WIDTH), (-HALF_LENGTH, HALF_WIDTH)],
        [(-HALF_WIDTH, -HALF_LENGTH), (HALF_WIDTH, -HALF_LENGTH), (HALF_WIDTH, HALF_LENGTH), (-HALF_WIDTH, HALF_LENGTH)],
    ]
    data = struct.pack(I16, 9001) + bstr("beacon")
    data += struct.pack(">6f", HALF_LENGTH, HALF_LENGTH, HALF_LENGTH, -HALF_LENGTH, -HALF_LENGTH, -HALF_LENGTH)
    data += struct.pack(">3h", 3, 2, 0)
    data += struct.pack(">hfhh", 4, 0.0, 2, 0)          # version 2, flat shading
    data += struct.pack(">6i", 1, 1, 0, 0, 0, 0)        # depth test on, culling off, no blending
    data += struct.pack(F32, 100.0 * HALF_LENGTH) + struct.pack(">2i2f", 0, 0, 0.0, 0.0)
    data += struct.pack(I32, 0) + struct.pack(I32, 0) + struct.pack(I32, 0)  # line styles, materials, textures
    data += struct.pack(I32, 1)                         # one LOD list: a plain group
    data += struct.pack(">4h2f", 0, 0, 0, 0, 0.0, 0.0)
    bins = [[] for _ in range(14)]
    bins[5] = [quad(arm) for arm in arms]               # quads
    for faces in bins:
        data += struct.pack(I32, len(faces)) + b"".join(faces)
    data += struct.pack(I32, 0) + struct.pack(I32, 0)   # no externals, empty matrix
    return data


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(model())
