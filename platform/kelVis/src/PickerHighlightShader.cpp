/*
 * Tints one entity at a time by multiplying a colour into its state set through an OverrideColor.
 * Each setter stores its value and calls apply_, which shows the tint only while the program is
 * both installed and enabled.
 */
#include "kelVis/PickerHighlightShader.h"

#include "kelVis/EntityNode.h"
#include "kelVis/Utils.h"

namespace kelVis {

PickerHighlightShader::PickerHighlightShader(osg::StateSet*)
{
}

PickerHighlightShader::~PickerHighlightShader()
{
  setHighlighted(nullptr);
}

void PickerHighlightShader::installShaderProgram(bool defaultEnabled)
{
  installed_ = true;
  enabled_ = defaultEnabled;
  apply_();
}

void PickerHighlightShader::setEnabled(bool enabled)
{
  enabled_ = enabled;
  apply_();
}

void PickerHighlightShader::setColor(const osg::Vec4f& color)
{
  color_ = color;
  apply_();
}

void PickerHighlightShader::setHighlighted(EntityNode* entity)
{
  // Switches the former entity's tint off while its override is still at hand; a null entity then
  // leaves nothing highlighted.
  if (override_)
    override_->setCombineMode(OverrideColor::OFF);
  override_ = nullptr;
  entity_ = entity;
  if (entity)
    override_ = new OverrideColor(changeableStateSet(*entity));
  apply_();
}

EntityNode* PickerHighlightShader::highlighted() const
{
  return entity_.get();
}

void PickerHighlightShader::apply_()
{
  if (!override_)
    return;
  override_->setColor(color_);
  override_->setCombineMode(installed_ && enabled_ && entity_.valid() ? OverrideColor::MULTIPLY_COLOR : OverrideColor::OFF);
}

}
