/*
 * Turns formatting calls into fixed, readable texts, so that a test can compare a string and see
 * which operation produced it and from what input. Calls for latitude, longitude, angle, distance,
 * plain time, double and color write out their arguments; those for azimuth, altitude, speed and
 * time stamps give a bare word, and the raw ones answer 0. The class keeps no state, so calls may
 * come in any order.
 */
#pragma once

#include <cstdio>
#include <string>
#include "core/text/TextFormatter.h"

namespace Orvane::Dictionary::Test
{

/// Names each formatting call with its arguments, so that a text tells which operation made it.
class RecordingFormatter : public kelCore::TextFormatter
{
public:
  std::string formatLatitude(double value, kelCore::DegreeSymbolFormat symbol, bool numbersOnly) const override
  {
    // The symbol is written as its enumerator's number and the flag as 0 or 1: 1.5 with symbol 0
    // and true gives "lat(1.5,0,1)".
    return "lat(" + number(value) + "," + std::to_string(symbol) + "," + std::to_string(numbersOnly) + ")";
  }
  std::string formatLongitude(double value, kelCore::DegreeSymbolFormat symbol, bool numbersOnly) const override
  {
    return "lon(" + number(value) + "," + std::to_string(symbol) + "," + std::to_string(numbersOnly) + ")";
  }
  std::string formatAngle(double value, kelCore::AngleExtents extents,
    kelCore::DegreeSymbolFormat symbol) const override
  {
    return "angle(" + number(value) + "," + std::to_string(extents) + "," + std::to_string(symbol) + ")";
  }
  std::string formatAzimuth(const kelCore::Vec3&, const kelCore::TimeStamp&, double, kelCore::CoordinateSystem, double,
    kelCore::DegreeSymbolFormat) const override
  {
    return "azimuth";
  }
  std::string formatDistance(double value) const override { return "distance(" + number(value) + ")"; }
  std::string formatAltitude(double) const override { return "altitude"; }
  std::string formatAltitude(const kelCore::Vec3&, const kelCore::TimeStamp&, kelCore::CoordinateSystem, double,
    kelCore::VerticalDatum) const override
  {
    return "altitude";
  }
  std::string formatSpeed(double) const override { return "speed"; }
  std::string formatTime(double value) const override { return "time(" + number(value) + ")"; }
  std::string formatTime(const kelCore::TimeStamp&) const override { return "stamp"; }
  std::string formatDouble(double value) const override { return "double(" + number(value) + ")"; }
  std::string formatRGBA(unsigned short red, unsigned short green, unsigned short blue,
    unsigned short alpha) const override
  {
    return "rgba(" + std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue) + "," +
      std::to_string(alpha) + ")";
  }
  using kelCore::TextFormatter::formatRGBA;
  double rawAzimuth(const kelCore::Vec3&, const kelCore::TimeStamp&, double, kelCore::CoordinateSystem,
    double) const override
  {
    return 0;
  }
  double rawAltitude(const kelCore::Vec3&, const kelCore::TimeStamp&, kelCore::CoordinateSystem, double,
    kelCore::VerticalDatum) const override
  {
    return 0;
  }

private:
  static std::string number(double value)
  {
    char text[32];
    // Seventeen significant digits keep any two different doubles apart. Expected texts must use
    // that form: 0.5 stays "0.5", but 0.1 becomes "0.10000000000000001". The longest result has 24
    // characters, so 32 are enough.
    std::snprintf(text, sizeof(text), "%.17g", value);
    return text;
  }
};

}
