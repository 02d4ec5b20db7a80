#pragma once

#include <string>
#include <osg/Vec4f>
#include <osgText/Text>
#include "kelUtil/HudItem.h"

namespace kelUtil
{

/**
 * A line of text on the head-up display, in a colour (red, green, blue, alpha from 0 to 1), a font
 * file and a size in pixels. A font file that cannot be read leaves the scene graph's default font.
 */
class HudText : public HudItem
{
public:
  HudText(const std::string& text, double x, double y, bool xIsPercent, bool yIsPercent, Alignment hAlign,
          Alignment vAlign, const osg::Vec4f& color, const std::string& font, float fontSize);

  /// Changes everything at once and lays the text out again.
  void update(const std::string& text, double x, double y, bool xIsPercent, bool yIsPercent, Alignment hAlign,
              Alignment vAlign, const osg::Vec4f& color, const std::string& font, float fontSize);

  const std::string& text() const { return text_; }
  const osg::Vec4f& color() const { return color_; }
  /// The font file name as given.
  const std::string& font() const { return font_; }
  float fontSize() const { return fontSize_; }
  /// The colour of the box behind the text; fully transparent (no box) until set.
  const osg::Vec4f& backgroundColor() const { return backgroundColor_; }
  /// Fills the box behind the text with the colour; a transparent colour shows no box.
  void setBackgroundColor(const osg::Vec4f& color);
  /// The drawable that shows the text.
  osgText::Text* textDrawable() const { return drawable_.get(); }

  const char* className() const override { return "HudText"; }

protected:
  ~HudText() override;
  void layout_() override;

private:
  std::string text_;
  osg::Vec4f color_;
  std::string font_;
  float fontSize_ = 0.f;
  osg::Vec4f backgroundColor_{0.f, 0.f, 0.f, 0.f};
  osg::ref_ptr<osgText::Text> drawable_;
};

}
