#include "kelVis/PlatformModelNode.h"

#include <osg/AutoTransform>
#include <osg/MatrixTransform>
#include "kelNotify/Notify.h"
#include "kelVis/EntityGeometry.h"
#include "kelVis/OverrideColor.h"
#include "kelVis/Registry.h"

namespace kelVis {

namespace {

/// Half the size of the default symbol, in pixels.
constexpr float kSymbolHalfSize = 8.0f;

/// Draws `node` facing the screen at one pixel per unit times `scale`.
osg::Node* onScreen(osg::Node* node, double scale)
{
  osg::ref_ptr<osg::AutoTransform> transform = new osg::AutoTransform;
  transform->setAutoRotateMode(osg::AutoTransform::ROTATE_TO_SCREEN);
  transform->setAutoScaleToScreen(true);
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

float PlatformModelNode::getSymbolHalfSize() const
{
  return kSymbolHalfSize * static_cast<float>(scale_);
}

void PlatformModelNode::setPrefs(const kelData::PlatformPrefs& prefs)
{
  const osg::Vec4f color = EntityGeometry::colorOf(prefs.commonprefs());
  const bool overrideColor = prefs.commonprefs().useoverridecolor();
  if (prefsSet_ && prefs.icon() == icon_ && prefs.scale() == scale_ && prefs.dynamicscale() == dynamicScale_ &&
      color == color_ && overrideColor == overrideColor_)
    return;
  const bool iconChanged = !prefsSet_ || prefs.icon() != icon_;
  prefsSet_ = true;
  icon_ = prefs.icon();
  scale_ = prefs.scale();
  dynamicScale_ = prefs.dynamicscale();
  color_ = color;
  overrideColor_ = overrideColor;
  if (iconChanged)
  {
    isImage_ = false;
    source_ = icon_.empty() ? nullptr : Registry::instance()->getOrCreateIconModel(icon_, &isImage_);
    if (!icon_.empty() && !source_ && warnedFor_ != icon_)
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
  removeChildren(0, getNumChildren());
  isDefault_ = !source_;
  override_ = nullptr;
  model_ = nullptr;
  if (isDefault_)
    return;
  if (isImage_ || dynamicScale_)
    model_ = onScreen(source_.get(), scale_);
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
