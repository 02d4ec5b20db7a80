#include "utils/asilines/AsiFieldText.h"

#include <iostream>
#include <locale>
#include <sstream>

#include "core/time/Angle.h"
#include "core/time/Exception.h"
#include "utils/text/StringConversion.h"
#include "utils/time/TimeString.h"

std::string getOutputTimeString(double time, kelCore::TimeFormat format, int referenceYear, const std::string& label)
{
  if (time < 0.0)
    return "-1";
  const uint16_t precision = format == kelCore::TIMEFORMAT_SECONDS ? 8 : 5;
  try
  {
    return UTILS::printTimeString(time, referenceYear, format, precision, true, false, UTILS::NUMERIC_BASE_DECIMAL);
  }
  catch (const kelCore::TimeException& exception)
  {
    std::cerr << "Time Exception while saving " << label << ": " << exception.what() << "\n";
    return UTILS::stringConvertToString(time, 6, false);
  }
}

std::string getCoordSystem(kelCore::CoordinateSystem system)
{
  switch (system)
  {
  case kelCore::COORD_SYS_NWU: return "NWU";
  case kelCore::COORD_SYS_ENU: return "ENU";
  case kelCore::COORD_SYS_LLA: return "LLA";
  case kelCore::COORD_SYS_ECEF: return "ECEF";
  case kelCore::COORD_SYS_ECI: return "ECI";
  case kelCore::COORD_SYS_XEAST: return "XEAST";
  case kelCore::COORD_SYS_GTP: return "GTP";
  default: return "NED";
  }
}

namespace AsiField
{

std::string shortNumber(double value)
{
  std::string text;
  appendShortNumber(text, value);
  return text;
}

void appendShortNumber(std::string& line, double value)
{
  UTILS::appendFormattedDouble(line, value, true);
}

std::string angle(double value, bool radians)
{
  std::string text;
  appendAngle(text, value, radians);
  return text;
}

void appendAngle(std::string& line, double value, bool radians)
{
  UTILS::appendFormattedDouble(line, radians ? value * kelCore::RAD2DEG : value, true);
}

std::string degreesWrappedPi(double radians)
{
  return angle(kelCore::angFix(radians, kelCore::EXTENTS_MINUS_PI_TO_PI), true);
}

std::string degreesWrappedTwoPi(double radians)
{
  return angle(kelCore::angFix(radians, kelCore::EXTENTS_ZERO_TO_TWO_PI), true);
}

std::string quoted(const std::string& text)
{
  // The readers take a quoted field up to the next double quote that an odd run of back slashes does not
  // escape, and a line up to its line feed.
  std::string field = "\"";
  for (const char c : text)
  {
    if (c == '\n' || c == '\r')
      field += ' ';
    else if (c != '"')
      field += c;
  }
  // A run of back slashes at the end is written twice as long, so that it does not escape the closing quote;
  // the readers keep half of it.
  const size_t slashes = field.size() - 1 - field.find_last_not_of('\\');
  field.append(slashes, '\\');
  return field + "\"";
}

std::string hexColor(uint32_t color)
{
  return UTILS::stringConvertHexToString(color, 8);
}

std::string defaultNumber(double value)
{
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

bool timeField(double time, kelCore::TimeFormat format, int referenceYear, const std::string& label, std::string& field)
{
  const std::string text = getOutputTimeString(time, format, referenceYear, label);
  if (text.empty())
  {
    std::cerr << "ERROR:  Unable to obtain " << label << " time string.\n";
    return false;
  }
  field = quoted(text);
  return true;
}

void writeCommandLine(std::ostream& out, const char* keyword, uint64_t id, double time, const std::string& value,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep, const std::string& label)
{
  std::string timeText;
  if (timeField(time, format, referenceYear, label, timeText))
    out << keyword << sep << id << sep << timeText << " " << sep << value << "\n";
}

void writeAngleOffsets(std::ostream& out, const char* const (&keywords)[3], uint64_t id, const double (&radians)[3],
  const std::string& sep)
{
  for (int i = 0; i < 3; ++i)
    if (radians[i] != 0.0)
      out << keywords[i] << sep << id << sep << angle(radians[i], true) << "\n";
}

}
