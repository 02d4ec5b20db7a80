#pragma once

#include <cstdint>

namespace FX {
class FXStream;
}

namespace FXEX {

/// A Gregorian date kept as its Julian day number (1 January 2000 is 2451545). Months and days out
/// of range roll over to the corresponding earlier or later date.
class FXJulianDate
{
public:
  static const char* const monthNames[12];
  /// From Sunday.
  static const char* const dayNames[7];
  /// Month lengths by the 1-based month of a common year; entry 0 is 0.
  static const uint16_t monthDays[13];

  /// Today's local date.
  FXJulianDate();
  FXJulianDate(int year, int month, int day);
  virtual ~FXJulianDate() = default;

  void setDate(int year, int month, int day);
  /// Takes today's local date from the system clock.
  void today();

  static uint32_t greg2jul(int year, int month, int day);
  static void jul2greg(uint32_t julianDay, int& year, int& month, int& day);
  static bool leapYear(int year);

  uint32_t julianDay() const { return julianDay_; }
  int year() const;
  /// 1 to 12.
  int month() const;
  int day() const;
  /// 0 Monday to 6 Sunday.
  int dayOfWeek() const;
  /// 1 for 1 January.
  int dayOfYear() const;
  int daysInMonth() const;
  /// The name of the 1-based month.
  const char* monthName(int month) const { return monthNames[month - 1]; }
  /// The abbreviation of the weekday, 0 Sunday.
  const char* dayName(int index) const { return dayNames[index]; }

  bool operator==(const FXJulianDate& other) const { return julianDay_ == other.julianDay_; }

private:
  friend FX::FXStream& operator<<(FX::FXStream& store, const FXJulianDate& date);
  friend FX::FXStream& operator>>(FX::FXStream& store, FXJulianDate& date);

  uint32_t julianDay_ = 0;
};

/// The Julian day number as one unsigned 32-bit value.
FX::FXStream& operator<<(FX::FXStream& store, const FXJulianDate& date);
FX::FXStream& operator>>(FX::FXStream& store, FXJulianDate& date);

}
