#include "kelVis/TrackHistoryNode.h"

#include <algorithm>
#include <osg/CoordinateSystemNode>
#include <osg/Geode>
#include <osg/LineWidth>
#include <osg/Point>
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
  : origin_(new osg::MatrixTransform),
    geometry_(new osg::Geometry),
    vertices_(new osg::Vec3Array),
    colors_(new osg::Vec4Array),
    track_(new osg::DrawArrays(GL_LINE_STRIP, 0, 0)),
    drops_(new osg::DrawArrays(GL_LINES, 0, 0)),
    lineWidthAttribute_(new osg::LineWidth),
    pointSize_(new osg::Point)
{
  setName("TrackHistoryNode");
  setNodeMask(DISPLAY_MASK_NONE);
  geometry_->setDataVariance(osg::Object::DYNAMIC);
  geometry_->setUseDisplayList(false);
  geometry_->setUseVertexBufferObjects(true);
  geometry_->setVertexArray(vertices_);
  geometry_->setColorArray(colors_, osg::Array::BIND_OVERALL);
  colors_->push_back(osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f));
  geometry_->addPrimitiveSet(track_);
  geometry_->addPrimitiveSet(drops_);
  osg::StateSet* geometryState = geometry_->getOrCreateStateSet();
  geometryState->setAttributeAndModes(lineWidthAttribute_);
  geometryState->setAttributeAndModes(pointSize_);
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(geometry_);
  origin_->addChild(geode);
  addChild(origin_);
  osg::StateSet* state = getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setMode(GL_BLEND, osg::StateAttribute::ON);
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
  (*colors_)[0] = color_;
  colors_->dirty();
  lineWidthAttribute_->setWidth(static_cast<float>(lineWidth_));
  pointSize_->setSize(static_cast<float>(lineWidth_));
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
  // The arrays and primitives are refilled in place, so that nothing is made anew per frame.
  const osg::Vec3d origin = points_.front();
  origin_->setMatrix(osg::Matrixd::translate(origin));
  vertices_->clear();
  const GLsizei count = static_cast<GLsizei>(points_.size());
  GLenum mode = GL_LINE_STRIP;
  GLsizei drawn = count;
  GLsizei drops = 0;
  switch (mode_)
  {
  case kelData::TrackPrefs::POINT:
    mode = GL_POINTS;
    for (const osg::Vec3d& point : points_)
      vertices_->push_back(osg::Vec3(point - origin));
    break;
  case kelData::TrackPrefs::RIBBON:
    mode = GL_TRIANGLE_STRIP;
    drawn = 2 * count;
    for (size_t i = 0; i < points_.size(); ++i)
    {
      const osg::Vec3d& here = points_[i];
      const osg::Vec3d along = points_[std::min(i + 1, points_.size() - 1)] - points_[i > 0 ? i - 1 : 0];
      osg::Vec3d side = along ^ here;
      if (side.normalize() == 0.0)
        side = osg::Vec3d(Math::localToWorld(here).getRotate() * osg::Vec3d(1.0, 0.0, 0.0));
      side *= lineWidth_ * kRibbonMetresPerPixel;
      vertices_->push_back(osg::Vec3(here + side - origin));
      vertices_->push_back(osg::Vec3(here - side - origin));
    }
    break;
  case kelData::TrackPrefs::BRIDGE:
    drops = 2 * count;
    for (const osg::Vec3d& point : points_)
      vertices_->push_back(osg::Vec3(point - origin));
    for (const osg::Vec3d& point : points_)
    {
      // Straight down to the ellipsoid.
      const osg::Matrixd local = Math::localToWorld(point);
      const osg::Vec3d up(local(2, 0), local(2, 1), local(2, 2));
      double lat, lon, height;
      wgs84().convertXYZToLatLongHeight(point.x(), point.y(), point.z(), lat, lon, height);
      vertices_->push_back(osg::Vec3(point - origin));
      vertices_->push_back(osg::Vec3(point - up * height - origin));
    }
    break;
  default:
    for (const osg::Vec3d& point : points_)
      vertices_->push_back(osg::Vec3(point - origin));
    break;
  }
  vertices_->dirty();
  track_->set(mode, 0, drawn);
  track_->dirty();
  drops_->set(GL_LINES, count, drops);
  drops_->dirty();
  geometry_->dirtyBound();
}

}
