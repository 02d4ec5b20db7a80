/*
 * Checks and converts the tokens and numbers that record loaders pass in, and gathers file names
 * during a directory walk. The token readers put the value in an output argument and report
 * success through their result, while the triple tests apply the single-value tests to three
 * adjacent doubles. Failures in token counts and times are written to the shared error stream;
 * angle and id failures are reported by the return value alone.
 */
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"

#include <cfloat>
#include <cmath>
#include <locale>
#include <sstream>
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "core/time/Exception.h"
#include "plugins/filereader/scenario/MotionStateUD.h"
#include "utils/text/StringConversion.h"
#include "utils/time/TimeStringParser.h"

namespace
{

// The extra 0.0001 rad lets an angle of exactly one full turn, such as 360 degrees after
// conversion, pass in spite of rounding.
constexpr double BAD_ANGLE_LIMIT = 6.283185307179586 + 0.0001;
constexpr double BAD_ELEVATION_LIMIT = 1.5707963267948966 + 0.0001;
constexpr double FLOAT_LIMIT = FLT_MAX;

// The type of fails selects the single-value overload when a caller passes an overloaded name such
// as udIsBadAngle.
bool anyOf(const double* triple, bool (*fails)(double))
{
  return fails(triple[0]) || fails(triple[1]) || fails(triple[2]);
}

}

bool udCheckNumTokens(const std::string& fileName, uint64_t numTokens, uint64_t minimum, uint64_t maximum,
  uint64_t lineNumber)
{
  const char* problem = nullptr;
  if (numTokens > maximum)
    problem = " contains too many values.\n";
  else if (numTokens < minimum)
    problem = " doesn't contain the required number of values.\n";
  if (!problem)
    return false;
  std::ostringstream text = udMessageStream();
  text << "\nError:  line " << lineNumber << " of " << fileName << problem;
  writeErrorStreamUD(text.str());
  return true;
}

ErrorCodesUD udParseTimeString(const std::string& token, int referenceYear, uint64_t lineNumber, bool acceptMinusOne,
  double& time)
{
  try
  {
    time = UTILS::parseTimeString(token, referenceYear, 0.0);
  }
  catch (const kelCore::TimeException& error)
  {
    std::ostringstream text = udMessageStream();
    text << "Time parsing error on line #" << lineNumber << ":  " << error.message() << "\n";
    writeErrorStreamUD(text.str());
    return UD_BAD_TIME_STRING;
  }
  // A NaN fails both comparisons and so ends as a bad time value. -1 passes only when the caller
  // accepts it; -0.5 is refused either way.
  if (time >= 0.0 || (time == -1.0 && acceptMinusOne))
    return UD_NO_ERROR;
  std::ostringstream text = udMessageStream();
  text << "Bad data time " << time << " on line #" << lineNumber << "\n";
  writeErrorStreamUD(text.str());
  return UD_BAD_TIME_VALUE;
}

bool udRadianConvert(bool degrees, int wrapMode, const std::string& token, double& angle)
{
  double value = 0.0;
  if (!kelCore::isValidNumber(token, value, true))
  {
    angle = 0.0;
    return false;
  }
  // Conversion comes before wrapping because the wrapping bounds are in radians: 270 degrees with
  // mode 2 becomes 4.712 and then -1.571.
  if (degrees)
    value *= kelCore::DEG2RAD;
  angle = kelCore::angFix(value, wrapMode == 1 || wrapMode == 2 ? static_cast<kelCore::AngleExtents>(wrapMode)
                                                                  : kelCore::EXTENTS_UNCHANGED);
  return true;
}

bool udIsFinite(double value)
{
  return std::isfinite(value);
}

bool udIsFinite(const double* triple)
{
  return udIsFinite(triple[0]) && udIsFinite(triple[1]) && udIsFinite(triple[2]);
}

bool udIsBadAngle(double value)
{
  // An infinity is reported but a NaN is not, since it compares false; udIsFinite is the test that
  // catches it.
  return std::fabs(value) > BAD_ANGLE_LIMIT;
}

bool udIsBadAngle(const double* triple)
{
  return anyOf(triple, udIsBadAngle);
}

bool udIsBadElevAngle(double value)
{
  return std::fabs(value) > BAD_ELEVATION_LIMIT;
}

bool udIsBadElevAngle(const double* triple)
{
  return anyOf(triple, udIsBadElevAngle);
}

bool udIsFltMax(double value)
{
  return std::fabs(value) > FLOAT_LIMIT;
}

bool udIsFltMax(const double* triple)
{
  return anyOf(triple, udIsFltMax);
}

void udFixOrientationAngles(double* orientation)
{
  if (!orientation)
    return;
  orientation[0] = kelCore::angFix(orientation[0], kelCore::EXTENTS_ZERO_TO_TWO_PI);
  orientation[1] = kelCore::angFix(orientation[1], kelCore::EXTENTS_MINUS_PI_TO_PI);
  orientation[2] = kelCore::angFix(orientation[2], kelCore::EXTENTS_MINUS_PI_TO_PI);
}

void udSetBogusTimeAndActiveFalse(bool setTime, BaseMotionStateUD* state, bool* active)
{
  if (state && setTime)
    state->time = UD_BOGUS_TIME;
  if (active)
    *active = false;
}

bool udGetObjectID(const std::string& token, uint64_t& id, bool allowZero)
{
  id = 0;
  // The minus sign is looked for before parsing, so "-5" is refused and id stays 0.
  if (token.empty() || token.find('-') != std::string::npos || !kelCore::isValidNumber(token, id, true))
    return false;
  return id != 0 || allowZero;
}

bool udOnOffToken(const std::string& token)
{
  for (const char* word : {"true", "on", "yes"})
    if (kelCore::caseCompare(token, word) == 0)
      return true;
  // Other tokens count by their number, so "1" is on while "0" and "2" are off.
  return UTILS::stringConvertToInt(token) == 1;
}

int ListRecurseExecute::processFile(const std::string& fileName)
{
  files_.push_back(fileName);
  return 0;
}
