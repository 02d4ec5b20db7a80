#pragma once

#include <osg/Geometry>
#include <osg/Image>
#include "kelUtil/HudItem.h"

namespace kelUtil
{

/// A picture on the head-up display, stretched over a width and height given in pixels or in
/// percent of the window's width and height.
class HudImage : public HudItem
{
public:
  HudImage(osg::Image* image, double x, double y, double width, double height, bool xIsPercent, bool yIsPercent,
           bool widthIsPercent, bool heightIsPercent, Alignment hAlign, Alignment vAlign);

  osg::Image* image() const { return image_.get(); }
  double width() const { return width_; }
  double height() const { return height_; }
  bool widthIsPercent() const { return widthIsPercent_; }
  bool heightIsPercent() const { return heightIsPercent_; }

  const char* className() const override { return "HudImage"; }

protected:
  ~HudImage() override;
  void layout_() override;

private:
  osg::ref_ptr<osg::Image> image_;
  double width_;
  double height_;
  bool widthIsPercent_;
  bool heightIsPercent_;
  osg::ref_ptr<osg::Geometry> quad_;
};

}
