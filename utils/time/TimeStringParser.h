#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "utils/time/TimeFormatMatch.h"

// Reading of time texts, as users type them and as options, bookmark, chat-log
// and scenario files hold them, into seconds since 00:00:00 on 1 January of a
// reference year. The layout of a text is recognised by UTILS::getTimeMatch;
// texts of plain numbers, the most common, are recognised and read in one
// pass to the same result.
// Every failure throws kelCore::TimeException with a code and a message; the
// functions keep no state between calls and may run on several threads.

namespace UTILS
{

/// Seconds since the start of the reference year (1900 or later) of a time text in any recognised layout;
/// a plain count of seconds gets the offset added, every other layout adds it after its clock, and a
/// non-zero offset admits negative hours and minutes. Throws code 10 for the reference year, code 1 for a
/// text of no layout, an empty field, or a layout-specific defect, and the codes of its parts.
double parseTimeString(std::string_view text, int referenceYear, double offset);

/// What parseTimeString reads from a time text before it counts the seconds: the layout and the year, day and
/// clock it gives, or the plain count of seconds.
struct TimeStringParts
{
  TimeFormatMatch_t match = NO_MATCH;
  /// The year the layout gives, before it is widened to four digits; the reference year when it gives none.
  int64_t year = 0;
  /// Month 0 to 11 and day of month, when `hasDate`.
  int month = 0;
  int monthDay = 1;
  /// Whether a month and day of month were read, which give the day of year.
  bool hasDate = false;
  /// The day of year counted from 1, when the layout gives one.
  double yearDay = 1.0;
  int64_t hours = 0;
  int minutes = 0;
  /// The seconds of the clock, or the whole count of the seconds layouts.
  double seconds = 0.0;
};

/// The parts of a time text of any layout (`lenient` admits negative hours and minutes); throws as
/// parseTimeString does for everything but the reference year.
TimeStringParts readTimeStringParts(const std::string& text, int referenceYear, bool lenient);

/// The parts of a text of unsigned plain numbers parted by single blanks and colons, in the seconds, minutes,
/// hours and ordinal layouts, recognised and read in one pass; false, with `parts` unchanged, for any other
/// text. What it reads and throws is exactly what readTimeStringParts reads and throws; parseTimeString
/// tries it first, after reading a plain count of seconds ("1234.5") at once.
bool readPlainTimeStringParts(std::string_view text, int referenceYear, bool lenient, TimeStringParts& parts);

/// Reads "HH:MM:SS.sss" (three pieces) or "MM:SS.sss" (two, hours set to 0) cut at runs of ':', carrying
/// seconds into minutes and, with three pieces, minutes into hours; returns the number of pieces. Throws
/// code 12 for another count or a value beyond 32-bit minutes or hours, and, unless lenient, code 6 for
/// negative hours or 14 for negative minutes after writing the outputs.
int getHHMMSSFromString(const std::string& text, int& hours, int& minutes, double& seconds, bool lenient);

/// The four-digit year that a time text names; -1 for a layout without a year unless `mustHaveYear`, which
/// throws code 12 instead. Throws code 1 for a text of no layout, an empty field or a missing field.
int getYearFromTimeString(const std::string& text, bool mustHaveYear);

/// Seconds since 00:00:00 of day 1 of "DDD HH:MM:SS.sss" (also "DDD MM:SS" or "DDD SS"); no year and no
/// range applies. Throws code 1 for an empty field or fewer than two fields.
double getSecondsFromJdayString(const std::string& text);

}

/// A year widened to four digits: 0..69 become 2000..2069, 70..99 1970..1999, and every year up to 1969
/// gains a century (1950 reads as 2050) after the first step.
int gregorianYear(int year);
