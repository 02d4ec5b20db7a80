#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace kelUtil
{

/**
 * One shape of a GOG overlay, as read from a start/end block: points or a line, with its drawing
 * attributes. Positions are kept in degrees and metres whatever units the file used; colours in
 * the file's packed form 0xAABBGGRR (alpha in the top byte, red in the lowest).
 */
struct GogShape
{
  /// What the points make.
  enum Type
  {
    POINTS,  ///< each point drawn alone ("points")
    LINE     ///< the points joined in order ("line")
  };

  /// How a line is drawn.
  enum LineStyle
  {
    SOLID,
    DASHED,
    DOTTED
  };

  /// A position: latitude and longitude in degrees and altitude in metres; for relative shapes
  /// east, north and up in metres from the reference point.
  struct Point
  {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    bool operator==(const Point& rhs) const { return x == rhs.x && y == rhs.y && z == rhs.z; }
  };

  Type type = POINTS;
  /// Whether the points are offsets from the reference point ("xy", "xyz") instead of positions.
  bool relative = false;
  /// Latitude, longitude (degrees) and altitude (metres) that relative points start from.
  Point referencePoint;
  std::vector<Point> points;
  /// 0xAABBGGRR; opaque white unless the file says otherwise.
  uint32_t lineColor = 0xFFFFFFFF;
  /// 0xAABBGGRR; kept for the overlay's fill colour, which lines and points do not use.
  uint32_t fillColor = 0xFFFFFFFF;
  /// Line width and point size in pixels.
  float lineWidth = 1.0f;
  float pointSize = 1.0f;
  LineStyle lineStyle = SOLID;
  /// Whether the shape is hidden behind nearer scene content; off: drawn over it.
  bool depthBuffer = false;
  /// The line of the file where the shape's block starts (1 = first line).
  unsigned lineNumber = 0;

  /// Writes the shape as a GOG block (start ... end) that reads back as the same shape: positions
  /// in degrees and metres with full precision, colours as "hex" values.
  void write(std::ostream& out) const;
};

}
