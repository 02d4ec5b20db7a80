#include <algorithm>
#include <cmath>
#include <limits>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/DOVeriValueChecks.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/format/FileFormat.h"
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/streaming/Platform.h"

namespace FileWriterLib
{

namespace
{
constexpr double LARGEST_TIME = std::numeric_limits<double>::max();
/// Two times closer than this are the same end point.
constexpr double SAME_TIME = 1e-6;
const std::string LIVE_LOGGING_CATEGORY = "Live Logging";

/// The frame of every point taken from the host: latitude, longitude and altitude.
DOVeri::PICoordReferenceFrame hostFrame()
{
  DOVeri::PICoordReferenceFrame frame = DOVeri::PI_DEFAULT_REFFRAME;
  frame.coordSystem = DOVeri::PI_COORDSYS_LLA;
  return frame;
}

/// The frame a platform's header names: the point's, with the scenario's reference origin where the point gives
/// none, as the store takes it.
DOVeri::PICoordReferenceFrame headerFrame(const DOVeri::PICoordReferenceFrame& pointFrame)
{
  DOVeri::PICoordReferenceFrame frame = pointFrame;
  if (!DOVeri::isDefined(frame.originLLA))
    frame.originLLA =
      DOVeri::PIPoint(DOVeri::getLatitudeOrigin(), DOVeri::getLongitudeOrigin(), DOVeri::getAltitudeOrigin());
  return frame;
}
}

Platform::Platform(FileFormat& format, unsigned long uniqueId, double dataStartTime)
  : Entity(format, uniqueId, uniqueId, DOVeri::PI_OBJECT_PLATFORM), dataStartTime_(dataStartTime)
{
}

double Platform::endTime() const
{
  switch (state_)
  {
  case StaticMade:
  case StaticAtClose:
    return transitionOrScenarioTime_();
  case StaticNextFile:
    return format_.scenarioTime();
  default:
    return endTime_;
  }
}

void Platform::addPoint_(const DOVeri::PIPlatformPoint& point)
{
  // The host keeps every point of a platform, two at one time among them, and draws the last of a time there: a
  // point is held after those of its time, as it came.
  const auto after = std::upper_bound(points_.begin(), points_.end(), point.time,
    [](double time, const DOVeri::PIPlatformPoint& held) { return time < held.time; });
  points_.insert(after, point);
}

void Platform::writePoint_(const DOVeri::PIPlatformPoint& point)
{
  if (point.time > endTime_)
    endTime_ = point.time;
  format_.writePlatformPoint(uniqueId_, point);
  ++pointsWritten_;
}

void Platform::writeInTimeOrder_(const DOVeri::PIPlatformPoint& point)
{
  // Points held because they came ahead of the scenario time, and that lie at or before this one, go first: a feed
  // sent in time order whose points come on either side of the scenario time is written in time order.
  writePoints_(startTime_, point.time);
  writePoint_(point);
}

void Platform::writePoints_(double t0, double t1)
{
  if (points_.empty())
    return;
  auto next = std::find_if(points_.begin(), points_.end(),
    [t0](const DOVeri::PIPlatformPoint& point) { return !(point.time < t0); });
  for (; next != points_.end() && next->time <= t1; ++next)
    writePoint_(*next);
  points_.erase(points_.begin(), next);
}

bool Platform::hostPoint_(double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PIPlatformPoint& point) const
{
  return DOVeri::getDataPoint(uniqueId_, time, &point, method, hostFrame()) == 0;
}

bool Platform::hostPointAt_(double time, DOVeri::PIPlatformPoint& point) const
{
  // Past the last stored point a live scene holds the platform there, and the host gives that point with its own time.
  if (!hostPoint_(time, DOVeri::PI_RETRIEVE_INTERPOLATE, point))
    return false;
  point.time = time;
  return true;
}

void Platform::addData(const DOVeri::PIPlatformPoint& point, double now)
{
  if (state_ == Marker || state_ == Ignore)
    return;
  if (point.time == -1.0)
  {
    points_.clear();
    points_.push_back(point);
    if (inTransition_)
      state_ = StaticNextFile;
    return;
  }
  if (point.time < dataStartTime_)
    return;
  if (inTransition_)
  {
    if (point.time > transitionTime_)
      addPoint_(point);
    else if (active())
      writeInTimeOrder_(point);
    else
    {
      addPoint_(point);
      if (state_ != Pending)
        makePlatform_(transitionTime_);
    }
    return;
  }
  if (point.time > now)
  {
    addPoint_(point);
    if (active())
      writePoints_(startTime_, now);
    else if (state_ != Pending)
      makePlatform_(now);
  }
  else if (active())
    writeInTimeOrder_(point);
  else
  {
    addPoint_(point);
    if (state_ != Pending)
      makePlatform_(now);
  }
}

void Platform::makePlatform_(double t)
{
  // Points held from before the file's data start (while the platform was pending in an earlier file) lie in
  // no window of this file; kept, they would follow the host's start position and take the time back.
  const auto beforeDataStart = [this](const DOVeri::PIPlatformPoint& point) {
    return point.time != -1.0 && point.time < dataStartTime_;
  };
  points_.erase(std::remove_if(points_.begin(), points_.end(), beforeDataStart), points_.end());
  int count = static_cast<int>(std::count_if(points_.begin(), points_.end(),
    [this, t](const DOVeri::PIPlatformPoint& point) { return dataStartTime_ <= point.time && point.time <= t; }));
  if (points_.empty() || points_.front().time != dataStartTime_)
  {
    DOVeri::PIPlatformPoint start;
    if (hostPoint_(dataStartTime_, DOVeri::PI_RETRIEVE_INTERPOLATE, start))
    {
      points_.insert(points_.begin(), start);
      ++count;
    }
  }
  if (count == 0)
    return;
  active_ = true;
  state_ = Made;
  format_.writePlatformHeader(uniqueId_, headerFrame(points_.front().referenceFrame));
  format_.writeAttachedGOG(uniqueId_);
  startTime_ = points_.front().time;
  writePoints_(startTime_, t);
  writeDelay_(startTime_, endTime_);
  createChildren_(startTime_, t);
}

void Platform::makeStaticPlatform_(double t0, double t1)
{
  active_ = true;
  staticPoint_ = points_.front();
  format_.writePlatformHeader(uniqueId_, headerFrame(staticPoint_.referenceFrame));
  format_.writeAttachedGOG(uniqueId_);
  format_.writePlatformPoint(uniqueId_, staticPoint_);
  points_.clear();
  startTime_ = t0;
  endTime_ = t1;
  writeDelay_(t0, t1);
  createChildren_(startTime_, endTime_);
}

void Platform::makeMarkerPlatform_(double t0, double t1)
{
  std::vector<DOVeri::PIPlatformPoint> stored;
  DOVeri::getDataPoints(uniqueId_, 0.0, LARGEST_TIME, &stored, hostFrame());
  if (stored.empty())
    return;
  if (stored.size() == 1)
  {
    if (stored.front().time == -1.0)
    {
      points_.push_back(stored.front());
      makeStaticPlatform_(t0, t1);
      return;
    }
    stored.push_back(stored.front());
    stored.back().time = t1;
  }
  DOVeri::PIPlatformPoint first = stored[0];
  DOVeri::PIPlatformPoint second = stored[1];
  if (first.time >= t1 || t0 >= second.time)
    return;
  first.time = std::max(first.time, t0);
  second.time = std::min(second.time, t1);
  active_ = true;
  format_.writePlatformHeader(uniqueId_, headerFrame(first.referenceFrame));
  format_.writePlatformPoint(uniqueId_, first);
  format_.writePlatformPoint(uniqueId_, second);
  startTime_ = first.time;
  endTime_ = second.time;
  writeDelay_(startTime_, endTime_);
  format_.writeAttachedGOG(uniqueId_);
  createChildren_(startTime_, endTime_);
}

void Platform::createChildren_(double t0, double t1)
{
  for (ChildEntity* child : children_)
    child->createIfPossible(t0, t1);
}

void Platform::createIfPossible(double t)
{
  if (active() || (state_ != NotMade && state_ != Made))
    return;
  if (state_ == Made && points_.empty())
  {
    DOVeri::PIPlatformPoint last;
    if (hostPoint_(t, DOVeri::PI_RETRIEVE_LAST, last))
    {
      last.time = dataStartTime_;
      points_.push_back(last);
    }
  }
  makePlatform_(t);
}

void Platform::writeHeldPoints(double t)
{
  if (active() || (state_ != NotMade && state_ != Made) || (!points_.empty() && points_.front().time == -1.0))
    return;
  // A fix on the boundary ends the old file and begins this one: the platform is made here at once, as a log that
  // ends before its next fix (a killed one) would otherwise leave this file without it.
  if ((!points_.empty() && points_.front().time <= t) || hasFixAt_(dataStartTime_))
    makePlatform_(t);
}

bool Platform::hasFixAt_(double time) const
{
  std::vector<DOVeri::PIPlatformPoint> at;
  return DOVeri::getDataPoints(uniqueId_, time, time, &at, hostFrame()) == 0 && !at.empty();
}

void Platform::addChild(ChildEntity* child)
{
  Entity::addChild(child);
  if (active() || state_ == Ignore || points_.size() != 1)
    return;
  const bool timeless = points_.front().time == -1.0;
  if (state_ == Pending)
  {
    if (timeless)
      savedState_ = StaticMade;
  }
  else if (timeless)
  {
    makeStaticPlatform_(dataStartTime_, LARGEST_TIME);
    state_ = StaticMade;
  }
  else if (state_ == NotMade)
    makePlatform_(points_.front().time);
}

void Platform::configure(double t, bool keepActive)
{
  if (keepActive && active())
  {
    Entity::configure(t, true);
    dataStartTime_ = t;
    return;
  }
  Entity::configure(t, keepActive);
  dataStartTime_ = t;
  startTime_ = -1.0;
  endTime_ = -1.0;
  if (state_ == StaticAtClose)
    points_.push_back(staticPoint_);
  else if (state_ == StaticMade)
  {
    points_.push_back(staticPoint_);
    makeStaticPlatform_(dataStartTime_, LARGEST_TIME);
  }
}

bool Platform::pending(double t0, double t1) const
{
  if (active())
    return true;
  if (state_ == Ignore)
    return false;
  if (state_ == Marker)
    return true;
  if (!points_.empty() && points_.front().time == -1.0)
    return true;
  if (!points_.empty() && points_.back().time >= t0 && points_.front().time <= t1)
    return true;
  return drawnFromAnEarlierFile_();
}

bool Platform::drawnFromAnEarlierFile_() const
{
  DOVeri::PIPlatformPoint start;
  return state_ == Made && !active() && hostPoint_(dataStartTime_, DOVeri::PI_RETRIEVE_INTERPOLATE, start);
}

void Platform::makeFromTheHost_(double t1)
{
  if (!drawnFromAnEarlierFile_())
    return;
  DOVeri::PIPlatformPoint end;
  if (t1 - dataStartTime_ >= SAME_TIME && hostPointAt_(t1, end))
    addPoint_(end);
  makePlatform_(t1);
  writeGeneric_(startTime_, endTime_);
}

void Platform::flush(PluginClient::Interfaces::LiveLoggingInterface::FlushType type)
{
  if (active())
    return;
  if (points_.size() == 1 && points_.front().time == -1.0 &&
    type != PluginClient::Interfaces::LiveLoggingInterface::FLUSH_REMAPPED)
    return;
  points_.clear();
  startTime_ = -1.0;
  endTime_ = -1.0;
}

void Platform::close(double t0, double t1)
{
  switch (state_)
  {
  case Ignore:
    return;
  case Pending:
    if (savedState_ == StaticNextFile)
      savedState_ = NotMade;
    return;
  case Marker:
    makeMarkerPlatform_(t0, t1);
    writeGeneric_(startTime_, endTime_);
    return;
  case StaticNextFile:
    state_ = NotMade;
    return;
  case StaticMade:
    startTime_ = t0;
    endTime_ = t1;
    break;
  default:
    break;
  }
  if (!active())
  {
    // A platform made in an earlier file that has no point of its own in this one, as one in a pause of its feed,
    // is written as the host draws it over the file.
    if (points_.empty() || (points_.front().time != -1.0 && points_.front().time > t1))
    {
      makeFromTheHost_(t1);
      return;
    }
    if (points_.front().time == -1.0)
    {
      makeStaticPlatform_(t0, t1);
      writeGeneric_(startTime_, endTime_);
      state_ = StaticAtClose;
      return;
    }
    auto last = std::find_if(points_.begin(), points_.end(),
      [t1](const DOVeri::PIPlatformPoint& point) { return point.time > t1; });
    size_t count = static_cast<size_t>(last - points_.begin());
    DOVeri::PIPlatformPoint end;
    if (std::fabs((last - 1)->time - t1) >= SAME_TIME && hostPointAt_(t1, end))
    {
      points_.insert(last, end);
      ++count;
    }
    if (count == 1)
    {
      DOVeri::PIPlatformPoint copy = points_.front();
      copy.time = t1;
      points_.insert(points_.begin() + 1, copy);
    }
    makePlatform_(t1);
    writeGeneric_(startTime_, endTime_);
    return;
  }
  if (state_ == Made && t1 > endTime_)
  {
    writePoints_(t0, t1);
    DOVeri::PIPlatformPoint end;
    const bool ended = std::fabs(endTime_ - t1) >= SAME_TIME && hostPointAt_(t1, end);
    if (ended)
    {
      format_.writePlatformPoint(uniqueId_, end);
      endTime_ = t1;
    }
    if (pointsWritten_ == 1 && !ended && hostPoint_(t1, DOVeri::PI_RETRIEVE_LAST, end))
    {
      end.time = t1;
      format_.writePlatformPoint(uniqueId_, end);
      endTime_ = t1;
    }
  }
  writeDelay_(startTime_, endTime_);
  writeGeneric_(startTime_, endTime_);
  for (ChildEntity* child : children_)
    child->close(startTime_, endTime_);
  pointsWritten_ = 0;
}

void Platform::remove(double t, std::vector<Entity*>& removed)
{
  close(startTime_, t);
  const std::vector<ChildEntity*> children = children_;
  for (ChildEntity* child : children)
  {
    removed.push_back(child);
    child->remove(endTime_, removed);
  }
}

void Platform::addDelay(std::unique_ptr<Delay> delay)
{
  checkForCategoryCommands_(delay.get());
  Entity::addDelay(std::move(delay));
}

void Platform::updateInitial(std::unique_ptr<Delay> delay)
{
  checkForCategoryCommands_(delay.get());
  Entity::updateInitial(std::move(delay));
}

void Platform::checkForCategoryCommands_(const Delay* delay)
{
  const CategoryDataDelay* category = dynamic_cast<const CategoryDataDelay*>(delay);
  if (category == nullptr || category->point().category != LIVE_LOGGING_CATEGORY)
    return;
  const std::string& value = category->point().value;
  if (value == "Marker")
  {
    state_ = Marker;
    points_.clear();
  }
  else if (value == "Ignore")
  {
    if (active())
      ZADezuri::debugPrint("Platform " + name_() + " is already active, cannot set Live Logging to Ignore.\n");
    else
      state_ = Ignore;
  }
  else if (value == "Pending")
  {
    if (active())
      ZADezuri::debugPrint("Platform " + name_() + " is already active, cannot set Live Logging to Pending.\n");
    else
    {
      savedState_ = state_;
      state_ = Pending;
    }
  }
  else if (value == "Active")
  {
    if (active())
      ZADezuri::debugPrint(
        "Platform " + name_() + " is already active, setting Live Logging to active has no effect.\n");
    else if (state_ == Ignore)
      ZADezuri::debugPrint("Live Logging for platform " + name_() + " is already set to Ignore.\n");
    else if (state_ == Pending)
    {
      state_ = savedState_;
      // A flush may have taken the static point since it was saved; then there is nothing to write yet.
      if (state_ == StaticMade && !points_.empty())
        makeStaticPlatform_(dataStartTime_, LARGEST_TIME);
    }
    else
      state_ = NotMade;
  }
}

std::string Platform::name_() const
{
  DOVeri::PIPlatformHeader header("Unknown", 0, "UnknownV.png");
  return DOVeri::getHeader(uniqueId_, &header) == 0 ? header.callsign : "N/A";
}

}
