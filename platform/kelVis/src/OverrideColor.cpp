/*
 * Recolours whatever is drawn under a state set by adding a texture combiner on a texture unit of
 * its own. setColor() and setCombineMode() store their value and call apply_(), which rewrites the
 * state set, while colorUnder() works out the resulting colour on the CPU. The state set is only
 * observed, so it may be gone before this object.
 */
#include "kelVis/OverrideColor.h"

#include <osg/StateSet>
#include <osgEarth/VirtualProgram>

namespace kelVis {

namespace {

/// One white pixel: the texture unit must have a texture for its combiner to run.
osg::Texture2D* whiteTexture()
{
  // Made once and shared by all instances; the static reference keeps it alive behind the raw
  // pointer returned.
  static const osg::ref_ptr<osg::Texture2D> texture = [] {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    std::fill(image->data(), image->data() + 4, 255);
    return new osg::Texture2D(image);
  }();
  return texture.get();
}

}

OverrideColor::OverrideColor(osg::StateSet* stateSet)
  : stateSet_(stateSet),
    white_(whiteTexture()),
    combine_(new osg::TexEnvCombine)
{
  // Changed while drawn: a draw thread draws it before the next frame is updated.
  if (stateSet)
    stateSet->setDataVariance(osg::Object::DYNAMIC);
  // Alpha is multiplied in both active modes, so it is set up once here; apply_() chooses the RGB
  // function.
  combine_->setSource0_RGB(osg::TexEnvCombine::PREVIOUS);
  combine_->setSource1_RGB(osg::TexEnvCombine::CONSTANT);
  combine_->setSource0_Alpha(osg::TexEnvCombine::PREVIOUS);
  combine_->setSource1_Alpha(osg::TexEnvCombine::CONSTANT);
  combine_->setCombine_Alpha(osg::TexEnvCombine::MODULATE);
}

OverrideColor::~OverrideColor()
{
  // Takes the combiner and texture back off the state set, if that still exists.
  setCombineMode(OFF);
}

void OverrideColor::setColor(const osg::Vec4f& color)
{
  color_ = color;
  apply_();
}

void OverrideColor::setCombineMode(CombineMode mode)
{
  mode_ = mode;
  apply_();
}

osg::Vec4f OverrideColor::colorUnder(const osg::StateSet* stateSet, const osg::Vec4f& color)
{
  const auto* combine = stateSet ? dynamic_cast<const osg::TexEnvCombine*>(
                                     stateSet->getTextureAttribute(kTextureUnit, osg::StateAttribute::TEXENV))
                                 : nullptr;
  if (!combine)
    return color;
  const osg::Vec4f& constant = combine->getConstantColor();
  // Mirrors the combiner's alpha: 0.5 under a constant of 0.5 gives 0.25, whether the RGB is
  // replaced or multiplied.
  const float alpha = color.a() * constant.a();
  if (combine->getCombine_RGB() == osg::TexEnvCombine::REPLACE)
    return osg::Vec4f(constant.r(), constant.g(), constant.b(), alpha);
  return osg::Vec4f(color.r() * constant.r(), color.g() * constant.g(), color.b() * constant.b(), alpha);
}

void OverrideColor::apply_()
{
  osg::ref_ptr<osg::StateSet> state;
  if (!stateSet_.lock(state))
    return;
  if (mode_ == OFF)
  {
    state->removeTextureAttribute(kTextureUnit, combine_);
    // Removed by type, so whichever texture sits on this unit goes.
    state->removeTextureAttribute(kTextureUnit, osg::StateAttribute::TEXTURE);
    state->removeTextureMode(kTextureUnit, GL_TEXTURE_2D);
    osgEarth::VirtualProgram::describeFixedFunction(state.get());
    return;
  }
  combine_->setConstantColor(color_);
  if (mode_ == REPLACE_COLOR)
  {
    combine_->setCombine_RGB(osg::TexEnvCombine::REPLACE);
    // REPLACE outputs source 0 alone, so that must be the constant. MODULATE multiplies sources 0
    // and 1, so the other branch has to put PREVIOUS back.
    combine_->setSource0_RGB(osg::TexEnvCombine::CONSTANT);
  }
  else
  {
    combine_->setCombine_RGB(osg::TexEnvCombine::MODULATE);
    combine_->setSource0_RGB(osg::TexEnvCombine::PREVIOUS);
  }
  // OVERRIDE makes these win over state set further down the graph, unless that is protected.
  state->setTextureAttributeAndModes(kTextureUnit, white_, osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  state->setTextureAttribute(kTextureUnit, combine_, osg::StateAttribute::ON | osg::StateAttribute::OVERRIDE);
  osgEarth::VirtualProgram::describeFixedFunction(state.get());
}

}
