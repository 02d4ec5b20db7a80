#pragma once

#include <cstddef>
#include <string>
#include <vector>

/**
 * The dating of the records of one range CSV file. The year of the first record dated is the file's
 * reference year, and every record's date and time is counted in seconds from the start of that year,
 * so that a file that runs over New Year keeps its order: its January points follow its December
 * points. The scenario's times start at its reference year, so a record dated before that cannot be
 * held and is refused.
 */
class CSVRecordDates
{
public:
  /// Seconds from the start of the reference year to the date and time of tokens first .. first + 5
  /// (year, month, day of month, hours, minutes, seconds, as CSVUnits::lineTime reads them); the first
  /// record dated sets the reference year. Throws kelCore::TimeException for a date that is not in the
  /// calendar or lies before the start of the reference year, and then sets nothing.
  double secondsOf(const std::vector<std::string>& tokens, size_t first);
  /// The reference year; 0 before the first record is dated.
  int referenceYear() const { return referenceYear_; }

private:
  int referenceYear_ = 0;
};
