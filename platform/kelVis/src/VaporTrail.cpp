/*
 * Keeps a list of puffs, oldest first, and draws each as a white sphere or flat disc that grows
 * and fades with age. Each update drops spent puffs, may add one behind the body, then rebuilds
 * the child nodes from the list. A puff stores just its position and time; radius and opacity are
 * worked out from its age.
 */
#include "kelVis/VaporTrail.h"
#include <algorithm>
#include <osg/BlendFunc>
#include <osg/Geode>
#include <osg/ShapeDrawable>
#include "kelVis/Math.h"

namespace kelVis {

VaporTrail::VaporTrail(const VaporTrailData& trail, const VaporPuffData& puff,
                       const std::vector<osg::ref_ptr<osg::Texture2D>>& textures)
  : trail_(trail), puff_(puff), textures_(textures), puffState_(new osg::StateSet)
{
  puffState_->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  puffState_->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
  puffState_->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
  if (!textures.empty() && textures.front())
    puffState_->setTextureAttributeAndModes(0, textures.front().get());
}

VaporTrail::~VaporTrail() = default;

double VaporTrail::radiusAt(const Puff& puff, double time) const
{
  return puff_.initialRadius + puff_.radiusExpansionRate * std::max(0.0, time - puff.time);
}

double VaporTrail::opacityAt(const Puff& puff, double time) const
{
  // Without a fade time a puff counts as spent at once, which also keeps the division below from a
  // zero divisor.
  if (puff_.fadeTime <= 0.0)
    return 0.0;
  // With a fade time of 10, a puff of age 4 has opacity 0.6.
  return std::clamp(1.0 - (time - puff.time) / puff_.fadeTime, 0.0, 1.0);
}

bool VaporTrail::leaving_(double time) const
{
  // An end time not after the start time means the trail has no end.
  return time >= trail_.startTime && (trail_.endTime <= trail_.startTime || time <= trail_.endTime);
}

void VaporTrail::update(double time, const osg::Matrixd* body)
{
  // Puffs later than the given time go too, so setting the clock back removes them.
  puffs_.erase(std::remove_if(puffs_.begin(), puffs_.end(), [&](const Puff& puff) {
    return puff.time > time || opacityAt(puff, time) <= 0.0;
  }), puffs_.end());
  if (body && leaving_(time))
  {
    const osg::Vec3d here = osg::Vec3d(0.0, -trail_.metersBehindCurrentPosition, 0.0) * *body;
    // With a spacing of 2 radii and a last puff grown to 5, the next is due 10 away.
    const bool due = puffs_.empty() ||
      (here - puffs_.back().position).length() >= trail_.numRadiiFromPreviousSmoke * radiusAt(puffs_.back(), time);
    // At an unchanged time no second puff is added, even when the spacing is zero.
    if (due && (puffs_.empty() || time > puffs_.back().time))
      puffs_.push_back({here, time});
  }
  draw_(time);
}

void VaporTrail::draw_(double time)
{
  removeChildren(0, getNumChildren());
  for (const Puff& puff : puffs_)
  {
    const double radius = radiusAt(puff, time);
    osg::ref_ptr<osg::Shape> shape;
    if (trail_.isWake)
    {
      osg::ref_ptr<osg::Cylinder> disc = new osg::Cylinder(puff.position, radius, 0.1f);
      // Flat on the surface: the disc's axis is the local up.
      disc->setRotation(Math::localToWorld(puff.position).getRotate());
      shape = disc;
    }
    else
      shape = new osg::Sphere(puff.position, radius);
    osg::ref_ptr<osg::ShapeDrawable> drawable = new osg::ShapeDrawable(shape.get());
    drawable->setColor(osg::Vec4(1.0f, 1.0f, 1.0f, static_cast<float>(opacityAt(puff, time))));
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(drawable.get());
    geode->setStateSet(puffState_.get());
    addChild(geode.get());
  }
}

}
