/*
 * Holds the state common to the shapes and turns a shape's region test into the pass decision.
 * Each filter owns one converter that stores its reference origin: the shapes set the origin
 * through it and the reference getters read it back. The shapes' clone and areEqual methods rely
 * on the copy constructor and the shared comparison here for everything but their own geometry.
 */
#include "utils/geofilters/GeoFilterAdapter.h"

#include <cmath>
#include "core/geodesy/CoordinateConverter.h"

namespace UTILS
{

GeoFilterAdapter::GeoFilterAdapter(GeoFilterType_t type, const std::string& name)
  : type_(type),
    converter_(std::make_unique<kelCore::CoordinateConverter>()),
    name_(name)
{
}

GeoFilterAdapter::GeoFilterAdapter(const GeoFilterAdapter& other)
  : GeoFilter(other),
    type_(other.type_),
    converter_(std::make_unique<kelCore::CoordinateConverter>())
{
  // The converter must already exist here, because the helper assigns the other's origin through
  // the pointer instead of sharing it.
  copyHelper_(other);
}

// Defined here because the header only forward declares the converter, and the unique_ptr needs
// the complete type to delete it.
GeoFilterAdapter::~GeoFilterAdapter() = default;

void GeoFilterAdapter::copyHelper_(const GeoFilterAdapter& other)
{
  type_ = other.type_;
  name_ = other.name_;
  width_ = other.width_;
  visible_ = other.visible_;
  insideRegion_ = other.insideRegion_;
  color_ = other.color_;
  *converter_ = *other.converter_;
}

GeoFilter::GeoFilterType_t GeoFilterAdapter::getType() const
{
  return type_;
}

void GeoFilterAdapter::setVisible(bool visible)
{
  visible_ = visible;
}

bool GeoFilterAdapter::isVisible() const
{
  return visible_;
}

void GeoFilterAdapter::setName(const std::string& name)
{
  name_ = name;
}

std::string GeoFilterAdapter::getName() const
{
  return name_;
}

void GeoFilterAdapter::setColor(uint32_t color)
{
  color_ = color;
}

uint32_t GeoFilterAdapter::getColor() const
{
  return color_;
}

void GeoFilterAdapter::setWidth(double width)
{
  width_ = width;
}

double GeoFilterAdapter::getWidth() const
{
  return width_;
}

void GeoFilterAdapter::setInsideRegion(bool inside)
{
  insideRegion_ = inside;
}

bool GeoFilterAdapter::getInsideRegion() const
{
  return insideRegion_;
}

double GeoFilterAdapter::getRefLat() const
{
  return converter_->referenceLat();
}

double GeoFilterAdapter::getRefLon() const
{
  return converter_->referenceLon();
}

double GeoFilterAdapter::getRefAlt() const
{
  return converter_->referenceAlt();
}

bool GeoFilterAdapter::passesFilter(double lat, double lon, double alt) const
{
  // With the flag cleared the filter is inverted: a position inside gives true == false and is
  // rejected, one outside gives false == false and passes.
  return inRegion(lat, lon, alt) == getInsideRegion();
}

bool GeoFilterAdapter::sharedStateEquals_(const GeoFilterAdapter& other) const
{
  if (other.getName() != getName() || other.getColor() != getColor())
    return false;
  // Without an origin the getters read the converter's unset origin, +infinity, which differs from every origin a
  // filter can have, (0, 0, 0) included. Two filters without one are equal: their getters' difference, infinity
  // minus infinity, is no number and would compare unequal.
  if (!converter_->hasReferenceOrigin() || !other.converter_->hasReferenceOrigin())
    return converter_->hasReferenceOrigin() == other.converter_->hasReferenceOrigin();
  // A difference of 1e-10 rad in latitude is about 0.6 mm on the ground, so the tolerance absorbs
  // rounding but no real move of the origin.
  return std::fabs(other.getRefLat() - getRefLat()) < 1e-10 && std::fabs(other.getRefLon() - getRefLon()) < 1e-10 &&
         std::fabs(other.getRefAlt() - getRefAlt()) < 0.01;
}

}
