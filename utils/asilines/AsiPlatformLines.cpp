#include "utils/asilines/AsiPlatformLines.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "core/time/Exception.h"
#include "utils/asilines/AsiFieldText.h"
#include "utils/time/TimeString.h"

using namespace AsiField;

namespace
{

/// The line buffer of the "PlatformData" lines, kept from line to line: live logging and exports write a line
/// for every point, each built in place and handed to the stream at once.
std::string& platformDataLine()
{
  thread_local std::string line;
  return line;
}

/// Appends the first `count` values, each followed by the separator, as angles or as numbers.
void appendValues(std::string& line, const double* values, int count, bool asAngles, bool radians,
  const std::string& sep)
{
  for (int i = 0; i < count; ++i)
  {
    if (asAngles)
      appendAngle(line, values[i], radians);
    else
      appendShortNumber(line, values[i]);
    line.append(sep);
  }
}

/// Starts a "PlatformData" line: the keyword, the id, the quoted time and the position (latitude and longitude
/// as angles when `geodetic`), each field followed by the separator.
void startPlatformDataLine(std::string& line, uint64_t id, const std::string& quotedTime, const double* position,
  bool radians, bool geodetic, const std::string& sep)
{
  // Cleared and appended to rather than assigned: the buffer keeps its room, and the append is the cheaper call.
  line.clear();
  line.append("PlatformData").append(sep);
  char idText[24];
  line.append(idText, std::to_chars(idText, idText + sizeof idText, id).ptr).append(sep).append(quotedTime).append(sep);
  appendValues(line, position, 2, geodetic, radians, sep);
  appendValues(line, position + 2, 1, false, radians, sep);
}

/// The number of orientation angles a line writes when trailing zero angles are left out, as long as the yaw
/// is not 0 itself.
int anglesWithoutTrailingZeros(const double* orientation)
{
  if (orientation[0] != 0.0 && orientation[2] == 0.0)
    return orientation[1] == 0.0 ? 1 : 2;
  return 3;
}

/// Ends the line and hands it to the stream.
void finishLine(std::ostream& out, std::string& line)
{
  line.push_back('\n');
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

/// The time text of the older data line: "-1" for exactly -1; otherwise the time printed with five decimals in
/// every format, negative times included, or, when the format cannot print it, in the stream's default notation
/// after a message on the standard error stream.
std::string olderPlatformDataTime(double time, kelCore::TimeFormat format, int referenceYear)
{
  if (time == -1.0)
    return "-1";
  try
  {
    return UTILS::printTimeString(time, referenceYear, format, 5, true, false, UTILS::NUMERIC_BASE_DECIMAL);
  }
  catch (const kelCore::TimeException& exception)
  {
    std::cerr << "Time Exception while saving Platform Data: " << exception.what() << "\n";
    return defaultNumber(time);
  }
}

/// Reports a point without a position; true when it has one.
bool hasPosition(const double* position)
{
  if (position != nullptr)
    return true;
  std::cerr << "ERROR:  Unable to obtain Platform Data position.\n";
  return false;
}

}

void saveASIPlatformRequired(std::ostream& out, uint64_t id, const std::string& name, const std::string& icon,
  const std::string& sep)
{
  std::string shownName = name;
  shownName.erase(std::remove(shownName.begin(), shownName.end(), '"'), shownName.end());
  if (shownName.empty())
    shownName = "None";
  out << "# Platform Keywords\n";
  out << "PlatformID" << sep << id << "\n";
  out << "PlatformName" << sep << id << sep << quoted(shownName) << "\n";
  out << "PlatformIcon" << sep << id << sep << quoted(icon) << "\n";
}

void saveASIPlatformOriginalID(std::ostream& out, uint64_t id, uint64_t originalId, const std::string& sep)
{
  out << "OriginalID" << sep << id << sep << originalId << "\n";
}

void saveASIPlatformOffset(std::ostream& out, uint64_t id, double x, double y, double z, const std::string& sep)
{
  if (x == 0.0 && y == 0.0 && z == 0.0)
    return;
  out << "PlatformOffset" << sep << id << sep << shortNumber(x) << sep << shortNumber(y) << sep << shortNumber(z)
      << "\n";
}

void saveASIPlatformOriOffset(std::ostream& out, uint64_t id, float yaw, float pitch, float roll, const std::string& sep)
{
  if (yaw == 0.0f && pitch == 0.0f && roll == 0.0f)
    return;
  out << "PlatformOriOffset" << sep << id << sep << shortNumber(yaw) << sep << shortNumber(pitch) << sep
      << shortNumber(roll) << "\n";
}

void saveASIPlatformCoordFrame(std::ostream& out, uint64_t id, double latitude, double longitude, double altitude,
  kelCore::CoordinateSystem system, double eciReferenceTime, double tangentPlaneX, double tangentPlaneY,
  double tangentPlaneAngle, const std::string& sep)
{
  out << "PlatformRefLLA" << sep << id << sep << degreesWrappedPi(latitude) << sep << degreesWrappedPi(longitude)
      << sep << shortNumber(altitude) << "\n";
  out << "PlatformCoordSystem" << sep << id << sep << quoted(getCoordSystem(system)) << "\n";
  out << "PlatformTangentPlaneOffset" << sep << id << sep << shortNumber(tangentPlaneX) << sep
      << shortNumber(tangentPlaneY) << sep << degreesWrappedTwoPi(tangentPlaneAngle) << "\n";
  if (system == kelCore::COORD_SYS_ECI)
  {
    const double time = eciReferenceTime < 0.0 || eciReferenceTime > 86400.0 ? 0.0 : eciReferenceTime;
    out << "PlatformReferenceTimeECI" << sep << id << sep << quoted(shortNumber(time)) << "\n";
  }
}

void saveASIPlatformVerticalDatum(std::ostream& out, uint64_t id, kelCore::VerticalDatum datum, double value,
  const std::string& sep)
{
  out << "PlatformVerticalDatum" << sep << id << sep;
  if (datum == kelCore::VERTDATUM_MSL)
    out << quoted("MSL");
  else if (datum == kelCore::VERTDATUM_USER)
    out << shortNumber(value);
  else
    out << quoted("WGS84");
  out << "\n";
}

void saveASIPlatformMagneticVariance(std::ostream& out, uint64_t id, kelCore::MagneticVariance variance, double value,
  const std::string& sep)
{
  out << "PlatformMagneticVariance" << sep << id << sep;
  if (variance == kelCore::MAGVAR_WMM)
    out << quoted("WMM");
  else if (variance == kelCore::MAGVAR_USER)
    out << degreesWrappedTwoPi(value);
  else
    out << quoted("TRUE");
  out << "\n";
}

void saveASIPlatformRCS(std::ostream& out, uint64_t id, const std::string& file, const std::string& sep)
{
  if (!file.empty())
    out << "PlatformRCS" << sep << id << sep << quoted(file) << "\n";
}

void saveASIPlatformInterpolatePos(std::ostream& out, uint64_t id, bool interpolate, const std::string& sep)
{
  out << "PlatformInterpolate" << sep << id << sep << flag(interpolate) << "\n";
}

void saveASIPlatformAttachedGOG(std::ostream& out, uint64_t id, const std::string& file, const std::string& sep)
{
  if (!file.empty())
    out << "PlatformAttachedGOG" << sep << id << sep << quoted(file) << "\n";
}

void saveASIPlatformAttachedGOG(std::ostream& out, uint64_t id, const std::vector<std::string>* files,
  const std::string& sep)
{
  if (files == nullptr)
    return;
  for (const std::string& file : *files)
    saveASIPlatformAttachedGOG(out, id, file, sep);
}

void saveASIPlatformData(std::ostream& out, uint64_t id, double time, const double* position,
  const double* orientation, const double* velocity, const double* /*acceleration*/, bool radians, bool geodetic,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep, int positionOnly)
{
  std::string timeText;
  if (!timeField(time, format, referenceYear, "Platform Data", timeText) || !hasPosition(position))
    return;
  std::string& line = platformDataLine();
  startPlatformDataLine(line, id, timeText, position, radians, geodetic, sep);
  if (positionOnly == 0)
  {
    const bool usableVelocity = velocity != nullptr && !(velocity[0] == -1.0 && velocity[1] == -1.0 && velocity[2] == -1.0);
    if (usableVelocity)
    {
      if (orientation != nullptr)
      {
        appendValues(line, orientation, 3, true, radians, sep);
        appendValues(line, velocity, 3, false, radians, sep);
      }
    }
    else if (orientation != nullptr)
      appendValues(line, orientation, anglesWithoutTrailingZeros(orientation), true, radians, sep);
  }
  finishLine(out, line);
}

void saveASIPlatformData(std::ostream& out, uint64_t id, double time, const double* position,
  const double* orientation, double scalar, const double* /*velocity*/, bool radians, bool geodetic,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep, int positionOnly)
{
  const std::string timeText = quoted(olderPlatformDataTime(time, format, referenceYear));
  if (!hasPosition(position))
    return;
  std::string& line = platformDataLine();
  startPlatformDataLine(line, id, timeText, position, radians, geodetic, sep);
  if (positionOnly == 0 && orientation != nullptr)
  {
    // A scalar below 0, or not a number, stands for no value: the orientation goes without its trailing zeros.
    if (scalar >= 0.0)
    {
      appendValues(line, orientation, 3, true, radians, sep);
      if (scalar != 0.0)
        appendShortNumber(line, scalar);
    }
    else
      appendValues(line, orientation, anglesWithoutTrailingZeros(orientation), true, radians, sep);
  }
  finishLine(out, line);
}
