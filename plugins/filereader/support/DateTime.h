#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include "core/time/Exception.h"
#include "core/time/Seconds.h"

namespace kelCore
{
class TimeStamp;
}

/// Thrown by DateTime for a null broken-down time.
class InvalidDateTimeDMY : public kelCore::Exception
{
public:
  /// Names the exception after its class (what() begins "InvalidDateTimeDMY : ").
  InvalidDateTimeDMY(const std::string& name, const std::string& description, int lineNumber);
};

/// One Gregorian calendar date and time of day: year, month, day and their Julian day number
/// (always kept in step), the seconds into the day, a time offset in hours that universal time
/// adds, a daylight-saving flag and an extra elapsed time stamp that some views add to the time of
/// day. Converts to and from Julian dates, kelCore::TimeStamp, struct tm and the system clock
/// (UTC), and writes itself in six text layouts. A date before 1900 or an invalid day throws
/// kelCore::TimeException. A plain value; copy it freely.
class DateTime
{
public:
  /// The layout of asString; 0 and values above 6 write seconds.
  enum ETimeFormat
  {
    FORMAT_SECONDS = 1,       ///< seconds as a decimal number
    FORMAT_MINUTES = 2,       ///< minutes:seconds
    FORMAT_HOURS = 3,         ///< hours:minutes:seconds
    FORMAT_ORDINAL = 4,       ///< day of the year, hours:minutes:seconds
    FORMAT_MONTHDAY = 5,      ///< weekday, month, day, hours:minutes:seconds
    FORMAT_MONTHDAYYEAR = 6   ///< as FORMAT_MONTHDAY, then the four-digit year
  };

  /// What getTime counts from; any other value answers the time stamp.
  enum EEpochTime
  {
    EPOCH_YEAR = 0,       ///< the start of the year
    EPOCH_MONTH = 1,      ///< the start of the month
    EPOCH_DAY = 2,        ///< the start of the day
    EPOCH_TIMESTAMP = 3,  ///< the stored time stamp
    EPOCH_1970 = 4        ///< 1970-01-01 00:00
  };

  /// The current UTC time in whole seconds.
  DateTime();
  /// The day of the Julian day number at 00:00:00.
  explicit DateTime(unsigned int julianDayNumber);
  /// The date and time of day from hours, minutes and seconds.
  DateTime(int year, unsigned int month, unsigned int day, unsigned int hour, unsigned int minute, double seconds,
    double timeOffsetHours, bool daylightSaving);
  /// The date and the seconds since the start of that day (days carry).
  DateTime(int year, unsigned int month, unsigned int day, double secondsOfDay, double timeOffsetHours,
    bool daylightSaving);
  /// The date and time of the stamp.
  explicit DateTime(const kelCore::TimeStamp& stamp);
  /// The date and time of a Julian date.
  explicit DateTime(double julianDate);
  /// The date and time of a breakdown, with its daylight-saving flag; throws InvalidDateTimeDMY for null.
  explicit DateTime(const tm* broken);

  /// Sets the date and time to the current UTC time in whole seconds; nothing changes when the clock
  /// cannot be broken down.
  void setSystemTimeStamp();
  /// Sets the extra elapsed time stamp.
  void setTimeStamp(double seconds);

  /// The month's name, three letters when abbreviated.
  const char* getMonthName(bool abbreviated) const;
  /// The weekday's name, three letters when abbreviated.
  const char* getWeekdayName(bool abbreviated) const;
  /// The 1-based day of the year.
  unsigned int getDayOfYear() const;
  /// Fills `broken` (every field, Sunday = 0); neither the offset nor the time stamp is applied.
  void convert2TM(tm* broken) const;
  /// The date written by strftime with `format`; "" when the text would be empty or longer than 126 characters.
  std::string formatString(const char* format) const;
  /// Seconds since 1900-01-01 00:00.
  double getReference1900() const;
  /// Seconds since the epoch; the time stamp shifts the date for the year, month and day epochs.
  double getTime(EEpochTime epoch, bool applyOffset) const;
  /// The time in `format`, seconds with `precision` decimals (whole seconds show two digits but in FORMAT_SECONDS).
  std::string asString(ETimeFormat format, EEpochTime epoch, bool applyOffset, int precision) const;
  /// The Julian date in universal time (the offset applied).
  double getUT() const;
  /// The Julian date in terrestrial dynamical time; throws kelCore::TimeException outside 1970 to 2050.
  double getTDT() const;
  /// True when every field is exactly equal.
  bool isEqual(const DateTime& other) const;

  /// Stores seconds relative to the start of the stored day, moving the date by whole days when they
  /// fall outside 0..86400.
  void _setSeconds(double seconds);

  int year() const { return year_; }
  unsigned int month() const { return month_; }
  unsigned int day() const { return day_; }
  unsigned int julianDayNumber() const { return julianDayNumber_; }
  double secondsOfDay() const { return secondsOfDay_; }
  double timeOffsetHours() const { return timeOffsetHours_; }
  bool daylightSaving() const { return daylightSaving_; }
  const kelCore::Seconds& timeStamp() const { return timeStamp_; }

private:
  /// Validates and stores the date and its day number.
  void setDate_(int year, unsigned int month, unsigned int day);
  /// Validates and stores the date and time of day of a breakdown, with its daylight-saving flag.
  void setBrokenDown_(const tm& broken);
  /// Recomputes the date from the day number (validated).
  void setDateFromDayNumber_();
  /// This date with the time stamp added to the time of day, carried into the date.
  DateTime shifted_() const;

  // Until the clock is read, the epoch of 1970.
  double secondsOfDay_ = 0.0;
  double timeOffsetHours_ = 0.0;
  int32_t year_ = 1970;
  uint32_t month_ = 1;
  uint32_t day_ = 1;
  uint32_t julianDayNumber_ = 2440588;
  bool daylightSaving_ = false;
  kelCore::Seconds timeStamp_;
};
