#include "plugins/scenarioeditor/trackops/VelocityFilter.h"

#include <cmath>
#include <limits>
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/VectorMath.h"

namespace QtSep
{

namespace
{

/// The speed from a to the later b; the largest double when their times are within 1e-6 s.
double speedBetween(const DOVeri::PIPlatformPoint& a, const DOVeri::PIPlatformPoint& b)
{
  const double interval = b.time - a.time;
  if (std::fabs(interval) < 1e-6)
    return std::numeric_limits<double>::max();
  kelCore::Vec3 velocity;
  kelCore::calculateVelFromGeodeticPos(kelCore::Vec3(b.position.x, b.position.y, b.position.z),
    kelCore::Vec3(a.position.x, a.position.y, a.position.z), interval, velocity);
  return kelCore::v3Length(velocity);
}

}

std::string ByGivenSpeed::description() const
{
  return "by given velocity ";
}

void ByGivenSpeed::filterPlatform_(const std::vector<DOVeri::PIPlatformPoint>& points,
  std::vector<DOVeri::PIPlatformPoint>& kept) const
{
  for (const DOVeri::PIPlatformPoint& point : points)
  {
    const DOVeri::PIPoint& v = point.velocity;
    if (v.x == DOVeri::PI_INVALID_DOUBLE || v.y == DOVeri::PI_INVALID_DOUBLE || v.z == DOVeri::PI_INVALID_DOUBLE ||
        passes_(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z)))
      kept.push_back(point);
  }
}

std::string ByCalculatedSpeed::description() const
{
  return "by calculated velocity ";
}

void ByCalculatedSpeed::filterPlatform_(const std::vector<DOVeri::PIPlatformPoint>& points,
  std::vector<DOVeri::PIPlatformPoint>& kept) const
{
  if (points.size() < 3)
  {
    kept.insert(kept.end(), points.begin(), points.end());
    return;
  }
  size_t next = 2;
  if (passes_(speedBetween(points[0], points[1])))
  {
    kept.push_back(points[0]);
    kept.push_back(points[1]);
  }
  else
  {
    // One of the first two is the outlier: the one whose speed to the third point is the larger.
    const bool firstIsOff = speedBetween(points[1], points[2]) <= speedBetween(points[0], points[2]);
    kept.push_back(points[firstIsOff ? 1 : 0]);
    kept.push_back(points[2]);
    next = 3;
  }
  for (; next < points.size(); ++next)
    if (passes_(speedBetween(kept.back(), points[next])))
      kept.push_back(points[next]);
}

}
