#include "kelVis/PlatformModelNode.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <osg/AutoTransform>
#include <osg/ComputeBoundsVisitor>
#include <osg/Depth>
#include <osg/MatrixTransform>
#include <osgUtil/CullVisitor>
#include "core/extras/Prefetch.h"
#include "kelNotify/Notify.h"
#include "kelVis/EarthHorizon.h"
#include "kelVis/EntityGeometry.h"
#include "kelVis/Locator.h"
#include "kelVis/OverrideColor.h"
#include "kelVis/Registry.h"

namespace kelVis {

namespace {

/// Half the size of the default symbol, in pixels.
constexpr float kSymbolHalfSize = 8.0f;
/// The icon name that the scenario readers give a platform whose file names no icon (a GPX track without a
/// symbol, a platform header without an icon name): it is drawn with the default symbol without a warning.
constexpr char UNNAMED_ICON[] = "x";

/// The share of the view's height that a figure with dynamic scale spans across at most, unless it
/// spans more without dynamic scale. A model kilometres wide, kept at the size on the screen it had at
/// its lock-in distance, would otherwise cover the whole view.
constexpr double kDynamicScaleViewShare = 0.5;

/// How a figure with dynamic scale keeps its size on the screen. Its lock-in distance is the distance
/// at which a pixel spans a metre, times `scalar`, plus `offset` metres. Nearer, the figure has its
/// own size (a metre per unit); further, the size on the screen it had there, so that it does not
/// shrink as the view zooms out. A lock-in distance of 0 or less leaves it its own size. Either way
/// it spans no more than kDynamicScaleViewShare of the view, unless its size without dynamic scale
/// (texel for pixel for an icon, its own size for a model) is larger, which it then keeps.
struct LockIn
{
  double scalar = 1.0;
  double offset = 0.0;
};

}

/// Draws its children at one pixel per unit on the screen (or, with a lock-in, as it says), facing
/// the screen or laid in the frame it stands in. The scale is worked out at each cull from the
/// camera's projection and viewport at the node's own distance, so that an image icon shows texel for
/// pixel. Its bound is that of the last
/// picture drawn, and none before the first. The cull never drops it by that bound: seen from its
/// own position (cockpit mode) the last scale is nearly nil and its bound a point, which would be
/// culled as too small from afar, and the scale that would bring it back is worked out only when it
/// is culled; its children are still culled by their bounds at the new scale. Facing
/// the screen, it is drawn in the nearer part of the depth range, so that the globe's surface round
/// a platform at sea level cuts none of it; the horizon test leaves it out whole where the earth
/// hides its position.
class ScreenTransform : public osg::AutoTransform
{
public:
  /// `turnWithHeading`: facing the screen, its +y points where the +y of the frame it stands in points
  /// on the screen (the platform's heading, in a frame turned by the heading only). `isImage`: the
  /// figure is an icon image, which without dynamic scale shows texel for pixel.
  ScreenTransform(bool faceScreen, bool turnWithHeading, bool isImage, std::optional<LockIn> lockIn)
    : turnWithHeading_(turnWithHeading), isImage_(isImage), lockIn_(lockIn)
  {
    setCullingActive(false);
    if (!faceScreen)
      return;
    setAutoRotateMode(ROTATE_TO_SCREEN);
    getOrCreateStateSet()->setAttribute(new osg::Depth(osg::Depth::LEQUAL, 0.0, kScreenFigureDepthRange));
  }

  bool computeLocalToWorldMatrix(osg::Matrix& matrix, osg::NodeVisitor* nv) const override
  {
    // On entry `matrix` is the frame's model-view matrix.
    const osgUtil::CullVisitor* cv = nv ? nv->asCullVisitor() : nullptr;
    double turn = 0.0;
    double unitsPerPixel = unitsPerPixel_;
    if (cv)
    {
      const osg::Matrixd& projection = *cv->getProjectionMatrix();
      const osg::Viewport* viewport = cv->getViewport();
      if (turnWithHeading_)
      {
        const osg::Matrixd toWindow = matrix * projection * viewport->computeWindowMatrix();
        const osg::Vec3d along = osg::Vec3d(0.0, 1.0, 0.0) * toWindow - osg::Vec3d() * toWindow;
        if (along.x() != 0.0 || along.y() != 0.0)
          turn = std::atan2(along.y(), along.x()) - osg::PI_2;
      }
      // The height of one pixel at the node's depth: the clip space spans two units over the
      // viewport's height, divided by w, which is the eye distance in a perspective projection.
      const osg::Vec3d eye = getPosition() * matrix;
      const double w = projection(2, 3) * eye.z() + projection(3, 3);
      if (viewport->height() > 0.0 && projection(1, 1) != 0.0 && w != 0.0)
      {
        const double perUnitDistance = 2.0 / (projection(1, 1) * viewport->height());
        const double metresPerPixel = std::abs(w) * perUnitDistance;
        unitsPerPixel = lockIn_ ? lockedInUnitsPerPixel_(*lockIn_, perUnitDistance, metresPerPixel, viewport->height())
                                : metresPerPixel;
        pixelsPerUnit_ = unitsPerPixel / metresPerPixel;
      }
      if (unitsPerPixel != unitsPerPixel_)
      {
        unitsPerPixel_ = unitsPerPixel;
        const_cast<ScreenTransform*>(this)->dirtyBound();
      }
    }
    osg::AutoTransform::computeLocalToWorldMatrix(matrix, nv);
    matrix.preMult(osg::Matrixd::scale(unitsPerPixel, unitsPerPixel, unitsPerPixel) *
                   osg::Matrixd::rotate(turn, osg::Vec3d(0.0, 0.0, 1.0)));
    return true;
  }

  osg::BoundingSphere computeBound() const override
  {
    return unitsPerPixel_ > 0.0 ? osg::AutoTransform::computeBound() : osg::BoundingSphere();
  }

  void traverse(osg::NodeVisitor& nv) override
  {
    // The cull has taken this transform's matrix: the origin it maps is the figure's position.
    if (osgUtil::CullVisitor* cv = nv.asCullVisitor(); cv && cv->getCurrentCamera())
    {
      const osg::Matrixd toWorld = cv->getCurrentCamera()->getInverseViewMatrix();
      if (EarthHorizon(toWorld.getTrans(), kHidingScale).hides(osg::Vec3d() * *cv->getModelViewMatrix() * toWorld))
        return;
    }
    osg::AutoTransform::traverse(nv);
  }

  /// The pixels that a unit of the figure spanned at the last cull, before the transform's own scale:
  /// 1 for an icon without dynamic scale, and before the first cull.
  double drawnPixelsPerUnit() const { return pixelsPerUnit_; }

protected:
  ~ScreenTransform() override = default;

private:
  /// The span of a unit, in metres, where a pixel spans `metresPerPixel` in a view `viewHeight` pixels
  /// high: the size the lock-in gives, capped at the share of the view (see LockIn).
  double lockedInUnitsPerPixel_(const LockIn& lockIn, double perUnitDistance, double metresPerPixel,
                                double viewHeight) const
  {
    // The span of a pixel, in metres, at the lock-in distance.
    const double lockInSpan = lockIn.scalar + lockIn.offset * perUnitDistance;
    const double lockedIn = lockInSpan > 0.0 ? std::max(1.0, metresPerPixel / lockInSpan) : 1.0;
    const double radius = getNumChildren() > 0 ? getChild(0)->getBound().radius() * getScale().x() : 0.0;
    if (!(radius > 0.0))
      return lockedIn;
    const double largest = kDynamicScaleViewShare * viewHeight * metresPerPixel / (2.0 * radius);
    const double withoutDynamicScale = isImage_ ? metresPerPixel : 1.0;
    return std::min(lockedIn, std::max(largest, withoutDynamicScale));
  }

  bool turnWithHeading_;
  bool isImage_;
  std::optional<LockIn> lockIn_;
  mutable double unitsPerPixel_ = 0.0; ///< of the last cull; 0 before the first
  mutable double pixelsPerUnit_ = 1.0; ///< of the last cull
};

namespace {

/// Draws `node` at one pixel per unit times `scale` (or as `lockIn` says), facing the screen unless
/// `rotation` lays it in the frame it stands in.
ScreenTransform* onScreen(osg::Node* node, bool isImage, double scale, kelData::PlatformPrefs::IconRotation rotation,
                          std::optional<LockIn> lockIn)
{
  const bool faceScreen = rotation == kelData::PlatformPrefs::BILLBOARD_UP || rotation == kelData::PlatformPrefs::BILLBOARD_YAW;
  osg::ref_ptr<ScreenTransform> transform =
    new ScreenTransform(faceScreen, rotation == kelData::PlatformPrefs::BILLBOARD_YAW, isImage, lockIn);
  transform->setScale(scale);
  transform->addChild(node);
  return transform.release();
}

}

PlatformModelNode::PlatformModelNode()
{
  setName("PlatformModelNode");
  osg::StateSet* state = getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  rebuild_();
}

PlatformModelNode::~PlatformModelNode() = default;

osg::Vec2f PlatformModelNode::getIconHalfExtent() const
{
  return screen_ ? iconHalfExtent_ * static_cast<float>(screen_->drawnPixelsPerUnit()) : iconHalfExtent_;
}

float PlatformModelNode::getSymbolHalfSize() const
{
  return kSymbolHalfSize * static_cast<float>(scale_);
}

bool PlatformModelNode::drawsNothing() const
{
  if (!drawsNothingKnown_)
  {
    drawsNothing_ = isDefault_ && getNumChildren() == 0;
    drawsNothingKnown_ = true;
  }
  return drawsNothing_;
}

void PlatformModelNode::childInserted(unsigned int)
{
  drawsNothingKnown_ = false;
}

void PlatformModelNode::childRemoved(unsigned int, unsigned int)
{
  drawsNothingKnown_ = false;
}

void PlatformModelNode::prefetchLook() const
{
  // What the accessors read lies together, after the transform's matrices.
  kelCore::prefetchRange(&isImage_, &screen_ + 1);
}

unsigned int PlatformModelNode::getLocatorComponents() const
{
  if (!isImage_)
    return Locator::COMP_ALL;
  switch (rotation_)
  {
  case kelData::PlatformPrefs::FLAT_NORTH:
    return Locator::COMP_POSITION;
  case kelData::PlatformPrefs::FLAT_YAW:
  case kelData::PlatformPrefs::BILLBOARD_YAW:
    return Locator::COMP_POSITION | Locator::COMP_HEADING;
  default:
    return Locator::COMP_ALL;
  }
}

void PlatformModelNode::setPrefs(const kelData::PlatformPrefs& prefs)
{
  const osg::Vec4f color = EntityGeometry::colorOf(prefs.commonprefs());
  const bool overrideColor = prefs.commonprefs().useoverridecolor();
  if (prefsSet_ && prefs.icon() == icon_ && prefs.scale() == scale_ && prefs.dynamicscale() == dynamicScale_ &&
      prefs.dynamicscaleoffset() == dynamicScaleOffset_ && prefs.dynamicscalescalar() == dynamicScaleScalar_ &&
      prefs.rotateicons() == rotation_ && color == color_ && overrideColor == overrideColor_)
    return;
  const bool iconChanged = !prefsSet_ || prefs.icon() != icon_;
  prefsSet_ = true;
  icon_ = prefs.icon();
  scale_ = prefs.scale();
  dynamicScale_ = prefs.dynamicscale();
  dynamicScaleOffset_ = prefs.dynamicscaleoffset();
  dynamicScaleScalar_ = prefs.dynamicscalescalar();
  rotation_ = prefs.rotateicons();
  color_ = color;
  overrideColor_ = overrideColor;
  if (iconChanged)
  {
    isImage_ = false;
    source_ = icon_.empty() ? nullptr : Registry::instance()->getOrCreateIconModel(icon_, &isImage_);
    if (!icon_.empty() && icon_ != UNNAMED_ICON && !source_ && warnedFor_ != icon_)
    {
      warnedFor_ = icon_;
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not load the model \"" << icon_
                                                 << "\"; the platform is drawn with the default symbol" << std::endl;
    }
  }
  rebuild_();
}

void PlatformModelNode::setModel(osg::Node* model, bool isImage)
{
  source_ = model;
  isImage_ = model && isImage;
  rebuild_();
}

void PlatformModelNode::rebuild_()
{
  makeModel_();
  // A bound never made passes no change up, and the bounds above may have been made without this
  // node's (a platform showing its default symbol makes its bound from its position alone): each
  // node above is told, so that a model given to a platform standing still is not culled by the
  // point its bound was.
  for (const osg::NodePath& path : getParentalNodePaths())
    for (osg::Node* node : path)
      node->dirtyBound();
}

void PlatformModelNode::makeModel_()
{
  removeChildren(0, getNumChildren());
  isDefault_ = !source_;
  drawsNothingKnown_ = false;
  override_ = nullptr;
  model_ = nullptr;
  screen_ = nullptr;
  iconHalfExtent_ = osg::Vec2f();
  if (isDefault_)
    return;
  const std::optional<LockIn> lockIn =
    dynamicScale_ ? std::optional<LockIn>(LockIn{dynamicScaleScalar_, dynamicScaleOffset_}) : std::nullopt;
  if (isImage_)
  {
    screen_ = onScreen(source_.get(), true, scale_, rotation_, lockIn);
    model_ = screen_;
    // The icon's quad spans its image's pixels, drawn at one pixel per unit times the scale.
    osg::ComputeBoundsVisitor bounds;
    source_->accept(bounds);
    const osg::BoundingBox& box = bounds.getBoundingBox();
    if (box.valid())
      iconHalfExtent_ = osg::Vec2f(box.xMax() - box.xMin(), box.yMax() - box.yMin()) * (0.5f * static_cast<float>(scale_));
  }
  else if (dynamicScale_)
  {
    screen_ = onScreen(source_.get(), false, scale_, kelData::PlatformPrefs::FOLLOW_PLATFORM, lockIn);
    model_ = screen_;
  }
  else
  {
    osg::ref_ptr<osg::MatrixTransform> scaled = new osg::MatrixTransform(osg::Matrixd::scale(scale_, scale_, scale_));
    scaled->addChild(source_);
    model_ = scaled;
  }
  // A model or icon keeps its own colours unless the override colour is asked for.
  if (overrideColor_)
  {
    override_ = new OverrideColor(model_->getOrCreateStateSet());
    override_->setColor(color_);
    override_->setCombineMode(OverrideColor::REPLACE_COLOR);
  }
  addChild(model_);
}

osg::BoundingSphere PlatformModelNode::computeBound() const
{
  if (getNumChildren() == 0)
    return osg::BoundingSphere(osg::Vec3f(), 0.0f);
  return osg::MatrixTransform::computeBound();
}

}
