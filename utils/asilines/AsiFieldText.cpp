#include "utils/asilines/AsiFieldText.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <locale>
#include <sstream>

#include "core/time/Angle.h"
#include "core/time/Exception.h"
#include "kelNotify/Notify.h"
#include "utils/text/StringConversion.h"
#include "utils/time/TimeString.h"

namespace
{

/// The time text of a data line: "-1" for a time below 0, else the time printed in the format; false, with the
/// reason in `why`, where the format cannot print the time.
bool printDataTime(double time, kelCore::TimeFormat format, int referenceYear, std::string& text, std::string& why)
{
  if (time < 0.0)
  {
    text = "-1";
    return true;
  }
  const uint16_t precision = format == kelCore::TIMEFORMAT_SECONDS ? 8 : 5;
  try
  {
    text = UTILS::printTimeString(time, referenceYear, format, precision, true, false, UTILS::NUMERIC_BASE_DECIMAL);
    return true;
  }
  catch (const kelCore::TimeException& exception)
  {
    why = exception.what();
    return false;
  }
}

/// Whether each double quote of the text follows an odd run of back slashes, which keeps it from closing a
/// double-quoted field (the readers keep those back slashes).
bool quotesAllEscaped(const std::string& text)
{
  for (size_t quote = text.find('"'); quote != std::string::npos; quote = text.find('"', quote + 1))
  {
    if (quote == 0)
      return false;
    const size_t kept = text.find_last_not_of('\\', quote - 1);
    const size_t slashes = quote - (kept == std::string::npos ? 0 : kept + 1);
    if (slashes % 2 == 0)
      return false;
  }
  return true;
}

/// Whether the text is one token of a line as it is: not empty, starting with no quote, holding no white
/// space and nothing that begins a comment ("#", "//").
bool readsBare(const std::string& text)
{
  return !text.empty() && text[0] != '\'' && text[0] != '"' && text.find_first_of(" \t#") == std::string::npos &&
    text.find("//") == std::string::npos;
}

}

std::string getOutputTimeString(double time, kelCore::TimeFormat format, int referenceYear, const std::string& label)
{
  std::string text;
  std::string why;
  if (printDataTime(time, format, referenceYear, text, why))
    return text;
  std::cerr << "Time Exception while saving " << label << ": " << why << "\n";
  return UTILS::stringConvertToString(time, 6, false);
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

std::string doubleQuoted(const std::string& text)
{
  // The readers take a double-quoted field up to the next double quote that an odd run of back slashes does
  // not escape, and keep half of an even run at its end: the run at the end is written twice as long.
  const size_t kept = text.find_last_not_of('\\');
  const size_t slashes = text.size() - (kept == std::string::npos ? 0 : kept + 1);
  std::string field;
  field.reserve(text.size() + slashes + 2);
  field += '"';
  field += text;
  field.append(slashes, '\\');
  field += '"';
  return field;
}

std::string quoted(const std::string& text)
{
  // A field is one line's text: line feeds and carriage returns are written as blanks.
  std::string value = text;
  std::replace_if(value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  if (value.find('"') == std::string::npos)
    return doubleQuoted(value);
  // Single quotes hold every character but a single quote, back slashes as they are.
  if (value.find('\'') == std::string::npos)
    return "'" + value + "'";
  // Three double quotes hold a text that neither starts nor ends with a double quote nor holds three in a row.
  const std::string triple = "\"\"\"";
  if (value.front() != '"' && value.back() != '"' && value.find(triple) == std::string::npos)
    return triple + value + triple;
  if (quotesAllEscaped(value))
    return doubleQuoted(value);
  if (readsBare(value))
    return value;
  kelNotify::notify(kelNotify::NOTIFY_WARN)
    << "ASI output: no field of a line can hold both the single and the double quotes of this text, which is "
       "written without its double quotes: "
    << value << std::endl;
  value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
  return doubleQuoted(value);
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
  // A file's lines come in time order, most of them in runs of one time (every entity's point of a time step), or
  // of two times in turn (a live log's points held for the scenario time, each written before its platform's next),
  // so the last two times printed on the thread are kept with their fields, the later first: printing the time is
  // the dearest part of a line.
  struct Printed
  {
    double time;
    kelCore::TimeFormat format;
    int referenceYear;
    std::string field;
  };
  thread_local Printed last[2] = {{std::numeric_limits<double>::quiet_NaN(), format, referenceYear, std::string()},
    {std::numeric_limits<double>::quiet_NaN(), format, referenceYear, std::string()}};
  for (const Printed& kept : last)
    if (time == kept.time && format == kept.format && referenceYear == kept.referenceYear)
    {
      field = kept.field;
      return true;
    }
  std::string printed;
  std::string why;
  if (printDataTime(time, format, referenceYear, printed, why) && !printed.empty())
  {
    field = quoted(printed);
    last[1] = std::move(last[0]);
    last[0] = {time, format, referenceYear, field};
    return true;
  }
  // A time the format cannot print is said, and written as a number, at each line.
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
