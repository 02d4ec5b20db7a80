#pragma once

#include <map>
#include <QColor>
#include <osg/TransferFunction>
#include <osg/Vec4f>
#include <osg/ref_ptr>

namespace kelQt {

/**
 * A colour ramp over the unit interval: stops at positions from 0 to 1, each with an RGBA colour,
 * between which colours are blended linearly; beyond the ends the end stops' colours hold. The stops
 * live in a scene-graph one-dimensional transfer function. Positions are compared exactly.
 */
class ColorGradient
{
public:
  /// The default ramp: blue, cyan, green, yellow, red at 0, 0.25, 0.5, 0.75 and 1.
  ColorGradient();
  /// The stops of the map; a refused map (see setColors) leaves a single white stop.
  explicit ColorGradient(const std::map<float, QColor>& colors);
  explicit ColorGradient(const std::map<float, osg::Vec4f>& colors);
  virtual ~ColorGradient();

  static ColorGradient newDefaultGradient();
  /// Black, blue, cyan, green, yellow, red, black.
  static ColorGradient newDarkGradient();
  /// Black to white.
  static ColorGradient newGreyscaleGradient();
  /// The weather radar's velocity ramp: light grey, cyan, three greens, yellow, orange, red, magenta, white.
  static ColorGradient newDopplerGradient();

  /// The colour at the position.
  QColor colorAt(float position) const;
  osg::Vec4f osgColorAt(float position) const;

  /// Sets or replaces the stop at the position; 1 (nothing changed) for a position outside 0 to 1 or
  /// not a number, else 0.
  int setColor(float position, const osg::Vec4f& color);
  int setColor(float position, const QColor& color);
  /// Removes the stop at exactly the position; 1 when there is none there, or when only two stops are
  /// left (a gradient keeps at least two), else 0.
  int removeColor(float position);
  /// Leaves opaque white only.
  void clearColors();

  /// The number of stops.
  int colorCount() const;
  std::map<float, QColor> colors() const;
  std::map<float, osg::Vec4f> getColorMap() const;
  /// Replaces every stop with those of the map whose positions lie within 0 to 1. 1 (stops unchanged)
  /// when fewer than two such stops remain, else 0.
  int setColors(const std::map<float, QColor>& colors);
  int setColors(const std::map<float, osg::Vec4f>& colors);

  /// Whether both have the same stops, positions and channels compared exactly.
  bool operator==(const ColorGradient& other) const;
  bool operator!=(const ColorGradient& other) const;

  /// The blend of the two colours at the value between low and high: lowColor at or below low, highColor
  /// at or above high (and whenever low and high are equal but the value lies above low).
  static QColor interpolate(const QColor& lowColor, const QColor& highColor, float low, float value, float high);

private:
  osg::ref_ptr<osg::TransferFunction1D> function_;
};

}
