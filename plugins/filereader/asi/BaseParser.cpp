/*
 * Gives the file's keyword commands their common base: a name, a line number, message reporting
 * and readers for shared kinds of argument. Messages pass through setMessage, which records errors
 * and warnings in the command before handing the text to the message manager. The validators and
 * most argument readers return true on failure, having already reported it, so a caller only has
 * to return.
 */
#include "plugins/filereader/asi/BaseParser.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include "core/extras/AngleStrings.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "core/time/Exception.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "utils/color/ColorHelpers.h"
#include "utils/text/CLocale.h"
#include "utils/time/TimeStringParser.h"

namespace AsiInterface
{

namespace
{

/// The name's text, kept once for the whole process and never freed, so that every command can name itself
/// whatever its lifetime; the commands of one keyword share it.
std::string_view keptName(const std::string& name)
{
  static std::mutex mutex;
  // A set's nodes do not move on insertion, so views handed out earlier stay valid as names are
  // added. The set is never destroyed, so they also hold during program exit.
  static auto* const names = new std::set<std::string, std::less<>>();
  const std::lock_guard<std::mutex> lock(mutex);
  // For a name already present, insert returns the existing element, which is how equal names
  // share one text.
  return *names->insert(name).first;
}

/// x folded into [0, 2 pi).
double foldZeroToTwoPi(double x)
{
  if (x < 0.0 || x >= kelCore::TWO_PI)
  {
    x = std::fmod(x, kelCore::TWO_PI);
    // A tiny negative remainder such as -1e-17 plus 2 pi would round to 2 pi itself, outside the
    // range, so remainders this close to zero become 0.
    if (std::fabs(x) < 1e-10)
      x = 0.0;
    else if (x < 0.0)
      x += kelCore::TWO_PI;
  }
  return x;
}
}

BaseParser::BaseParser(const std::string& name) : name_(keptName(name)) {}

std::string BaseParser::name() const { return std::string(name_); }

void BaseParser::setName(const std::string& name) { name_ = keptName(name); }

void BaseParser::setMessageManager(FileReaderPlugin::MessageManager* messages) { messages_ = messages; }

bool BaseParser::canDelayStage1() const { return true; }

uint64_t BaseParser::lineNumber() const { return line_; }

void BaseParser::setLineNumber(uint64_t line) { line_ = line; }

void BaseParser::setMessage(ZADezuri::NotifySeverity severity, const std::string& text)
{
  const uint64_t line = lineNumber();
  setMessage(severity, "Line " + std::to_string(line) + " " + name() + ": " + text, line);
}

void BaseParser::setMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line)
{
  // The flags are set even when there is no message manager to take the text.
  if (severity == ZADezuri::NOTIFY_FATAL || severity == ZADezuri::NOTIFY_ERROR)
    error_ = true;
  else if (severity == ZADezuri::NOTIFY_WARN)
    warning_ = true;
  if (messages_ != nullptr)
    messages_->addMessage(severity, text, line);
}

void BaseParser::reportArguments_(ZADezuri::NotifySeverity severity, const std::string& prefix, size_t tokens)
{
  // The token count includes the keyword, so 3 tokens are reported as "2 arguments". The count
  // must be at least 1, or the unsigned subtraction wraps.
  const size_t arguments = tokens - 1;
  setMessage(severity, prefix + std::to_string(arguments) + " argument" + (arguments > 1 ? "s" : ""));
}

// True means the count is wrong and has been reported.
bool BaseParser::validateNumberOfTokens_(size_t expected, size_t actual)
{
  if (expected == actual)
    return false;
  reportArguments_(ZADezuri::NOTIFY_WARN, "Expecting ", expected);
  return true;
}

bool BaseParser::validateAtLeastTokens_(size_t minimum, size_t actual)
{
  if (actual >= minimum)
    return false;
  reportArguments_(ZADezuri::NOTIFY_WARN, "Expecting at least ", minimum);
  return true;
}

bool BaseParser::validateRangeTokens_(size_t minimum, size_t maximum, size_t actual)
{
  if (actual < minimum)
  {
    reportArguments_(ZADezuri::NOTIFY_WARN, "Expecting at least ", minimum);
    return true;
  }
  if (actual > maximum)
  {
    reportArguments_(ZADezuri::NOTIFY_ERROR, "Expecting less than ", maximum);
    return true;
  }
  return false;
}

bool BaseParser::parseTimeString_(std::string_view text, int referenceYear, uint64_t, bool allowMinusOne,
                                  double& result)
{
  try
  {
    // If the parser throws, this assignment does not happen and result keeps the caller's value.
    result = UTILS::parseTimeString(text, referenceYear, 0.0);
  }
  catch (const kelCore::TimeException& error)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, error.message());
    return true;
  }
  // A count of seconds beyond a double's range reads as infinity: no time of a scenario.
  if ((result >= 0.0 && std::isfinite(result)) || (result == -1.0 && allowMinusOne))
    return false;
  // Also reached by NaN, which fails each comparison above, and by -1 where the caller does not
  // allow it.
  setMessage(ZADezuri::NOTIFY_ERROR, "Invalid time");
  return true;
}

double BaseParser::fixAngle_(double x, AngleFix fix)
{
  switch (fix)
  {
  case ZERO_TO_TWO_PI:
    return foldZeroToTwoPi(x);
  case ZERO_TO_TWO_PI_INCLUSIVE:
    // The full circle is tested first because folding would turn 2 pi into 0; a value within the
    // tolerance becomes exactly 2 pi.
    return kelCore::areAnglesEqual(x, kelCore::TWO_PI, 1e-6) ? kelCore::TWO_PI : foldZeroToTwoPi(x);
  case MINUS_PI_TO_PI:
    if (std::fabs(x) > kelCore::PI)
    {
      // Folding first leaves at most one turn to take off: 3 pi/2 becomes -pi/2. Angles already
      // within pi of zero, both ends included, are returned untouched.
      x = foldZeroToTwoPi(x);
      if (x > kelCore::PI)
        x -= kelCore::TWO_PI;
    }
    return x;
  case NO_FIX:
    break;
  }
  return x;
}

bool BaseParser::setVerticalDatum_(std::string_view token, DOVeri::PICoordReferenceFrame& frame)
{
  const std::string upper = kelCore::upperCase(std::string(token));
  if (upper == "WGS84")
    frame.verticalDatum = DOVeri::PI_VERTDATA_WGS84;
  else if (upper == "MSL")
    frame.verticalDatum = DOVeri::PI_VERTDATA_MSL;
  else if (kelCore::stringIsRealNumber(upper, true, true))
  {
    frame.verticalDatum = DOVeri::PI_VERTDATA_USER;
    // The explicit locale keeps the decimal point's meaning independent of the process locale. The
    // offset is stored without conversion.
    frame.userVertOffsetValue = strtod_l(upper.c_str(), nullptr, UTILS::cLocale());
  }
  else
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Unknown argument");
    return true;
  }
  return false;
}

bool BaseParser::setMagneticVariance_(std::string_view token, DOVeri::PICoordReferenceFrame& frame)
{
  // The two words are tried before the number. The angle reader writes to userMagVarValue itself,
  // and a return of 0 means it succeeded.
  const std::string upper = kelCore::upperCase(std::string(token));
  if (upper == "WMM")
    frame.magneticVariance = DOVeri::PI_MAGVAR_WMM;
  else if (upper == "TRUE")
    frame.magneticVariance = DOVeri::PI_MAGVAR_TRUE;
  else if (kelCore::getAngleFromDegreeString(upper, true, frame.userMagVarValue) == 0)
    frame.magneticVariance = DOVeri::PI_MAGVAR_USER;
  else
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Unknown argument");
    return true;
  }
  return false;
}

bool BaseParser::setCoordinateSystem_(std::string_view token, DOVeri::PICoordReferenceFrame& frame)
{
  static const struct
  {
    const char* text;
    DOVeri::PICoordSystem_t system;
  } names[] = {{"LLA", DOVeri::PI_COORDSYS_LLA},     {"ECEF", DOVeri::PI_COORDSYS_ECEF},
               {"XEAST", DOVeri::PI_COORDSYS_XEAST}, {"GTP", DOVeri::PI_COORDSYS_GTP},
               {"NED", DOVeri::PI_COORDSYS_NED},     {"NWU", DOVeri::PI_COORDSYS_NWU},
               {"ENU", DOVeri::PI_COORDSYS_ENU},     {"ECI", DOVeri::PI_COORDSYS_ECI}};
  const std::string upper = kelCore::upperCase(std::string(token));
  for (const auto& entry : names)
  {
    if (upper == entry.text)
    {
      frame.coordSystem = entry.system;
      return false;
    }
  }
  uint32_t number = 0;
  // A number is cast directly to the enumeration without consulting the names: 9 is accepted, 10
  // is reported as unrecognized.
  if (kelCore::isValidNumber(upper, number, true) && number <= 9)
  {
    frame.coordSystem = static_cast<DOVeri::PICoordSystem_t>(number);
    return false;
  }
  setMessage(ZADezuri::NOTIFY_ERROR, "Unrecognized argument for the CoordSystem");
  return true;
}

PIColor_t BaseParser::readColor_(std::string_view token)
{
  // The colour reader gives alpha, blue, green, red from the highest byte down; lines carry the reverse.
  const uint32_t abgr = UTILS::colorGetColorInt(std::string(token).c_str(), true);
  // Reverses the four bytes: 0x11223344 becomes 0x44332211.
  return ((abgr & 0xFFu) << 24) | ((abgr & 0xFF00u) << 8) | ((abgr >> 8) & 0xFF00u) | (abgr >> 24);
}

}
