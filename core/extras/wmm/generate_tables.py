#!/usr/bin/env python3
"""Writes the World Magnetic Model coefficient tables of the magnetic model as C++.

Reads one coefficient file per epoch (lines "n m g h gdot hdot", n = 1..12, m = 0..n, ending
at a line of 9s or at the end of the file) and writes, for each epoch, the 13 x 13 tables
WMM<epoch>_C (main field, nT) and WMM<epoch>_CD (secular variation, nT per year): g(n,m) at
[m][n], h(n,m) at [n][m-1], every entry multiplied by the Schmidt semi-normalisation factor
S(n,m) of its degree and order. Python floats are IEEE doubles, so the products are those a
C++ program would compute.
"""
import math
import sys

MAX_DEGREE = 12


def schmidt_factors():
    s = [[0.0] * 13 for _ in range(13)]  # [m][n]
    s[0][0] = 1.0
    for n in range(1, MAX_DEGREE + 1):
        s[0][n] = s[0][n - 1] * (2 * n - 1) / n
        for m in range(1, n + 1):
            j = 2 if m == 1 else 1
            s[m][n] = s[m - 1][n] * math.sqrt((n - m + 1) * j / (n + m))
    return s


def read_coefficients(path):
    with open(path, encoding="ascii") as cof:
        header = cof.readline().split()
        epoch = int(float(header[0]))
        rows = {}
        for line in cof:
            fields = line.split()
            if not fields or fields[0].startswith("9999"):
                break
            n, m = int(fields[0]), int(fields[1])
            rows[(n, m)] = [float(x) for x in fields[2:6]]
    expected = {(n, m) for n in range(1, MAX_DEGREE + 1) for m in range(n + 1)}
    if set(rows) != expected:
        sys.exit(f"{path}: the coefficients of degree and order 1..{MAX_DEGREE} are incomplete")
    return epoch, rows


def tables(rows, s):
    c = [[0.0] * 13 for _ in range(13)]
    cd = [[0.0] * 13 for _ in range(13)]
    for (n, m), (g, h, gdot, hdot) in rows.items():
        c[m][n] = g * s[m][n]
        cd[m][n] = gdot * s[m][n]
        if m > 0:
            c[n][m - 1] = h * s[m][n]
            cd[n][m - 1] = hdot * s[m][n]
    return c, cd


def cpp_table(name, table):
    lines = [f"extern const double {name}[13][13] = {{"]
    for row in table:
        lines.append("  {" + ", ".join(repr(v) for v in row) + "},")
    lines.append("};")
    return "\n".join(lines)


def main():
    output, inputs = sys.argv[1], sys.argv[2:]
    s = schmidt_factors()
    parts = ["// Generated from the World Magnetic Model coefficient files; do not edit.",
             '#include "core/extras/WmmCoefficients.h"', "", "namespace kelCore", "{", ""]
    for path in sorted(inputs):
        epoch, rows = read_coefficients(path)
        c, cd = tables(rows, s)
        parts += [cpp_table(f"WMM{epoch}_C", c), "", cpp_table(f"WMM{epoch}_CD", cd), ""]
    parts.append("}")
    with open(output, "w", encoding="ascii") as out:
        out.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    main()
