/*
 * Turns a list of filters into keyword text: the header first, then a block per filter with its
 * list position as index, then a closing empty line. Both stream overloads share the header and
 * block writers and differ in where the list comes from; the file variant runs the manager
 * overload into memory and passes the text on. Each keyword line is formatted in a Line of its
 * own, so the stream's locale and flags do not touch the numbers. A subclass can change the
 * enabled flag alone.
 */
#include "utils/geofilters/GeoFilterSerializer.h"

#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>
#include <vector>
#include "core/text/AtomicFileWriter.h"
#include "utils/geofilters/GeoFilter2DPolygon.h"
#include "utils/geofilters/GeoFilter3DVolume.h"
#include "utils/geofilters/GeoFilterCircle.h"
#include "utils/geofilters/GeoFilterInterface.h"
#include "utils/geofilters/GeoFilterManager.h"

namespace UTILS
{

namespace
{

// The comment header. Its keyword name "GeoFilterRegion" differs from the keyword
// "GeoFilterInRegion" that is written and read; stored files carry it as it stands.
constexpr const char* HEADER[] = {
  "# ",
  "# Geo-Filters that are used to filter out data by location.",
  "# The GeoFilter keyword for a specified geo-filter index must come before any other GeoFilter-related",
  "# keyword that references the same geo-filter index in the file.",
  "# Each GeoFilter has 3 values in this order:",
  "# 1. Geo-filter Index",
  "# 2. Name/Description",
  "# 3. Geo-filter type: Circle, Polygon, or Volume",
  "# GeoFilterEnabled defines the enabled flag for a geo-filter.",
  "# GeoFilterEnabled has 2 values in this order:",
  "# 1. Index of the associated geo-filter (must have already been created using GeoFilter keyword)",
  "# 2. Enabled flag, true if the geo-filter should be enabled",
  "# GeoFilterVisible has 2 values in this order:",
  "# 1. Index of the associated geo-filter (must have already been created using GeoFilter keyword)",
  "# 2. Visible flag, true if the geo-filter should be visible",
  "# GeoFilterColor defines the color for a geo-filter.",
  "# GeoFilterColor has 2 values in this order:",
  "# 1. Index of the associated geo-filter (must have already been created using GeoFilter keyword)",
  "# 2. Color (in hex: aabbggrr) of the geo-filter when drawn in ORVANE",
  "# GeoFilterInRegion defines the in-region flag for a geo-filter.",
  "# This affects whether the filter is applied to the inside or outside of the filter region.",
  "# GeoFilterRegion has 2 values in this order:",
  "# 1. Index of the associated geo-filter (must have already been created using GeoFilter keyword)",
  "# 2. In-region flag, true if the filter is applied inside the filter region",
  "# GeoFilterBounds are used by each geo-filter type to define its bounds.",
  "# Circles use only one GeoFilterBounds keyword; Polygons and Volumes use multiple.",
  "# Bounds are added in the order they appear in the prefs file.",
  "# GeoFilterBounds define the bounds of geo-filters through 4 values:",
  "# 1. Index of the geo-filter to which to apply these bounds",
  "# 2. Latitude, stored in radians",
  "# 3. Longitude, stored in radians",
  "# 4. For Circles, this is the radius (meters); For Volumes, this is altitude (meters); Polygons don't use a third value",
  "# ",
};

/// The number of significant digits of every real.
constexpr int REAL_PRECISION = 8;

// Null marks a type without a word, on which writeFilter_ skips the filter.
const char* typeWord(GeoFilter::GeoFilterType_t type)
{
  switch (type)
  {
  case GeoFilter::CIRCLE:
    return "Circle";
  case GeoFilter::POLYGON_2D:
    return "Polygon";
  case GeoFilter::VOLUME_3D:
    return "Volume";
  }
  return nullptr;
}

const char* flag(bool value)
{
  return value ? "true" : "false";
}

/// Builds one line in the "C" locale: numbers never carry grouping or a decimal comma.
class Line
{
public:
  Line()
  {
    // A new string stream takes the global locale, which the host may have set to one with decimal
    // commas.
    text_.imbue(std::locale::classic());
    // Applies to the default notation, so it counts digits on both sides of the point: 123456.789
    // becomes 123456.79.
    text_.precision(REAL_PRECISION);
  }
  template <typename T>
  Line& operator<<(const T& value)
  {
    text_ << value;
    return *this;
  }
  /// Writes the line, a line feed and a flush.
  void writeTo(std::ostream& os) const { os << text_.str() << std::endl; }

private:
  std::ostringstream text_;
};

}

int GeoFilterSerializer::writeToStream(const GeoFilterManager& manager, std::ostream& os) const
{
  writeHeader_(os);
  const std::vector<GeoFilter*> filters = manager.getGeoFilters();
  // The index advances past a filter that is not written, so the indices in the text may have
  // gaps.
  for (size_t i = 0; i < filters.size(); ++i)
    writeFilter_(static_cast<uint32_t>(i), filters[i], os);
  os << std::endl;
  return 0;
}

int GeoFilterSerializer::writeToStream(const GeoFilterInterface* iface, std::ostream& os) const
{
  // Checked before the header, so that a null interface leaves the stream as it was.
  if (!iface)
    return -1;
  writeHeader_(os);
  const std::vector<GeoFilter*> filters = iface->getGeoFilters();
  for (size_t i = 0; i < filters.size(); ++i)
    writeFilter_(static_cast<uint32_t>(i), filters[i], os);
  os << std::endl;
  return 0;
}

int GeoFilterSerializer::writeToFile(const GeoFilterManager& manager, const std::string& path) const
{
  // The text is complete in memory before the file is touched.
  std::ostringstream text;
  writeToStream(manager, text);
  std::string error;
  return kelCore::AtomicFileWriter().write(path, text.str(), error) ? 0 : 1;
}

bool GeoFilterSerializer::enableState_(const GeoFilter* /*filter*/) const
{
  return true;
}

void GeoFilterSerializer::writeHeader_(std::ostream& os) const
{
  for (const char* line : HEADER)
    os << line << std::endl;
  os << std::endl;
}

// Writes the common lines, then the bounds for the shape's class. The name goes between quotes
// without escaping, so it must have been cleaned as the manager does. The index is written before
// the switch to hex and stays decimal; the color is padded to eight digits, so 0x01020304 gives
// 01020304. Width, fill and base end with the temporary Line.
void GeoFilterSerializer::writeFilter_(uint32_t index, const GeoFilter* filter, std::ostream& os) const
{
  const char* word = typeWord(filter->getType());
  if (!word)
  {
    std::cerr << "Unknown filter type encountered.  It will not be saved to prefs.";
    return;
  }
  (Line() << "GeoFilter " << index << " \"" << filter->getName() << "\" " << word << ' ').writeTo(os);
  (Line() << "GeoFilterEnabled " << index << ' ' << flag(enableState_(filter))).writeTo(os);
  (Line() << "GeoFilterVisible " << index << ' ' << flag(filter->isVisible())).writeTo(os);
  (Line() << "GeoFilterColor " << index << ' ' << std::setfill('0') << std::setw(8) << std::hex << filter->getColor())
    .writeTo(os);
  (Line() << "GeoFilterInRegion " << index << ' ' << flag(filter->getInsideRegion())).writeTo(os);

  // The lines above and below format with their own precision; this setting stays on the caller's
  // stream after the call.
  os.precision(REAL_PRECISION);
  // The type word comes from getType but the bounds from the class, so the two must agree for the
  // block to be read back.
  if (const auto* circle = dynamic_cast<const GeoFilterCircle*>(filter))
  {
    (Line() << "GeoFilterBounds " << index << ' ' << circle->getRefLat() << ' ' << circle->getRefLon() << ' '
            << circle->getRadius())
      .writeTo(os);
  }
  else if (const auto* polygon = dynamic_cast<const GeoFilter2DPolygon*>(filter))
  {
    // The fixed 0 fills the third value, which polygons do not use. x is the latitude and y the
    // longitude.
    for (const kelCore::Vec3& vertex : polygon->getVertices())
      (Line() << "GeoFilterBounds " << index << ' ' << vertex.x() << ' ' << vertex.y() << " 0").writeTo(os);
  }
  else if (const auto* volume = dynamic_cast<const GeoFilter3DVolume*>(filter))
  {
    for (const kelCore::Vec3& vertex : volume->getVertices())
      (Line() << "GeoFilterBounds " << index << ' ' << vertex.x() << ' ' << vertex.y() << ' ' << vertex.z())
        .writeTo(os);
  }
  os << std::endl;
}

}
