#include "plugins/filereader/csv/CSVRecordDates.h"

#include <cstdint>
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "plugins/filereader/csv/CSVUnits.h"

namespace
{

constexpr double SECONDS_PER_DAY = 86400.0;

/// Days from 1 January 1900 to 1 January of a year from 1900 on.
int64_t daysSince1900(int year)
{
  const int years = year - 1900;
  return int64_t{years} * 365 + kelCore::leapDays(years);
}

}

double CSVRecordDates::secondsOf(const std::vector<std::string>& tokens, size_t first)
{
  // The time first: a date outside the calendar throws before the year is taken.
  const double sinceItsYear = CSVUnits::lineTime(tokens, first);
  const int year = CSVUnits::toInt(tokens[first]);
  const int reference = referenceYear_ != 0 ? referenceYear_ : year;
  const double seconds = sinceItsYear + SECONDS_PER_DAY * static_cast<double>(daysSince1900(year) -
    daysSince1900(reference));
  if (seconds < 0.0)
    throw kelCore::TimeException(7, "The date lies before " + std::to_string(reference) +
      ", the year of the file's first record.");
  referenceYear_ = reference;
  return seconds;
}

void CSVRecordDates::takeYearOf(const std::vector<std::string>& tokens, size_t first)
{
  if (referenceYear_ != 0 || tokens.size() < first + 6)
    return;
  try
  {
    secondsOf(tokens, first);
  }
  catch (const kelCore::TimeException&)
  {
    // No year: the date is told, and its line skipped, when the record is dated.
  }
}
