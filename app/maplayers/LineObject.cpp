/*
 * Feeds one settings record into an animated line node, at creation and on each later update
 * alike, and then shows or hides that node as the time passes.
 */
#include "app/maplayers/LineObject.h"

#include "core/geodesy/Coordinate.h"
#include "kelVis/AnimatedLineNode.h"
#include "kelVis/ColorUtils.h"

namespace Orvane::Plugin
{

LineObject::LineObject(const Settings& settings, bool disableDepth)
  : node_(new kelVis::AnimatedLineNode(static_cast<float>(settings.lineWidth), !disableDepth)),
    beginTime_(settings.beginTime),
    disableDepth_(disableDepth)
{
  // Fills in the end points, patterns, colours and end time, which the initialisers leave out.
  update(settings);
}

LineObject::~LineObject() = default;

void LineObject::update(const Settings& settings)
{
  const kelCore::Coordinate begin(kelCore::COORD_SYS_LLA,
    kelCore::Vec3(settings.beginLat, settings.beginLon, settings.beginAlt), 0.0);
  const kelCore::Coordinate end(kelCore::COORD_SYS_LLA,
    kelCore::Vec3(settings.endLat, settings.endLon, settings.endAlt), 0.0);
  node_->setEndPoints(begin, end);
  // Keeps the low 16 bits: 0x1F0F0 becomes 0xF0F0.
  node_->setStipple1(static_cast<uint16_t>(settings.stipple1 & 0xFFFFu));
  node_->setStipple2(static_cast<uint16_t>(settings.stipple2 & 0xFFFFu));
  node_->setColor1(kelVis::ColorUtils::RgbaToVec4(settings.color1));
  node_->setColor2(kelVis::ColorUtils::RgbaToVec4(settings.color2));
  node_->setShiftsPerSecond(settings.shiftsPerSecond);
  node_->setLineWidth(static_cast<float>(settings.lineWidth));
  // The new window takes effect at the next updateTime(), since the node mask is not touched here.
  beginTime_ = settings.beginTime;
  endTime_ = keptEndTime(settings.endTime);
}

void LineObject::updateTime(double time)
{
  node_->setNodeMask(inWindow(time, beginTime_, endTime_) ? 0xFFFFFFFFu : 0u);
}

osg::Node* LineObject::node() const
{
  return node_.get();
}

}
