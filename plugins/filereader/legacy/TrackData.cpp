#include "plugins/filereader/legacy/TrackData.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include "core/geodesy/CalculateRelAng.h"
#include "plugins/filereader/legacy/GpxTime.h"
#include "plugins/filereader/scenario/CategoryDataUD.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "utils/records/CategoryNames.h"

namespace
{

/// The time of a waypoint's point: the mark of a static platform.
constexpr double STATIC_TIME = -1.0;

/// Whether the point comes before the other in a track: by its year, then by its time in that year.
bool before(const PosInfo& point, const PosInfo& other)
{
  return point.year != other.year ? point.year < other.year : point.time < other.time;
}

/// Adds points to a platform in ascending time. A track point's time is shifted by the whole years from the
/// scenario's reference year to the track's earliest year (none when that is not later), and by the years
/// from the earliest year to the point's own; a waypoint's point keeps its static time.
class SendPlatformPoint
{
public:
  SendPlatformPoint(PlatformUD* platform, int referenceYear, int earliestYear)
    : platform_(platform), yearOffset_(yearOffset(referenceYear, earliestYear)), earliestYear_(earliestYear)
  {
  }

  void operator()(const PosInfo& point) const
  {
    const double position[3] = {point.latitude, point.longitude, point.altitude};
    const double orientation[3] = {point.course, 0.0, 0.0};
    // Along the course given; a speed without one is turned onto the course of the fixes once the track is in.
    const double velocity[3] = {point.speed * std::sin(point.course), point.speed * std::cos(point.course), 0.0};
    platform_->AddState(timeOf(point), position, point.hasCourse ? orientation : nullptr,
      point.hasSpeed ? velocity : nullptr, nullptr);
  }

  /// The time of the point's state.
  double timeOf(const PosInfo& point) const
  {
    return point.time == STATIC_TIME ? STATIC_TIME : yearOffset_ + yearOffset(earliestYear_, point.year) + point.time;
  }

private:
  PlatformUD* platform_;
  double yearOffset_;
  int earliestYear_;
};

/**
 * Gives each point without an altitude of its own, among points of one track in ascending time (each entry holding
 * its PosInfo as `point`), the altitude of the line in time between the nearest points before and after it that
 * have one, the nearest one's altitude before the first or after the last of them; where no point has one, they
 * stay at 0.
 */
template <typename Entries>
void fillUnknownAltitudes(Entries& points, const SendPlatformPoint& send)
{
  const auto known = [](const auto& entry) { return entry.point.hasAltitude; };
  auto from = std::find_if(points.begin(), points.end(), known);
  if (from == points.end())
    return;
  for (auto entry = points.begin(); entry != from; ++entry)
    entry->point.altitude = from->point.altitude;
  for (auto to = std::find_if(std::next(from), points.end(), known); to != points.end();
       from = to, to = std::find_if(std::next(from), points.end(), known))
  {
    const double start = send.timeOf(from->point);
    const double span = send.timeOf(to->point) - start;
    const double rise = to->point.altitude - from->point.altitude;
    // The times of a track ascend; only a day written past its month's end may give two points one time.
    for (auto entry = std::next(from); entry != to; ++entry)
      entry->point.altitude =
        from->point.altitude + (span > 0.0 ? rise * (send.timeOf(entry->point) - start) / span : 0.0);
  }
  for (auto entry = std::next(from); entry != points.end(); ++entry)
    entry->point.altitude = from->point.altitude;
}

/**
 * Gives the state of a point that lacks a course or a speed, on a platform whose states carry velocities or
 * orientations given by other points, what a track of positions only gets there, instead of zeros: the velocity
 * its fixes show (from the state before, or after for the first), kept marked as not given; with a speed of its
 * own, that speed along the course of that velocity, level (none where the fixes do not move); without a course,
 * the heading and pitch of its velocity, kept marked as not given too, so that the host works out the heading as it
 * does for a track of positions only: along the velocity where the point moves, and where it stands, the heading it
 * came with.
 */
void completeFromFixes(PlatformUD& platform, const PosInfo& point, double time)
{
  auto* motion = dynamic_cast<LinearPlatMotionUD*>(platform.motion());
  if (!motion)
    return;
  const auto found = motion->states().find(time);
  if (found == motion->states().end())
    return;
  MotionStateUD& state = *found->second;
  MotionStateUD fixes = state;
  motion->_FindSpeed(&fixes);
  const double* shown = fixes.velocity();
  if (platform.velocityGiven())
  {
    const double level = std::hypot(shown[0], shown[1]);
    if (!point.hasSpeed)
    {
      state.setVelocity(shown[0], shown[1], shown[2]);
      state.setVelocityGiven(false);
    }
    else if (level > 0.0)
      state.setVelocity(point.speed * shown[0] / level, point.speed * shown[1] / level, 0.0);
    else
      state.setVelocity(0.0, 0.0, 0.0);
  }
  if (platform.orientationGiven() && !point.hasCourse)
  {
    const double* velocity = platform.velocityGiven() ? state.velocity() : shown;
    kelCore::Vec3 angles;
    kelCore::calculateFlightPathAngles(kelCore::Vec3(velocity[0], velocity[1], velocity[2]), angles);
    state.SetOrientation(angles[0], angles[1], angles[2]);
    state.setOrientationGiven(false);
  }
}

}

TrackData::TrackData(ScenarioUD* scenario, bool append, const std::string& trackName, const std::string& platformType)
  : trackName_(trackName), platformType_(platformType), scenario_(scenario), append_(append)
{
}

void TrackData::addData(double time, int year, double latitude, double longitude, double altitude, double course,
  double speed, bool hasCourse, bool hasSpeed, bool hasAltitude)
{
  earliestYear_ = std::min(earliestYear_, year);
  PosInfo point;
  point.latitude = latitude;
  point.longitude = longitude;
  if (hasAltitude)
  {
    point.altitude = altitude;
    point.hasAltitude = true;
  }
  point.time = time;
  point.year = year;
  if (hasCourse)
  {
    point.course = course;
    point.hasCourse = true;
  }
  if (hasSpeed)
  {
    point.speed = speed;
    point.hasSpeed = true;
  }
  points_.push_back({point, points_.size()});
}

void TrackData::getOriginLLA(double* lla) const
{
  if (points_.empty())
    return;
  // The earliest point; of two at that time, the later one added, which replaced the other.
  const PosInfo* first = &points_.front().point;
  for (const Entry& entry : points_)
    if (!before(*first, entry.point))
      first = &entry.point;
  lla[0] = first->latitude;
  lla[1] = first->longitude;
  lla[2] = first->altitude;
}

void TrackData::sendToASI()
{
  if (earliestYear_ == NO_YEAR)
    return;
  const int referenceYear = scenario_->dataFormat.referenceYear;
  PlatformUD* platform = nullptr;
  if (append_ && scenario_->highestId != 0)
  {
    platform = scenario_->findPlatform(scenario_->highestId);
    if (platform == nullptr)
      return;
  }
  else
  {
    const uint64_t id = ++scenario_->highestId;
    auto header = std::make_unique<PlatformHeaderUD>(id, nullptr);
    header->SetIconName(iconName_, 0);
    header->SetCallSign(trackName_ + " " + std::to_string(id));
    header->SetCoordSystem(UTILS::CS_LLA);
    header->LatLonAlt(scenario_->refOrigin.referenceLat(), scenario_->refOrigin.referenceLon(),
      scenario_->refOrigin.referenceAlt(), false);
    auto created = std::make_unique<PlatformUD>(scenario_, std::move(header));
    platform = created.get();
    if (scenario_->addPlatform(std::move(created)) != UD_NO_ERROR)
      return;
    scenario_->addCategoryData(platform, -1.0, PLATFORM_TYPE_CATEGORY_NAME, platformType_, false);
    scenario_->addCategoryData(platform, -1.0, UTILS::DATA_FORMAT_CATEGORY_NAME, UTILS::DATA_FORMAT_GPX_CATEGORY_VALUE,
      false);
  }
  // In ascending time, and of the points of one time only the one added last, which replaced the others.
  std::sort(points_.begin(), points_.end(), [](const Entry& entry, const Entry& other) {
    return before(entry.point, other.point) ||
      (!before(other.point, entry.point) && entry.sequence > other.sequence);
  });
  points_.erase(std::unique(points_.begin(), points_.end(),
                  [](const Entry& kept, const Entry& entry) { return !before(kept.point, entry.point); }),
    points_.end());
  const SendPlatformPoint send(platform, referenceYear, earliestYear_);
  fillUnknownAltitudes(points_, send);
  for (const Entry& entry : points_)
    send(entry.point);
  // Once every fix is in, as a point's velocity is worked out from its neighbours; a track of positions only has
  // its velocities and headings worked out when it is sent to the host, as every such track has.
  if (platform->velocityGiven() || platform->orientationGiven())
    for (const Entry& entry : points_)
      if (entry.point.time != STATIC_TIME && !(entry.point.hasCourse && entry.point.hasSpeed))
        completeFromFixes(*platform, entry.point, send.timeOf(entry.point));
  points_.clear();
  points_.shrink_to_fit();
}
