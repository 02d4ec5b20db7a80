/*
 * Holds the window size, position and alignment shared by the items on the screen, and turns them
 * into pixels. A new window size triggers layout_ at once, while setPlacement_ only stores its
 * values and leaves the layout to its caller.
 */
#include "kelUtil/HudItem.h"

namespace kelUtil
{

HudItem::~HudItem() = default;

void HudItem::setWindowSize(int width, int height)
{
  windowWidth_ = width;
  windowHeight_ = height;
  layout_();
}

void HudItem::setPlacement_(double x, double y, bool xIsPercent, bool yIsPercent, Alignment hAlign, Alignment vAlign)
{
  x_ = x;
  y_ = y;
  xIsPercent_ = xIsPercent;
  yIsPercent_ = yIsPercent;
  hAlign_ = hAlign;
  vAlign_ = vAlign;
}

osg::Vec2d HudItem::anchor_() const
{
  // A position of 50 percent in a window 800 pixels wide is 400.
  return osg::Vec2d(xIsPercent_ ? x_ * windowWidth_ / 100.0 : x_, yIsPercent_ ? y_ * windowHeight_ / 100.0 : y_);
}

double HudItem::leadingPart_(double extent, bool horizontal) const
{
  // Alignments of the wrong axis count as left and bottom.
  const Alignment alignment = horizontal ? hAlign_ : vAlign_;
  // Centred, an item 200 pixels wide starts 100 to the left of its anchor.
  if (alignment == (horizontal ? ALIGN_CENTER_X : ALIGN_CENTER_Y))
    return extent / 2.0;
  if (alignment == (horizontal ? ALIGN_RIGHT : ALIGN_TOP))
    return extent;
  return 0.0;
}

}
