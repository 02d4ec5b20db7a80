#include "kelVis/RFCoverageNode.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/Geode>
#include "core/geodesy/EarthConstants.h"
#include "kelRF/ProfileDataProvider.h"
#include "kelRF/RFPropagationFacade.h"

namespace kelVis {

namespace {

/// The facade's value of its threshold type at a place (its ground range, height and straight-line
/// distance from the beam's origin); NO_DATA_DB where it has none. Powers are those of a 1 m²
/// target seen with the antenna's gain both ways.
double valueAt(const kelRF::RFPropagationFacade& facade, double azimuth, double range, double height, double slant)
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
    return facade.getSNR(azimuth, slant, height, gain, gain, 1.0, range);
  case kelRF::THRESHOLD_CNR:
    return facade.getCNR(azimuth, range);
  case kelRF::THRESHOLD_OSPL:
    return facade.getOneWayPower(azimuth, slant, height, gain, range, gain);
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

/// The colour of a cell of a value, faded by the facade's transparency; false when it is not drawn.
class CellColor
{
public:
  explicit CellColor(const kelRF::RFPropagationFacade& facade)
    : facade_(facade), opacity_(1.0f - std::clamp(facade.transparency(), 0, 100) / 100.0f)
  {
  }

  bool operator()(double value, osg::Vec4f& color) const
  {
    if (!colorOf(facade_, value, color))
      return false;
    color.a() *= opacity_;
    return true;
  }

private:
  const kelRF::RFPropagationFacade& facade_;
  float opacity_;
};

/// Samples from `low` to `high`: the axis' own, at most `cells` + 1 of them.
std::vector<double> samples(double low, double high, unsigned count, unsigned cells)
{
  const unsigned n = std::clamp(count, 2u, cells + 1);
  std::vector<double> values(n);
  for (unsigned i = 0; i < n; ++i)
    values[i] = low + (high - low) * i / (n - 1);
  return values;
}

/// The number of cells across a sector of that width (radians) with cells at most `widest` wide.
unsigned cellsAcross(double width, double widest)
{
  // Widths that are whole multiples of the widest cell, to rounding, take no sliver of a cell more.
  return std::max(1u, static_cast<unsigned>(std::ceil(width / widest - 1e-9)));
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

/// The provider that gives a profile its axes: the one of the facade's threshold type, else any.
const kelRF::ProfileDataProvider* axesOf(const kelRF::RFPropagationFacade& facade, const kelRF::Profile& profile)
{
  const kelRF::CompositeProfileProvider& providers = profile.dataProvider();
  if (const kelRF::ProfileDataProvider* own = providers.getProvider(facade.thresholdType()))
    return own;
  for (int type = kelRF::THRESHOLD_POD; type <= kelRF::TWO_WAY_POWER; ++type)
    if (const kelRF::ProfileDataProvider* any = providers.getProvider(type))
      return any;
  return nullptr;
}

/// What a draw mode shows.
struct Drawing
{
  bool layer;
  bool slice;
  RFCoverageNode::Volume volume;
};

Drawing drawingOf(int mode)
{
  switch (mode)
  {
  case 0:
    return {true, false, RFCoverageNode::NO_VOLUME};
  case 1:
    return {false, true, RFCoverageNode::NO_VOLUME};
  case 3:
    return {false, false, RFCoverageNode::RANGE_HEIGHT_VOLUME};
  case 6:
    return {false, false, RFCoverageNode::RANGE_ELEVATION_VOLUME};
  default:
    return {true, true, RFCoverageNode::NO_VOLUME};
  }
}

/// A column of a volume: an azimuth interval (radians) of a profile's sector, and whether the next
/// column (cyclically) adjoins it.
struct Column
{
  double from;
  double to;
  bool joinsNext;
};

/// The columns across every profile's sector, in ascending bearing. Sectors of neighbouring profiles
/// that meet or overlap are split where their widths meet, so that no place is covered twice.
std::vector<Column> columnsOf(const kelRF::RFPropagationFacade& facade)
{
  const size_t count = facade.numProfiles();
  std::vector<double> gaps(count);
  std::vector<bool> joins(count);
  for (size_t i = 0; i < count; ++i)
  {
    const kelRF::Profile& profile = *facade.getProfile(i);
    const kelRF::Profile& next = *facade.getProfile((i + 1) % count);
    double gap = std::fmod(next.bearing() - profile.bearing(), 2.0 * osg::PI);
    if (gap <= 0.0)
      gap += 2.0 * osg::PI;
    const double widths = profile.halfBeamWidth() + next.halfBeamWidth();
    gaps[i] = gap;
    joins[i] = widths > 0.0 && gap <= widths + 1e-9;
  }
  std::vector<Column> columns;
  for (size_t i = 0; i < count; ++i)
  {
    const size_t before = (i + count - 1) % count;
    const kelRF::Profile& profile = *facade.getProfile(i);
    const double half = profile.halfBeamWidth();
    const double from = joins[before]
      ? profile.bearing() - gaps[before] * half / (facade.getProfile(before)->halfBeamWidth() + half)
      : profile.bearing() - half;
    const double to = joins[i]
      ? profile.bearing() + gaps[i] * half / (half + facade.getProfile((i + 1) % count)->halfBeamWidth())
      : profile.bearing() + half;
    if (to <= from)
      continue;
    const unsigned across = cellsAcross(to - from, RFCoverageNode::kMaxVolumeCellAngle);
    for (unsigned a = 0; a < across; ++a)
      columns.push_back({from + (to - from) * a / across, from + (to - from) * (a + 1) / across, a + 1 < across || joins[i]});
  }
  return columns;
}

/// The two axes of a volume's cells across each column and where their values lie: ground range
/// and height, or slant range and elevation seen from the beam's origin.
class VolumeAxes
{
public:
  VolumeAxes(const kelRF::RFPropagationFacade& facade, RFCoverageNode::Volume volume, double altitude)
    : rangeAndElevation_(volume == RFCoverageNode::RANGE_ELEVATION_VOLUME), altitude_(altitude)
  {
    // The axes span those of every profile, with the most samples of any.
    double minRange = DBL_MAX, maxRange = -DBL_MAX, minHeight = DBL_MAX, maxHeight = -DBL_MAX;
    unsigned ranges = 0, heights = 0;
    for (size_t i = 0; i < facade.numProfiles(); ++i)
      if (const kelRF::ProfileDataProvider* axes = axesOf(facade, *facade.getProfile(i)))
      {
        minRange = std::min(minRange, axes->minRange());
        maxRange = std::max(maxRange, axes->maxRange());
        minHeight = std::min(minHeight, axes->minHeight());
        maxHeight = std::max(maxHeight, axes->maxHeight());
        ranges = std::max(ranges, axes->numRanges());
        heights = std::max(heights, axes->numHeights());
      }
    if (minRange > maxRange)
      return;
    if (!rangeAndElevation_)
    {
      first_ = samples(minRange, maxRange, ranges, RFCoverageNode::kMaxVolumeCells);
      second_ = samples(minHeight, maxHeight, heights, RFCoverageNode::kMaxVolumeCells);
      return;
    }
    // The slant ranges and elevations that reach the data's corners.
    const double above = std::max(std::fabs(maxHeight - altitude), std::fabs(minHeight - altitude));
    double lowest = 0.5 * osg::PI, highest = -0.5 * osg::PI;
    for (double range : {minRange, maxRange})
      for (double height : {minHeight, maxHeight})
      {
        const double elevation = std::atan2(height - altitude, range);
        lowest = std::min(lowest, elevation);
        highest = std::max(highest, elevation);
      }
    first_ = samples(minRange, std::hypot(maxRange, above), ranges, RFCoverageNode::kMaxVolumeCells);
    second_ = samples(lowest, highest, heights, RFCoverageNode::kMaxVolumeCells);
  }

  /// The samples of each axis; empty when no profile has data.
  const std::vector<double>& first() const { return first_; }
  const std::vector<double>& second() const { return second_; }

  /// The ground range and the height above the ellipsoid of a place of the two axes.
  void place(double first, double second, double& range, double& height) const
  {
    if (!rangeAndElevation_)
    {
      range = first;
      height = second;
      return;
    }
    // Over a round earth: the point's distances along and above the beam origin's level.
    const double along = first * std::cos(second), up = kelCore::WGS_A + altitude_ + first * std::sin(second);
    range = kelCore::WGS_A * std::atan2(along, up);
    height = std::hypot(along, up) - kelCore::WGS_A;
  }

  /// A place of the two axes at an azimuth in the local frame.
  osg::Vec3 point(double azimuth, double first, double second) const
  {
    if (rangeAndElevation_)
    {
      const double along = first * std::cos(second);
      return osg::Vec3(static_cast<float>(along * std::sin(azimuth)), static_cast<float>(along * std::cos(azimuth)),
        static_cast<float>(first * std::sin(second)));
    }
    return localPoint(azimuth, first, second, altitude_);
  }

private:
  bool rangeAndElevation_;
  double altitude_;
  std::vector<double> first_;
  std::vector<double> second_;
};

/// Which end (0 or 1) of a cell's azimuth, first and second axis a corner lies at.
using Corner = std::array<int, 3>;
/// The corners of a cell's faces: at the low and high end of the first axis, of the second, of the azimuth.
constexpr Corner kFaces[6][4] = {
  {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
  {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}},
  {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
  {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
  {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}},
  {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}};

/// The volume's cells in the colours of their values, as the surfaces between cells of different
/// colours (or none): each region of one colour is closed, and only its outside is drawn.
void addVolume(Cells& cells, const kelRF::RFPropagationFacade& facade, const VolumeAxes& axes, const CellColor& cellColor)
{
  const std::vector<double>& first = axes.first();
  const std::vector<double>& second = axes.second();
  const std::vector<Column> columns = columnsOf(facade);
  if (first.empty() || columns.empty())
    return;
  const size_t across = columns.size(), along = first.size() - 1, up = second.size() - 1;
  // Each cell's index into the colours; -1 where nothing is drawn.
  std::vector<osg::Vec4f> colors;
  std::vector<int> classes(across * along * up, -1);
  for (size_t c = 0; c < across; ++c)
  {
    const double azimuth = 0.5 * (columns[c].from + columns[c].to);
    for (size_t i = 0; i < along; ++i)
      for (size_t j = 0; j < up; ++j)
      {
        const double f = 0.5 * (first[i] + first[i + 1]), s = 0.5 * (second[j] + second[j + 1]);
        double range = 0.0, height = 0.0;
        axes.place(f, s, range, height);
        osg::Vec4f color;
        if (!cellColor(valueAt(facade, azimuth, range, height, axes.point(azimuth, f, s).length()), color))
          continue;
        const auto known = std::find(colors.begin(), colors.end(), color);
        classes[(c * along + i) * up + j] = static_cast<int>(known - colors.begin());
        if (known == colors.end())
          colors.push_back(color);
      }
  }
  // The class beyond a face of a cell; -1 outside the volume.
  auto classOf = [&](size_t c, size_t i, size_t j) { return classes[(c * along + i) * up + j]; };
  auto before = [&](size_t c, size_t i, size_t j) {
    if (c > 0)
      return columns[c - 1].joinsNext ? classOf(c - 1, i, j) : -1;
    return columns[across - 1].joinsNext ? classOf(across - 1, i, j) : -1;
  };
  auto after = [&](size_t c, size_t i, size_t j) { return columns[c].joinsNext ? classOf((c + 1) % across, i, j) : -1; };
  for (size_t c = 0; c < across; ++c)
    for (size_t i = 0; i < along; ++i)
      for (size_t j = 0; j < up; ++j)
      {
        const int own = classOf(c, i, j);
        if (own < 0)
          continue;
        const int beyond[6] = {i == 0 ? -1 : classOf(c, i - 1, j), i + 1 == along ? -1 : classOf(c, i + 1, j),
          j == 0 ? -1 : classOf(c, i, j - 1), j + 1 == up ? -1 : classOf(c, i, j + 1), before(c, i, j), after(c, i, j)};
        const double a[2] = {columns[c].from, columns[c].to}, f[2] = {first[i], first[i + 1]},
                     s[2] = {second[j], second[j + 1]};
        auto corner = [&](const Corner& k) { return axes.point(a[k[0]], f[k[1]], s[k[2]]); };
        for (size_t side = 0; side < 6; ++side)
          if (beyond[side] != own)
            cells.add(corner(kFaces[side][0]), corner(kFaces[side][1]), corner(kFaces[side][2]), corner(kFaces[side][3]),
              colors[static_cast<size_t>(own)]);
      }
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
    if (drawingOf(facade->drawMode()).slice)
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
  const CellColor cellColor(facade);

  const Drawing drawing = drawingOf(facade.drawMode());
  // Heights above the ground are above the ellipsoid: the ground is drawn as the ellipsoid.
  const double height = facade.height();
  if (drawing.layer)
    for (size_t i = 0; i < facade.numProfiles(); ++i)
    {
      const kelRF::Profile& profile = *facade.getProfile(i);
      const kelRF::ProfileDataProvider* axes = axesOf(facade, profile);
      if (!axes)
        continue;
      const std::vector<double> ranges = samples(axes->minRange(), axes->maxRange(), axes->numRanges(), kMaxCells);
      const double width = 2.0 * profile.halfBeamWidth();
      const unsigned across = cellsAcross(width, kMaxCellAngle);
      for (unsigned a = 0; a < across; ++a)
      {
        const double az0 = profile.bearing() - profile.halfBeamWidth() + width * a / across,
                     az1 = profile.bearing() - profile.halfBeamWidth() + width * (a + 1) / across;
        for (size_t r = 0; r + 1 < ranges.size(); ++r)
        {
          const double az = 0.5 * (az0 + az1), range = 0.5 * (ranges[r] + ranges[r + 1]);
          osg::Vec4f color;
          if (!cellColor(valueAt(facade, az, range, height, localPoint(az, range, height, altitude).length()), color))
            continue;
          cells.add(localPoint(az0, ranges[r], height, altitude), localPoint(az1, ranges[r], height, altitude),
            localPoint(az1, ranges[r + 1], height, altitude), localPoint(az0, ranges[r + 1], height, altitude), color);
        }
      }
    }
  const kelRF::Profile* slice = drawing.slice ? facade.getSlotData(azimuth) : nullptr;
  if (const kelRF::ProfileDataProvider* axes = slice ? axesOf(facade, *slice) : nullptr)
  {
    const std::vector<double> ranges = samples(axes->minRange(), axes->maxRange(), axes->numRanges(), kMaxCells);
    const std::vector<double> heights = samples(axes->minHeight(), axes->maxHeight(), axes->numHeights(), kMaxCells);
    for (size_t h = 0; h + 1 < heights.size(); ++h)
      for (size_t r = 0; r + 1 < ranges.size(); ++r)
      {
        const double range = 0.5 * (ranges[r] + ranges[r + 1]), cellHeight = 0.5 * (heights[h] + heights[h + 1]);
        osg::Vec4f color;
        if (!cellColor(valueAt(facade, azimuth, range, cellHeight, localPoint(azimuth, range, cellHeight, altitude).length()),
              color))
          continue;
        cells.add(localPoint(azimuth, ranges[r], heights[h], altitude),
          localPoint(azimuth, ranges[r + 1], heights[h], altitude),
          localPoint(azimuth, ranges[r + 1], heights[h + 1], altitude),
          localPoint(azimuth, ranges[r], heights[h + 1], altitude), color);
      }
  }
  if (drawing.volume != NO_VOLUME)
    addVolume(cells, facade, VolumeAxes(facade, drawing.volume, altitude), cellColor);
  if (cells.vertices->empty())
    return;
  cells_ = new osg::Geometry;
  cells_->setName("RF coverage");
  cells_->setVertexArray(cells.vertices);
  cells_->setColorArray(cells.colors, osg::Array::BIND_PER_VERTEX);
  cells_->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLES, 0, GLsizei(cells.vertices->size())));
  // Opaque cells hide what lies behind them (a volume's far side and other colours); see-through
  // ones are blended over each other.
  if (std::all_of(cells.colors->begin(), cells.colors->end(), [](const osg::Vec4f& color) { return color.a() >= 1.0f; }))
  {
    osg::StateSet* state = cells_->getOrCreateStateSet();
    state->setMode(GL_BLEND, osg::StateAttribute::OFF);
    state->setAttributeAndModes(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, true));
    state->setRenderingHint(osg::StateSet::OPAQUE_BIN);
  }
  geode_->addDrawable(cells_);
}

}
