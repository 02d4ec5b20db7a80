#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

/**
 * The dating of the records of one range CSV file. The earliest year of the file's records is its reference
 * year (the years of every record are taken ahead of dating any, or else the first record dated gives it),
 * and every record's date and time is counted in seconds from the start of that year, so that a file that runs
 * over New Year keeps its order, its January points after its December points, wherever its records stand in
 * the file. The scenario's times start at its reference year.
 */
class CSVRecordDates
{
public:
  /// The refusal of a record's date, whose line the reader tells with this reason and skips. Not a core
  /// exception, which tells itself once more when it is destroyed.
  class Refused : public std::runtime_error
  {
  public:
    using std::runtime_error::runtime_error;
  };

  /// Seconds from the start of the reference year to the date and time of tokens first .. first + 5
  /// (year, month, day of month, hours, minutes, seconds, as CSVUnits::lineTime reads them); the first
  /// record dated sets the reference year when none was taken. Throws Refused for a date that is not in the
  /// calendar (a year before 1900, a month outside 1 to 12, a day outside its month) or lies before the start
  /// of the reference year, and then sets nothing.
  double secondsOf(const std::vector<std::string>& tokens, size_t first);
  /// Lowers the reference year, or sets it when none is set yet, to the year of tokens first .. first + 5 when
  /// they make a date in the calendar; sets nothing for a line too short to hold a date or a date outside the
  /// calendar, which secondsOf tells of when the record is dated. Every record's year is taken before the
  /// first record is dated, so that none lies before the reference year.
  void takeYearOf(const std::vector<std::string>& tokens, size_t first);
  /// The reference year; 0 before the first record is dated or its year taken.
  int referenceYear() const { return referenceYear_; }

private:
  int referenceYear_ = 0;
};
