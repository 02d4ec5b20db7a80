/*
 * Builds a geographic extent tagged either with a minimum and maximum level or with a description.
 */
#include <osgEarth/DataExtent>

namespace osgEarth {

DataExtent::DataExtent(const GeoExtent& extent, unsigned minLevel, unsigned maxLevel) : GeoExtent(extent)
{
  minLevel_ = minLevel;
  maxLevel_ = maxLevel;
}

DataExtent::DataExtent(const GeoExtent& extent, const std::string& description) : GeoExtent(extent)
{
  description_ = description;
}

}
