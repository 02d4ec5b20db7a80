#pragma once

#include <cstdint>
#include <string>

namespace UTILS
{

/**
 * A named geographic region (a circle, a convex 2-D polygon or a 3-D volume)
 * that decides whether data at a position pass. Positions are latitude and
 * longitude in radians and altitude in metres on WGS-84. Whoever holds the
 * pointer deletes the filter through this interface.
 */
class GeoFilter
{
public:
  /// The shape of a filter; the values are stored in files.
  enum GeoFilterType_t : int32_t
  {
    CIRCLE = 0,
    POLYGON_2D = 1,
    VOLUME_3D = 2
  };

  virtual ~GeoFilter() = default;

  /// A new copy of the same concrete class, owned by the caller.
  virtual GeoFilter* clone() const = 0;
  /// True when other has the same shape, name, colour, origin and bounds (drawing flags not compared).
  virtual bool areEqual(const GeoFilter* other) const = 0;
  /// The shape.
  virtual GeoFilterType_t getType() const = 0;
  /// Whether the filter is drawn.
  virtual void setVisible(bool visible) = 0;
  /// True when the filter is drawn.
  virtual bool isVisible() const = 0;
  /// Replaces the name.
  virtual void setName(const std::string& name) = 0;
  /// A copy of the name.
  virtual std::string getName() const = 0;
  /// Replaces the drawing colour (0xAABBGGRR).
  virtual void setColor(uint32_t color) = 0;
  /// The drawing colour.
  virtual uint32_t getColor() const = 0;
  /// Replaces the drawing line width.
  virtual void setWidth(double width) = 0;
  /// The drawing line width.
  virtual double getWidth() const = 0;
  /// Whether positions inside (true) or outside (false) the region pass.
  virtual void setInsideRegion(bool inside) = 0;
  /// True when positions inside the region pass.
  virtual bool getInsideRegion() const = 0;
  /// Latitude of the reference origin (rad).
  virtual double getRefLat() const = 0;
  /// Longitude of the reference origin (rad).
  virtual double getRefLon() const = 0;
  /// Altitude of the reference origin (m).
  virtual double getRefAlt() const = 0;
  /// Sets the reference origin that the shape is built around.
  virtual void setOrigin(double lat, double lon, double alt) = 0;
  /// True when the position lies in the region; an unfinished shape holds every position.
  virtual bool inRegion(double lat, double lon, double alt) const = 0;
  /// True when inRegion equals getInsideRegion.
  virtual bool passesFilter(double lat, double lon, double alt) const = 0;
};

}
