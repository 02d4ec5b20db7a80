#pragma once

#include <string>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include <osgEarth/FeatureModelLayer>

namespace kelUtil
{

/**
 * Sets feature model layers up to draw the lines of a shape file in one stroke: the colour, width and
 * stipple set here (white, 1 px and solid unless set). The layers are neither named, opened nor added
 * to a map; opening reads the file and tells whether it can be used.
 */
class ShapeFileLayerFactory
{
public:
  /// Red, green, blue and alpha, each 0 to 1.
  void setLineColor(const osg::Vec4f& color) { lineColor_ = color; }
  /// In pixels.
  void setLineWidth(float width) { lineWidth_ = width; }
  /// A 16-bit pattern, each bit drawn factor pixels long.
  void setStipple(unsigned short pattern, unsigned factor);

  /// Makes the layer read the shape file (made an absolute path) and draw its lines in the stroke, as
  /// its default style. A null layer is ignored.
  void configureOptions(const std::string& path, osgEarth::FeatureModelLayer* layer) const;
  /// A new layer for the shape file, configured as configureOptions does; null for an empty path.
  osg::ref_ptr<osgEarth::FeatureModelLayer> load(const std::string& path) const;

private:
  osg::Vec4f lineColor_{1.0f, 1.0f, 1.0f, 1.0f};
  float lineWidth_ = 1.0f;
  unsigned short stipplePattern_ = 0xFFFF;
  unsigned stippleFactor_ = 1;
};

}
