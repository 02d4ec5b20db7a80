#!/usr/bin/env python3
"""Selects the terms of the ELP 2000-82B lunar solution (Chapront-Touze and Chapront) that the
almanac's lunar ephemeris keeps, and writes them as the C++ tables of LunarSeriesTerms.h.

Usage: select_lunar_terms.py SERIES.c > LunarSeriesTerms.h

SERIES.c is a C transcription of the 36 published series files ELP1 to ELP36, one initialised
array per file (named ..._elp<N>), each row holding the published integers and numbers of one
term in the order of the file: main problem (ELP1-3) the multipliers of D, l', l, F, the
amplitude A and the derivatives B1-B5; Earth figure, tides, Moon figure, relativity and the
solar-eccentricity terms (ELP4-9, 22-36) the multiplier of zeta, those of D, l', l, F, the
phase (degrees), the amplitude and the period; planetary terms (ELP10-21) eleven multipliers
(table 1: Me, V, T, Ma, J, S, U, N, D, l, F; table 2: Me, V, T, Ma, J, S, U, D, l', l, F), the
phase (degrees), the amplitude and the period.

Main problem: each amplitude is corrected to the fit to the DE200/LE200 ephemerides with the
published corrections of the mean motion, eccentricities and inclination (and, for the
distance, the change of the semi-major axis that goes with the mean motion); the longitude and
latitude terms of at least 0.01" and the distance terms of at least 0.02 km are kept: 218, 188
and 155 terms.

Perturbations: the terms of one coordinate and power of T with the same argument are added
into one pair c cos(arg) + s sin(arg); an argument is kept when the amplitude of its pair is at
least: longitude 0.01", 0.0003"/century, 0.00002"/century^2; latitude 0.01", 0.001"/century;
distance 0.02 km, 0.0006 km/century, 0.00002 km/century^2. Amplitudes equal to a limit as
published (five decimals) are kept. No kept argument involves Uranus or Neptune, and Mercury
enters only as 3 Me; the script checks both.
"""
import collections
import math
import re
import sys

RAD = 648000.0 / math.pi
AM = 0.074801329518
ALPHA = 0.002571881335
DTASM = 2.0 * ALPHA / (3.0 * AM)
W12 = 1732559343.73604 / RAD
DELNU = (0.55604 / RAD) / W12
DELE = 0.01789 / RAD
DELG = -0.08066 / RAD
DELNP = (-0.06424 / RAD) / W12
DELEP = -0.12879 / RAD

# Argument multipliers, in the order of the C++ tables.
D, LP, L, F, ME, V, T, MA, J, S, U, N, ZETA = range(13)
NAMES = ["d", "lp", "l", "f", "me3", "v", "t", "ma", "j", "s", "zeta"]

PERTURBATION_FILES = {
    ("Longitude", 0): ((4, 10, 16, 22, 28, 31), 0.01, 244),
    ("Longitude", 1): ((7, 13, 19, 25), 0.0003, 156),
    ("Longitude", 2): ((34,), 0.00002, 25),
    ("Latitude", 0): ((5, 11, 17, 23, 29, 32), 0.01, 64),
    ("Latitude", 1): ((8, 14, 20, 26), 0.001, 35),
    ("Distance", 0): ((6, 12, 18, 24, 30, 33), 0.02, 115),
    ("Distance", 1): ((9, 15, 21, 27), 0.0006, 70),
    ("Distance", 2): ((36,), 0.00002, 19),
}
MAIN_FILES = (("Longitude", 1, 0.01, 218), ("Latitude", 2, 0.01, 188), ("Distance", 3, 0.02, 155))


def read_series(path):
    text = open(path, encoding="ascii").read()
    series = {}
    pattern = r"static const (?:struct )?\w+ \w+_elp(\d+)\s*\[\w+\]\s*=\s*\{(.*?)\n\};"
    for match in re.finditer(pattern, text, re.S):
        rows = []
        for line in match.group(2).split("\n"):
            numbers = re.findall(r"-?\d+(?:\.\d+)?", line)
            if numbers:
                rows.append([float(x) for x in numbers])
        series[int(match.group(1))] = rows
    if sorted(series) != list(range(1, 37)):
        sys.exit("expected the 36 series ELP1 to ELP36, found %s" % sorted(series))
    return series


def main_terms(rows, distance):
    for row in rows:
        a, b = row[4], row[5:10]
        amplitude = a + (b[0] + DTASM * b[4]) * (DELNP - AM * DELNU) + b[1] * DELG + b[2] * DELE + b[3] * DELEP
        if distance:
            amplitude -= 2.0 * a * DELNU / 3.0
        yield [int(x) for x in row[0:4]], amplitude


def perturbation_terms(number, rows):
    for row in rows:
        m = [0] * 13
        if 10 <= number <= 15:
            k = [int(x) for x in row[0:11]]
            m[ME:N + 1] = k[0:8]
            m[D], m[L], m[F] = k[8], k[9], k[10]
            phase, amplitude = row[11], row[12]
        elif 16 <= number <= 21:
            k = [int(x) for x in row[0:11]]
            m[ME:U + 1] = k[0:7]
            m[D], m[LP], m[L], m[F] = k[7:11]
            phase, amplitude = row[11], row[12]
        else:
            m[ZETA] = int(row[0])
            m[D:F + 1] = [int(x) for x in row[1:5]]
            phase, amplitude = row[5], row[6]
        yield m, phase, amplitude


def grouped_perturbations(series, numbers):
    """amplitude A sin(phase + arg) = A sin(phase) cos(arg) + A cos(phase) sin(arg); an argument
    and its negative are one argument."""
    groups = collections.OrderedDict()
    for number in numbers:
        for m, phase, amplitude in perturbation_terms(number, series[number]):
            sign = 1.0
            first = next((x for x in m if x != 0), 0)
            if first < 0:
                m = [-x for x in m]
                sign = -1.0
            pair = groups.setdefault(tuple(m), [0.0, 0.0])
            pair[0] += amplitude * math.sin(math.radians(phase))
            pair[1] += sign * amplitude * math.cos(math.radians(phase))
    return groups


def number(x):
    # Parts below 1e-12 of a term come from the sine or cosine of a phase of 0 or 180 degrees.
    return "0.0" if abs(x) < 1e-12 else repr(round(x, 12))


def main():
    series = read_series(sys.argv[1])
    out = []
    for name, file_number, limit, expected in MAIN_FILES:
        kept = [(m, a) for m, a in main_terms(series[file_number], file_number == 3) if abs(a) >= limit]
        if len(kept) != expected:
            sys.exit("main problem %s: %d terms, expected %d" % (name, len(kept), expected))
        out.append("inline constexpr MainTerm main%s[%d] = {" % (name, len(kept)))
        out += ["  {%d, %d, %d, %d, %s}," % (*m, repr(round(a, 10))) for m, a in kept]
        out.append("};\n")
    for (name, power), (numbers, limit, expected) in PERTURBATION_FILES.items():
        kept = [(m, cs) for m, cs in grouped_perturbations(series, numbers).items()
                if math.hypot(*cs) >= limit * (1.0 - 1e-9)]
        if len(kept) != expected:
            sys.exit("perturbations %s T%d: %d arguments, expected %d" % (name, power, len(kept), expected))
        if any(m[U] or m[N] or m[ME] % 3 for m, _ in kept):
            sys.exit("perturbations %s T%d: an argument outside the almanac's base arguments" % (name, power))
        out.append("inline constexpr PerturbationTerm perturbation%sT%d[%d] = {" % (name, power, len(kept)))
        for m, (c, s) in kept:
            multipliers = list(m[D:F + 1]) + [m[ME] // 3] + list(m[V:S + 1]) + [m[ZETA]]
            out.append("  {{%s}, %s, %s}," % (", ".join(str(x) for x in multipliers), number(c), number(s)))
        out.append("};\n")
    print(HEADER + "\n".join(out) + "}\n")


HEADER = """#pragma once

// The terms of the ELP 2000-82B lunar solution (Chapront-Touze and Chapront) above the truncation
// of the almanac's lunar ephemeris, written by select_lunar_terms.py from the complete
// published series (its docstring gives the selection). Main problem: longitude and latitude
// terms of at least 0.01" and distance terms of at least 0.02 km, with the amplitudes of the fit
// to DE200/LE200. Perturbations: one row per argument, c cos(arg) + s sin(arg), kept when the
// amplitude of the pair reaches the limit of its coordinate and power of T.

namespace SLAC::lunar_series
{

/// A main-problem term: multipliers of D, l', l, F and the coefficient of the sine (longitude,
/// latitude, arcseconds) or of the cosine (distance, kilometres) of the argument.
struct MainTerm
{
  signed char d, lp, l, f;
  double c;
};

/// A perturbation term: multipliers of D, l', l, F, 3 Me, V, T, Ma, J, S, zeta and the
/// coefficients of the cosine and of the sine of the argument (arcseconds or kilometres, per
/// century to the power of the table).
struct PerturbationTerm
{
  signed char k[11];
  double c, s;
};

"""

if __name__ == "__main__":
    main()
