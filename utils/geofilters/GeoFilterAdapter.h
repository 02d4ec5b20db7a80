#pragma once

#include <memory>
#include <string>
#include "utils/geofilters/GeoFilter.h"

namespace kelCore
{
class CoordinateConverter;
}

namespace UTILS
{

/**
 * The state that every shape shares: type, inside-region flag, reference
 * origin (an owned coordinate converter that projects positions onto the
 * X-East tangent plane of the origin), name, visibility, colour and width.
 * A new filter passes positions inside its region, is visible, white
 * (0xFFFFFFFF), 2.0 wide and has no reference origin.
 */
class GeoFilterAdapter : public GeoFilter
{
public:
  GeoFilterAdapter(GeoFilterType_t type, const std::string& name);
  /// A deep copy: a converter of its own with the other's origin.
  GeoFilterAdapter(const GeoFilterAdapter& other);
  GeoFilterAdapter& operator=(const GeoFilterAdapter&) = delete;
  ~GeoFilterAdapter() override;

  GeoFilterType_t getType() const override;
  void setVisible(bool visible) override;
  bool isVisible() const override;
  void setName(const std::string& name) override;
  std::string getName() const override;
  void setColor(uint32_t color) override;
  uint32_t getColor() const override;
  void setWidth(double width) override;
  double getWidth() const override;
  void setInsideRegion(bool inside) override;
  bool getInsideRegion() const override;
  double getRefLat() const override;
  double getRefLon() const override;
  double getRefAlt() const override;
  bool passesFilter(double lat, double lon, double alt) const override;

protected:
  /// The converter of the reference origin.
  kelCore::CoordinateConverter& converter() const { return *converter_; }
  /// True when other has this filter's name and colour and the same origin (latitude and longitude within
  /// 1e-10 rad, altitude within 0.01 m), or like this filter none; the shape is compared by the caller.
  bool sharedStateEquals_(const GeoFilterAdapter& other) const;

private:
  void copyHelper_(const GeoFilterAdapter& other);

  GeoFilterType_t type_;
  bool insideRegion_ = true;
  std::unique_ptr<kelCore::CoordinateConverter> converter_;
  std::string name_;
  bool visible_ = true;
  uint32_t color_ = 0xFFFFFFFF;
  double width_ = 2.0;
};

}
