#pragma once

#include <cstddef>
#include <string>
#include <vector>

/**
 * The dating of the records of one range CSV file. The year of the file's first record is its reference
 * year (the first record dated, or the first whose year was taken ahead of dating), and every record's
 * date and time is counted in seconds from the start of that year, so that a file that runs over New
 * Year keeps its order: its January points follow its December points. The scenario's times start at
 * its reference year, so a record dated before that cannot be held and is refused.
 */
class CSVRecordDates
{
public:
  /// Seconds from the start of the reference year to the date and time of tokens first .. first + 5
  /// (year, month, day of month, hours, minutes, seconds, as CSVUnits::lineTime reads them); the first
  /// record dated sets the reference year. Throws kelCore::TimeException for a date that is not in the
  /// calendar or lies before the start of the reference year, and then sets nothing.
  double secondsOf(const std::vector<std::string>& tokens, size_t first);
  /// Sets the reference year, when none is set yet, to the year of tokens first .. first + 5 when they make a
  /// date in the calendar; sets nothing for a line too short to hold a date. A record that is dated later
  /// gives its year here, ahead of the records dated before it, so that the file's first record in file
  /// order sets the year; secondsOf tells what is wrong with a date when the record is dated.
  void takeYearOf(const std::vector<std::string>& tokens, size_t first);
  /// The reference year; 0 before the first record is dated or its year taken.
  int referenceYear() const { return referenceYear_; }

private:
  int referenceYear_ = 0;
};
