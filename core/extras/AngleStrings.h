#pragma once

// Angle texts: an angle in radians written as decimal degrees, degrees and minutes, degrees,
// minutes and seconds, radians, BAM, mils or milliradians, the latitude and longitude forms with
// hemisphere letters, and the parser of decimal and degree-minute-second texts. Minutes and
// seconds round half up at the last printed decimal and carry into the next field, so no field
// ever prints as 60. Whole degrees and minutes are 32-bit integers. No state is kept; every
// function may run on any thread.

#include <cstddef>
#include <string>
#include <string_view>

namespace kelCore
{

/// How getAngleString writes an angle; any other value writes decimal degrees.
enum GeodeticFormat : int
{
  FMT_DEGREES = 0,                  ///< decimal degrees, degree sign
  FMT_DEGREES_MINUTES = 1,          ///< whole degrees, degree sign, blank, decimal minutes, minute mark
  FMT_DEGREES_MINUTES_SECONDS = 2,  ///< whole degrees and minutes, decimal seconds, with their marks
  FMT_RADIANS = 3,                  ///< decimal radians
  FMT_BAM = 4,                      ///< decimal BAM
  FMT_MIL = 5,                      ///< decimal angular mils
  FMT_MILLIRADIANS = 6              ///< decimal milliradians
};

/// The encoding of the degree sign; any other value gives no sign.
enum DegreeSymbolFormat : int
{
  DEG_SYM_NONE = 0,     ///< no degree sign
  DEG_SYM_ASCII = 1,    ///< the Latin-1 byte 0xB0
  DEG_SYM_UNICODE = 2,  ///< U+00B0 in UTF-8
  DEG_SYM_UTF8 = 3      ///< U+00B0 in UTF-8
};

/// The degree sign in the given encoding.
std::string getDegreeSymbol(DegreeSymbolFormat format);

/// The angle (radians) as text in `format` with `precision` decimals (at most 16). A negative angle
/// gets `negativeDirection` (when not 0) after a blank instead of a minus sign, a positive one
/// `positiveDirection`. `numbersOnly` writes bare numbers: no marks, no letter, a minus sign instead.
std::string getAngleString(double angle, GeodeticFormat format, bool numbersOnly, size_t precision,
  DegreeSymbolFormat degreeSymbol, char positiveDirection, char negativeDirection);

/// The latitude (radians, wrapped into [-pi, pi] and folded into [-pi/2, pi/2]) with N or S.
std::string printLatitude(double latitude, GeodeticFormat format, bool numbersOnly, size_t precision,
  DegreeSymbolFormat degreeSymbol);

/// The longitude (radians, wrapped into [-pi, pi]) with E or W.
std::string printLongitude(double longitude, GeodeticFormat format, bool numbersOnly, size_t precision,
  DegreeSymbolFormat degreeSymbol);

/// Reads a decimal number or up to three degree, minute and second fields, separated by blanks, tabs,
/// line feeds, commas, colons, degree signs (Latin-1 or UTF-8), minute and second marks or the letters
/// NnEeSsWw, into `angle` (degrees, or radians with `toRadians`). Any of S, s, W, w or '-' in the text
/// makes the angle negative. Returns 0, or 1 with `angle` 0 when there is no field or a used field is
/// no number; further fields are ignored.
int getAngleFromDegreeString(std::string_view text, bool toRadians, double& angle);

}
