#pragma once

#include <string>

#include "core/geodesy/CoordinateSystem.h"

// The checks that turn the words of ASI scenario lines into their values.

/// The classification level of a text: 1 for an empty text; the whole part of a number (blanks around it and a
/// plus sign allowed) limited to 1 to 10;
/// "FOR OFFICIAL USE ONLY" 2, "CONFIDENTIAL" 3, "SECRET" 4, "SECRET - WN" (also "SECRET-WN" and
/// "SECRET WN") 5, the same three spellings with NF 6, NC 7, OC 8, PR 9, "TOP SECRET" 10, in any
/// case; 1 for any other text.
int checkClassification(const std::string& text);

/// The coordinate system a text names: LLA for an empty text; "NWU", "ENU", "LLA", "ECEF", "XEAST",
/// "GTP", "ECI" in any case; the whole part of a number (blanks around it and a plus sign allowed), limited to
/// 0 to 5, for NED, NWU, ENU, LLA, ECEF, XEAST; NED for any other text.
kelCore::CoordinateSystem checkCoordSystem(const std::string& text);

/// The value clamped to [minimum, maximum].
int inputLimitCheck(int minimum, int maximum, int value);
