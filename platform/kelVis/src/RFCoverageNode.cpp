#include "kelVis/RFCoverageNode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/Geode>
#include "geodesy/EarthConstants.h"
#include "kelRF/ProfileDataProvider.h"
#include "kelRF/RFPropagationFacade.h"

namespace kelVis {

namespace {

/// The facade's value of its threshold type at a place; NO_DATA_DB where it has none. Powers are
/// those of a 1 m² target seen with the antenna's gain both ways.
double valueAt(const kelRF::RFPropagationFacade& facade, double azimuth, double range, double height)
{
  const double gain = facade.radarParams().antennaGain;
  switch (facade.thresholdType())
  {
  case kelRF::THRESHOLD_POD:
    return facade.getPOD(azimuth, range, height);
  case kelRF::THRESHOLD_LOSS:
    return facade.getLoss(azimuth, range, height);
  case kelRF::THRESHOLD_PPF:
    return facade.getPPF(azimuth, range, height);
  case kelRF::THRESHOLD_SNR:
    return facade.getSNR(azimuth, range, height, gain, gain, 1.0, range);
  case kelRF::THRESHOLD_CNR:
    return facade.getCNR(azimuth, range);
  case kelRF::THRESHOLD_OSPL:
    return facade.getOneWayPower(azimuth, range, height, gain, range, gain);
  default:
    return kelRF::NO_DATA_DB;
  }
}

/// The colour of a cell of that value; false when the cell is not drawn.
bool colorOf(const kelRF::RFPropagationFacade& facade, double value, osg::Vec4f& color)
{
  if (value <= kelRF::NO_DATA_DB)
    return false;
  const bool above = value >= facade.thresholdValue();
  switch (facade.thresholdMode())
  {
  case 0:
    color = facade.belowColor();
    return !above;
  case 1:
    color = facade.aboveColor();
    return above;
  case 2:
    color = above ? facade.aboveColor() : facade.belowColor();
    return true;
  case 3:
  {
    const kelRF::RFPropagationFacade::ColorMap* map = facade.colorMap(facade.thresholdType());
    if (!map)
      return false;
    auto entry = map->upper_bound(static_cast<float>(value));
    if (entry == map->begin())
      return false;
    color = std::prev(entry)->second;
    return true;
  }
  default:
    return false;
  }
}

/// Samples from `low` to `high`: the axis' own, at most kMaxCells + 1 of them.
std::vector<double> samples(double low, double high, unsigned count)
{
  const unsigned n = std::clamp(count, 2u, RFCoverageNode::kMaxCells + 1);
  std::vector<double> values(n);
  for (unsigned i = 0; i < n; ++i)
    values[i] = low + (high - low) * i / (n - 1);
  return values;
}

/// Collects the cells' triangles and colours.
struct Cells
{
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;

  void add(const osg::Vec3& a, const osg::Vec3& b, const osg::Vec3& c, const osg::Vec3& d, const osg::Vec4f& color)
  {
    for (const osg::Vec3* corner : {&a, &b, &c, &a, &c, &d})
    {
      vertices->push_back(*corner);
      colors->push_back(color);
    }
  }
};

/// A point `range` metres along the ground at a true azimuth and `height` metres above the
/// ellipsoid, in the local frame of a point `altitude` above it; the tangent plane bends down with
/// the earth.
osg::Vec3 localPoint(double azimuth, double range, double height, double altitude)
{
  const double drop = range * range / (2.0 * kelCore::WGS_A);
  return osg::Vec3(static_cast<float>(range * std::sin(azimuth)), static_cast<float>(range * std::cos(azimuth)),
    static_cast<float>(height - altitude - drop));
}

}

RFCoverageNode::RFCoverageNode()
  : geode_(new osg::Geode)
{
  setName("RFCoverageNode");
  addChild(geode_);
  osg::StateSet* state = geode_->getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  state->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
  state->setMode(GL_BLEND, osg::StateAttribute::ON);
  state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
  state->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, false));
  state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
}

RFCoverageNode::~RFCoverageNode() = default;

void RFCoverageNode::update(const kelRF::RFPropagationFacade* facade, double altitude, double azimuth)
{
  std::vector<double> from;
  if (facade && facade->display())
  {
    from = {altitude, facade->aglActive() ? 1.0 : 0.0, facade->height(), double(facade->drawMode()),
      double(facade->transparency()), double(facade->thresholdMode()), double(facade->thresholdType()),
      double(facade->thresholdValue()), double(facade->numProfiles())};
    // The vertical slice follows the beam.
    if (facade->drawMode() != 0)
      from.push_back(azimuth);
    for (const osg::Vec4f& color : {facade->aboveColor(), facade->belowColor()})
      from.insert(from.end(), color.ptr(), color.ptr() + 4);
    if (const kelRF::RFPropagationFacade::ColorMap* map = facade->colorMap(facade->thresholdType()))
      for (const auto& entry : *map)
        from.insert(from.end(), {entry.first, entry.second.r(), entry.second.g(), entry.second.b(), entry.second.a()});
    for (size_t i = 0; i < facade->numProfiles(); ++i)
    {
      const kelRF::Profile* profile = facade->getProfile(i);
      from.insert(from.end(), {double(reinterpret_cast<uintptr_t>(profile)), profile->bearing(), profile->halfBeamWidth(),
        double(profile->dataProvider().numProviders())});
    }
  }
  if (from == drawnFrom_)
    return;
  drawnFrom_ = from;
  geode_->removeDrawables(0, geode_->getNumDrawables());
  cells_ = nullptr;
  if (!from.empty())
    rebuild_(*facade, altitude, azimuth);
}

void RFCoverageNode::rebuild_(const kelRF::RFPropagationFacade& facade, double altitude, double azimuth)
{
  Cells cells;
  const float opacity = 1.0f - std::clamp(facade.transparency(), 0, 100) / 100.0f;
  auto cellColor = [&](double value, osg::Vec4f& color) {
    if (!colorOf(facade, value, color))
      return false;
    color.a() *= opacity;
    return true;
  };
  // The provider that gives a profile its axes: the one of the threshold type, else any.
  auto axesOf = [&](const kelRF::Profile& profile) -> const kelRF::ProfileDataProvider* {
    const kelRF::CompositeProfileProvider& providers = profile.dataProvider();
    if (const kelRF::ProfileDataProvider* own = providers.getProvider(facade.thresholdType()))
      return own;
    for (int type = kelRF::THRESHOLD_POD; type <= kelRF::TWO_WAY_POWER; ++type)
      if (const kelRF::ProfileDataProvider* any = providers.getProvider(type))
        return any;
    return nullptr;
  };

  const bool horizontal = facade.drawMode() != 1, vertical = facade.drawMode() != 0;
  // Heights above the ground are above the ellipsoid: the ground is drawn as the ellipsoid.
  const double height = facade.height();
  if (horizontal)
    for (size_t i = 0; i < facade.numProfiles(); ++i)
    {
      const kelRF::Profile& profile = *facade.getProfile(i);
      const kelRF::ProfileDataProvider* axes = axesOf(profile);
      if (!axes)
        continue;
      const std::vector<double> ranges = samples(axes->minRange(), axes->maxRange(), axes->numRanges());
      const double width = 2.0 * profile.halfBeamWidth();
      const unsigned across = std::max(1u, static_cast<unsigned>(std::ceil(width / kMaxCellAngle)));
      for (unsigned a = 0; a < across; ++a)
      {
        const double az0 = profile.bearing() - profile.halfBeamWidth() + width * a / across,
                     az1 = profile.bearing() - profile.halfBeamWidth() + width * (a + 1) / across;
        for (size_t r = 0; r + 1 < ranges.size(); ++r)
        {
          osg::Vec4f color;
          if (!cellColor(valueAt(facade, 0.5 * (az0 + az1), 0.5 * (ranges[r] + ranges[r + 1]), height), color))
            continue;
          cells.add(localPoint(az0, ranges[r], height, altitude), localPoint(az1, ranges[r], height, altitude),
            localPoint(az1, ranges[r + 1], height, altitude), localPoint(az0, ranges[r + 1], height, altitude), color);
        }
      }
    }
  const kelRF::Profile* slice = vertical ? facade.getSlotData(azimuth) : nullptr;
  if (const kelRF::ProfileDataProvider* axes = slice ? axesOf(*slice) : nullptr)
  {
    const std::vector<double> ranges = samples(axes->minRange(), axes->maxRange(), axes->numRanges());
    const std::vector<double> heights = samples(axes->minHeight(), axes->maxHeight(), axes->numHeights());
    for (size_t h = 0; h + 1 < heights.size(); ++h)
      for (size_t r = 0; r + 1 < ranges.size(); ++r)
      {
        osg::Vec4f color;
        if (!cellColor(valueAt(facade, azimuth, 0.5 * (ranges[r] + ranges[r + 1]), 0.5 * (heights[h] + heights[h + 1])),
              color))
          continue;
        cells.add(localPoint(azimuth, ranges[r], heights[h], altitude),
          localPoint(azimuth, ranges[r + 1], heights[h], altitude),
          localPoint(azimuth, ranges[r + 1], heights[h + 1], altitude),
          localPoint(azimuth, ranges[r], heights[h + 1], altitude), color);
      }
  }
  if (cells.vertices->empty())
    return;
  cells_ = new osg::Geometry;
  cells_->setName("RF coverage");
  cells_->setVertexArray(cells.vertices);
  cells_->setColorArray(cells.colors, osg::Array::BIND_PER_VERTEX);
  cells_->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLES, 0, GLsizei(cells.vertices->size())));
  geode_->addDrawable(cells_);
}

}
