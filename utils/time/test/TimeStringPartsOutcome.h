#pragma once

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "core/time/Exception.h"
#include "utils/time/TimeStringParser.h"

// What the readers of time-text parts give, for the tests and the fuzz target
// that hold the one-pass reader of plain-number texts against the reader of
// every layout.

namespace kelTest
{

/// Whether a reader took the text, and the parts it read or the code and message it threw.
struct TimeStringPartsOutcome
{
  bool taken = false;
  UTILS::TimeStringParts parts;
  int code = 0;
  std::string message;
};

/// The outcome of `read(parts)`, which returns whether it took the text; a kelCore::TimeException takes it.
template <typename Read>
TimeStringPartsOutcome outcomeOf(Read read)
{
  TimeStringPartsOutcome outcome;
  try
  {
    outcome.taken = read(outcome.parts);
  }
  catch (const kelCore::TimeException& error)
  {
    outcome.taken = true;
    outcome.code = error.code();
    outcome.message = error.message();
  }
  return outcome;
}

/// The outcome of UTILS::readPlainTimeStringParts.
inline TimeStringPartsOutcome plainPartsOutcome(const std::string& text, int referenceYear, bool lenient)
{
  return outcomeOf([&](UTILS::TimeStringParts& parts) {
    return UTILS::readPlainTimeStringParts(text, referenceYear, lenient, parts);
  });
}

/// The outcome of UTILS::readTimeStringParts.
inline TimeStringPartsOutcome generalPartsOutcome(const std::string& text, int referenceYear, bool lenient)
{
  return outcomeOf([&](UTILS::TimeStringParts& parts) {
    parts = UTILS::readTimeStringParts(text, referenceYear, lenient);
    return true;
  });
}

/// The outcome of UTILS::parseTimeString, its result in the parts' seconds.
inline TimeStringPartsOutcome parseOutcome(std::string_view text, int referenceYear, double offset)
{
  return outcomeOf([&](UTILS::TimeStringParts& parts) {
    parts.seconds = UTILS::parseTimeString(text, referenceYear, offset);
    return true;
  });
}

/// Whether two reals are the same to the bit, every NaN being the same.
inline bool sameReal(double a, double b)
{
  return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof(a)) == 0;
}

/// Whether both outcomes took the text with the same refusal, or with the same parts to the bit.
inline bool sameOutcome(const TimeStringPartsOutcome& a, const TimeStringPartsOutcome& b)
{
  const UTILS::TimeStringParts& p = a.parts;
  const UTILS::TimeStringParts& q = b.parts;
  return a.taken == b.taken && a.code == b.code && a.message == b.message && p.match == q.match &&
    p.year == q.year && p.month == q.month && p.monthDay == q.monthDay && p.hasDate == q.hasDate &&
    sameReal(p.yearDay, q.yearDay) && p.hours == q.hours && p.minutes == q.minutes && sameReal(p.seconds, q.seconds);
}

/// The outcome in words, for failure messages.
inline std::string describe(const TimeStringPartsOutcome& outcome)
{
  std::ostringstream out;
  out.precision(17);
  const UTILS::TimeStringParts& p = outcome.parts;
  if (!outcome.taken)
    out << "not taken";
  else if (outcome.code != 0)
    out << "code " << outcome.code << " \"" << outcome.message << "\"";
  else
    out << "layout " << p.match << ", year " << p.year << ", month " << p.month << ", day of month " << p.monthDay
        << (p.hasDate ? " (read)" : "") << ", day of year " << p.yearDay << ", clock " << p.hours << ":" << p.minutes
        << ":" << p.seconds;
  return out.str();
}

}
