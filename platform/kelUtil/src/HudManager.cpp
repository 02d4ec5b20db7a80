/*
 * Draws texts and pictures over a view through an extra camera whose units are window pixels, with
 * the origin at the lower left. An update callback on that camera watches the viewport and, when
 * its size changes, resets the projection and lays out the items again. New items get the current
 * size when they are added, since the callback speaks up only on a change. The view and the group
 * are only observed, so either may be destroyed before the manager.
 */
#include "kelUtil/HudManager.h"

#include <osg/BlendFunc>
#include <osgViewer/View>
#include "kelUtil/HudImage.h"
#include "kelUtil/HudText.h"

namespace kelUtil
{

/// Follows the view's viewport in each update traversal.
class HudManager::SizeFollower : public osg::NodeCallback
{
public:
  explicit SizeFollower(osgViewer::View* view) : view_(view) {}

  void operator()(osg::Node* node, osg::NodeVisitor* nv) override
  {
    int width = 0;
    int height = 0;
    windowSize(view_, width, height);
    if (width != width_ || height != height_)
    {
      width_ = width;
      height_ = height;
      // The cast holds because the callback is attached only to the manager's camera.
      osg::Camera* camera = static_cast<osg::Camera*>(node);
      // A viewport of size 0 would give a projection of no extent, which cannot be inverted.
      camera->setProjectionMatrixAsOrtho2D(0.0, std::max(width, 1), 0.0, std::max(height, 1));
      for (unsigned i = 0; i < camera->getNumChildren(); ++i)
        if (HudItem* item = dynamic_cast<HudItem*>(camera->getChild(i)))
          item->setWindowSize(width, height);
    }
    // The callback replaces the node's own traversal, so without this call the items would get no
    // update.
    traverse(node, nv);
  }

  /// The view's viewport size; 0 without a view or viewport.
  static void windowSize(const osg::observer_ptr<osgViewer::View>& view, int& width, int& height)
  {
    // Holding a reference keeps the view alive while its viewport is read.
    osg::ref_ptr<osgViewer::View> held;
    const osg::Viewport* viewport =
      view.lock(held) && held->getCamera() ? held->getCamera()->getViewport() : nullptr;
    width = viewport ? static_cast<int>(viewport->width()) : 0;
    height = viewport ? static_cast<int>(viewport->height()) : 0;
  }

private:
  osg::observer_ptr<osgViewer::View> view_;
  // No viewport has a size of -1, so the first traversal counts as a change and sets the
  // projection.
  int width_ = -1;
  int height_ = -1;
};

HudManager::HudManager(osgViewer::View* view, osg::Group* hudGroup, int renderLevel)
  : view_(view), group_(hudGroup), camera_(new osg::Camera)
{
  camera_->setName("HUD");
  camera_->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
  camera_->setRenderOrder(osg::Camera::POST_RENDER, renderLevel);
  // Clears nothing, so the scene already drawn stays visible behind the items.
  camera_->setClearMask(0);
  // Keeps mouse events tied to the view's own camera.
  camera_->setAllowEventFocus(false);
  camera_->setViewMatrix(osg::Matrix::identity());
  // Stands in until the first update traversal sets the pixel size.
  camera_->setProjectionMatrixAsOrtho2D(0.0, 1.0, 0.0, 1.0);
  // Otherwise OSG would fit the depth range to the flat items and alter the projection.
  camera_->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
  osg::StateSet* state = camera_->getOrCreateStateSet();
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF | osg::StateAttribute::PROTECTED);
  state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
  state->setMode(GL_BLEND, osg::StateAttribute::ON);
  state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
  state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
  camera_->addUpdateCallback(new SizeFollower(view));
  if (hudGroup)
    hudGroup->addChild(camera_.get());
}

HudManager::~HudManager()
{
  osg::ref_ptr<osg::Group> group;
  // The lock fails when the group has already been destroyed, and then there is nothing to detach
  // from.
  if (group_.lock(group))
    group->removeChild(camera_.get());
}

HudItem* HudManager::add_(HudItem* item)
{
  int width = 0;
  int height = 0;
  getWindowSize(width, height);
  item->setWindowSize(width, height);
  // The camera's reference keeps the item alive, and the caller gets only a plain pointer.
  camera_->addChild(item);
  return item;
}

void HudManager::remove_(HudItem* item)
{
  // This drops the camera's reference, so the pointer must not be used afterwards unless the
  // caller holds a reference of its own.
  if (item)
    camera_->removeChild(item);
}

HudText* HudManager::createText(const std::string& text, double x, double y, bool xIsPercent, bool yIsPercent,
                                Alignment hAlign, Alignment vAlign, const osg::Vec4f& color,
                                const std::string& font, float fontSize)
{
  // Without a view or a group the item could not be shown, so none is created and the caller must
  // expect null.
  if (!view_.valid() || !group_.valid())
    return nullptr;
  return static_cast<HudText*>(
    add_(new HudText(text, x, y, xIsPercent, yIsPercent, hAlign, vAlign, color, font, fontSize)));
}

void HudManager::removeText(HudText* text)
{
  remove_(text);
}

HudImage* HudManager::createImage(osg::Image* image, double x, double y, double width, double height,
                                  bool xIsPercent, bool yIsPercent, bool widthIsPercent, bool heightIsPercent,
                                  Alignment hAlign, Alignment vAlign)
{
  if (!view_.valid() || !group_.valid() || !image)
    return nullptr;
  // The cast holds because add_ returns the very item it was given.
  return static_cast<HudImage*>(add_(new HudImage(image, x, y, width, height, xIsPercent, yIsPercent, widthIsPercent,
                                                  heightIsPercent, hAlign, vAlign)));
}

void HudManager::removeImage(HudImage* image)
{
  remove_(image);
}

void HudManager::getWindowSize(int& width, int& height) const
{
  SizeFollower::windowSize(view_, width, height);
}

}
