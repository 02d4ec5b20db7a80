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
    const double orientation[3] = {point.hasCourse ? point.course : 0.0, 0.0, 0.0};
    double velocity[3] = {0.0, 0.0, 0.0};
    if (point.hasSpeed)
    {
      velocity[0] = point.speed * std::sin(point.course);
      velocity[1] = point.speed * std::cos(point.course);
    }
    const double time =
      point.time == STATIC_TIME ? STATIC_TIME : yearOffset_ + yearOffset(earliestYear_, point.year) + point.time;
    platform_->AddState(time, position, orientation, velocity, nullptr);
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
  auto point = std::make_unique<PosInfo>();
  point->latitude = latitude;
  point->longitude = longitude;
  point->altitude = altitude;
  point->time = time;
  point->year = year;
  if (hasCourse)
  {
    point->course = course;
    point->hasCourse = true;
  }
  if (hasSpeed)
  {
    point->speed = speed;
    point->hasSpeed = true;
  }
  points_[{year, time}] = std::move(point);
}

void TrackData::getOriginLLA(double* lla) const
{
  if (points_.empty())
    return;
  const PosInfo& first = *points_.begin()->second;
  lla[0] = first.latitude;
  lla[1] = first.longitude;
  lla[2] = first.altitude;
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
  const SendPlatformPoint send(platform, referenceYear, earliestYear_);
  for (const auto& entry : points_)
    send(*entry.second);
}
