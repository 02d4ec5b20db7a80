/*
 * Decides whether a platform hardly moves and can reduce its track to a standing position.
 * isStationary compares the points between the begin and end time with the enabled limits for
 * distance and angles. execute does not consult those limits: it takes the first point, clears its
 * velocity and replaces the whole track with one or two copies of it.
 */
#include "plugins/scenarioeditor/trackops/MakeStationary.h"

#include <cmath>
#include <vector>
#include "core/geodesy/Geodesy.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/trackops/TrackRewrite.h"

namespace QtSep
{

namespace
{

// Angle limits are held in radians; the setters convert from whole degrees.
constexpr double DEFAULT_ANGLE_LIMIT = 10.0 * kelCore::DEG2RAD;

const DOVeri::PICoordReferenceFrame LLA_FRAME(DOVeri::PI_COORDSYS_LLA);


}

// The time span is read from the clock once, at construction, and does not follow later changes of
// the clock.
MakeStationary::MakeStationary()
  : yaw_(DEFAULT_ANGLE_LIMIT),
    pitch_(DEFAULT_ANGLE_LIMIT),
    roll_(DEFAULT_ANGLE_LIMIT),
    beginTime_(DOVeri::clockGetBegin()),
    endTime_(DOVeri::clockGetEnd())
{
}

void MakeStationary::setDistance(bool enabled, int metres)
{
  distanceEnabled_ = enabled;
  distance_ = metres;
}

void MakeStationary::setYaw(bool enabled, int degrees)
{
  yawEnabled_ = enabled;
  yaw_ = degrees * kelCore::DEG2RAD;
}

void MakeStationary::setPitch(bool enabled, int degrees)
{
  pitchEnabled_ = enabled;
  pitch_ = degrees * kelCore::DEG2RAD;
}

void MakeStationary::setRoll(bool enabled, int degrees)
{
  rollEnabled_ = enabled;
  roll_ = degrees * kelCore::DEG2RAD;
}

bool MakeStationary::isStationary(uint64_t id) const
{
  std::vector<DOVeri::PIPlatformPoint> points;
  DOVeri::getDataPoints(id, beginTime_, endTime_, &points, LLA_FRAME);
  if (points.empty())
    return false;
  // A lone point has nothing to be compared with, so it passes unless its time is -1.0, the mark
  // execute gives a track it has already reduced.
  if (points.size() == 1)
    return points.front().time != -1.0;
  if (!distanceEnabled_ && !yawEnabled_ && !pitchEnabled_ && !rollEnabled_)
    return true;

  // Every point is measured against the first position, not the previous one, so a slow drift adds
  // up and is noticed.
  const DOVeri::PIPoint reference = points.front().position;
  // Each angle reference starts invalid and is filled by isStationary_ from the first point that
  // has a valid angle.
  double yaw = DOVeri::PI_INVALID_DOUBLE;
  double pitch = DOVeri::PI_INVALID_DOUBLE;
  double roll = DOVeri::PI_INVALID_DOUBLE;
  for (const DOVeri::PIPlatformPoint& point : points)
  {
    if (!isStationary_(distanceEnabled_, distance_, reference, point.position) ||
        !isStationary_(yawEnabled_, yaw_, yaw, point.orientation.x) ||
        !isStationary_(pitchEnabled_, pitch_, pitch, point.orientation.y) ||
        !isStationary_(rollEnabled_, roll_, roll, point.orientation.z))
      return false;
  }
  return true;
}

bool MakeStationary::isStationary_(bool enabled, double limit, const DOVeri::PIPoint& reference,
  const DOVeri::PIPoint& point) const
{
  if (!enabled)
    return true;
  // This is a distance over the ground: the point's altitude is not passed, so a purely vertical
  // move does not count.
  return kelCore::sodanoInverse(reference.x, reference.y, reference.z, point.x, point.y, nullptr, nullptr) < limit;
}

bool MakeStationary::isStationary_(bool enabled, double limit, double& reference, double angle) const
{
  // A point without a valid angle neither fails the test nor becomes the reference.
  if (!enabled || angle == DOVeri::PI_INVALID_DOUBLE)
    return true;
  if (reference == DOVeri::PI_INVALID_DOUBLE)
  {
    reference = kelCore::angFix(angle, kelCore::EXTENTS_ZERO_TO_TWO_PI);
    return true;
  }
  // Differences are taken the short way round the circle: a reference of 356 degrees and an angle
  // of 4 differ by 352, which becomes 8.
  double difference = reference - kelCore::angFix(angle, kelCore::EXTENTS_ZERO_TO_TWO_PI);
  if (std::fabs(difference) <= kelCore::PI)
    difference = std::fabs(difference);
  else
  {
    difference = kelCore::angFix(difference, kelCore::EXTENTS_ZERO_TO_TWO_PI);
    difference = difference > kelCore::PI ? std::fabs(difference - kelCore::TWO_PI) : std::fabs(difference);
  }
  return difference < limit;
}

int MakeStationary::execute(uint64_t id, bool maintainLifeSpan)
{
  DOVeri::PIPlatformPoint first(DOVeri::PI_INVALID_DOUBLE);
  // A non-zero code goes back to the caller before the track has been touched.
  if (const int fetched = DOVeri::getDataPoint(id, 0.0, &first, DOVeri::PI_RETRIEVE_FIRST, LLA_FRAME))
    return fetched;
  // Read before the points are replaced, since afterwards the old end of the track is gone.
  const double latest = DOVeri::getLatestTime(id);
  // A platform that stands has no velocity, whatever the first point was given or worked out before.
  first.velocity = DOVeri::PIPoint(0.0, 0.0, 0.0);
  std::vector<DOVeri::PIPlatformPoint> stationary{first};
  // A second point at the latest time preserves the life span. If both times are equal, one point
  // is enough, and it gets the time -1.0.
  if (maintainLifeSpan && first.time != latest)
  {
    stationary.push_back(first);
    stationary.back().time = latest;
  }
  else
    stationary.front().time = -1.0;
  return replaceEntityPoints(id, stationary, wholeTrack(id, LLA_FRAME), addEachPoint<DOVeri::PIPlatformPoint>);
}

}
