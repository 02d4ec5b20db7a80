#include "plugins/filereader/legacy/TrackData.h"

#include <algorithm>
#include <cmath>
#include "plugins/filereader/legacy/GpxTime.h"
#include "plugins/filereader/scenario/CategoryDataUD.h"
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
    // A speed without a course runs north.
    const double velocity[3] = {point.speed * std::sin(point.course), point.speed * std::cos(point.course), 0.0};
    const double time =
      point.time == STATIC_TIME ? STATIC_TIME : yearOffset_ + yearOffset(earliestYear_, point.year) + point.time;
    platform_->AddState(time, position, point.hasCourse ? orientation : nullptr, point.hasSpeed ? velocity : nullptr,
      nullptr);
  }

private:
  PlatformUD* platform_;
  double yearOffset_;
  int earliestYear_;
};

}

TrackData::TrackData(ScenarioUD* scenario, bool append, const std::string& trackName, const std::string& platformType)
  : trackName_(trackName), platformType_(platformType), scenario_(scenario), append_(append)
{
}

void TrackData::addData(double time, int year, double latitude, double longitude, double altitude, double course,
  double speed, bool hasCourse, bool hasSpeed)
{
  earliestYear_ = std::min(earliestYear_, year);
  PosInfo point;
  point.latitude = latitude;
  point.longitude = longitude;
  point.altitude = altitude;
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
  // In ascending time, and of the points of one time only the one added last.
  std::sort(points_.begin(), points_.end(), [](const Entry& entry, const Entry& other) {
    return before(entry.point, other.point) ||
      (!before(other.point, entry.point) && entry.sequence < other.sequence);
  });
  const SendPlatformPoint send(platform, referenceYear, earliestYear_);
  for (auto entry = points_.begin(); entry != points_.end(); ++entry)
  {
    const auto next = std::next(entry);
    if (next == points_.end() || before(entry->point, next->point))
      send(entry->point);
  }
  points_.clear();
  points_.shrink_to_fit();
}
