#pragma once

#include <cstdint>
#include <ctime>
#include <ostream>
#include <string>

#include "core/time/TimeFormatter.h"
#include "utils/units/Units.h"

namespace UTILS
{

// Printing of times, and the names and tokens that go with them. A time is a
// double count of seconds since 00:00:00 on 1 January of a reference year (a
// full Gregorian year). Nothing here depends on the process locale or keeps
// state; failures throw kelCore::TimeException.

/// How the numeric fields of a printed time are written.
enum NumericBase_t : int
{
  NUMERIC_BASE_DECIMAL = 0,
  NUMERIC_BASE_HEXADECIMAL = 1  ///< "0x" and hexadecimal digits; names and separators stay as they are
};

/// The time in a format 1 to 6, its seconds rounded (halves up) to min(precision, 15) decimals, which
/// carry into every field; `stripZeros` drops trailing fraction zeros (not of the decimal date-time group),
/// `wrap` takes minutes modulo 60 and hours modulo 24. Throws code 1 for another format, code 11 when a
/// calendar format gets a negative or too large time or the minutes or hours exceed 32 bits.
std::string printTimeString(double seconds, int referenceYear, kelCore::TimeFormat format, uint16_t precision,
  bool stripZeros, bool wrap, NumericBase_t base);

/// As printTimeString (reference year first); on a kelCore::TimeException writes it to the standard error
/// stream and returns the plain seconds with min(precision, 16) decimals (hexadecimal for a non-zero base).
std::string getTimeString(int referenceYear, double seconds, kelCore::TimeFormat format, uint16_t precision,
  bool stripZeros, bool wrap, NumericBase_t base);

/// The token of a time unit code 1 to 6 ("secs" .. "dtg"); "unknown", with a warning on the standard error stream, for any other.
std::string getTimeFormatString(UnitType_t code);
/// The time unit code of a token, ignoring case; CU_SECONDS for the empty text and, with a warning, for an unknown token.
UnitType_t getTimeFormatValue(const std::string& token);

/// Month 0 to 11 of a three-letter or full English month name in any case; throws code 4 otherwise.
int getMonthFromString(const std::string& name);
/// The three-letter name of month 0 to 11; throws code 4 otherwise.
std::string getStringFromMonth(int month);
/// Weekday 0 (Sunday) to 6 of a three-letter name in any case, Thursday being "Thr"; throws code 8 otherwise.
int getDayFromString(const std::string& name);
/// The three-letter name of weekday 0 to 6 ("Thr" for 4); throws code 8 otherwise.
std::string getStringFromDay(int day);

/// "[prefix-]YYYY-MM-DD-hh-mm-ss-mmm.extension" of the time (extension without its point); throws code 11 as the calendar does.
std::string getFilenameFromTime(double seconds, int referenceYear, const std::string& prefix,
  const std::string& extension);

/// "DDD hh:mm:ss.mmm" of a span, the day counted from 001 and not bounded by a year; "001 00:00:00.000"
/// for a negative span, one that is not a number, or one of 2^32 seconds or more.
std::string getJdayStringFromSeconds(double seconds);

/// A coarse remaining-time text ("Calculating", "Moments", "20 Seconds", "01:30", "02:15:00", "1.2 Days")
/// from the seconds elapsed and the fraction done.
std::string getTimeRemainingText(double elapsedSeconds, double fractionDone);

/// The text with the current UTC time, formatted by the strftime pattern (default "_%Y%m%d-%H%M%S"), inserted
/// at `position`, or before the last '.' when the position is not within the text, or else at its end.
std::string appendTimeToString(const std::string& text, const std::string& pattern, int position);

/// The current UTC time as "%Y%m%d-%H%M%S"; empty when the clock cannot be broken down.
std::string getSystemTimeString();

/// Writes the nine fields of the calendar structure, one "tm_<field> = <value>" line each, to the standard error stream and returns it.
std::ostream& printTimeStruct(const tm& fields);

}
