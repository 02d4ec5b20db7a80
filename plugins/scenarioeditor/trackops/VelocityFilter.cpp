#include "plugins/scenarioeditor/trackops/VelocityFilter.h"

#include <cmath>
#include <limits>
#include "core/geodesy/Geodesy.h"
#include "core/geodesy/VectorMath.h"
#include "plugins/common/pluginutils/PUDrawnPoints.h"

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
  // The speeds run between the points the host draws, one a time; a time kept keeps all its points.
  const std::vector<DOVeri::PIPlatformPoint> drawn = PUDrawnPoints::drawnPoints(points);
  if (drawn.size() < 3)
  {
    kept.insert(kept.end(), points.begin(), points.end());
    return;
  }
  std::vector<DOVeri::PIPlatformPoint> passed;
  size_t next = 2;
  if (passes_(speedBetween(drawn[0], drawn[1])))
  {
    passed.push_back(drawn[0]);
    passed.push_back(drawn[1]);
  }
  else
  {
    // One of the first two is the outlier: the one whose speed to the third point is the larger.
    const bool firstIsOff = speedBetween(drawn[1], drawn[2]) <= speedBetween(drawn[0], drawn[2]);
    passed.push_back(drawn[firstIsOff ? 1 : 0]);
    passed.push_back(drawn[2]);
    next = 3;
  }
  for (; next < drawn.size(); ++next)
    if (passes_(speedBetween(passed.back(), drawn[next])))
      passed.push_back(drawn[next]);
  const std::vector<DOVeri::PIPlatformPoint> every = PUDrawnPoints::everyPointAtTheirTimes(passed, points);
  kept.insert(kept.end(), every.begin(), every.end());
}

}
