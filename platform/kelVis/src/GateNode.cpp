/*
 * Draws a gate as a curved box between two ranges, spread about a direction in azimuth and
 * elevation. updateFromDataStore() drives it: it copies the preferences, works out the size, turns
 * the locator and calls rebuild_() when there is a current update and something has changed.
 * rebuild_() reads only the node's own copies of preferences, update and size, so these must be
 * set before it. Vertices are in the gate's frame, and the locator node places them in the world.
 */
#include "kelVis/GateNode.h"

#include <cmath>
#include <osg/Depth>
#include <osg/Geometry>
#include "kelVis/EntityGeometry.h"

namespace kelVis {

namespace {

/// Points along each curved edge of the gate.
constexpr int kSegments = 8;

/// The point at a range, azimuth and elevation in the gate's frame (x right, y forward, z up).
osg::Vec3 at(double range, double azimuth, double elevation)
{
  return EntityGeometry::direction(azimuth, elevation) * static_cast<float>(range);
}

/// The host whose locator a gate sits on: a beam's platform for a gate on a beam.
EntityNode* platformOf(EntityNode* host)
{
  // Steps over one beam only; a beam without a host is returned itself. The host must not be null.
  return host->type() == kelData::BEAM && host->getHost() ? host->getHost() : host;
}

}

// The locator follows the platform, while the entity's host stays the beam, which still governs
// visibility and supplies missing sizes. Only position is inherited until the gate's type is read.
GateNode::GateNode(kelData::ObjectId id, EntityNode* host)
  : EntityNode(kelData::GATE, id, new Locator(platformOf(host)->getLocator(), Locator::COMP_POSITION), host),
    locatorNode_(new LocatorNode(getLocator())),
    geode_(new osg::Geode)
{
  setName("GateNode");
  locatorNode_->addChild(geode_);
  addChild(locatorNode_);
  osg::StateSet* state = getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  // The near and far faces are wound the same way, so with culling on one of them would vanish
  // from any side.
  state->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
}

GateNode::~GateNode() = default;

// The centroid lies on the gate's forward axis, so (0, centroid range, 0) times the locator's
// matrix gives its world position. On failure it returns 1 and leaves `ecef` alone.
int GateNode::getCentroidPosition(osg::Vec3d* ecef) const
{
  if (!isActive() || !ecef)
    return 1;
  *ecef = osg::Vec3d(0.0, update_.centroid(), 0.0) * getLocator()->getLocatorMatrix();
  return 0;
}

osg::Vec3d GateNode::labelPosition() const
{
  // Stays (0, 0, 0) while the gate is inactive.
  osg::Vec3d ecef;
  getCentroidPosition(&ecef);
  return ecef;
}

std::string GateNode::createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const
{
  return content.createString(prefs_, update_, fields);
}

void GateNode::rebuild_()
{
  geode_->removeDrawables(0, geode_->getNumDrawables());
  const osg::Vec4f color = EntityGeometry::colorOf(prefs_.commonprefs());
  const double r0 = update_.minrange(), r1 = update_.maxrange();
  // Half sizes, because the gate is centred on its direction: a width of 0.2 radians runs from
  // -0.1 to 0.1.
  const double hw = width_ / 2.0, hh = height_ / 2.0;

  // A grid of (kSegments + 1)^2 points on each of the six faces, in the order near, far, left,
  // right, bottom, top; u and v run over the face's two free coordinates.
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  // The first coordinate is the outer loop, so point (i, j) of a face lands at i * 9 + j, which
  // index() relies on.
  auto face = [&](auto point) {
    for (int i = 0; i <= kSegments; ++i)
      for (int j = 0; j <= kSegments; ++j)
        vertices->push_back(point(double(i) / kSegments, double(j) / kSegments));
  };
  auto range = [&](double t) { return r0 + (r1 - r0) * t; };
  auto azimuth = [&](double t) { return -hw + 2.0 * hw * t; };
  auto elevation = [&](double t) { return -hh + 2.0 * hh * t; };
  face([&](double u, double v) { return at(r0, azimuth(u), elevation(v)); });
  face([&](double u, double v) { return at(r1, azimuth(u), elevation(v)); });
  face([&](double u, double v) { return at(range(u), -hw, elevation(v)); });
  face([&](double u, double v) { return at(range(u), hw, elevation(v)); });
  face([&](double u, double v) { return at(range(u), azimuth(v), -hh); });
  face([&](double u, double v) { return at(range(u), azimuth(v), hh); });
  const int perFace = (kSegments + 1) * (kSegments + 1);
  // For example, index(2, 1, 3) is 2 * 81 + 1 * 9 + 3 = 174. The six faces hold 486 points; 16-bit
  // indices would run out if kSegments went above 103.
  auto index = [&](int f, int i, int j) { return static_cast<GLushort>(f * perFace + i * (kSegments + 1) + j); };

  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setVertexArray(vertices);
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(color);
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  const kelData::GatePrefs::FillPattern fill = prefs_.fillpattern();
  const bool filled = fill == kelData::GatePrefs::SOLID || fill == kelData::GatePrefs::ALPHA;
  if (filled)
  {
    osg::ref_ptr<osg::DrawElementsUShort> triangles = new osg::DrawElementsUShort(GL_TRIANGLES);
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < kSegments; ++i)
        for (int j = 0; j < kSegments; ++j)
        {
          // The corners of one grid cell in order round it, split into two triangles along the
          // diagonal from a to c.
          const GLushort a = index(f, i, j), b = index(f, i + 1, j), c = index(f, i + 1, j + 1), d = index(f, i, j + 1);
          for (GLushort k : {a, b, c, a, c, d})
            triangles->push_back(k);
        }
    geometry->addPrimitiveSet(triangles);
  }
  // An unfilled gate gets its edges even when the outline is turned off, or nothing of it would
  // show.
  if (!filled || prefs_.drawoutline())
  {
    // The twelve edges: the borders of the near and far faces and the four range edges.
    osg::ref_ptr<osg::DrawElementsUShort> edges = new osg::DrawElementsUShort(GL_LINES);
    auto line = [&](GLushort a, GLushort b) {
      edges->push_back(a);
      edges->push_back(b);
    };
    // Faces 0 and 1 have curved borders, so these are drawn in kSegments short steps.
    for (int f = 0; f < 2; ++f)
      for (int k = 0; k < kSegments; ++k)
      {
        line(index(f, k, 0), index(f, k + 1, 0));
        line(index(f, k, kSegments), index(f, k + 1, kSegments));
        line(index(f, 0, k), index(f, 0, k + 1));
        line(index(f, kSegments, k), index(f, kSegments, k + 1));
      }
    // On the left and right faces the first index runs along the range, so these edges are
    // straight and one line from near to far is enough.
    for (int f = 2; f < 4; ++f)
    {
      line(index(f, 0, 0), index(f, kSegments, 0));
      line(index(f, 0, kSegments), index(f, kSegments, kSegments));
    }
    geometry->addPrimitiveSet(edges);
  }
  geode_->addDrawable(geometry);

  if (prefs_.drawcentroid())
  {
    // Each arm is a twentieth of the gate's depth, but at least 1: ranges 1000 to 3000 give 100,
    // and a depth of 10 gives 1.
    const float size = static_cast<float>(std::max(1.0, 0.05 * (r1 - r0)));
    const osg::Vec3 centroid = at(update_.centroid(), 0.0, 0.0);
    osg::ref_ptr<osg::Vec3Array> cross = new osg::Vec3Array;
    // Three axes with two points each make the six vertices drawn below.
    for (const osg::Vec3& axis : {osg::X_AXIS, osg::Y_AXIS, osg::Z_AXIS})
    {
      cross->push_back(centroid - osg::Vec3(axis) * size);
      cross->push_back(centroid + osg::Vec3(axis) * size);
    }
    osg::ref_ptr<osg::Geometry> mark = new osg::Geometry;
    mark->setVertexArray(cross);
    osg::ref_ptr<osg::Vec4Array> markColor = new osg::Vec4Array;
    // The mark takes the gate's color at full alpha, so it does not fade with a translucent gate.
    markColor->push_back(osg::Vec4f(color.r(), color.g(), color.b(), 1.0f));
    mark->setColorArray(markColor, osg::Array::BIND_OVERALL);
    mark->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, 6));
    geode_->addDrawable(mark);
  }
  // A new state set rather than a change to the one a draw thread may still be drawing.
  osg::ref_ptr<osg::StateSet> state = new osg::StateSet;
  // A color with full alpha is drawn as opaque even when blending is asked for.
  const bool blended = prefs_.gateblending() && color.a() < 1.0f;
  state->setMode(GL_BLEND, blended ? osg::StateAttribute::ON : osg::StateAttribute::OFF);
  state->setRenderingHint(blended ? osg::StateSet::TRANSPARENT_BIN : osg::StateSet::OPAQUE_BIN);
  // A blended gate does not write depth, so it does not hide what is drawn after it and lies
  // behind it.
  state->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, !blended));
  geode_->setStateSet(state);
}

// A negative width or height means it is taken from the host beam's preferences, each by itself:
// width -1 and height 0.1 give the beam's width and 0.1. Without beam preferences the negative
// value stays.
void GateNode::drawnSize_(const kelData::DataStore& store, const kelData::GateUpdate& update, double& width,
  double& height) const
{
  width = update.width();
  height = update.height();
  if (width >= 0.0 && height >= 0.0)
    return;
  kelData::DataStore::Transaction txn;
  const kelData::BeamPrefs* beam = getHost() ? store.beamPrefs(getHost()->getId(), &txn) : nullptr;
  if (!beam)
    return;
  if (width < 0.0)
    width = beam->horizontalwidth();
  if (height < 0.0)
    height = beam->verticalwidth();
}

void GateNode::updateFromDataStore(const kelData::DataStore& store, bool prefsChanged)
{
  kelData::DataStore::Transaction txn;
  const kelData::GatePrefs* prefs = store.gatePrefs(getId(), &txn);
  const kelData::DataStore::GateUpdateSlice* slice = store.gateUpdateSlice(getId());
  // Returning here leaves the drawing, visibility and label as they were.
  if (!prefs || !slice)
    return;
  if (prefsChanged)
  {
    prefs_ = *prefs;
    applyName_(prefs_.commonprefs());
    if (const kelData::GateProperties* properties = store.gateProperties(getId(), &txn))
      gateType_ = properties->type();
    // A body-relative gate also turns with its platform; other types follow its position only.
    getLocator()->setComponentsToInherit(
      gateType_ == kelData::GateProperties::BODY_RELATIVE ? Locator::COMP_ALL : Locator::COMP_POSITION, false);
  }
  const kelData::GateUpdate* current = slice->current();
  // The size is worked out on each call, because the beam's preferences can change it while the
  // gate's own update and preferences stay the same.
  double width = 0.0, height = 0.0;
  if (current)
    drawnSize_(store, *current, width, height);
  if (current && (prefsChanged || current->SerializeAsString() != update_.SerializeAsString() || width != width_ ||
                   height != height_))
  {
    update_ = *current;
    width_ = width;
    height_ = height;
    // The preference offsets are added to the update's angles: azimuth 1.0 with offset 0.1 points
    // the gate at 1.1 radians. Roll comes from the preferences alone.
    getLocator()->setLocalOffsets(osg::Vec3d(),
      osg::Vec3d(current->azimuth() + prefs_.gateazimuthoffset(), current->elevation() + prefs_.gateelevationoffset(),
        prefs_.gaterolloffset()),
      current->time());
    rebuild_();
  }
  else if (prefsChanged)
    locatorNode_->syncWithLocator();
  // A gate with no current update becomes inactive but keeps its geometry, so if the same update
  // returns nothing needs rebuilding.
  applyVisibility_(current != nullptr, prefs_.commonprefs());
  updateLabel_(prefsChanged);
}

}
