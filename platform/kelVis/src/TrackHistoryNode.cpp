#include "kelVis/TrackHistoryNode.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <osg/CoordinateSystemNode>
#include "core/extras/Prefetch.h"
#include "core/time/HoursTimeFormatter.h"
#include "core/time/MinutesTimeFormatter.h"
#include "core/time/SecondsTimeFormatter.h"
#include "kelVis/ColorUtils.h"
#include "kelVis/Constants.h"
#include "kelVis/Math.h"
#include "kelVis/Registry.h"

namespace kelVis {

namespace {

/// Metres of ribbon on each side of the line per pixel of line width.
constexpr double kRibbonMetresPerPixel = 10.0;

const osg::EllipsoidModel& wgs84Model()
{
  static const osg::ref_ptr<osg::EllipsoidModel> model = new osg::EllipsoidModel;
  return *model;
}

/// Pixels between a tick and its label.
constexpr float kTickLabelOffset = 8.0f;

/// A tick's time in the labels' format, with the decimals the label interval needs (none when it is
/// whole seconds, else two).
std::string tickTime(double time, kelData::ElapsedTimeFormat format, double labelInterval)
{
  const unsigned short precision = labelInterval == std::floor(labelInterval) ? 0 : 2;
  std::ostringstream text;
  switch (format)
  {
  case kelData::ELAPSED_MINUTES:
    kelCore::MinutesTimeFormatter::toStream(text, kelCore::Seconds(time), precision);
    break;
  case kelData::ELAPSED_HOURS:
    kelCore::HoursTimeFormatter::toStream(text, kelCore::Seconds(time), precision);
    break;
  default:
    kelCore::SecondsTimeFormatter::toStream(text, kelCore::Seconds(time), precision);
    break;
  }
  return text.str();
}

/// The unit vector across a track going `along` at `here`, level with the ground (east where the
/// track does not move).
osg::Vec3d across(const osg::Vec3d& along, const osg::Vec3d& here)
{
  osg::Vec3d side = along ^ here;
  if (side.normalize() == 0.0)
    side = osg::Vec3d(Math::localToWorld(here).getRotate() * osg::Vec3d(1.0, 0.0, 0.0));
  return side;
}

}

TrackHistoryNode::TrackHistoryNode()
{
  setName("TrackHistoryNode");
  setNodeMask(DISPLAY_MASK_NONE);
}

TrackHistoryNode::~TrackHistoryNode() = default;

void TrackHistoryNode::clear()
{
  setNodeMask(DISPLAY_MASK_NONE);
  points_.clear();
  times_.clear();
  ++epoch_;
  for (Primitives& ticks : ticks_)
  {
    ticks.vertices.clear();
    ticks.elements.clear();
  }
  tickLabels_.clear();
  prefsChanged_ = true;
}

void TrackHistoryNode::setPointClamp(std::function<void(osg::Vec3d&)> clamp)
{
  pointClamp_ = std::move(clamp);
  prefsChanged_ = true;
}

void TrackHistoryNode::setPrefs(const kelData::TrackPrefs& prefs, const osg::Vec4f& platformColor)
{
  mode_ = prefs.trackdrawmode();
  trackLength_ = prefs.tracklength();
  lineWidth_ = prefs.linewidth();
  track_.width = static_cast<float>(lineWidth_);
  track_.color = prefs.usetrackoverridecolor() ? ColorUtils::RgbaToVec4(prefs.trackoverridecolor())
               : prefs.useplatformcolor()    ? platformColor
                                             : ColorUtils::RgbaToVec4(prefs.trackcolor());
  tickPrefs_ = prefs.timeticks();
  const bool ticking = tickPrefs_.drawstyle() != kelData::TrackPrefs::TimeTickPrefs::NONE && tickPrefs_.interval() > 0.0;
  ticks_.resize(ticking ? 2 : 0);
  for (size_t large = 0; large < ticks_.size(); ++large)
  {
    Primitives& ticks = ticks_[large];
    const bool points = tickPrefs_.drawstyle() == kelData::TrackPrefs::TimeTickPrefs::POINT;
    ticks.mode = points ? GL_POINTS : GL_LINES;
    const double factor = large ? tickPrefs_.largesizefactor() : 1.0;
    ticks.width = static_cast<float>(points ? tickPrefs_.linewidth() * factor : tickPrefs_.linewidth());
    ticks.color = ColorUtils::RgbaToVec4(tickPrefs_.color());
  }
  const bool labelled = ticking && tickPrefs_.largeintervalfactor() > 0 && tickPrefs_.labelintervalfactor() > 0;
  if (labelled && !tickLabelStyle_)
  {
    tickLabelStyle_ = new osgText::Text;
    tickLabelStyle_->setCharacterSizeMode(osgText::Text::SCREEN_COORDS);
    tickLabelStyle_->setAlignment(osgText::Text::LEFT_CENTER);
    tickLabelStyle_->setPosition(osg::Vec3(kTickLabelOffset, 0.0f, 0.0f));
  }
  if (labelled)
  {
    tickLabelStyle_->setFont(Registry::instance()->getOrCreateFont(tickPrefs_.labelfontname()));
    const float height = osgFontSize(static_cast<float>(tickPrefs_.labelfontpointsize()));
    tickLabelStyle_->setCharacterSize(height);
    const unsigned int resolution = static_cast<unsigned int>(std::max(1.0f, std::ceil(height)));
    tickLabelStyle_->setFontResolution(resolution, resolution);
    tickLabelStyle_->setColor(ColorUtils::RgbaToVec4(tickPrefs_.color()));
  }
  else
    tickLabelStyle_ = nullptr;
  prefsChanged_ = true;
}

double TrackHistoryNode::tickAt_(double time) const
{
  return ticks_.empty() ? 0.0 : std::floor(time / tickPrefs_.interval());
}

void TrackHistoryNode::prefetchUpdate() const
{
  kelCore::prefetch(times_.begin());
  kelCore::prefetch(times_.end());
  kelCore::prefetch(points_.end());
}

void TrackHistoryNode::prefetchState() const
{
  kelCore::prefetchRange(&_nodeMask, &pointClamp_ + 1);
}

void TrackHistoryNode::prefetchDrawing() const
{
  kelCore::prefetchRange(&_nodeMask, &tickLabels_ + 1);
}

void TrackHistoryNode::update(const kelData::DataStore::PlatformUpdateSlice& slice, double time,
  const osg::Vec3d& current)
{
  if (mode_ == kelData::TrackPrefs::OFF || trackLength_ == 0)
  {
    clear();
    return;
  }
  const double start = trackLength_ < 0 ? -DBL_MAX : time - trackLength_;
  auto stored = [](const kelData::PlatformUpdate& update) {
    return update.time() >= 0.0 && update.x() != DBL_MAX && update.y() != DBL_MAX && update.z() != DBL_MAX;
  };
  // Takes the stored records from the cursor on while `wanted` holds for their times, each fetched
  // once, and leaves the cursor before the first one not wanted; true when it took any.
  const auto readWhile = [&](kelData::DataStore::PlatformUpdateSlice::Iterator& it, const auto& wanted) {
    bool took = false;
    while (const kelData::PlatformUpdate* update = it.next())
    {
      if (!wanted(update->time()))
      {
        it.previous();
        break;
      }
      if (!stored(*update))
        continue;
      times_.push_back(update->time());
      points_.emplace_back(update->x(), update->y(), update->z());
      if (pointClamp_)
        pointClamp_(points_.back());
      took = true;
    }
    return took;
  };

  // Played forwards over unchanged data, the window takes the new records and drops the old ones;
  // otherwise it is read again.
  bool changed = prefsChanged_ || current != head_ || tickAt_(time) != lastTick_;
  const bool reread = prefsChanged_ || time < windowEnd_ || slice.revision() != readRevision_;
  // The stored records are the first points; where the platform is now comes after them.
  points_.resize(times_.size());
  if (reread)
  {
    // Played back over unchanged data, the records of the window still in it are kept, and only
    // those before them are read.
    const bool back = !prefsChanged_ && slice.revision() == readRevision_;
    const auto keptFrom = back ? std::lower_bound(times_.begin(), times_.end(), start) - times_.begin() : 0;
    const auto keptTo = back ? std::upper_bound(times_.begin() + keptFrom, times_.end(), time) - times_.begin() : 0;
    keptTimes_.assign(times_.begin() + keptFrom, times_.begin() + keptTo);
    keptPoints_.assign(points_.begin() + keptFrom, points_.begin() + keptTo);
    times_.clear();
    points_.clear();
    ++epoch_;
    firstNumber_ = 0;
    // Read up to the first record kept, or up to `time` when none is.
    const auto toRead = [&](double t) { return keptTimes_.empty() ? t <= time : t < keptTimes_.front(); };
    kelData::DataStore::PlatformUpdateSlice::Iterator it = slice.lower_bound(start);
    readWhile(it, toRead);
    times_.append(keptTimes_.begin(), keptTimes_.end());
    points_.append(keptPoints_.begin(), keptPoints_.end());
    unread_ = keptTimes_.empty() ? it : slice.upper_bound(time);
    changed = true;
  }
  else
  {
    // The same records as last time: the cursor kept stands after those read.
    kelData::DataStore::PlatformUpdateSlice::Iterator it = unread_;
    if (readWhile(it, [time](double t) { return t <= time; }))
      changed = true;
    unread_ = it;
    // Played forwards, a few of the oldest leave at a time: they are looked for from the front.
    const auto old = std::find_if(times_.begin(), times_.end(), [start](double t) { return !(t < start); }) - times_.begin();
    if (old > 0)
    {
      times_.dropFront(static_cast<size_t>(old));
      points_.dropFront(static_cast<size_t>(old));
      firstNumber_ += static_cast<std::uint64_t>(old);
      changed = true;
    }
  }
  if (points_.empty() || points_.back() != current)
    points_.push_back(current);
  prefsChanged_ = false;
  windowEnd_ = time;
  readRevision_ = slice.revision();
  head_ = current;
  lastTick_ = tickAt_(time);
  if (!changed)
    return;

  rebuild_();
  rebuildTicks_();
  setNodeMask(points_.size() > 1 || mode_ == kelData::TrackPrefs::POINT ? DISPLAY_MASK_TRACK_HISTORY
                                                                        : DISPLAY_MASK_NONE);
}

void TrackHistoryNode::rebuild_()
{
  // Made again in place, so that nothing is allocated anew per frame.
  // The indices depend only on the mode and the number of points: they are kept while those stay.
  std::vector<osg::Vec3d>& vertices = track_.vertices;
  std::vector<GLuint>& elements = track_.elements;
  const GLuint count = static_cast<GLuint>(points_.size());
  const bool keepElements = builtMode_ == mode_ && builtCount_ == count;
  builtMode_ = mode_;
  builtCount_ = count;
  vertices.clear();
  if (!keepElements)
    elements.clear();
  track_.polyline = false;
  auto join = [&elements, keepElements](std::initializer_list<GLuint> indices) {
    if (!keepElements)
      elements.insert(elements.end(), indices);
  };
  auto lineThroughPoints = [&join, count]() {
    for (GLuint i = 1; i < count; ++i)
      join({i - 1, i});
  };
  switch (mode_)
  {
  case kelData::TrackPrefs::POINT:
    track_.mode = GL_POINTS;
    vertices.assign(points_.begin(), points_.end());
    for (GLuint i = 0; i < count; ++i)
      join({i});
    break;
  case kelData::TrackPrefs::RIBBON:
    track_.mode = GL_TRIANGLES;
    // Left and right of each point; two triangles between each point and the next.
    for (size_t i = 0; i < points_.size(); ++i)
    {
      const osg::Vec3d& here = points_[i];
      const osg::Vec3d along = points_[std::min(i + 1, points_.size() - 1)] - points_[i > 0 ? i - 1 : 0];
      const osg::Vec3d side = across(along, here) * (lineWidth_ * kRibbonMetresPerPixel);
      vertices.push_back(here + side);
      vertices.push_back(here - side);
    }
    for (GLuint i = 1; i < count; ++i)
    {
      const GLuint left = 2 * (i - 1), right = left + 1, nextLeft = 2 * i, nextRight = nextLeft + 1;
      join({left, right, nextLeft, right, nextRight, nextLeft});
    }
    break;
  case kelData::TrackPrefs::BRIDGE:
    track_.mode = GL_LINES;
    vertices.assign(points_.begin(), points_.end());
    lineThroughPoints();
    for (GLuint i = 0; i < count; ++i)
    {
      // Straight down to the ellipsoid.
      const osg::Vec3d& point = points_[i];
      const osg::Matrixd local = Math::localToWorld(point);
      const osg::Vec3d up(local(2, 0), local(2, 1), local(2, 2));
      double lat, lon, height;
      wgs84Model().convertXYZToLatLongHeight(point.x(), point.y(), point.z(), lat, lon, height);
      vertices.push_back(point - up * height);
      join({i, count + i});
    }
    break;
  default:
    // Drawn from the points themselves, moving on at its ends.
    track_.mode = GL_LINES;
    track_.polyline = true;
    elements.clear();
    builtCount_ = 0;
    break;
  }
}

void TrackHistoryNode::rebuildTicks_()
{
  for (Primitives& ticks : ticks_)
  {
    ticks.vertices.clear();
    ticks.elements.clear();
  }
  tickLabels_.clear();
  if (ticks_.empty() || times_.empty())
    return;
  // Where the platform was at each tick: between the records around it, the last one up to now.
  const size_t samples = times_.size() + (times_.back() < windowEnd_ ? 1 : 0);
  const auto timeOf = [this](size_t sample) { return sample < times_.size() ? times_[sample] : windowEnd_; };
  const auto placeOf = [this](size_t sample) { return sample < times_.size() ? points_[sample] : head_; };
  const double interval = tickPrefs_.interval();
  const double last = std::floor(timeOf(samples - 1) / interval);
  const double first = std::max(std::ceil(times_.front() / interval), last - (kMaxTicks - 1));
  const double largeEvery = tickPrefs_.largeintervalfactor();
  const double labelEvery = largeEvery * tickPrefs_.labelintervalfactor();
  const bool points = tickPrefs_.drawstyle() == kelData::TrackPrefs::TimeTickPrefs::POINT;
  size_t segment = 0;
  for (double tick = first; tick <= last; ++tick)
  {
    const double time = tick * interval;
    while (segment + 2 < samples && timeOf(segment + 1) < time)
      ++segment;
    const size_t next = std::min(segment + 1, samples - 1);
    const osg::Vec3d from = placeOf(segment), to = placeOf(next);
    const double span = timeOf(next) - timeOf(segment);
    const osg::Vec3d at = span > 0.0 ? from + (to - from) * ((time - timeOf(segment)) / span) : from;
    const bool large = largeEvery > 0.0 && std::fmod(tick, largeEvery) == 0.0;
    if (tickLabelStyle_ && std::fmod(tick, labelEvery) == 0.0)
      tickLabels_.push_back({at, osgText::String(tickTime(time, tickPrefs_.labeltimeformat(), labelEvery * interval),
                                   osgText::String::ENCODING_UTF8)});
    Primitives& ticks = ticks_[large ? 1 : 0];
    const GLuint index = static_cast<GLuint>(ticks.vertices.size());
    if (points)
    {
      ticks.vertices.push_back(at);
      ticks.elements.push_back(index);
      continue;
    }
    const double halfLength = 0.5 * tickPrefs_.linelength() * (large ? tickPrefs_.largesizefactor() : 1.0);
    const osg::Vec3d side = across(to - from, at) * halfLength;
    ticks.vertices.push_back(at + side);
    ticks.vertices.push_back(at - side);
    ticks.elements.insert(ticks.elements.end(), {index, index + 1});
  }
}

}
