#pragma once

#include <string>
#include "plugins/filereader/oth/OTHOverlayDrawable.h"

namespace OthLib
{

/// A chart of an OTH-Gold overlay (CHART set): five fields kept as text.
class OTHChart : public OTHOverlayDrawable
{
public:
  /// Field 5 "GC", the others empty.
  OTHChart() = default;

  int getType() const override { return CHART; }
  /// "CHART/" and the five fields joined by "/", folded into network lines.
  std::string packToString() const;
  /// Reads a set of at least four tokens whose fields 1 to 3 are not empty. Returns 0, or 1 when refused.
  int unpack(const std::string& text);

  std::string field1;
  std::string field2;
  std::string field3;
  std::string field4;
  std::string field5 = "GC";
};

}
