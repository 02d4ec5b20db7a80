#pragma once

// Instants of the solar almanac tests as TT and UT Julian date pairs.

#include "core/extras/JulianDate.h"

namespace almanacTest
{

/// An instant given by its UT Julian date, with its TT date from delta-T.
struct Instant
{
  double ut;
  double tt;
};

inline Instant instantOfUT(double julianDateUT)
{
  return {julianDateUT, julianDateUT + kelCore::getDeltaT(julianDateUT) / 86400.0};
}

/// The UT Julian date of a Gregorian date and time.
inline double julianDateUT(int year, int month, int day, int hour, int minute)
{
  return kelCore::julianDate(year, month, day) - 0.5 + (hour + minute / 60.0) / 24.0;
}

}
