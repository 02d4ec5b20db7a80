/*
 * Draws a beam as a cone of unit length that a transform stretches to the beam's range, together
 * with an RF coverage display at the same position. The node's own locator, a child of the host's,
 * carries the offsets and angles, and the locator nodes follow it. Each data store update copies
 * preferences and the current point into members that the drawing, gain and label code read. The
 * cone is rebuilt only when preferences change; a new range touches just the scale matrix.
 */
#include "kelVis/BeamNode.h"

#include <cmath>
#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/Geode>
#include <osg/PolygonMode>
#include "core/geodesy/CoordinateConverter.h"
#include "kelVis/EntityGeometry.h"

namespace kelVis {

namespace {

/// The beam's cone of unit length: a fan from the apex to a ring of `segments` points on the unit
/// sphere round the boresight, and a cap over the ring; solid or as lines.
osg::Geometry* cone(double horizontalWidth, double verticalWidth, unsigned int segments, bool solid,
  const osg::Vec4f& color)
{
  // Index 0 is the apex, 1 the cap's centre on the boresight, and 2 onwards the ring. The ring
  // repeats its first point to close itself, so 8 segments make 9 ring points and 11 vertices.
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  vertices->push_back(osg::Vec3());
  vertices->push_back(EntityGeometry::direction(0.0, 0.0));
  for (unsigned int i = 0; i <= segments; ++i)
  {
    const double t = 2.0 * osg::PI * i / segments;
    // The widths are full angles, so the ring reaches half of each to either side of the
    // boresight.
    vertices->push_back(EntityGeometry::direction(horizontalWidth / 2.0 * std::cos(t), verticalWidth / 2.0 * std::sin(t)));
  }
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setVertexArray(vertices);
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(color);
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  const GLsizei ring = static_cast<GLsizei>(segments + 1);
  if (solid)
  {
    osg::ref_ptr<osg::DrawElementsUShort> sides = new osg::DrawElementsUShort(GL_TRIANGLES);
    osg::ref_ptr<osg::DrawElementsUShort> cap = new osg::DrawElementsUShort(GL_TRIANGLES);
    for (GLsizei i = 0; i < ring - 1; ++i)
    {
      // The two fans run round the ring in opposite orders, because the apex and the cap's centre
      // lie on opposite sides of it.
      sides->push_back(0);
      sides->push_back(static_cast<GLushort>(3 + i));
      sides->push_back(static_cast<GLushort>(2 + i));
      cap->push_back(1);
      cap->push_back(static_cast<GLushort>(2 + i));
      cap->push_back(static_cast<GLushort>(3 + i));
    }
    geometry->addPrimitiveSet(sides);
    geometry->addPrimitiveSet(cap);
  }
  else
  {
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINE_STRIP, 2, ring));
    osg::ref_ptr<osg::DrawElementsUShort> edges = new osg::DrawElementsUShort(GL_LINES);
    // Draws about eight edges however fine the ring is: 32 segments step by 4 and give 8 edges.
    // The lower limit of 1 keeps the loop moving when there are fewer than 8 segments.
    for (GLsizei i = 0; i < ring - 1; i += std::max<GLsizei>(1, (ring - 1) / 8))
    {
      edges->push_back(0);
      edges->push_back(static_cast<GLushort>(2 + i));
    }
    geometry->addPrimitiveSet(edges);
  }
  return geometry.release();
}

}

BeamNode::BeamNode(kelData::ObjectId id, EntityNode* host)
  : EntityNode(kelData::BEAM, id, new Locator(host->getLocator(), Locator::COMP_POSITION), host),
    locatorNode_(new LocatorNode(getLocator())),
    scale_(new osg::MatrixTransform),
    geode_(new osg::Geode),
    coverage_(new RFCoverageNode)
{
  setName("BeamNode");
  scale_->addChild(geode_);
  locatorNode_->addChild(scale_);
  addChild(locatorNode_);
  // The coverage hangs from a second locator node that takes the position alone, so the beam's
  // angles and the cone's scale don't act on it.
  osg::ref_ptr<LocatorNode> level = new LocatorNode(getLocator(), Locator::COMP_POSITION);
  level->addChild(coverage_);
  addChild(level);
  osg::StateSet* state = getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
}

BeamNode::~BeamNode() = default;

void BeamNode::updateRFCoverage(const kelRF::RFPropagationFacade* facade)
{
  kelCore::Vec3 lla;
  const osg::Vec3d position = getLocator()->getLocatorPosition();
  if (kelCore::CoordinateConverter::convertEcefToGeodeticPos(kelCore::Vec3(position.x(), position.y(), position.z()),
        lla) != 0)
    facade = nullptr;
  coverage_->update(facade, lla[2], getLocator()->getLocatorOrientation().x());
}

double BeamNode::gain(double azimuth, double elevation) const
{
  const double h = azimuth / prefs_.horizontalwidth(), v = elevation / prefs_.verticalwidth();
  // The loss grows with the square of the offset. Half a beam width off in one axis gives 12 *
  // 0.25 = 3 below the peak, and half a width off in both gives 6. The widths are divisors and
  // must not be zero.
  return prefs_.gain() - 12.0 * (h * h + v * v);
}

osg::Vec3d BeamNode::labelPosition() const
{
  // The boresight is the local Y axis, so this is the centre of the beam's far end, at the length
  // set by the last update.
  return osg::Vec3d(0.0, length_, 0.0) * getLocator()->getLocatorMatrix();
}

std::string BeamNode::createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const
{
  return content.createString(prefs_, update_, fields);
}

void BeamNode::rebuild_()
{
  geode_->removeDrawables(0, geode_->getNumDrawables());
  const osg::Vec4f color = EntityGeometry::colorOf(prefs_.commonprefs());
  const unsigned int segments = std::max(8u, prefs_.coneresolution());
  const kelData::BeamPrefs::DrawMode mode = prefs_.beamdrawmode();
  if (mode != kelData::BeamPrefs::WIRE)
    geode_->addDrawable(cone(prefs_.horizontalwidth(), prefs_.verticalwidth(), segments, true, color));
  if (mode != kelData::BeamPrefs::SOLID)
  {
    // Edges drawn over a solid cone are made opaque so that they stand out from a translucent
    // fill; a wire-only beam keeps its own alpha.
    const osg::Vec4f edge = mode == kelData::BeamPrefs::WIRE_ON_SOLID ? osg::Vec4f(color.r(), color.g(), color.b(), 1.0f) : color;
    geode_->addDrawable(cone(prefs_.horizontalwidth(), prefs_.verticalwidth(), segments, false, edge));
  }
  // A new state set rather than a change to the one a draw thread may still be drawing.
  osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
  const bool blended = prefs_.blended() && color.a() < 1.0f;
  state->setMode(GL_BLEND, blended ? osg::StateAttribute::ON : osg::StateAttribute::OFF);
  state->setRenderingHint(blended ? osg::StateSet::TRANSPARENT_BIN : osg::StateSet::OPAQUE_BIN);
  // A blended cone doesn't write depth, so it can't hide what is drawn behind it later.
  state->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, !blended));
  geode_->setStateSet(state);
}

void BeamNode::updateFromDataStore(const kelData::DataStore& store, bool prefsChanged)
{
  kelData::DataStore::Transaction txn;
  const kelData::BeamPrefs* prefs = store.beamPrefs(getId(), &txn);
  const kelData::DataStore::BeamUpdateSlice* slice = store.beamUpdateSlice(getId());
  // Nothing is touched until both the preferences and the update slice exist.
  if (!prefs || !slice)
    return;
  if (prefsChanged)
  {
    // Copied first, because the rebuild, the offsets and the scale below all read prefs_.
    prefs_ = *prefs;
    applyName_(prefs_.commonprefs());
    if (const kelData::BeamProperties* properties = store.beamProperties(getId(), &txn))
      beamType_ = properties->type();
    // A body-relative beam turns with its host; other types follow only its position.
    getLocator()->setComponentsToInherit(
      beamType_ == kelData::BeamProperties::BODY_RELATIVE ? Locator::COMP_ALL : Locator::COMP_POSITION, false);
    rebuild_();
  }
  const kelData::BeamUpdate* current = slice->current();
  // A repeated point costs nothing, but changed preferences force this branch, since the angle
  // offsets and beam scale come from them.
  if (current && (prefsChanged || current->time() != update_.time() || current->azimuth() != update_.azimuth() ||
                  current->elevation() != update_.elevation() || current->range() != update_.range()))
  {
    update_ = *current;
    getLocator()->setLocalOffsets(EntityGeometry::fromNorthWestUp(prefs_.beampositionoffset()),
      osg::Vec3d(current->azimuth() + prefs_.azimuthoffset(), current->elevation() + prefs_.elevationoffset(),
        prefs_.rolloffset()),
      current->time());
    // A range of 2000 with a beam scale of 0.5 stretches the unit cone to 1000.
    length_ = current->range() * prefs_.beamscale();
    scale_->setMatrix(osg::Matrixd::scale(length_, length_, length_));
  }
  else if (prefsChanged)
    locatorNode_->syncWithLocator();
  // Without a current point the beam counts as inactive, while update_ keeps the last values.
  applyVisibility_(current != nullptr, prefs_.commonprefs());
  updateLabel_(prefsChanged);
}

}
