/*
 * Shows one text label at a fixed size on the screen, hidden until update() is given something to
 * draw. Style and text are applied separately, each only when it has changed, and each such change
 * gives the label a new revision number.
 */
#include "kelVis/EntityLabelNode.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include "core/extras/Prefetch.h"
#include "kelVis/ColorUtils.h"
#include "kelVis/Constants.h"
#include "kelVis/Registry.h"

namespace kelVis {

namespace {

/// The text's anchor point for each kelData::TextAlignment, in declaration order.
const osgText::Text::AlignmentType kAlignments[] = {
  osgText::Text::LEFT_TOP, osgText::Text::LEFT_CENTER, osgText::Text::LEFT_BOTTOM,
  osgText::Text::CENTER_TOP, osgText::Text::CENTER_CENTER, osgText::Text::CENTER_BOTTOM,
  osgText::Text::RIGHT_TOP, osgText::Text::RIGHT_CENTER, osgText::Text::RIGHT_BOTTOM};

// One atomic counter serves all labels, so no two changes share a number, even on different labels
// or threads. The first number given is 1.
unsigned long nextRevision()
{
  static std::atomic<unsigned long> last{0};
  return ++last;
}

}

EntityLabelNode::EntityLabelNode()
  : label_(new osgText::Text)
{
  setName("EntityLabelNode");
  setNodeMask(DISPLAY_MASK_NONE);
  label_->setCharacterSizeMode(osgText::Text::SCREEN_COORDS);
}

EntityLabelNode::~EntityLabelNode() = default;

void EntityLabelNode::prefetchLook() const
{
  // The range ends just past label_, so a member declared after label_ is not covered.
  kelCore::prefetchRange(&_nodeMask, &label_ + 1);
}

void EntityLabelNode::update(const kelData::CommonPrefs& prefs, const std::string& text, bool prefsChanged)
{
  const kelData::LabelPrefs& label = prefs.labelprefs();
  const bool shown = label.draw() && !text.empty();
  setNodeMask(shown ? DISPLAY_MASK_LABEL : DISPLAY_MASK_NONE);
  // A hidden label keeps its old text, style and revision.
  if (!shown)
    return;
  // styled_ is false until the first shown update, which therefore applies the style even when
  // prefsChanged is false.
  if (prefsChanged || !styled_)
  {
    styled_ = true;
    priority_ = label.priority();
    label_->setFont(Registry::instance()->getOrCreateFont(label.overlayfontname()));
    const float height = osgFontSize(static_cast<float>(label.overlayfontpointsize()));
    label_->setCharacterSize(height);
    // Glyphs made at the size they are shown at, so that one texel covers one pixel.
    const unsigned int resolution = static_cast<unsigned int>(std::max(1.0f, std::ceil(height)));
    label_->setFontResolution(resolution, resolution);
    label_->setColor(ColorUtils::RgbaToVec4(label.color()));
    const int alignment = static_cast<int>(label.alignment());
    // The value indexes a table of nine entries, so one outside 0 to 8 falls back to CENTER_TOP.
    label_->setAlignment(alignment >= 0 && alignment < 9 ? kAlignments[alignment] : osgText::Text::CENTER_TOP);
    label_->setPosition(osg::Vec3(static_cast<float>(label.offsetx()), static_cast<float>(label.offsety()), 0.0f));
    if (label.textoutline() == kelData::TO_NONE || label.backdroptype() == kelData::LabelPrefs::NO_BACKDROP)
      label_->setBackdropType(osgText::Text::NONE);
    else
    {
      label_->setBackdropType(osgText::Text::OUTLINE);
      label_->setBackdropColor(ColorUtils::RgbaToVec4(label.outlinecolor()));
      label_->setBackdropOffset(outlineThickness(label.textoutline()));
    }
    revision_ = nextRevision();
  }
  // Unchanged text is not laid out again and keeps its revision. A call that changes both style
  // and text uses up two numbers.
  if (text != text_)
  {
    text_ = text;
    label_->setText(text, osgText::String::ENCODING_UTF8);
    revision_ = nextRevision();
  }
}

}
