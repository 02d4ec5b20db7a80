/*
 * Dates the records of one file as seconds from the start of a single year, which all calls on the
 * object share. takeYearOf lowers that year and has to see the records first; secondsOf then
 * measures each record against it. Both test the date with isInCalendar, so a date outside the
 * calendar never touches the shared year.
 */
#include "plugins/filereader/csv/CSVRecordDates.h"

#include <algorithm>
#include <cstdint>
#include "core/time/Calendar.h"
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

/// Whether tokens first .. first + 2 (year, month, day of month) make a date of the calendar.
bool isInCalendar(const std::vector<std::string>& tokens, size_t first)
{
  const int32_t month = CSVUnits::toInt(tokens[first + 1]);
  const int32_t day = CSVUnits::toInt(tokens[first + 2]);
  // The signs are tested first because a negative month or day would become a large positive
  // number in the unsigned casts.
  return month >= 1 && day >= 1 &&
    kelCore::isValidDMY(static_cast<unsigned int>(day), static_cast<unsigned int>(month), CSVUnits::toInt(tokens[first]));
}

}

double CSVRecordDates::secondsOf(const std::vector<std::string>& tokens, size_t first)
{
  if (!isInCalendar(tokens, first))
    throw Refused("The date " + std::to_string(CSVUnits::toInt(tokens[first])) + "-" +
      std::to_string(CSVUnits::toInt(tokens[first + 1])) + "-" + std::to_string(CSVUnits::toInt(tokens[first + 2])) +
      " (year, month, day) is not in the calendar.");
  const double sinceItsYear = CSVUnits::lineTime(tokens, first);
  const int year = CSVUnits::toInt(tokens[first]);
  const int reference = referenceYear_ != 0 ? referenceYear_ : year;
  // With reference year 2023, midnight of 1 January 2024 gives 0 + 86400 * 365 = 31536000.
  const double seconds = sinceItsYear + SECONDS_PER_DAY * static_cast<double>(daysSince1900(year) -
    daysSince1900(reference));
  if (seconds < 0.0)
    throw Refused("The date lies before " + std::to_string(reference) + ", the reference year of the file.");
  // Stored only after both refusals, so a refused record cannot set the year for later ones.
  referenceYear_ = reference;
  return seconds;
}

void CSVRecordDates::takeYearOf(const std::vector<std::string>& tokens, size_t first)
{
  if (tokens.size() < first + 6 || !isInCalendar(tokens, first))
    return;
  const int year = CSVUnits::toInt(tokens[first]);
  referenceYear_ = referenceYear_ == 0 ? year : std::min(referenceYear_, year);
}
