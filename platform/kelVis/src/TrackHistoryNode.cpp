#include "kelVis/TrackHistoryNode.h"

#include <algorithm>
#include <osg/CoordinateSystemNode>
#include "kelVis/ColorUtils.h"
#include "kelVis/Constants.h"
#include "kelVis/Math.h"

namespace kelVis {

namespace {

/// Metres of ribbon on each side of the line per pixel of line width.
constexpr double kRibbonMetresPerPixel = 10.0;

const osg::EllipsoidModel& wgs84()
{
  static const osg::ref_ptr<osg::EllipsoidModel> model = new osg::EllipsoidModel;
  return *model;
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
  records_.clear();
  prefsChanged_ = true;
}

void TrackHistoryNode::setPrefs(const kelData::TrackPrefs& prefs, const osg::Vec4f& platformColor)
{
  mode_ = prefs.trackdrawmode();
  trackLength_ = prefs.tracklength();
  lineWidth_ = prefs.linewidth();
  color_ = prefs.usetrackoverridecolor() ? ColorUtils::RgbaToVec4(prefs.trackoverridecolor())
         : prefs.useplatformcolor()    ? platformColor
                                       : ColorUtils::RgbaToVec4(prefs.trackcolor());
  prefsChanged_ = true;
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

  // Played forwards over unchanged data, the window takes the new records and drops the old ones;
  // otherwise it is read again.
  bool changed = prefsChanged_ || current != head_;
  const bool reread = prefsChanged_ || time < windowEnd_ || slice.numItems() != sliceSize_ ||
                      slice.firstTime() != sliceFirstTime_;
  if (reread)
  {
    records_.clear();
    kelData::DataStore::PlatformUpdateSlice::Iterator it = slice.lower_bound(start);
    while (const kelData::PlatformUpdate* update = it.next())
    {
      if (update->time() > time)
        break;
      if (stored(*update))
        records_.emplace_back(update->time(), osg::Vec3d(update->x(), update->y(), update->z()));
    }
    changed = true;
  }
  else
  {
    kelData::DataStore::PlatformUpdateSlice::Iterator it = slice.upper_bound(windowEnd_);
    while (const kelData::PlatformUpdate* update = it.next())
    {
      if (update->time() > time)
        break;
      if (stored(*update))
      {
        records_.emplace_back(update->time(), osg::Vec3d(update->x(), update->y(), update->z()));
        changed = true;
      }
    }
    while (!records_.empty() && records_.front().first < start)
    {
      records_.pop_front();
      changed = true;
    }
  }
  prefsChanged_ = false;
  windowEnd_ = time;
  sliceSize_ = slice.numItems();
  sliceFirstTime_ = slice.firstTime();
  head_ = current;
  if (!changed)
    return;

  // The stored positions, then where the platform is now.
  points_.clear();
  for (const auto& record : records_)
    points_.push_back(record.second);
  if (points_.empty() || points_.back() != current)
    points_.push_back(current);
  rebuild_();
  setNodeMask(points_.size() > 1 || mode_ == kelData::TrackPrefs::POINT ? DISPLAY_MASK_TRACK_HISTORY
                                                                        : DISPLAY_MASK_NONE);
}

void TrackHistoryNode::rebuild_()
{
  // Made again in place, so that nothing is allocated anew per frame.
  vertices_.clear();
  elements_.clear();
  const GLuint count = static_cast<GLuint>(points_.size());
  auto lineThroughPoints = [this, count]() {
    for (GLuint i = 1; i < count; ++i)
      elements_.insert(elements_.end(), {i - 1, i});
  };
  switch (mode_)
  {
  case kelData::TrackPrefs::POINT:
    primitiveMode_ = GL_POINTS;
    vertices_ = points_;
    for (GLuint i = 0; i < count; ++i)
      elements_.push_back(i);
    break;
  case kelData::TrackPrefs::RIBBON:
    primitiveMode_ = GL_TRIANGLES;
    // Left and right of each point; two triangles between each point and the next.
    for (size_t i = 0; i < points_.size(); ++i)
    {
      const osg::Vec3d& here = points_[i];
      const osg::Vec3d along = points_[std::min(i + 1, points_.size() - 1)] - points_[i > 0 ? i - 1 : 0];
      osg::Vec3d side = along ^ here;
      if (side.normalize() == 0.0)
        side = osg::Vec3d(Math::localToWorld(here).getRotate() * osg::Vec3d(1.0, 0.0, 0.0));
      side *= lineWidth_ * kRibbonMetresPerPixel;
      vertices_.push_back(here + side);
      vertices_.push_back(here - side);
    }
    for (GLuint i = 1; i < count; ++i)
    {
      const GLuint left = 2 * (i - 1), right = left + 1, nextLeft = 2 * i, nextRight = nextLeft + 1;
      elements_.insert(elements_.end(), {left, right, nextLeft, right, nextRight, nextLeft});
    }
    break;
  case kelData::TrackPrefs::BRIDGE:
    primitiveMode_ = GL_LINES;
    vertices_ = points_;
    lineThroughPoints();
    for (GLuint i = 0; i < count; ++i)
    {
      // Straight down to the ellipsoid.
      const osg::Vec3d& point = points_[i];
      const osg::Matrixd local = Math::localToWorld(point);
      const osg::Vec3d up(local(2, 0), local(2, 1), local(2, 2));
      double lat, lon, height;
      wgs84().convertXYZToLatLongHeight(point.x(), point.y(), point.z(), lat, lon, height);
      vertices_.push_back(point - up * height);
      elements_.insert(elements_.end(), {i, count + i});
    }
    break;
  default:
    primitiveMode_ = GL_LINES;
    vertices_ = points_;
    lineThroughPoints();
    break;
  }
}

}
