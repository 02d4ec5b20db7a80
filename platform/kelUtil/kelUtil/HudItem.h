#pragma once

#include <osg/Geode>
#include <osg/Vec2d>
#include "kelUtil/Alignment.h"

namespace kelUtil
{

/**
 * An item of the head-up display, placed in window pixels from the lower left corner (y up). Its
 * x and y are pixels, or percent of the window's width and height where their flags say so; the
 * alignments say which point of the item lies there. The HUD manager tells the item the window's
 * size, and the item lays itself out again whenever its placement or that size changes.
 */
class HudItem : public osg::Geode
{
public:
  double x() const { return x_; }
  double y() const { return y_; }
  bool xIsPercent() const { return xIsPercent_; }
  bool yIsPercent() const { return yIsPercent_; }
  Alignment hAlignment() const { return hAlign_; }
  Alignment vAlignment() const { return vAlign_; }

  /// Lays the item out for a window of that size in pixels.
  void setWindowSize(int width, int height);
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }

protected:
  HudItem() = default;
  ~HudItem() override;

  /// Sets the placement; the caller lays out.
  void setPlacement_(double x, double y, bool xIsPercent, bool yIsPercent, Alignment hAlign, Alignment vAlign);
  /// The placement point in window pixels.
  osg::Vec2d anchor_() const;
  /// Of an extent in pixels along one axis, the part lying before the placement point.
  double leadingPart_(double extent, bool horizontal) const;
  /// Builds the item's drawing for the current window size and placement.
  virtual void layout_() = 0;

private:
  double x_ = 0.0;
  double y_ = 0.0;
  bool xIsPercent_ = false;
  bool yIsPercent_ = false;
  Alignment hAlign_ = ALIGN_LEFT;
  Alignment vAlign_ = ALIGN_BOTTOM;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
};

}
