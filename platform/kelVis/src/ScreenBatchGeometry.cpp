#include "kelVis/ScreenBatchGeometry.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <osg/RenderInfo>
#include <osg/ShadeModel>
#include <osg/State>
#include <osg/Viewport>
#include <osgUtil/CullVisitor>
#include <osgViewer/View>
#include <osgViewer/ViewerBase>
#include "core/extras/Prefetch.h"
#include "kelVis/EarthHorizon.h"
#include "kelVis/ParallelLoop.h"
#include "kelVis/View.h"

namespace kelVis {

namespace {

using kelCore::kPrefetchAhead;
using kelCore::prefetch;

constexpr GLuint kUnused = UINT_MAX;

/// A world position in eye space (`modelView` maps row vectors, as osg's matrices do).
osg::Vec3d toEye(const osg::Vec3d& p, const osg::Matrixd& m)
{
  const osg::Vec3d eye(p.x() * m(0, 0) + p.y() * m(1, 0) + p.z() * m(2, 0) + m(3, 0),
    p.x() * m(0, 1) + p.y() * m(1, 1) + p.z() * m(2, 1) + m(3, 1),
    p.x() * m(0, 2) + p.y() * m(1, 2) + p.z() * m(2, 2) + m(3, 2));
  const double w = p.x() * m(0, 3) + p.y() * m(1, 3) + p.z() * m(2, 3) + m(3, 3);
  return w == 1.0 ? eye : eye / w;
}

/// How far ahead among the vertices placed before one is looked for: near, and after a miss.
constexpr size_t kNearSearch = 4;
constexpr size_t kFarSearch = 1024;

/// How far (pixels) a line drawn for several that continue one another may pass from the vertices it joins.
constexpr double kJoinTolerance = 0.5;

/// The most figures or polylines that one thread places at a time, in the pieces placed side by side.
constexpr size_t kPieceSize = 128;

/// The side of the cells that the overlap test sorts kept rectangles into, in pixels.
constexpr double kOverlapCell = 64.0;

/// The offset (pixels) that moves a window position to the nearest pixel corner.
osg::Vec2f wholePixelShift(const osg::Vec2d& window)
{
  return osg::Vec2f(static_cast<float>(std::round(window.x()) - window.x()),
    static_cast<float>(std::round(window.y()) - window.y()));
}

/// The number of vertices of a primitive of `mode`.
size_t verticesPerPrimitive(GLenum mode)
{
  return mode == GL_POINTS ? 1 : mode == GL_LINES ? 2 : 3;
}

}

class ScreenBatchGeometry::Culling : public osg::DrawableCullCallback
{
public:
  bool cull(osg::NodeVisitor* visitor, osg::Drawable* drawable, osg::RenderInfo* renderInfo) const override
  {
    if (osgUtil::CullVisitor* cull = visitor->asCullVisitor())
      static_cast<ScreenBatchGeometry*>(drawable)->cull_(*cull, *renderInfo);
    // What the cull placed is drawn in the batch's place.
    return true;
  }
};

ScreenBatchGeometry::Drawing::Drawing(GLenum mode, bool textured)
  : vertices(new osg::Vec3Array),
    colors(new osg::Vec4ubArray),
    texCoords(textured ? new osg::Vec2Array : nullptr),
    elements(new osg::DrawElementsUInt(mode)),
    geometry(new osg::Geometry)
{
  // The arrays change at every placing: client arrays, read as drawn.
  geometry->setUseDisplayList(false);
  geometry->setUseVertexBufferObjects(false);
  geometry->setVertexArray(vertices);
  colors->setNormalize(true);
  geometry->setColorArray(colors, osg::Array::BIND_PER_VERTEX);
  if (texCoords)
    geometry->setTexCoordArray(0, texCoords, osg::Array::BIND_PER_VERTEX);
  geometry->addPrimitiveSet(elements);
}

ScreenBatchGeometry::ScreenBatchGeometry(GLenum mode, bool textured)
  : textured_(textured),
    elements_(new osg::DrawElementsUInt(mode)),
    eyeSpace_(new osg::RefMatrix)
{
  drawings_.push_back(std::make_unique<Drawing>(mode, textured));
  lastCulled_ = drawings_.front().get();
  // Filled again at every update; its culls place what is drawn in arrays that no draw still reads.
  setDataVariance(osg::Object::DYNAMIC);
  setUseDisplayList(false);
  // What is drawn has a size on the screen that its world bounds do not have: never culled small.
  setCullingActive(false);
  setCullCallback(new Culling);
  getOrCreateStateSet()->setAttribute(new osg::ShadeModel(osg::ShadeModel::FLAT));
}

ScreenBatchGeometry::~ScreenBatchGeometry() = default;

void ScreenBatchGeometry::clear()
{
  // The filling before is kept, to take again the places found for it at its last draw.
  previousPlaced_ = placedGeneration_ == generation_;
  previousPositions_.swap(positions_);
  positions_.clear();
  ++generation_;
  colors_.clear();
  elements_->clear();
  bounds_.init();
  previousPolylineOrder_.swap(polylineOrder_);
  polylineOrder_.clear();
  previousFigureOrder_.swap(figureOrder_);
  figureOrder_.clear();
  transientCount_ = 0;
  ++filling_;
}

osg::Vec4ub ScreenBatchGeometry::toColor(const osg::Vec4f& color)
{
  const auto channel = [](float value) {
    return static_cast<unsigned char>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return osg::Vec4ub(channel(color.r()), channel(color.g()), channel(color.b()), channel(color.a()));
}

GLuint ScreenBatchGeometry::add(const std::vector<osg::Vec3d>& positions, const osg::Vec4ub& color)
{
  const size_t first = positions_.size();
  const size_t count = first + positions.size();
  positions_.insert(positions_.end(), positions.begin(), positions.end());
  colors_.resize(count, color);
  if (positions.empty())
    return static_cast<GLuint>(first);
  osg::Vec3d low = positions.front(), high = low;
  for (const osg::Vec3d& position : positions)
    for (int axis = 0; axis < 3; ++axis)
    {
      low[axis] = std::min(low[axis], position[axis]);
      high[axis] = std::max(high[axis], position[axis]);
    }
  bounds_.expandBy(low);
  bounds_.expandBy(high);
  return static_cast<GLuint>(first);
}

void ScreenBatchGeometry::join(GLuint first, const std::vector<GLuint>& indices)
{
  osg::DrawElementsUInt& elements = *elements_;
  const size_t from = elements.size();
  elements.resize(from + indices.size());
  for (size_t i = 0; i < indices.size(); ++i)
    elements[from + i] = first + indices[i];
}

bool ScreenBatchGeometry::moveFigure(const void* key, const osg::Vec3d& position, std::optional<double> priority)
{
  const size_t at = figureOrder_.size();
  // Figures mostly come in the order of the filling before.
  if (at + kPrefetchAhead < previousFigureOrder_.size())
    prefetch(previousFigureOrder_[at + kPrefetchAhead]);
  Figure* figure = nullptr;
  if (key && at < previousFigureOrder_.size() && previousFigureOrder_[at]->key == key)
    figure = previousFigureOrder_[at];
  else
  {
    const auto found = figures_.find(key);
    if (found == figures_.end())
      return false;
    figure = &found->second;
  }
  figure->position = position;
  figure->priority = priority;
  if (figure->filling != filling_)
  {
    figure->filling = filling_;
    figureOrder_.push_back(figure);
  }
  bounds_.expandBy(position);
  return true;
}

ScreenBatchGeometry::Shape& ScreenBatchGeometry::addFigure(const void* key, const osg::Vec3d& position,
  std::optional<double> priority)
{
  Figure* figure = nullptr;
  if (key)
  {
    figure = &figures_[key];
    figure->key = key;
  }
  else
  {
    if (transientCount_ == transientFigures_.size())
      transientFigures_.emplace_back();
    figure = &transientFigures_[transientCount_++];
    figure->filling = 0;
  }
  figure->position = position;
  figure->priority = priority;
  figure->shape.vertices.clear();
  figure->shape.elements.clear();
  // Placed anew at the next draw.
  figure->placedCamera = 0;
  if (figure->filling != filling_)
  {
    figure->filling = filling_;
    figureOrder_.push_back(figure);
  }
  bounds_.expandBy(position);
  return figure->shape;
}

void ScreenBatchGeometry::addPolyline(const void* key, std::uint64_t epoch, std::uint64_t first, size_t stable,
  const osg::Vec3d* points, size_t count, const osg::Vec4ub& color)
{
  const size_t at = polylineOrder_.size();
  // Polylines mostly come in the order of the filling before.
  if (at + kPrefetchAhead < previousPolylineOrder_.size())
    prefetch(previousPolylineOrder_[at + kPrefetchAhead]);
  Polyline& line = at < previousPolylineOrder_.size() && previousPolylineOrder_[at]->key == key
                     ? *previousPolylineOrder_[at]
                     : polylines_[key];
  line.key = key;
  line.color = color;
  line.given = Polyline::Given{epoch, first, stable, points, count};
  if (line.filling != filling_)
  {
    line.filling = filling_;
    polylineOrder_.push_back(&line);
  }
}

void ScreenBatchGeometry::takeGiven_(Polyline& line)
{
  const std::uint64_t epoch = line.given.epoch, first = line.given.first;
  const size_t count = line.given.count;
  const osg::Vec3d* points = line.given.points;
  const size_t stable = std::min(line.given.stable, count);
  // Of the same epoch, the stable points still given keep their places and lines; the window only
  // moves on.
  const std::uint64_t keptEnd = line.first + line.stable;
  if (line.epoch != epoch || first < line.first || first >= keptEnd || first + stable < keptEnd)
  {
    line.epoch = epoch;
    line.first = first;
    line.stable = 0;
    line.points.clear();
    line.placed = 0;
    line.lines.clear();
    line.run.open = false;
    line.box.init();
    line.boxedFrom = first;
  }
  else if (first > line.first)
  {
    const size_t dropped = static_cast<size_t>(first - line.first);
    line.points.dropFront(dropped);
    line.placed = line.placed > dropped ? line.placed - dropped : 0;
    line.first = first;
    line.stable -= dropped;
    // Lines from points dropped start at the first point left.
    auto& lines = line.lines;
    const auto kept = std::find_if(lines.begin(), lines.end(), [first](const auto& l) { return l.second > first; });
    lines.erase(lines.begin(), kept);
    if (line.placed == 0)
      lines.clear();
    else if (!lines.empty() && lines.front().first < first)
    {
      // Its run was made from where it started.
      lines.front().first = first;
      if (lines.size() == 1)
        line.run.open = false;
    }
  }
  // The points after the stable ones kept are added (the unstable ones given before are dropped).
  const size_t kept = line.stable;
  line.placed = std::min(line.placed, kept);
  line.points.resize(count);
  for (size_t i = kept; i < count; ++i)
    line.points[i].position = points[i];
  line.stable = stable;
  // The box grows with the points added and is made again once the points it was made from are gone.
  if (first - line.boxedFrom > count)
  {
    line.box.init();
    line.boxedFrom = first;
    for (size_t i = 0; i < count; ++i)
      line.box.expandBy(line.points[i].position);
  }
  else
    for (size_t i = kept; i < count; ++i)
      line.box.expandBy(line.points[i].position);
}

size_t ScreenBatchGeometry::size() const
{
  size_t count = positions_.size();
  for (const Figure* figure : figureOrder_)
    count += figure->shape.vertices.size();
  for (const Polyline* line : polylineOrder_)
    count += line->points.size();
  return count;
}

size_t ScreenBatchGeometry::numElements() const
{
  size_t count = elements_->size();
  for (const Figure* figure : figureOrder_)
    count += figure->shape.elements.size();
  for (const Polyline* line : polylineOrder_)
    count += line->points.empty() ? 0 : 2 * (line->points.size() - 1);
  return count;
}

osg::Vec3d ScreenBatchGeometry::positionAt(size_t index) const
{
  if (index < positions_.size())
    return positions_[index];
  index -= positions_.size();
  for (const Figure* figure : figureOrder_)
  {
    if (index < figure->shape.vertices.size())
      return figure->position;
    index -= figure->shape.vertices.size();
  }
  throw std::out_of_range("ScreenBatchGeometry::positionAt");
}

osg::Vec4f ScreenBatchGeometry::colorAt(size_t index) const
{
  const auto toFloat = [](const osg::Vec4ub& color) {
    return osg::Vec4f(color.r(), color.g(), color.b(), color.a()) / 255.0f;
  };
  if (index < colors_.size())
    return toFloat(colors_[index]);
  index -= colors_.size();
  for (const Figure* figure : figureOrder_)
  {
    if (index < figure->shape.vertices.size())
      return toFloat(figure->shape.vertices[index].color);
    index -= figure->shape.vertices.size();
  }
  throw std::out_of_range("ScreenBatchGeometry::colorAt");
}

void ScreenBatchGeometry::finish()
{
  // Polylines and figures not given in this filling are dropped.
  if (polylines_.size() != polylineOrder_.size())
    for (auto it = polylines_.begin(); it != polylines_.end();)
      it = it->second.filling == filling_ ? std::next(it) : polylines_.erase(it);
  previousPolylineOrder_.clear();
  // Each polyline takes in what it was given on its own: pieces of them side by side.
  pieceBoxes_.assign((polylineOrder_.size() + kPieceSize - 1) / kPieceSize, osg::BoundingBox());
  ParallelLoop::instance().run(polylineOrder_.size(), kPieceSize, [this](size_t begin, size_t end) {
    osg::BoundingBox& box = pieceBoxes_[begin / kPieceSize];
    for (size_t l = begin; l < end; ++l)
    {
      if (l + kPrefetchAhead < end)
        prefetch(polylineOrder_[l + kPrefetchAhead]);
      Polyline& line = *polylineOrder_[l];
      takeGiven_(line);
      line.given.points = nullptr;
      box.expandBy(line.box);
    }
  });
  for (const osg::BoundingBox& box : pieceBoxes_)
    bounds_.expandBy(box);
  if (figures_.size() + transientCount_ != figureOrder_.size())
    for (auto it = figures_.begin(); it != figures_.end();)
      it = it->second.filling == filling_ ? std::next(it) : figures_.erase(it);
  previousFigureOrder_.clear();
  ++generation_;
  dirtyBound();
}

bool ScreenBatchGeometry::Rect::overlaps(const Rect& other) const
{
  return low.x() < other.high.x() && other.low.x() < high.x() && low.y() < other.high.y() && other.low.y() < high.y();
}

std::optional<ScreenBatchGeometry::Camera> ScreenBatchGeometry::Camera::of(const osg::Matrixd& modelView,
  const osg::Matrixd& projection, const osg::Viewport* viewport, const osg::RenderInfo& renderInfo)
{
  if (!viewport || viewport->width() <= 0.0 || viewport->height() <= 0.0)
    return std::nullopt;
  const auto* view = dynamic_cast<const View*>(renderInfo.getView());
  return Camera{modelView, projection, osg::Vec4d(viewport->x(), viewport->y(), viewport->width(), viewport->height()),
    view && view->labelOverlap()};
}

bool ScreenBatchGeometry::Camera::operator==(const Camera& other) const
{
  // The projection's depth column (moved by every new near and far plane) places nothing.
  for (int row = 0; row < 4; ++row)
    for (int column : {0, 1, 3})
      if (projection(row, column) != other.projection(row, column))
        return false;
  return modelView == other.modelView && viewport == other.viewport && labelOverlap == other.labelOverlap;
}

class ScreenBatchGeometry::Placing
{
public:
  Placing(const Camera& camera, bool lines)
    : modelView_(camera.modelView),
      projection_(camera.projection),
      // Eye-space size of a pixel at unit depth (perspective) or at any depth (orthographic).
      perspective_(projection_(3, 3) == 0.0),
      pixelX_(2.0 / (projection_(0, 0) * camera.viewport.z())),
      pixelY_(2.0 / (projection_(1, 1) * camera.viewport.w())),
      halfWidth_(0.5 * camera.viewport.z()),
      halfHeight_(0.5 * camera.viewport.w()),
      lines_(lines),
      horizon_(osg::Matrixd::inverse(modelView_).getTrans(), kHidingScale),
      surfaceHorizon_(osg::Matrixd::inverse(modelView_).getTrans(), 1.0)
  {
  }

  /// Takes `position` as the world position of the vertices placed next.
  void moveTo(const osg::Vec3d& position)
  {
    behind_ = horizon_.hides(position);
    at_ = toEye(position, modelView_);
  }

  /// Places a vertex at that position.
  void place(Placement& placement) const
  {
    placement.eye = osg::Vec3f(at_);
    placement.behindEarth = behind_;
    if (lines_)
    {
      const osg::Vec4d clip = osg::Vec4d(osg::Vec3d(placement.eye), 1.0) * projection_;
      placement.inFront = clip.w() > 0.0;
      if (placement.inFront)
        placement.window.set(clip.x() / clip.w() * halfWidth_, clip.y() / clip.w() * halfHeight_);
    }
  }

  /// Places a figure at its position: its eye-space point and, when in front of the camera, its
  /// window position (pixels from the viewport's low corner).
  void place(Figure& figure) const
  {
    // Figures are not hidden by the globe's depth (see PlatformBatch): the ellipsoid itself hides them.
    figure.behindEarth = surfaceHorizon_.hides(figure.position);
    figure.eye = toEye(figure.position, modelView_);
    const osg::Vec4d clip = osg::Vec4d(figure.eye, 1.0) * projection_;
    figure.inFront = clip.w() > 0.0;
    if (figure.inFront)
      figure.window.set((clip.x() / clip.w() + 1.0) * halfWidth_, (clip.y() / clip.w() + 1.0) * halfHeight_);
  }

  /// A vertex `pixels` from a figure's eye-space point.
  osg::Vec3f offset(const osg::Vec3d& at, const osg::Vec2f& pixels) const
  {
    const double depth = perspective_ ? -at.z() : 1.0;
    return osg::Vec3f(static_cast<float>(at.x() + pixels.x() * pixelX_ * depth),
      static_cast<float>(at.y() + pixels.y() * pixelY_ * depth), static_cast<float>(at.z()));
  }

private:
  const osg::Matrixd& modelView_;
  const osg::Matrixd& projection_;
  bool perspective_;
  double pixelX_, pixelY_, halfWidth_, halfHeight_;
  bool lines_;
  EarthHorizon horizon_, surfaceHorizon_;
  osg::Vec3d at_;
  bool behind_ = false;
};

void ScreenBatchGeometry::Run::begin(const Placement& from, const Placement& to)
{
  open = from.inFront && to.inFront;
  start = from.window;
  directed = false;
  reach = 0.0;
  if (open)
    extend(to);
}

bool ScreenBatchGeometry::Run::extend(const Placement& to)
{
  if (!open || !to.inFront)
    return false;
  const osg::Vec2d along = to.window - start;
  const double distance = along.length();
  // Never drawn on to end short of a vertex it passed.
  if (distance + kJoinTolerance < reach)
    return false;
  if (distance > kJoinTolerance)
  {
    const double direction = std::atan2(along.y(), along.x());
    if (!directed)
    {
      directed = true;
      reference = direction;
      low = -osg::PI;
      high = osg::PI;
    }
    double angle = direction - reference;
    if (angle > osg::PI)
      angle -= 2.0 * osg::PI;
    else if (angle < -osg::PI)
      angle += 2.0 * osg::PI;
    if (angle < low || angle > high)
      return false;
    // The directions that pass within the tolerance of this vertex too.
    const double spread = std::asin(kJoinTolerance / distance);
    low = std::max(low, angle - spread);
    high = std::min(high, angle + spread);
  }
  reach = std::max(reach, distance);
  return true;
}

void ScreenBatchGeometry::place_(const Camera& camera)
{
  Placing placing(camera, elements_->getMode() == GL_LINES);
  // What was placed for the filling before, seen the same way, is taken again where it comes in
  // the same order (a track that moved on keeps all its points but the oldest).
  const bool fromPrevious = previousPlaced_ && camera == placedFor_;
  previousPlaced_ = false;
  previousPlacements_.swap(placements_);
  const std::vector<Placement>& previous = previousPlacements_;
  const size_t previousCount = fromPrevious ? previousPositions_.size() : 0;
  const size_t count = positions_.size();
  placements_.resize(count);
  size_t next = 0;
  int misses = 0;
  for (size_t i = 0; i < count; ++i)
  {
    const osg::Vec3d& position = positions_[i];
    Placement& placement = placements_[i];
    if (previousCount > 0)
    {
      // Looked for a little ahead; once further after a second miss in a row (something added or
      // removed before).
      const size_t end = std::min(previousCount, next + (misses == 1 ? kFarSearch : kNearSearch));
      size_t found = next;
      while (found < end && !(previousPositions_[found] == position))
        ++found;
      if (found < end)
      {
        placement = previous[found];
        next = found + 1;
        misses = 0;
        continue;
      }
      ++misses;
    }
    placing.moveTo(position);
    placing.place(placement);
  }
}

void ScreenBatchGeometry::drawPolylines_(const Camera& camera, bool sameCamera, Drawing& drawing)
{
  // Each polyline is placed and joined on its own: pieces of them side by side, each drawing
  // from its own first vertex; then the pieces are drawn in order.
  const size_t count = polylineOrder_.size();
  polylinePieces_.resize((count + kPieceSize - 1) / kPieceSize);
  ParallelLoop::instance().run(count, kPieceSize, [&](size_t begin, size_t end) {
    PolylinePiece& piece = polylinePieces_[begin / kPieceSize];
    piece.vertices.clear();
    piece.colors.clear();
    piece.elements.clear();
    Placing placing(camera, true);
    for (size_t l = begin; l < end; ++l)
    {
      if (l + kPrefetchAhead < end)
        prefetch(polylineOrder_[l + kPrefetchAhead]);
      // And the newest points and last line of the next one, where it moves on.
      if (l + 1 < end)
      {
        const Polyline& next = *polylineOrder_[l + 1];
        if (!next.points.empty())
          prefetch(&next.points.back());
        if (!next.lines.empty())
          prefetch(&next.lines.back());
      }
      drawPolyline_(*polylineOrder_[l], sameCamera, placing, piece);
    }
  });
  osg::Vec3Array& vertices = *drawing.vertices;
  for (const PolylinePiece& piece : polylinePieces_)
  {
    const GLuint first = static_cast<GLuint>(vertices.size());
    vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
    drawing.colors->insert(drawing.colors->end(), piece.colors.begin(), piece.colors.end());
    for (GLuint index : piece.elements)
      drawing.elements->push_back(first + index);
  }
  if (drawing.texCoords)
    drawing.texCoords->resize(vertices.size());
}

void ScreenBatchGeometry::drawPolyline_(Polyline& polyline, bool sameCamera, Placing& placing, PolylinePiece& piece)
{
  Polyline* line = &polyline;
  if (!sameCamera)
  {
    line->placed = 0;
    line->lines.clear();
    line->run.open = false;
  }
  const size_t count = line->points.size();
  // The stable points placed before keep their places and lines; the rest are placed now.
  for (size_t i = line->placed; i < count; ++i)
  {
    placing.moveTo(line->points[i].position);
    placing.place(line->points[i].placement);
  }
  const auto placementOf = [line](std::uint64_t number) -> const Placement& {
    return line->points[static_cast<size_t>(number - line->first)].placement;
  };
  // Lines with both ends behind the earth are left out; one drawn on from where the last one
  // ends while it passes near all it joins.
  const auto join = [&placementOf](std::vector<std::pair<std::uint64_t, std::uint64_t>>& lines, Run& run,
                      std::uint64_t from, std::uint64_t to) {
    if (placementOf(from).behindEarth && placementOf(to).behindEarth)
      return;
    if (!lines.empty() && lines.back().second == from && run.extend(placementOf(to)))
      lines.back().second = to;
    else
    {
      lines.emplace_back(from, to);
      run.begin(placementOf(from), placementOf(to));
    }
  };
  for (size_t i = std::max<size_t>(line->placed, 1); i < line->stable; ++i)
    join(line->lines, line->run, line->first + i - 1, line->first + i);
  line->placed = line->stable;
  // The points after the stable ones are joined on from a copy of the last line.
  std::vector<std::pair<std::uint64_t, std::uint64_t>>& headLines = piece.headLines;
  headLines.clear();
  if (!line->lines.empty())
    headLines.push_back(line->lines.back());
  Run headRun = line->run;
  for (size_t i = std::max<size_t>(line->stable, 1); i < count; ++i)
    join(headLines, headRun, line->first + i - 1, line->first + i);

  // Each point drawn goes to the driver once, the end of a line shared with the start of the next.
  std::uint64_t last = 0;
  GLuint lastIndex = kUnused;
  const auto vertex = [&](std::uint64_t number) {
    if (lastIndex != kUnused && number == last)
      return lastIndex;
    last = number;
    lastIndex = static_cast<GLuint>(piece.vertices.size());
    piece.vertices.push_back(placementOf(number).eye);
    piece.colors.push_back(line->color);
    return lastIndex;
  };
  const auto drawLines = [&](const std::vector<std::pair<std::uint64_t, std::uint64_t>>& lines, size_t many) {
    for (size_t i = 0; i < many; ++i)
    {
      const GLuint from = vertex(lines[i].first);
      piece.elements.push_back(from);
      piece.elements.push_back(vertex(lines[i].second));
    }
  };
  // The last stable line is drawn as the head lines continue it.
  drawLines(line->lines, line->lines.size() - (headLines.empty() || line->lines.empty() ? 0 : 1));
  drawLines(headLines, headLines.size());
}

namespace {

/// Whether the viewer of `renderInfo`'s view may draw a frame while it culls the next one: with any
/// threading model but the single-threaded one, and for a view of no known viewer.
bool drawsAhead(const osg::RenderInfo& renderInfo)
{
  auto* view = dynamic_cast<osgViewer::View*>(const_cast<osg::View*>(renderInfo.getView()));
  const osgViewer::ViewerBase* viewer = view ? view->getViewerBase() : nullptr;
  return !viewer || viewer->getThreadingModel() != osgViewer::ViewerBase::SingleThreaded;
}

}

void ScreenBatchGeometry::cull_(osgUtil::CullVisitor& cull, const osg::RenderInfo& renderInfo)
{
  if (elements_->empty() && figureOrder_.empty() && polylineOrder_.empty())
    return;
  const osg::Viewport* viewport = cull.getViewport();
  const std::optional<Camera> camera =
    Camera::of(*cull.getModelViewMatrix(), *cull.getProjectionMatrix(), viewport, renderInfo);
  if (!camera)
    return;
  Drawing& drawing = drawingFor_(*camera, cull.getTraversalNumber(), drawsAhead(renderInfo));
  lastCulled_ = &drawing;
  // The same filling seen the same way draws what it drew.
  if (drawing.generation != generation_)
  {
    prepare_(*camera, *viewport, drawing);
    drawing.generation = generation_;
  }
  // As any drawable, the batch takes its world bounds into the near and far planes the cull
  // computes, and is left out when they lie wholly behind the eye.
  osg::RefMatrix& modelView = *cull.getModelViewMatrix();
  const osg::BoundingBox& box = getBoundingBox();
  if (cull.getComputeNearFarMode() != osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR && box.valid() &&
      !cull.updateCalculatedNearFar(modelView, *this, false))
    return;
  // Drawn in its place with its state, at its depth (the distance of its bounds' centre along the
  // line of sight).
  const osg::Vec3d centre = box.center();
  const float depth = box.valid() ? static_cast<float>(-(centre.x() * modelView(0, 2) + centre.y() * modelView(1, 2) +
                                                        centre.z() * modelView(2, 2) + modelView(3, 2)))
                                  : 0.0f;
  osg::StateSet* state = getStateSet();
  if (state)
    cull.pushStateSet(state);
  cull.addDrawableAndDepth(drawing.geometry.get(), eyeSpace_.get(), depth);
  if (state)
    cull.popStateSet();
}

ScreenBatchGeometry::Drawing& ScreenBatchGeometry::drawingFor_(const Camera& camera, unsigned int frame,
  bool drawsAhead)
{
  for (const std::unique_ptr<Drawing>& drawing : drawings_)
    if (drawing->generation == generation_ && drawing->camera == camera)
    {
      drawing->frame = frame;
      return *drawing;
    }
  // Not one a camera culled in this frame has yet to draw, nor, drawing ahead, one of the frame
  // before, which may be drawn now (but one never placed, as the one made with the batch, is free).
  Drawing* oldest = nullptr;
  for (const std::unique_ptr<Drawing>& drawing : drawings_)
  {
    const bool read =
      drawing->generation != 0 && (drawing->frame == frame || (drawsAhead && drawing->frame + 1 == frame));
    if (!read && (!oldest || drawing->frame < oldest->frame))
      oldest = drawing.get();
  }
  if (!oldest)
  {
    drawings_.push_back(std::make_unique<Drawing>(elements_->getMode(), textured_));
    oldest = drawings_.back().get();
  }
  oldest->camera = camera;
  oldest->generation = 0;
  oldest->frame = frame;
  return *oldest;
}

void ScreenBatchGeometry::prepare_(const Camera& camera, const osg::Viewport& viewport, Drawing& drawing)
{
  const bool sameCamera = camera == placedFor_;
  if (!sameCamera)
    ++cameras_;
  place_(camera);
  // Primitives hidden wholly behind the earth are left out.
  osg::DrawElementsUInt& drawn = *drawing.elements;
  drawn.clear();
  run_.open = false;
  const GLenum mode = elements_->getMode();
  const size_t perPrimitive = verticesPerPrimitive(mode);
  const GLuint* elements = elements_->empty() ? nullptr : &elements_->front();
  for (size_t first = 0; first + perPrimitive <= elements_->size(); first += perPrimitive)
  {
    bool shown = false;
    for (size_t k = first; k < first + perPrimitive; ++k)
      shown = shown || !placements_[elements[k]].behindEarth;
    if (!shown)
      continue;
    if (mode == GL_LINES)
      drawLine_(elements[first], elements[first + 1], drawn);
    else
      drawn.insert(drawn.end(), elements + first, elements + first + perPrimitive);
  }
  compact_(drawing);
  drawFigures_(camera, viewport, drawing);
  drawPolylines_(camera, sameCamera, drawing);
  drawing.vertices->dirty();
  drawing.colors->dirty();
  if (drawing.texCoords)
    drawing.texCoords->dirty();
  drawn.dirty();
  placedFor_ = camera;
  placedGeneration_ = generation_;
}

void ScreenBatchGeometry::drawFigures_(const Camera& camera, const osg::Viewport& viewport, Drawing& drawing)
{
  if (figureOrder_.empty())
    return;
  const Placing placing(camera, false);
  const size_t count = figureOrder_.size();
  std::vector<Candidate>& candidates = candidates_;
  candidates.resize(count);
  const Rect window{osg::Vec2d(0.0, 0.0), osg::Vec2d(viewport.width(), viewport.height())};
  // Each figure is placed on its own: pieces of them side by side.
  ParallelLoop& loop = ParallelLoop::instance();
  loop.run(count, kPieceSize, [&](size_t begin, size_t end) {
    for (size_t f = begin; f < end; ++f)
    {
      if (f + kPrefetchAhead < end)
        prefetch(figureOrder_[f + kPrefetchAhead]);
      Figure& figure = *figureOrder_[f];
      if (figure.placedCamera == 0)
      {
        // Made anew: the box round its offsets.
        figure.low.set(FLT_MAX, FLT_MAX);
        figure.high.set(-FLT_MAX, -FLT_MAX);
        for (const FigureVertex& vertex : figure.shape.vertices)
        {
          figure.low.set(std::min(figure.low.x(), vertex.pixels.x()), std::min(figure.low.y(), vertex.pixels.y()));
          figure.high.set(std::max(figure.high.x(), vertex.pixels.x()), std::max(figure.high.y(), vertex.pixels.y()));
        }
      }
      if (!(figure.placedCamera == cameras_ && figure.placedPosition == figure.position))
      {
        placing.place(figure);
        figure.placedCamera = cameras_;
        figure.placedPosition = figure.position;
      }
      // Its window rectangle: its offsets round its window position.
      Candidate& candidate = candidates[f];
      candidate.priority = figure.priority.value_or(0.0);
      candidate.takesPart = camera.labelOverlap && figure.priority && !figure.behindEarth && figure.inFront &&
                            !figure.shape.vertices.empty();
      if (candidate.takesPart)
      {
        candidate.rect.low = figure.window + osg::Vec2d(figure.low);
        candidate.rect.high = figure.window + osg::Vec2d(figure.high);
        candidate.takesPart = candidate.rect.overlaps(window);
      }
      candidate.behindEarth = figure.behindEarth;
      candidate.vertices = static_cast<GLuint>(figure.shape.vertices.size());
      candidate.elements = static_cast<GLuint>(figure.shape.elements.size());
    }
  });
  figureHidden_.assign(count, 0);
  if (std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.takesPart; }))
    leaveOutOverlaps_(window);
  // Where each figure drawn goes: after the vertices and indices of those before it.
  figureStarts_.resize(count);
  size_t vertexCount = drawing.vertices->size(), elementCount = drawing.elements->size();
  for (size_t f = 0; f < count; ++f)
  {
    figureStarts_[f] = {static_cast<GLuint>(vertexCount), elementCount};
    if (!candidates[f].behindEarth && !figureHidden_[f])
    {
      vertexCount += candidates[f].vertices;
      elementCount += candidates[f].elements;
    }
  }
  drawing.vertices->resize(vertexCount);
  drawing.colors->resize(vertexCount);
  if (drawing.texCoords)
    drawing.texCoords->resize(vertexCount);
  drawing.elements->resize(elementCount);
  loop.run(count, kPieceSize, [&](size_t begin, size_t end) {
    for (size_t f = begin; f < end; ++f)
    {
      if (f + kPrefetchAhead < end)
      {
        const Shape& ahead = figureOrder_[f + kPrefetchAhead]->shape;
        prefetch(ahead.vertices.data());
        prefetch(ahead.elements.data());
      }
      if (candidates[f].behindEarth || figureHidden_[f])
        continue;
      const Figure& figure = *figureOrder_[f];
      const Shape& shape = figure.shape;
      const GLuint first = figureStarts_[f].first;
      const osg::Vec2f shift = textured_ && figure.inFront ? wholePixelShift(figure.window) : osg::Vec2f();
      GLuint at = first;
      for (const FigureVertex& vertex : shape.vertices)
      {
        (*drawing.vertices)[at] = placing.offset(figure.eye, vertex.pixels + shift);
        (*drawing.colors)[at] = vertex.color;
        if (drawing.texCoords)
          (*drawing.texCoords)[at] = vertex.texCoord;
        ++at;
      }
      size_t element = figureStarts_[f].second;
      for (GLuint index : shape.elements)
        (*drawing.elements)[element++] = first + index;
    }
  });
}

void ScreenBatchGeometry::leaveOutOverlaps_(const Rect& window)
{
  const std::vector<Candidate>& candidates = candidates_;
  // Never left out first, then from the highest priority down; equals in the order given.
  std::vector<size_t>& order = overlapOrder_;
  order.resize(candidates.size());
  std::iota(order.begin(), order.end(), 0);
  const auto before = [&candidates](size_t a, size_t b) {
    const double pa = candidates[a].priority, pb = candidates[b].priority;
    if ((pa < 0.0) != (pb < 0.0))
      return pa < 0.0;
    return pa >= 0.0 && pa > pb;
  };
  // Mostly given in order already (all of one priority): then not sorted.
  if (!std::is_sorted(order.begin(), order.end(), before))
    std::stable_sort(order.begin(), order.end(), before);

  // The kept rectangles by the cells of the window they cover.
  const auto cell = [](double pixels) { return static_cast<size_t>(std::floor(pixels / kOverlapCell)); };
  const size_t columns = cell(window.high.x()) + 1;
  std::vector<std::vector<size_t>>& cells = overlapCells_;
  cells.resize(columns * (cell(window.high.y()) + 1));
  for (std::vector<size_t>& kept : cells)
    kept.clear();
  for (size_t f : order)
  {
    const Candidate& candidate = candidates[f];
    if (!candidate.takesPart)
      continue;
    const Rect& rect = candidate.rect;
    const size_t x0 = cell(std::max(rect.low.x(), 0.0)), x1 = cell(std::min(rect.high.x(), window.high.x()));
    const size_t y0 = cell(std::max(rect.low.y(), 0.0)), y1 = cell(std::min(rect.high.y(), window.high.y()));
    bool overlapped = false;
    for (size_t x = x0; x <= x1 && !overlapped && candidate.priority >= 0.0; ++x)
      for (size_t y = y0; y <= y1 && !overlapped; ++y)
      {
        const std::vector<size_t>& kept = cells[y * columns + x];
        overlapped =
          std::any_of(kept.begin(), kept.end(), [&](size_t k) { return candidates[k].rect.overlaps(rect); });
      }
    if (overlapped)
    {
      figureHidden_[f] = 1;
      continue;
    }
    for (size_t x = x0; x <= x1; ++x)
      for (size_t y = y0; y <= y1; ++y)
        cells[y * columns + x].push_back(f);
  }
}

void ScreenBatchGeometry::drawLine_(GLuint from, GLuint to, osg::DrawElementsUInt& drawn)
{
  // A line that starts where the last one drawn ends is drawn as that one's continuation while the
  // joined line passes near every vertex it joins.
  const size_t count = drawn.size();
  const std::vector<Placement>& placed = placements_;
  if (count > 0 && drawn[count - 1] == from && run_.extend(placed[to]))
    drawn[count - 1] = to;
  else
  {
    drawn.push_back(from);
    drawn.push_back(to);
    run_.begin(placed[from], placed[to]);
  }
}

void ScreenBatchGeometry::compact_(Drawing& drawing)
{
  // Only the vertices drawn go to the driver, renumbered in the order first drawn.
  renumbered_.assign(positions_.size(), kUnused);
  osg::Vec3Array& vertices = *drawing.vertices;
  vertices.clear();
  drawing.colors->clear();
  if (drawing.texCoords)
    drawing.texCoords->clear();
  for (GLuint& index : *drawing.elements)
  {
    GLuint& renumbered = renumbered_[index];
    if (renumbered == kUnused)
    {
      renumbered = static_cast<GLuint>(vertices.size());
      vertices.push_back(placements_[index].eye);
      drawing.colors->push_back(colors_[index]);
      if (drawing.texCoords)
        drawing.texCoords->push_back(osg::Vec2f());
    }
    index = renumbered;
  }
}

osg::BoundingBox ScreenBatchGeometry::computeBoundingBox() const
{
  return bounds_;
}

void ScreenBatchGeometry::resizeGLObjectBuffers(unsigned int maxSize)
{
  osg::Drawable::resizeGLObjectBuffers(maxSize);
  for (const std::unique_ptr<Drawing>& drawing : drawings_)
    drawing->geometry->resizeGLObjectBuffers(maxSize);
}

void ScreenBatchGeometry::releaseGLObjects(osg::State* state) const
{
  osg::Drawable::releaseGLObjects(state);
  for (const std::unique_ptr<Drawing>& drawing : drawings_)
    drawing->geometry->releaseGLObjects(state);
}

}
