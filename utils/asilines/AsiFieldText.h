#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/geodesy/CoordinateSystem.h"
#include "core/time/TimeFormatter.h"

// The field texts that every ASI line writer shares. A short number is the
// value in fixed notation with eight decimals, trailing zeros removed and the
// point kept (12.5 "12.5", 12 "12.", 0 "0."). Degrees are radians times
// kelCore::RAD2DEG printed as a short number. Numbers never depend on the
// process locale.

/// The time text of an ASI line: "-1" for a time below 0; otherwise the time in the format relative to the
/// reference year, 8 decimals in seconds and 5 in every other format, trailing zeros dropped. When the time
/// cannot be printed in that format, "Time Exception while saving <label>: <exception text>" goes to the
/// standard error stream and the seconds are returned in fixed notation with six decimals.
std::string getOutputTimeString(double time, kelCore::TimeFormat format, int referenceYear, const std::string& label);

/// The ASI name of a core coordinate system: "NWU", "ENU", "LLA", "ECEF", "ECI", "XEAST", "GTP"; "NED" for any other value.
std::string getCoordSystem(kelCore::CoordinateSystem system);

namespace AsiField
{

/// The value as a short number.
std::string shortNumber(double value);
/// Appends the value as a short number to a line being built.
void appendShortNumber(std::string& line, double value);
/// Radians as degrees when `radians` is set, else the value itself, both as short numbers.
std::string angle(double value, bool radians);
/// Appends the angle as `angle` gives it to a line being built.
void appendAngle(std::string& line, double value, bool radians);
/// Radians wrapped into [-pi, pi], in degrees.
std::string degreesWrappedPi(double radians);
/// Radians wrapped into [0, 2pi), in degrees.
std::string degreesWrappedTwoPi(double radians);
/// The text in double quotes, a run of back slashes at its end written twice as long, so that the readers'
/// tokenizer gives back the text (kelCore::tokenizeLine keeps half of such a run); for a text with no double
/// quote that does not follow an odd run of back slashes (the tokenizer keeps those back slashes).
std::string doubleQuoted(const std::string& text);
/// The text made one field of one line that the readers' tokenizer gives back as the text, line feeds and
/// carriage returns written as blanks: a text without double quotes as doubleQuoted writes it; one with
/// double quotes and no single quote in single quotes; one with both in three double quotes where it
/// neither starts nor ends with a double quote nor holds three in a row, else as doubleQuoted writes it where
/// an odd run of back slashes comes before each of its double quotes, else as it is where it is one token
/// (not empty, starting with no quote, without white space, "#" or "//"). No field holds any other text
/// with both: it is written without its double quotes, and a warning on the notification stream names it.
std::string quoted(const std::string& text);
/// "0x" and eight lower-case hexadecimal digits.
std::string hexColor(uint32_t color);
/// 1 or 0.
inline const char* flag(bool value) { return value ? "1" : "0"; }
/// The value in a stream's default number form (six significant digits).
std::string defaultNumber(double value);

/// The double-quoted time text of a data line in `field`; false, with "ERROR:  Unable to obtain <label> time
/// string." on the standard error stream, when the time text comes back empty.
bool timeField(double time, kelCore::TimeFormat format, int referenceYear, const std::string& label, std::string& field);

/// A time-tagged command line: keyword, id, the quoted time followed by one blank, and the value, each field
/// after the separator; only the time-string error when the time cannot be made text.
void writeCommandLine(std::ostream& out, const char* keyword, uint64_t id, double time, const std::string& value,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep, const std::string& label);

/// One "keyword id degrees" line for each of the three angle offsets that is not 0, in order.
void writeAngleOffsets(std::ostream& out, const char* const (&keywords)[3], uint64_t id, const double (&radians)[3],
  const std::string& sep);

}
