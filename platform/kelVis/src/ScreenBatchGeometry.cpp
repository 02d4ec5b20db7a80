#include "kelVis/ScreenBatchGeometry.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <osg/State>
#include <osg/Viewport>
#include "kelVis/View.h"

namespace kelVis {

namespace {

constexpr GLuint kUnused = UINT_MAX;

/// The ellipsoid that hides what is behind it: WGS-84 lowered by 1 %, so that only what is surely
/// hidden is left out (the globe's depth test hides the rest).
constexpr double kHidingEquatorialRadius = 6378137.0 * 0.99;
constexpr double kHidingPolarRadius = 6356752.314245 * 0.99;

/// Tells whether world points are hidden from an eye by the earth: behind the horizon of the hiding
/// ellipsoid, in the space where that ellipsoid is the unit sphere.
class Horizon
{
public:
  explicit Horizon(const osg::Vec3d& eye)
    : eye_(scaled(eye)), horizon2_(eye_.length2() - 1.0)
  {
  }

  bool hides(const osg::Vec3d& point) const
  {
    if (horizon2_ <= 0.0)
      return false;
    const osg::Vec3d toPoint = scaled(point) - eye_;
    const double along = -(toPoint * eye_);
    return along > horizon2_ && along * along / toPoint.length2() > horizon2_;
  }

private:
  static osg::Vec3d scaled(const osg::Vec3d& p)
  {
    return osg::Vec3d(p.x() / kHidingEquatorialRadius, p.y() / kHidingEquatorialRadius, p.z() / kHidingPolarRadius);
  }

  osg::Vec3d eye_;
  double horizon2_;
};

/// The side of the cells that the overlap test sorts kept rectangles into, in pixels.
constexpr double kOverlapCell = 64.0;

/// A window rectangle, in pixels.
struct Rect
{
  osg::Vec2d low, high;
  bool overlaps(const Rect& other) const
  {
    return low.x() < other.high.x() && other.low.x() < high.x() && low.y() < other.high.y() && other.low.y() < high.y();
  }
};

/// The number of vertices of a primitive of `mode`.
size_t verticesPerPrimitive(GLenum mode)
{
  return mode == GL_POINTS ? 1 : mode == GL_LINES ? 2 : 3;
}

}

ScreenBatchGeometry::ScreenBatchGeometry(GLenum mode, bool textured)
  : textured_(textured),
    elements_(new osg::DrawElementsUInt(mode)),
    eyeVertices_(new osg::Vec3Array),
    drawnColors_(new osg::Vec4ubArray),
    drawnTexCoords_(textured ? new osg::Vec2Array : nullptr),
    drawn_(new osg::DrawElementsUInt(mode))
{
  setDataVariance(osg::Object::DYNAMIC);
  // The drawn arrays change at every draw: client arrays, read as drawn.
  setUseDisplayList(false);
  setUseVertexBufferObjects(false);
  // What is drawn has a size on the screen that its world bounds do not have: never culled small.
  setCullingActive(false);
  setVertexArray(eyeVertices_);
  drawnColors_->setNormalize(true);
  setColorArray(drawnColors_, osg::Array::BIND_PER_VERTEX);
  if (drawnTexCoords_)
    setTexCoordArray(0, drawnTexCoords_, osg::Array::BIND_PER_VERTEX);
  addPrimitiveSet(drawn_);
}

ScreenBatchGeometry::~ScreenBatchGeometry() = default;

void ScreenBatchGeometry::clear()
{
  positions_.clear();
  pixels_.clear();
  colors_.clear();
  texCoords_.clear();
  elements_->clear();
  groups_.clear();
  bounds_.init();
}

void ScreenBatchGeometry::beginGroup(double priority)
{
  groups_.push_back({positions_.size(), priority, true});
}

void ScreenBatchGeometry::endGroup()
{
  groups_.push_back({positions_.size(), 0.0, false});
}

osg::Vec4ub ScreenBatchGeometry::toColor(const osg::Vec4f& color)
{
  const auto channel = [](float value) {
    return static_cast<unsigned char>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return osg::Vec4ub(channel(color.r()), channel(color.g()), channel(color.b()), channel(color.a()));
}

GLuint ScreenBatchGeometry::add(const osg::Vec3d& position, const osg::Vec2f& pixels, const osg::Vec4f& color,
  const osg::Vec2f& texCoord)
{
  return add(position, pixels, toColor(color), texCoord);
}

GLuint ScreenBatchGeometry::add(const osg::Vec3d& position, const osg::Vec2f& pixels, const osg::Vec4ub& color,
  const osg::Vec2f& texCoord)
{
  positions_.push_back(position);
  pixels_.push_back(pixels);
  colors_.push_back(color);
  if (textured_)
    texCoords_.push_back(texCoord);
  bounds_.expandBy(position);
  return static_cast<GLuint>(positions_.size() - 1);
}

osg::Vec4f ScreenBatchGeometry::colorAt(size_t index) const
{
  const osg::Vec4ub& color = colors_.at(index);
  return osg::Vec4f(color.r(), color.g(), color.b(), color.a()) / 255.0f;
}

void ScreenBatchGeometry::finish()
{
  dirtyBound();
}

void ScreenBatchGeometry::drawImplementation(osg::RenderInfo& renderInfo) const
{
  if (elements_->empty())
    return;
  osg::State& state = *renderInfo.getState();
  const osg::Matrixd& modelView = state.getModelViewMatrix();
  const osg::Matrixd& projection = state.getProjectionMatrix();
  const osg::Viewport* viewport = state.getCurrentViewport();
  if (!viewport || viewport->width() <= 0.0 || viewport->height() <= 0.0)
    return;
  // Eye-space size of a pixel at unit depth (perspective) or at any depth (orthographic).
  const bool perspective = projection(3, 3) == 0.0;
  const double pixelX = 2.0 / (projection(0, 0) * viewport->width());
  const double pixelY = 2.0 / (projection(1, 1) * viewport->height());
  const bool lines = elements_->getMode() == GL_LINES;
  const Horizon horizon(osg::Matrixd::inverse(modelView).getTrans());
  placed_.resize(positions_.size());
  hidden_.resize(positions_.size());
  window_.resize(lines ? positions_.size() : 0);
  inFront_.resize(window_.size());
  for (size_t i = 0; i < positions_.size(); ++i)
  {
    hidden_[i] = horizon.hides(positions_[i]);
    const osg::Vec3d at = positions_[i] * modelView;
    const double depth = perspective ? -at.z() : 1.0;
    placed_[i].set(static_cast<float>(at.x() + pixels_[i].x() * pixelX * depth),
      static_cast<float>(at.y() + pixels_[i].y() * pixelY * depth), static_cast<float>(at.z()));
    if (lines)
    {
      const osg::Vec4d clip = osg::Vec4d(osg::Vec3d(placed_[i]), 1.0) * projection;
      inFront_[i] = clip.w() > 0.0;
      if (inFront_[i])
        window_[i].set(clip.x() / clip.w() * 0.5 * viewport->width(), clip.y() / clip.w() * 0.5 * viewport->height());
    }
  }
  const auto* view = dynamic_cast<const View*>(renderInfo.getView());
  if (view && view->labelOverlap() && !groups_.empty())
    leaveOutOverlaps_(projection, *viewport);

  // Primitives hidden wholly are left out.
  shown_.clear();
  const size_t perPrimitive = verticesPerPrimitive(elements_->getMode());
  for (size_t first = 0; first + perPrimitive <= elements_->size(); first += perPrimitive)
  {
    const auto begin = elements_->begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = begin + static_cast<std::ptrdiff_t>(perPrimitive);
    if (std::any_of(begin, end, [this](GLuint index) { return !hidden_[index]; }))
      shown_.insert(shown_.end(), begin, end);
  }
  if (lines)
    joinShortLines_();
  else
    drawn_->assign(shown_.begin(), shown_.end());
  compact_();

  const osg::ref_ptr<const osg::RefMatrix> saved = static_cast<const osg::RefMatrix*>(&modelView);
  state.applyModelViewMatrix(osg::Matrix::identity());
  osg::Geometry::drawImplementation(renderInfo);
  state.applyModelViewMatrix(saved.get());
}

void ScreenBatchGeometry::leaveOutOverlaps_(const osg::Matrixd& projection, const osg::Viewport& viewport) const
{
  // Each group's window rectangle, from its vertices in front of the camera and not behind the earth.
  std::vector<Rect> rects(groups_.size());
  std::vector<bool> takesPart(groups_.size(), false);
  const Rect window{osg::Vec2d(0.0, 0.0), osg::Vec2d(viewport.width(), viewport.height())};
  for (size_t g = 0; g < groups_.size(); ++g)
  {
    const size_t end = g + 1 < groups_.size() ? groups_[g + 1].first : positions_.size();
    Rect& rect = rects[g];
    rect.low.set(DBL_MAX, DBL_MAX);
    rect.high.set(-DBL_MAX, -DBL_MAX);
    bool any = false;
    for (size_t i = groups_[g].first; i < end; ++i)
    {
      const osg::Vec4d clip = osg::Vec4d(osg::Vec3d(placed_[i]), 1.0) * projection;
      if (hidden_[i] || clip.w() <= 0.0)
        continue;
      const osg::Vec2d at((clip.x() / clip.w() + 1.0) * 0.5 * viewport.width(),
        (clip.y() / clip.w() + 1.0) * 0.5 * viewport.height());
      rect.low.set(std::min(rect.low.x(), at.x()), std::min(rect.low.y(), at.y()));
      rect.high.set(std::max(rect.high.x(), at.x()), std::max(rect.high.y(), at.y()));
      any = true;
    }
    takesPart[g] = groups_[g].tested && any && rect.overlaps(window);
  }

  // Never left out first, then from the highest priority down; equals in the order added.
  std::vector<size_t> order(groups_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    const double pa = groups_[a].priority, pb = groups_[b].priority;
    if ((pa < 0.0) != (pb < 0.0))
      return pa < 0.0;
    return pa >= 0.0 && pa > pb;
  });

  // The kept rectangles by the cells they cover.
  std::map<std::pair<int, int>, std::vector<size_t>> cells;
  const auto cell = [](double pixels) { return static_cast<int>(std::floor(pixels / kOverlapCell)); };
  for (size_t g : order)
  {
    if (!takesPart[g])
      continue;
    const Rect& rect = rects[g];
    const int x0 = cell(std::max(rect.low.x(), 0.0)), x1 = cell(std::min(rect.high.x(), window.high.x()));
    const int y0 = cell(std::max(rect.low.y(), 0.0)), y1 = cell(std::min(rect.high.y(), window.high.y()));
    bool overlapped = false;
    for (int x = x0; x <= x1 && !overlapped && groups_[g].priority >= 0.0; ++x)
      for (int y = y0; y <= y1 && !overlapped; ++y)
      {
        const auto found = cells.find({x, y});
        if (found != cells.end())
          overlapped = std::any_of(found->second.begin(), found->second.end(),
            [&](size_t kept) { return rects[kept].overlaps(rect); });
      }
    if (overlapped)
    {
      const size_t end = g + 1 < groups_.size() ? groups_[g + 1].first : positions_.size();
      std::fill(hidden_.begin() + static_cast<std::ptrdiff_t>(groups_[g].first),
        hidden_.begin() + static_cast<std::ptrdiff_t>(end), true);
      continue;
    }
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y)
        cells[{x, y}].push_back(g);
  }
}

void ScreenBatchGeometry::joinShortLines_() const
{
  // A line that starts where the last one drawn ends is drawn as that one's continuation while the
  // joined line stays shorter than a pixel.
  osg::DrawElementsUInt& drawn = *drawn_;
  drawn.clear();
  for (size_t i = 0; i + 1 < shown_.size(); i += 2)
  {
    const GLuint from = shown_[i], to = shown_[i + 1];
    const size_t count = drawn.size();
    if (count > 0 && drawn[count - 1] == from && inFront_[from] && inFront_[to] && inFront_[drawn[count - 2]] &&
        (window_[to] - window_[drawn[count - 2]]).length2() < 1.0)
      drawn[count - 1] = to;
    else
    {
      drawn.push_back(from);
      drawn.push_back(to);
    }
  }
}

void ScreenBatchGeometry::compact_() const
{
  // Only the vertices drawn go to the driver, renumbered in the order first drawn.
  renumbered_.assign(positions_.size(), kUnused);
  eyeVertices_->clear();
  drawnColors_->clear();
  if (drawnTexCoords_)
    drawnTexCoords_->clear();
  for (GLuint& index : *drawn_)
  {
    GLuint& renumbered = renumbered_[index];
    if (renumbered == kUnused)
    {
      renumbered = static_cast<GLuint>(eyeVertices_->size());
      eyeVertices_->push_back(placed_[index]);
      drawnColors_->push_back(colors_[index]);
      if (drawnTexCoords_)
        drawnTexCoords_->push_back(texCoords_[index]);
    }
    index = renumbered;
  }
  eyeVertices_->dirty();
  drawnColors_->dirty();
  if (drawnTexCoords_)
    drawnTexCoords_->dirty();
  drawn_->dirty();
}

osg::BoundingBox ScreenBatchGeometry::computeBoundingBox() const
{
  return bounds_;
}

}
