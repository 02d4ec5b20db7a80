/*
 * Draws a HUD text through one osgText drawable that is created once and then changed in place.
 * The constructor and later changes share update, which stores the placement, picks the font, sets
 * the text properties and ends in layout_, where anchor and alignment reach the drawable. The
 * background is separate: it is the drawable's own filled bounding box, switched on by the
 * colour's alpha.
 */
#include "kelUtil/HudText.h"

#include <osgText/Font>

namespace kelUtil
{

namespace
{

/// The text alignment of a horizontal and a vertical HUD alignment (left and bottom for values of
/// the wrong axis).
osgText::Text::AlignmentType textAlignment(Alignment h, Alignment v)
{
  static const osgText::Text::AlignmentType table[3][3] = {
    {osgText::Text::LEFT_TOP, osgText::Text::LEFT_CENTER, osgText::Text::LEFT_BOTTOM},
    {osgText::Text::CENTER_TOP, osgText::Text::CENTER_CENTER, osgText::Text::CENTER_BOTTOM},
    {osgText::Text::RIGHT_TOP, osgText::Text::RIGHT_CENTER, osgText::Text::RIGHT_BOTTOM}};
  // The subtraction relies on left, center, right and top, center, bottom being consecutive values
  // in that order: right and top give table[2][0], RIGHT_TOP.
  const int column = h >= ALIGN_LEFT && h <= ALIGN_RIGHT ? h - ALIGN_LEFT : 0;
  const int row = v >= ALIGN_TOP && v <= ALIGN_BOTTOM ? v - ALIGN_TOP : 2;
  return table[column][row];
}

}

HudText::HudText(const std::string& text, double x, double y, bool xIsPercent, bool yIsPercent, Alignment hAlign,
                 Alignment vAlign, const osg::Vec4f& color, const std::string& font, float fontSize)
  : drawable_(new osgText::Text)
{
  // The text may change while the viewer runs; DYNAMIC makes OSG finish drawing it before the next
  // frame's update can modify it.
  drawable_->setDataVariance(osg::Object::DYNAMIC);
  drawable_->setCharacterSizeMode(osgText::Text::OBJECT_COORDS);
  addDrawable(drawable_.get());
  update(text, x, y, xIsPercent, yIsPercent, hAlign, vAlign, color, font, fontSize);
}

HudText::~HudText() = default;

void HudText::update(const std::string& text, double x, double y, bool xIsPercent, bool yIsPercent, Alignment hAlign,
                     Alignment vAlign, const osg::Vec4f& color, const std::string& font, float fontSize)
{
  setPlacement_(x, y, xIsPercent, yIsPercent, hAlign, vAlign);
  // The font file is read only when the name changes. A name that fails to load gets the default
  // font and is still remembered, so later updates do not retry it.
  if (font != font_ || !drawable_->getFont())
  {
    osg::ref_ptr<osgText::Font> loaded = font.empty() ? nullptr : osgText::readRefFontFile(font);
    drawable_->setFont(loaded.valid() ? loaded : osgText::Font::getDefaultFont());
  }
  text_ = text;
  color_ = color;
  font_ = font;
  fontSize_ = fontSize;
  drawable_->setText(text, osgText::String::ENCODING_UTF8);
  drawable_->setColor(color);
  drawable_->setCharacterSize(fontSize);
  // Adding 0.5 before the cast rounds to the nearest whole size: 12.6 becomes 13.
  drawable_->setFontResolution(static_cast<unsigned>(fontSize + 0.5f), static_cast<unsigned>(fontSize + 0.5f));
  layout_();
}

void HudText::setBackgroundColor(const osg::Vec4f& color)
{
  backgroundColor_ = color;
  drawable_->setBoundingBoxColor(color);
  // With an alpha of 0 the box is left out altogether, not drawn transparent.
  drawable_->setDrawMode(color.a() > 0.f ? osgText::Text::TEXT | osgText::Text::FILLEDBOUNDINGBOX
                                         : osgText::Text::TEXT);
  // The text builds its box with its glyphs: a new draw mode shows only once they are built again.
  drawable_->update();
}

void HudText::layout_()
{
  const osg::Vec2d anchor = anchor_();
  drawable_->setAlignment(textAlignment(hAlignment(), vAlignment()));
  drawable_->setPosition(osg::Vec3(anchor.x(), anchor.y(), 0.0));
}

}
