/*
 * Draws a radar cross section as a closed outline at one elevation with decibel rings, as a
 * surface over all elevations, or both. An update first condenses its inputs into a key and goes
 * on only when that key or the pattern's file name differs from what was last drawn. A rebuild
 * then samples the pattern, derives the decibel range from the samples, and only after that makes
 * vertices, since radii and scale colours both depend on that range. Outline, rings and surface
 * share the one range, so they agree in size and colour.
 */
#include "kelVis/RcsNode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>
#include <osg/Geode>
#include <osg/LineWidth>
#include <osg/Math>
#include "core/extras/RadarCrossSection.h"
#include "core/extras/RcsUnits.h"
#include "kelVis/ColorUtils.h"
#include "kelVis/EntityGeometry.h"

namespace kelVis {

namespace {

const osg::Vec4f kZeroRing(1.0f, 1.0f, 1.0f, 1.0f);
const osg::Vec4f kOtherRing(0.5f, 0.5f, 0.5f, 1.0f);
/// Points around each ring.
constexpr int kRcsRingPoints = 72;

/// The values of a pattern over a grid of azimuths (columns) and elevations (rows); NO_RCS_DB
/// where it has none.
struct Samples
{
  int columns = 0;
  std::vector<double> elevations;
  std::vector<float> values;

  double azimuth(int column) const { return 2.0 * osg::PI * column / columns; }
  // Rows lie one after another, and the column wraps round, so column `columns` reads column 0
  // again.
  float at(int column, int row) const { return values[size_t(row) * columns + (column % columns)]; }
};

// Takes elevations in radians and appends values row by row, the order at() relies on. No
// elevations give no values.
Samples sample(kelCore::RadarCrossSection& rcs, const kelData::PlatformPrefs& prefs, const std::vector<double>& elevations)
{
  const double detail = std::max(RcsNode::kMinDetail, prefs.rcsdetail());
  Samples samples;
  // Rounding up makes the columns divide the circle evenly, at most `detail` degrees apart: 7
  // degrees, if allowed by the minimum, gives 52 columns of about 6.9. Three is the fewest that
  // enclose an area.
  samples.columns = std::max(3, static_cast<int>(std::ceil(360.0 / detail)));
  samples.elevations = elevations;
  const auto polarity = static_cast<kelCore::PolarityType>(prefs.rcspolarity());
  for (double elevation : elevations)
    for (int column = 0; column < samples.columns; ++column)
      samples.values.push_back(
        rcs.RCSdB(static_cast<float>(prefs.rcsfrequency()), samples.azimuth(column), elevation, polarity));
  return samples;
}

osg::Geometry* unlit(osg::Geometry* geometry, float lineWidth)
{
  osg::StateSet* state = geometry->getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setAttributeAndModes(new osg::LineWidth(lineWidth));
  return geometry;
}

}

RcsNode::RcsNode()
  : geode_(new osg::Geode)
{
  setName("RcsNode");
  setAutoScaleToScreen(true);
  // Its bound is in pixels, not in the metres around it: culled as a whole it would be too small.
  setCullingActive(false);
  addChild(geode_);
}

RcsNode::~RcsNode() = default;

float RcsNode::radiusOf(double decibels) const
{
  if (decibels <= kelCore::NO_RCS_DB)
    return 0.0f;
  return static_cast<float>(std::max(0.0, decibels - lowest_) / 10.0) * kPixelsPerRing;
}

osg::Vec4f RcsNode::scaleColorOf(double decibels) const
{
  // With a range of -10 to 30 dB, 0 dB gives t = 0.25, an even mix of half blue and half green.
  // Values outside the range take the colour of its nearer end.
  const float t = highest_ > lowest_ ? static_cast<float>(std::clamp((decibels - lowest_) / (highest_ - lowest_), 0.0, 1.0))
                                     : 0.0f;
  // Blue, green, red at 0, 1/2 and 1.
  return t < 0.5f ? osg::Vec4f(0.0f, 2.0f * t, 1.0f - 2.0f * t, 1.0f)
                  : osg::Vec4f(2.0f * t - 1.0f, 2.0f - 2.0f * t, 0.0f, 1.0f);
}

void RcsNode::update(kelCore::RadarCrossSection* rcs, const kelData::PlatformPrefs& prefs)
{
  std::vector<double> from;
  std::string fromFile;
  if (rcs && (prefs.drawrcs() || prefs.draw3drcs()))
  {
    // Whatever rebuild_ reads from the preferences has to be in this key, or a change to it would
    // not be redrawn. The key stays empty when there is nothing to draw.
    from = {double(reinterpret_cast<uintptr_t>(rcs)), double(prefs.drawrcs()), double(prefs.draw3drcs()),
      double(prefs.rcscolor()), double(prefs.rcscolorscale()), double(prefs.rcspolarity()), prefs.rcselevation(),
      prefs.rcsfrequency(), prefs.rcsdetail()};
    // A pattern loaded anew may take the place of the one drawn.
    fromFile = rcs->fileName();
  }
  if (from == drawnFrom_ && fromFile == drawnFile_)
    return;
  drawnFrom_ = from;
  drawnFile_ = fromFile;
  geode_->removeDrawables(0, geode_->getNumDrawables());
  pattern2d_ = rings_ = pattern3d_ = nullptr;
  // A non-empty key implies that rcs is not null, which the dereference needs. An empty one leaves
  // the node cleared.
  if (!from.empty())
    rebuild_(*rcs, prefs);
}

void RcsNode::rebuild_(kelCore::RadarCrossSection& rcs, const kelData::PlatformPrefs& prefs)
{
  std::vector<double> elevations;
  if (prefs.draw3drcs())
  {
    const double step = osg::DegreesToRadians(std::max(kMinDetail, prefs.rcsdetail()));
    for (double elevation = -osg::PI_2; elevation < osg::PI_2; elevation += step)
      elevations.push_back(elevation);
    // The loop stops short of the upper pole, which is added exactly so that the surface closes
    // there; the last step may be shorter. Steps of 50 degrees give -90, -40, 10, 60 and then 90.
    elevations.push_back(osg::PI_2);
  }
  // Sampled even when only the surface is drawn, so this elevation's values count towards the
  // range too. Without the surface, `solid` has no values and adds nothing.
  const Samples flat = sample(rcs, prefs, {osg::DegreesToRadians(prefs.rcselevation())});
  const Samples solid = sample(rcs, prefs, elevations);

  // The rings span every value drawn.
  double low = 0.0, high = 0.0;
  for (const Samples* samples : {&flat, &solid})
    for (float value : samples->values)
      if (value > kelCore::NO_RCS_DB)
      {
        low = std::min(low, double(value));
        high = std::max(high, double(value));
      }
  // At least one ring inside the 0 dB one, so that it shows.
  lowest_ = std::min(-10.0, 10.0 * std::floor(low / 10.0));
  // Values from -23 to 14 dB give a range of -30 to 20. As low and high start at 0, the 0 dB ring
  // is always within the range.
  highest_ = 10.0 * std::ceil(high / 10.0);

  const osg::Vec4f color = ColorUtils::RgbaToVec4(prefs.rcscolor());
  auto colorOf = [&](float value) { return prefs.rcscolorscale() ? scaleColorOf(value) : color; };

  if (prefs.drawrcs())
  {
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
    for (int column = 0; column < flat.columns; ++column)
    {
      const float value = flat.at(column, 0);
      vertices->push_back(EntityGeometry::direction(flat.azimuth(column), flat.elevations[0]) * radiusOf(value));
      colors->push_back(colorOf(value));
    }
    pattern2d_ = unlit(new osg::Geometry, 2.0f);
    pattern2d_->setName("RCS pattern");
    pattern2d_->setVertexArray(vertices);
    pattern2d_->setColorArray(colors, osg::Array::BIND_PER_VERTEX);
    pattern2d_->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, 0, GLsizei(vertices->size())));
    geode_->addDrawable(pattern2d_);

    osg::ref_ptr<osg::Vec3Array> ringVertices = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> ringColors = new osg::Vec4Array;
    rings_ = unlit(new osg::Geometry, 1.0f);
    rings_->setName("RCS rings");
    // lowest_ itself is the centre point, so rings start 10 dB above it; the small tolerance keeps
    // rounding from dropping the outermost.
    for (double ring = lowest_ + 10.0; ring <= highest_ + 1e-9; ring += 10.0)
    {
      const GLint first = GLint(ringVertices->size());
      for (int i = 0; i < kRcsRingPoints; ++i)
      {
        // Rings use the outline's elevation, so both lie on the same cone and radii can be
        // compared directly.
        ringVertices->push_back(
          EntityGeometry::direction(2.0 * osg::PI * i / kRcsRingPoints, flat.elevations[0]) * radiusOf(ring));
        ringColors->push_back(std::abs(ring) < 1e-9 ? kZeroRing : kOtherRing);
      }
      rings_->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, first, kRcsRingPoints));
    }
    rings_->setVertexArray(ringVertices);
    rings_->setColorArray(ringColors, osg::Array::BIND_PER_VERTEX);
    geode_->addDrawable(rings_);
  }

  if (prefs.draw3drcs())
  {
    osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
    osg::ref_ptr<osg::DrawElementsUInt> triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
    const int rows = int(solid.elevations.size());
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < solid.columns; ++column)
      {
        const float value = solid.at(column, row);
        vertices->push_back(EntityGeometry::direction(solid.azimuth(column), solid.elevations[row]) * radiusOf(value));
        colors->push_back(colorOf(value));
      }
    for (int row = 0; row + 1 < rows; ++row)
      for (int column = 0; column < solid.columns; ++column)
      {
        // Corners a and b are neighbours in this row, c and d the ones above them in the next. The
        // modulo joins the last column to the first: with 4 columns, row 0, column 3 gives a=3,
        // b=0, c=7, d=4.
        const unsigned a = unsigned(row * solid.columns + column),
                       b = unsigned(row * solid.columns + (column + 1) % solid.columns),
                       c = a + unsigned(solid.columns), d = b + unsigned(solid.columns);
        for (unsigned index : {a, b, d, a, d, c})
          triangles->push_back(index);
      }
    pattern3d_ = unlit(new osg::Geometry, 1.0f);
    pattern3d_->setName("RCS surface");
    pattern3d_->setVertexArray(vertices);
    pattern3d_->setColorArray(colors, osg::Array::BIND_PER_VERTEX);
    pattern3d_->addPrimitiveSet(triangles);
    geode_->addDrawable(pattern3d_);
  }
}

}
