#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace UTILS
{

class GeoFilter;
class GeoFilterInterface;
class GeoFilterManager;

/**
 * Writes geo-filters in the text form of "GeoFilter.prefs": a comment header,
 * then one block of keyword lines per filter, numbered by its position, and
 * an empty line. Reals have 8 significant digits; the output does not depend
 * on the stream's locale. Every filter is written as enabled.
 */
class GeoFilterSerializer
{
public:
  GeoFilterSerializer() = default;
  virtual ~GeoFilterSerializer() = default;

  /// Writes every filter of the manager; 0. The stream's state is not checked.
  int writeToStream(const GeoFilterManager& manager, std::ostream& os) const;
  /// Writes every filter of the interface; 0, or -1 for a null interface (nothing written).
  int writeToStream(const GeoFilterInterface* iface, std::ostream& os) const;
  /// Replaces path with every filter of the manager through the atomic file writer, so that a failed write
  /// leaves the previous file whole; 0, or 1 when the file cannot be written or renamed (path unchanged).
  int writeToFile(const GeoFilterManager& manager, const std::string& path) const;

protected:
  /// The flag of a filter's "GeoFilterEnabled" line; true for every filter here.
  virtual bool enableState_(const GeoFilter* filter) const;

private:
  void writeHeader_(std::ostream& os) const;
  void writeFilter_(uint32_t index, const GeoFilter* filter, std::ostream& os) const;
};

}
