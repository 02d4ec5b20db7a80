#include "plugins/filereader/orbit/Propagator.h"

#include <cstdlib>
#include <limits>
#include "core/geodesy/CalculateRelAng.h"
#include "core/geodesy/CoordinateConverter.h"
#include "kelNotify/Notify.h"
#include "plugins/filereader/orbit/sgp4io.h"
#include "utils/text/CLocale.h"

namespace
{

/// Whether columns first to last (from 1, inclusive) can be read from the line.
bool validRange(uint64_t first, uint64_t last, const std::string& line)
{
  // Columns are unsigned, so refusing 0 keeps first - 1 from wrapping round in the callers'
  // substr.
  return first >= 1 && first < last && last < line.size();
}

}

Propagator::Propagator(const std::string& name, const std::string& line1, const std::string& line2)
  : name_(name), line1_(line1), line2_(line2)
{
}

Propagator::~Propagator() = default;

void Propagator::setTLE(const std::string& name, const std::string& line1, const std::string& line2)
{
  name_ = name;
  line1_ = line1;
  line2_ = line2;
}

double Propagator::estimatedError(double time) const
{
  return time / 86400.0;
}

double Propagator::epochDay() const
{
  return getDouble_(21, 32, line1_);
}

double Propagator::epochTime() const
{
  // Day 1.0 is the year's first instant, hence the 1 taken off: day 32.5 gives 31.5 * 86400 =
  // 2721600 s.
  return 86400.0 * (epochDay() - 1.0);
}

int32_t Propagator::epochYear() const
{
  return AIAA::fullYear(getInt_(19, 20, line1_));
}

int32_t Propagator::launchYear() const
{
  return AIAA::fullYear(getInt_(10, 11, line1_));
}

int32_t Propagator::idNumber() const
{
  return getInt_(3, 7, line1_);
}

void Propagator::toGeodetic_(const double* ecefPosition, const double* ecefVelocity, double* position,
  double* orientation, double* velocity) const
{
  if (!ecefPosition || !ecefVelocity || !position || !orientation || !velocity)
    return;

  const kelCore::Vec3 ecef(ecefPosition[0], ecefPosition[1], ecefPosition[2]);
  kelCore::Vec3 lla;
  // The velocity conversion needs this geodetic position, so it comes first; when it fails, the
  // output arrays keep their contents.
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(ecef, lla) != 0)
    return;
  kelCore::Vec3 enu;
  kelCore::CoordinateConverter::convertEcefToGeodeticVel(
    lla, kelCore::Vec3(ecefVelocity[0], ecefVelocity[1], ecefVelocity[2]), enu, kelCore::LOCAL_LEVEL_FRAME_NED);
  kelCore::Vec3 angles;
  kelCore::calculateFlightPathAngles(enu, angles);
  for (int i = 0; i < 3; ++i)
  {
    position[i] = lla[i];
    orientation[i] = angles[i];
    velocity[i] = enu[i];
  }
}

double Propagator::getDouble_(uint64_t first, uint64_t last, const std::string& line) const
{
  if (!validRange(first, last, line))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR)
      << "Unable to get double [" << first << ", " << last << "] from TLE line: " << line << std::endl;
    // Stays minus infinity through epochTime and fails the epoch day check in writeSatProp2ASI.
    return -std::numeric_limits<double>::infinity();
  }
  const std::string field = line.substr(first - 1, last - first + 1);
  // The fixed locale keeps the decimal point a point whatever locale the process uses.
  return strtod_l(field.c_str(), nullptr, UTILS::cLocale());
}

int32_t Propagator::getInt_(uint64_t first, uint64_t last, const std::string& line) const
{
  if (!validRange(first, last, line))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR)
      << "Unable to get int [" << first << ", " << last << "] from TLE line: " << line << std::endl;
    return -2147483647;
  }
  // The cut ends the number at its column: from 24032.5 the year is 24, where strtol on the whole
  // line would read 24032.
  const std::string field = line.substr(first - 1, last - first + 1);
  return static_cast<int32_t>(std::strtol(field.c_str(), nullptr, 10));
}
