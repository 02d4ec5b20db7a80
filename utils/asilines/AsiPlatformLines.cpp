#include "utils/asilines/AsiPlatformLines.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "utils/asilines/AsiFieldText.h"

using namespace AsiField;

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

void saveASIPlatformAttachedGOG(std::ostream& out, uint64_t id, const std::vector<std::string>* files,
  const std::string& sep)
{
  if (files == nullptr)
    return;
  for (const std::string& file : *files)
    if (!file.empty())
      out << "PlatformAttachedGOG" << sep << id << sep << quoted(file) << "\n";
}

void saveASIPlatformData(std::ostream& out, uint64_t id, double time, const double* position,
  const double* orientation, const double* velocity, const double* /*acceleration*/, bool radians, bool geodetic,
  kelCore::TimeFormat format, int referenceYear, const std::string& sep, int positionOnly)
{
  if (position == nullptr)
  {
    std::cerr << "ERROR:  Unable to obtain Platform Data position.\n";
    return;
  }
  std::string timeText;
  if (!timeField(time, format, referenceYear, "Platform Data", timeText))
    return;
  // The line is built in one buffer, kept from line to line, and handed to the stream at once: live logging
  // and exports write a line for every point.
  thread_local std::string line;
  line.assign("PlatformData").append(sep);
  char idText[24];
  line.append(idText, std::to_chars(idText, idText + sizeof idText, id).ptr).append(sep).append(timeText).append(sep);
  const auto number = [&sep](double value) {
    appendShortNumber(line, value);
    line.append(sep);
  };
  const auto angleOf = [&sep, radians](double value) {
    appendAngle(line, value, radians);
    line.append(sep);
  };
  if (geodetic)
  {
    angleOf(position[0]);
    angleOf(position[1]);
  }
  else
  {
    number(position[0]);
    number(position[1]);
  }
  number(position[2]);

  if (positionOnly == 0)
  {
    const bool usableVelocity = velocity != nullptr && !(velocity[0] == -1.0 && velocity[1] == -1.0 && velocity[2] == -1.0);
    if (usableVelocity)
    {
      if (orientation != nullptr)
      {
        for (int i = 0; i < 3; ++i)
          angleOf(orientation[i]);
        for (int i = 0; i < 3; ++i)
          number(velocity[i]);
      }
    }
    else if (orientation != nullptr)
    {
      // Trailing zero angles are left out, as long as the yaw is not 0 itself.
      int count = 3;
      if (orientation[0] != 0.0 && orientation[2] == 0.0)
        count = orientation[1] == 0.0 ? 1 : 2;
      for (int i = 0; i < count; ++i)
        angleOf(orientation[i]);
    }
  }
  line.push_back('\n');
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}
