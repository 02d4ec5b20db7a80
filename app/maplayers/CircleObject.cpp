/*
 * Draws a circle on the map through an osgEarth geometry node and keeps the settings it was made
 * from. update() compares new settings with the kept ones and replaces only the style, geometry or
 * position that differs, while depth, lighting and times are set on each call. score() counts
 * matches against the same kept values, and updateTime() shows or hides the node.
 */
#include "app/maplayers/CircleObject.h"

#include <osgEarth/GeometryFactory>
#include <osgEarth/LocalGeometryNode>
#include <osgEarth/MapNode>
#include "core/time/Angle.h"
#include "kelVis/ColorUtils.h"
#include "kelVis/GOG/Utils.h"
#include "kelVis/Utils.h"

namespace Orvane::Plugin
{

namespace
{

// The circle lies around the local origin; the node's position puts it on the earth. With 0
// segments the factory picks the number itself.
osgEarth::Geometry* circleGeometry(double radius)
{
  return osgEarth::GeometryFactory().createCircle(osg::Vec3d(0.0, 0.0, 0.0), osgEarth::Distance(radius, osgEarth::Units::METERS), 0, nullptr);
}

/// The style strokes in the colour and width, and hides behind the earth.
void setStroke(osgEarth::Style& style, uint32_t color, double lineWidth)
{
  osgEarth::LineSymbol* line = style.getOrCreateLineSymbol();
  line->setStrokeColor(kelVis::ColorUtils::RgbaToVec4(color));
  line->setStrokeWidth(static_cast<float>(lineWidth));
  kelVis::GOG::Utils::configureStyleForClipping(style);
}

// Takes radians, while GeoPoint wants degrees with the longitude first: lat 0.5 and lon 1.0 become
// about (57.296, 28.648).
osgEarth::GeoPoint centre(double lat, double lon, double alt)
{
  return osgEarth::GeoPoint(osgEarth::SpatialReference::create("wgs84"), lon * kelCore::RAD2DEG,
    lat * kelCore::RAD2DEG, alt, osgEarth::ALTMODE_ABSOLUTE);
}

}

CircleObject::CircleObject(const Settings& settings, osgEarth::MapNode* mapNode)
  : lat_(settings.lat),
    lon_(settings.lon),
    alt_(settings.alt),
    radius_(settings.radius),
    color_(settings.color),
    lineWidth_(settings.lineWidth)
{
  osgEarth::Style style{std::string()};
  setStroke(style, color_, lineWidth_);
  node_ = new osgEarth::LocalGeometryNode(circleGeometry(radius_), style);
  node_->setMapNode(mapNode);
  node_->setPosition(centre(lat_, lon_, alt_));
  setDepthAndLighting_(settings.disableDepth);
  setTimes_(settings.beginTime, settings.endTime);
}

CircleObject::~CircleObject() = default;

void CircleObject::update(const Settings& settings)
{
  if (settings.color != color_ || settings.lineWidth != lineWidth_)
  {
    osgEarth::Style style = node_->getStyle();
    setStroke(style, settings.color, settings.lineWidth);
    node_->setStyle(style);
    color_ = settings.color;
    lineWidth_ = settings.lineWidth;
  }
  if (settings.radius != radius_)
  {
    node_->setGeometry(circleGeometry(settings.radius));
    radius_ = settings.radius;
  }
  if (settings.lat != lat_ || settings.lon != lon_ || settings.alt != alt_)
  {
    node_->setPosition(centre(settings.lat, settings.lon, settings.alt));
    lat_ = settings.lat;
    lon_ = settings.lon;
    alt_ = settings.alt;
  }
  setDepthAndLighting_(settings.disableDepth);
  setTimes_(settings.beginTime, settings.endTime);
}

// From 0 to 3, by exact comparison: the same centre and radius with another line width give 1 + 1
// + 0 = 2. Depth and times do not count.
int CircleObject::score(const Settings& settings) const
{
  const bool sameCentre = settings.lat == lat_ && settings.lon == lon_ && settings.alt == alt_;
  const bool sameLook = settings.color == color_ && settings.lineWidth == lineWidth_;
  return int(sameCentre) + int(settings.radius == radius_) + int(sameLook);
}

void CircleObject::setMapNode(osgEarth::MapNode* mapNode)
{
  node_->setMapNode(mapNode);
}

void CircleObject::updateTime(double time)
{
  node_->setNodeMask(inWindow(time, beginTime_, endTime_) ? 0xFFFFFFFFu : 0u);
}

osg::Node* CircleObject::node() const
{
  return node_.get();
}

void CircleObject::setDepthAndLighting_(bool disableDepth)
{
  osg::StateSet* stateSet = node_->getOrCreateStateSet();
  // ON is set explicitly so that it undoes an earlier OFF.
  stateSet->setMode(GL_DEPTH_TEST, disableDepth ? osg::StateAttribute::OFF : osg::StateAttribute::ON);
  kelVis::setLighting(stateSet, osg::StateAttribute::OFF);
}

// Leaves the node mask alone; new times show at the next updateTime().
void CircleObject::setTimes_(double beginTime, double endTime)
{
  beginTime_ = beginTime;
  endTime_ = keptEndTime(endTime);
}

}
