#pragma once

#include <string>
#include <vector>
#include "plugins/filereader/oth/OTHOverlayDrawable.h"

namespace OthLib
{

/// A line of an OTH-Gold overlay (LINE set): a point count, two fields, the points as pairs of
/// fields, and two closing fields, all kept as text.
class OTHLine : public OTHOverlayDrawable
{
public:
  /// Fields 2 to 5 "0", "A", "0", "A"; no point count and no points.
  OTHLine() = default;

  int getType() const override { return LINE; }
  /// "LINE/", fields 1 to 3, the first (point count) pairs, fields 4 and 5, joined by "/" and folded into
  /// network lines. Only stored pairs are written, however large the count.
  std::string packToString() const;
  /// Reads a set of at least four tokens: the point count (required), fields 2 and 3, that many points of
  /// two non-empty fields each, then fields 4 and 5. Points are appended to those held. Returns 0, or 1 when refused.
  int unpack(const std::string& text);
  std::string pointCount;                      ///< field 1
  std::string field2 = "0";
  std::string field3 = "A";
  std::vector<std::string> pointFirstFields;   ///< first field of each point
  std::vector<std::string> pointSecondFields;  ///< second field of each point
  std::string field4 = "0";
  std::string field5 = "A";

private:
  /// The leading decimal integer of the point count; 0 without digits.
  int pointCountValue_() const;
};

}
