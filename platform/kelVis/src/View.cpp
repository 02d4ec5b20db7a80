/*
 * Couples a camera with a scene, an earth manipulator, a focus manager and an optional pixel-space
 * HUD. A top-level view can host insets, one level deep, which take their context, pixel
 * rectangle, scene manager and focus manager from it. Setters store their value, apply it, and in
 * many cases tell the callbacks. State that depends on something else, such as the host's
 * rectangle, a cockpit node's lifetime or the border's size, is brought up to date by updateFrame,
 * so that must run again after such a change.
 */
#include "kelVis/View.h"

#include <algorithm>
#include <cmath>
#include <osg/CoordinateSystemNode>
#include <osg/Geometry>
#include <osg/LineWidth>
#include <osgEarth/SpatialReference>
#include "kelVis/EntityNode.h"
#include "kelVis/FocusManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/Utils.h"
#include "kelVis/ViewManager.h"

namespace kelVis {

namespace {

/// Render order numbers: insets after their host, HUD views after all insets.
constexpr int kInsetOrder = 1;
constexpr int kHudOrder = 1000;

/// A line loop just inside a rectangle of the given size, `thickness` pixels wide.
osg::Node* borderGeometry(double width, double height, const View::BorderProperties& border)
{
  // A line is drawn centred on its path, so half its width is kept inside: thickness 4 in a 100 by
  // 50 rectangle puts corners at (2, 2) and (98, 48).
  const float half = border.thickness_ / 2.0f;
  osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
  corners->push_back(osg::Vec3(half, half, 0.0f));
  corners->push_back(osg::Vec3(width - half, half, 0.0f));
  corners->push_back(osg::Vec3(width - half, height - half, 0.0f));
  corners->push_back(osg::Vec3(half, height - half, 0.0f));
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(border.color_);
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setVertexArray(corners);
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, 0, 4));
  geometry->getOrCreateStateSet()->setAttributeAndModes(new osg::LineWidth(border.thickness_));
  return geometry.release();
}

/// The near plane of a camera whose eye is low over the earth. The scene graph puts the near plane
/// at a fixed part of the far one (the camera's near-far ratio), and near the ground the far plane
/// lies beyond the horizon: the ground under and around the eye would fall in front of the near
/// plane and never be drawn. A near plane farther than the eye's height over the ellipsoid comes to
/// half that height (no nearer than kNearest); every other one stays as the scene graph gives it.
class LowEyeNearPlane : public osg::CullSettings::ClampProjectionMatrixCallback
{
public:
  explicit LowEyeNearPlane(const osg::Camera* camera) : camera_(camera) {}

  bool clampProjectionMatrixImplementation(osg::Matrixf& projection, double& zNear, double& zFar) const override
  {
    return clamp_(projection, zNear, zFar);
  }
  bool clampProjectionMatrixImplementation(osg::Matrixd& projection, double& zNear, double& zFar) const override
  {
    return clamp_(projection, zNear, zFar);
  }

private:
  // Keeps the near plane in front of the eye even when the height is zero or negative.
  static constexpr double kNearest = 0.1;

  /// The scene graph's clamp of a perspective projection, with the near plane of a low eye.
  template <class Matrix>
  bool clamp_(Matrix& projection, double& zNear, double& zFar) const
  {
    // These matrix terms are zero in a perspective projection; an orthographic one has 1 in the
    // last. Returning false leaves the matrix and both distances untouched.
    if (zFar <= 0.0 || projection(0, 3) != 0.0 || projection(1, 3) != 0.0 || projection(3, 3) != 0.0)
      return false;
    osg::ref_ptr<const osg::Camera> camera;
    if (!camera_.lock(camera))
      return false;
    // As the scene graph's own clamp does, with a little room on either side.
    double desiredNear = std::max(zNear * 0.98, zFar * camera->getNearFarRatio());
    const double desiredFar = zFar * 1.02;
    const osg::Vec3d eye = camera->getInverseViewMatrix().getTrans();
    double latitude, longitude, height;
    osg::EllipsoidModel().convertXYZToLatLongHeight(eye.x(), eye.y(), eye.z(), latitude, longitude, height);
    // With a near-far ratio of 0.0005 and a far distance of 200000, the near plane would be at
    // 100. An eye at height 10 gets 5 instead; one at height 0.1 gets the minimum of 0.1.
    if (desiredNear > height)
      desiredNear = std::max(0.5 * height, kNearest);
    // Both distances are put through the current projection to find the depths they map to now.
    const double nearPlane = (-desiredNear * projection(2, 2) + projection(3, 2)) /
                             (-desiredNear * projection(2, 3) + projection(3, 3));
    const double farPlane = (-desiredFar * projection(2, 2) + projection(3, 2)) /
                            (-desiredFar * projection(2, 3) + projection(3, 3));
    // Scale and shift then stretch that depth range to -1..1. Depths of 0.5 and 1.0, for example,
    // give a ratio of 4 and a center of -0.75, which sends them to -1 and 1.
    const double ratio = std::fabs(2.0 / (nearPlane - farPlane));
    const double center = -(nearPlane + farPlane) / 2.0;
    projection.postMult(Matrix(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, ratio, 0.0, 0.0, 0.0, center * ratio, 1.0));
    // The caller gets the planes really used, with the added room, through its own variables.
    zNear = desiredNear;
    zFar = desiredFar;
    return true;
  }

  // Observed only, because the camera owns this callback and an owning pointer back would keep
  // both alive forever.
  osg::observer_ptr<const osg::Camera> camera_;
};

}

View::View()
  : root_(new osg::Group),
    focusManager_(new FocusManager(this)),
    manipulator_(new osgEarth::Util::EarthManipulator)
{
  addEventHandler(focusManager_->getEventHandler());
  // The false keeps the manipulator from moving the camera to its home position.
  setCameraManipulator(manipulator_, false);
  setSceneData(root_);
  getCamera()->setClearColor(osg::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
  getCamera()->setClampProjectionMatrixCallback(new LowEyeNearPlane(getCamera()));
  // Until the camera has a viewport, this falls back to a square aspect.
  applyProjection_();
}

View::~View() = default;

// Does not check that the name is unique among insets; isValidNewInsetName answers that
// beforehand.
void View::setName(const std::string& name)
{
  if (name == getName())
    return;
  osgViewer::View::setName(name);
  fire_(Callback::VIEW_NAME_CHANGE);
}

bool View::addInset(View* inset)
{
  // Nesting stops at one level: an inset cannot host, and a view that has insets cannot become
  // one. A view that already has a host is refused too.
  if (!inset || inset == this || inset->host_.valid() || !inset->insets_.empty() || type_ != VIEW_TOPLEVEL)
    return false;
  // The host must be set before updateFrame below, which reads the context and rectangle through
  // it.
  inset->host_ = this;
  inset->type_ = VIEW_INSET;
  inset->getCamera()->setRenderOrder(osg::Camera::POST_RENDER, kInsetOrder + static_cast<int>(insets_.size()));
  inset->setSceneManager(sceneManager_.get());
  insets_.push_back(inset);
  // This is the host's focus manager, so events in the inset reach the same handler as those in
  // the host.
  if (FocusManager* focus = getFocusManager())
    inset->addEventHandler(focus->getEventHandler());
  {
    // The inset's camera joins the host's context.
    const ViewManager::DrawThreadsStopped stopped(getViewManager());
    // Takes over the host's graphics context and sets the viewport before the view manager is told
    // of the inset.
    inset->updateFrame();
    if (ViewManager* manager = getViewManager())
      manager->insetAdded_(inset);
  }
  if (FocusManager* focus = getFocusManager())
    focus->applyBorders();
  fire_(Callback::VIEW_INSET_ADDED);
  return true;
}

bool View::removeInset(View* inset)
{
  auto it = std::find(insets_.begin(), insets_.end(), inset);
  if (it == insets_.end())
    return false;
  // The list may hold the last reference, and the inset is still used after the erase.
  osg::ref_ptr<View> keep = inset;
  insets_.erase(it);
  if (FocusManager* focus = getFocusManager())
  {
    inset->removeEventHandler(focus->getEventHandler());
    // Focus must not stay on a view that is no longer part of this host.
    if (focus->getFocusedView() == inset)
      focus->clearFocus();
  }
  {
    // The inset's camera leaves the host's context.
    const ViewManager::DrawThreadsStopped stopped(getViewManager());
    if (ViewManager* manager = getViewManager())
      manager->insetRemoved_(inset);
    inset->getCamera()->setGraphicsContext(nullptr);
  }
  // Cleared only now, so that until here the inset still finds its view manager through the host.
  inset->host_ = nullptr;
  inset->type_ = VIEW_TOPLEVEL;
  fire_(Callback::VIEW_INSET_REMOVED);
  return true;
}

View* View::getInset(unsigned int index) const
{
  return index < insets_.size() ? insets_[index].get() : nullptr;
}

View* View::getInsetByName(const std::string& name) const
{
  for (const osg::ref_ptr<View>& inset : insets_)
    if (inset->getName() == name)
      return inset.get();
  return nullptr;
}

// The host's own name is taken as well. Pass the inset being renamed as `ignore`, so that its
// present name does not count against it.
bool View::isValidNewInsetName(const std::string& name, const View* ignore) const
{
  if (name.empty() || name == getName())
    return false;
  for (const osg::ref_ptr<View>& inset : insets_)
    if (inset != ignore && inset->getName() == name)
      return false;
  return true;
}

int View::getIndexOfInset(const View* inset) const
{
  for (size_t i = 0; i < insets_.size(); ++i)
    if (insets_[i] == inset)
      return static_cast<int>(i);
  return -1;
}

void View::setExtents(const Extents& extents)
{
  if (extents == extents_)
    return;
  extents_ = extents;
  // Only a top-level view with pixel extents sets its viewport directly; a hosted view gets its
  // own in updateFrame, from the host's rectangle.
  if (!host_.valid() && !extents.isRatio_)
    getCamera()->setViewport(extents.x_, extents.y_, extents.width_, extents.height_);
  updateFrame();
  fire_(Callback::VIEW_EXTENT_CHANGE);
}

void View::setExtentsAsRatio(double x, double y, double width, double height)
{
  setExtents(Extents(x, y, width, height, true));
}

void View::setVisible(bool visible)
{
  if (visible == visible_)
    return;
  visible_ = visible;
  applyVisibility_();
  fire_(Callback::VIEW_VISIBILITY_CHANGE);
}

void View::applyVisibility_()
{
  const bool hostShown = !host_.valid() || host_->isVisible();
  // The inset's own flag is left alone, so showing the host again brings back just the insets that
  // were visible before.
  getCamera()->setNodeMask(visible_ && hostShown ? ~0u : 0u);
  for (const osg::ref_ptr<View>& inset : insets_)
    inset->applyVisibility_();
}

// The result is in window pixels. A host at (100, 50) sized 800 by 600 and ratio extents of 0.5,
// 0.5, 0.25, 0.25 give (500, 350) sized 200 by 150.
void View::getPixelRect(double* x, double* y, double* width, double* height) const
{
  if (host_.valid())
  {
    double hx, hy, hw, hh;
    host_->getPixelRect(&hx, &hy, &hw, &hh);
    // A HUD view ignores extents set on it and uses the default ones.
    const Extents e = type_ == VIEW_SUPERHUD ? Extents() : extents_;
    *x = e.isRatio_ ? hx + e.x_ * hw : hx + e.x_;
    *y = e.isRatio_ ? hy + e.y_ * hh : hy + e.y_;
    *width = e.isRatio_ ? e.width_ * hw : e.width_;
    *height = e.isRatio_ ? e.height_ * hh : e.height_;
    return;
  }
  const osg::Viewport* viewport = getCamera()->getViewport();
  *x = viewport ? viewport->x() : 0.0;
  *y = viewport ? viewport->y() : 0.0;
  *width = viewport ? viewport->width() : 0.0;
  *height = viewport ? viewport->height() : 0.0;
}

// Turns this view into a pixel-space overlay of the host. It is not entered in the host's inset
// list, so calls the host passes on to its insets, such as setSceneManager, do not reach it.
void View::setUpViewAsHUD(View* host)
{
  if (!host || host == this)
    return;
  host_ = host;
  // Set before updateFrame, since the rectangle and the projection both depend on the type.
  type_ = VIEW_SUPERHUD;
  removeEventHandler(focusManager_->getEventHandler());
  focusManager_ = nullptr;
  setCameraManipulator(nullptr);
  // From here on the viewpoint methods do nothing or return an empty viewpoint.
  manipulator_ = nullptr;
  osg::Camera* camera = getCamera();
  // Colour is not cleared, so what the host has drawn stays visible beneath.
  camera->setClearMask(GL_DEPTH_BUFFER_BIT);
  camera->setRenderOrder(osg::Camera::POST_RENDER, kHudOrder);
  camera->setAllowEventFocus(false);
  camera->setViewMatrix(osg::Matrixd::identity());
  camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
  setLighting(root_->getOrCreateStateSet(), osg::StateAttribute::OFF);
  updateFrame();
}

osg::Camera* View::getOrCreateHUD()
{
  if (!hud_)
  {
    hud_ = new osg::Camera;
    hud_->setName("HUD");
    hud_->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    hud_->setRenderOrder(osg::Camera::POST_RENDER);
    hud_->setClearMask(GL_DEPTH_BUFFER_BIT);
    hud_->setAllowEventFocus(false);
    hud_->setViewMatrix(osg::Matrixd::identity());
    hud_->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
    osg::StateSet* state = hud_->getOrCreateStateSet();
    // PROTECTED keeps an OVERRIDE higher in the graph from turning lighting back on.
    setLighting(state, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
    state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    state->setMode(GL_BLEND, osg::StateAttribute::ON);
    state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
    root_->addChild(hud_);
    // Only now that hud_ exists does this give it its pixel projection.
    applyProjection_();
  }
  return hud_.get();
}

void View::setBorderProperties(const BorderProperties& border)
{
  border_ = border;
  updateBorder_();
}

void View::updateBorder_()
{
  double x, y, width, height;
  getPixelRect(&x, &y, &width, &height);
  osg::Camera* hud = getOrCreateHUD();
  if (borderNode_)
    hud->removeChild(borderNode_);
  borderNode_ = nullptr;
  // Thickness 0 means no border; the old one has already been taken out above.
  if (border_.thickness_ > 0 && width > 0.0 && height > 0.0)
  {
    borderNode_ = borderGeometry(width, height, border_);
    // Records the size drawn for, which updateFrame compares to decide whether to rebuild.
    borderNode_->setUserValue("size", osg::Vec2d(width, height));
    hud->addChild(borderNode_);
  }
}

void View::setSceneManager(SceneManager* sceneManager)
{
  if (sceneManager_.get() == sceneManager)
    return;
  if (osg::ref_ptr<SceneManager> old = sceneManager_.get())
    root_->removeChild(old);
  sceneManager_ = sceneManager;
  // Goes in first, ahead of the HUD camera if there is one.
  if (sceneManager)
    root_->insertChild(0, sceneManager);
  if (manipulator_)
    manipulator_->setNode(sceneManager);
  // Insets show the same scene as their host, so the change is handed down.
  for (const osg::ref_ptr<View>& inset : insets_)
    inset->setSceneManager(sceneManager);
}

// A manager set on this view wins; otherwise the host is asked.
ViewManager* View::getViewManager() const
{
  if (viewManager_.valid())
    return viewManager_.get();
  return host_.valid() ? host_->getViewManager() : nullptr;
}

FocusManager* View::getFocusManager() const
{
  // The opposite order from getViewManager: the host's manager wins, and an inset's own goes
  // unused while it is hosted.
  if (host_.valid())
    return host_->getFocusManager();
  return focusManager_.get();
}

osgEarth::Viewpoint View::getViewpoint() const
{
  return manipulator_ ? manipulator_->getViewpoint() : osgEarth::Viewpoint();
}

void View::setViewpoint(const osgEarth::Viewpoint& viewpoint, double durationSeconds)
{
  if (manipulator_)
    manipulator_->setViewpoint(viewpoint, durationSeconds);
}

void View::lookAt(double latitude, double longitude, double altitude, double heading, double pitch, double range,
  double durationSeconds)
{
  // Viewpoint takes longitude before latitude, the reverse of this method's parameters.
  setViewpoint(osgEarth::Viewpoint("", longitude, latitude, altitude, heading, pitch, range), durationSeconds);
}

void View::tetherCamera(osg::Node* node, const osgEarth::Viewpoint& viewpoint, double durationSeconds)
{
  if (!manipulator_)
    return;
  osgEarth::Viewpoint target = viewpoint;
  if (!node)
  {
    manipulator_->clearViewpoint();
    // A focal point in the given viewpoint is dropped here as well as when tethering: only the
    // angles, range and offsets are used.
    target.focalPoint().unset();
    target.setNode(nullptr);
    // A viewpoint with none of these set just breaks the tether.
    if (target.heading().isSet() || target.pitch().isSet() || target.range().isSet())
      manipulator_->setViewpoint(target, durationSeconds);
    return;
  }
  target.focalPoint().unset();
  target.setNode(node);
  manipulator_->setViewpoint(target, durationSeconds);
}

void View::tetherCamera(osg::Node* node)
{
  tetherCamera(node, osgEarth::Viewpoint(), 0.0);
}

osg::Node* View::getCameraTether() const
{
  return manipulator_ ? manipulator_->getViewpoint().getNode() : nullptr;
}

EntityNode* View::getEntityNode() const
{
  return EntityNode::findAncestor(getCameraTether());
}

osg::Node* View::getModelNodeForTether(osg::Node* node) const
{
  return EntityNode::findAncestor(node);
}

void View::setFovY(double degrees)
{
  fovY_ = degrees;
  applyProjection_();
}

void View::setFovXEnabled(bool enabled)
{
  fovXEnabled_ = enabled;
  applyProjection_();
}

// Stored at any time, but it affects the projection only while setFovXEnabled is on.
void View::setFovX(double degrees)
{
  fovX_ = degrees;
  applyProjection_();
}

void View::enableOverheadMode(bool enabled)
{
  const bool changed = overhead_ != enabled;
  overhead_ = enabled;
  // Turns the camera down at once when enabled, unless it is still moving to a viewpoint.
  // Disabling does not bring the earlier heading and pitch back.
  updateFrame();
  if (changed)
    fire_(Callback::VIEW_OVERHEAD_MODE_CHANGE);
}

// A node puts the eye at that node; null leaves the mode. Moving from one node to another while in
// the mode fires no event, as only a change of on or off does.
void View::enableCockpitMode(osg::Node* node)
{
  const bool wasOn = cockpit_;
  if (!node)
  {
    if (cockpit_)
    {
      osgEarth::Viewpoint back = beforeCockpit_;
      // The saved view returns relative to the cockpit node, not to whatever the camera followed
      // earlier. If the node is gone, the camera is left without a tether.
      back.focalPoint().unset();
      if (osg::ref_ptr<osg::Node> tether; cockpitNode_.lock(tether))
        tetherCamera(tether, back, 0.0);
      else
        tetherCamera(nullptr, back, 0.0);
    }
    cockpit_ = false;
    cockpitNode_ = nullptr;
  }
  else
  {
    // Saved on first entry only, so switching nodes does not overwrite the outside view with a
    // cockpit one.
    if (!cockpit_ && manipulator_)
    {
      beforeCockpit_ = manipulator_->getViewpoint();
      // An offset the camera had without one comes back as none.
      if (!beforeCockpit_.positionOffset().isSet())
        beforeCockpit_.positionOffset() = osg::Vec3d();
    }
    cockpit_ = true;
    cockpitNode_ = node;
    // Range 0 places the eye at the node itself, and pitch 0 makes it look level. Heading is not
    // set.
    osgEarth::Viewpoint eye;
    eye.pitch() = osgEarth::Angle(0.0, osgEarth::Units::DEGREES);
    eye.range() = osgEarth::Distance(0.0, osgEarth::Units::METERS);
    tetherCamera(node, eye, 0.0);
  }
  if (cockpit_ != wasOn)
    fire_(Callback::VIEW_COCKPIT_MODE_CHANGE);
}

bool View::isCockpitEnabled() const
{
  // The flag can outlast a deleted node until the next updateFrame, hence the second test.
  return cockpit_ && cockpitNode_.valid();
}

void View::addCallback(Callback* callback)
{
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.push_back(callback);
}

void View::removeCallback(Callback* callback)
{
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

// The copy holds references, so a callback removed during the loop stays alive and is still told
// of this event.
void View::fire_(Callback::EventType event)
{
  // A callback may remove itself (or others) while it is told.
  const std::vector<osg::ref_ptr<Callback>> callbacks = callbacks_;
  for (const osg::ref_ptr<Callback>& callback : callbacks)
    (*callback)(this, event);
}

void View::updateFrame()
{
  if (host_.valid())
  {
    osg::Camera* camera = getCamera();
    osg::GraphicsContext* context = host_->getCamera()->getGraphicsContext();
    // Draw threads are stopped only when the context really differs, not on each call.
    if (camera->getGraphicsContext() != context)
    {
      const ViewManager::DrawThreadsStopped stopped(getViewManager());
      camera->setGraphicsContext(context);
    }
    double x, y, width, height;
    getPixelRect(&x, &y, &width, &height);
    const osg::Viewport* viewport = camera->getViewport();
    if (!viewport || viewport->x() != x || viewport->y() != y || viewport->width() != width ||
        viewport->height() != height)
      camera->setViewport(x, y, width, height);
    // Repeated here because a HUD view is not in its host's inset list and would otherwise miss a
    // change of the host's visibility.
    applyVisibility_();
  }
  // The node was deleted while in use: leave the mode, which also fires its event.
  if (cockpit_ && !cockpitNode_.valid())
    enableCockpitMode(nullptr);
  // Waits while a viewpoint is being approached, since setting another would cut that move short.
  if (overhead_ && manipulator_ && !manipulator_->isSettingViewpoint())
  {
    const osgEarth::Viewpoint now = manipulator_->getViewpoint();
    if (now.pitch()->as(osgEarth::Units::DEGREES) != -90.0 || now.heading()->as(osgEarth::Units::DEGREES) != 0.0)
    {
      // Only heading and pitch are set, so the manipulator keeps its focal point, range and
      // tether.
      osgEarth::Viewpoint down;
      down.heading() = osgEarth::Angle(0.0, osgEarth::Units::DEGREES);
      down.pitch() = osgEarth::Angle(-90.0, osgEarth::Units::DEGREES);
      manipulator_->setViewpoint(down, 0.0);
    }
  }
  applyProjection_();
  if (border_.thickness_ > 0)
  {
    double x, y, width, height;
    getPixelRect(&x, &y, &width, &height);
    osg::Vec2d drawn;
    if (!borderNode_ || !borderNode_->getUserValue("size", drawn) || drawn != osg::Vec2d(width, height))
      updateBorder_();
  }
}

void View::applyProjection_()
{
  double x, y, width, height;
  getPixelRect(&x, &y, &width, &height);
  if (width <= 0.0 || height <= 0.0)
  {
    width = 1.0;
    height = 1.0;
  }
  osg::Camera* camera = getCamera();
  if (type_ == VIEW_SUPERHUD)
    camera->setProjectionMatrixAsOrtho2D(0.0, width, 0.0, height);
  else
  {
    const double aspect = width / height;
    double fovY = fovY_;
    // The horizontal angle is turned into a vertical one through the aspect: 90 degrees at aspect
    // 2 gives 2 * atan(1 / 2), about 53.1 degrees.
    if (fovXEnabled_)
      fovY = osg::RadiansToDegrees(2.0 * std::atan(std::tan(osg::DegreesToRadians(fovX_) / 2.0) / aspect));
    // The near and far values are only a start; LowEyeNearPlane fits them to the scene during
    // cull.
    camera->setProjectionMatrixAsPerspective(fovY, aspect, 1.0, 1.0e10);
  }
  // One unit is one pixel of the view, with the origin at the lower left, as borderGeometry
  // expects.
  if (hud_)
    hud_->setProjectionMatrixAsOrtho2D(0.0, width, 0.0, height);
}

}
