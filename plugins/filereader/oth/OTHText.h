#pragma once

#include <string>
#include "plugins/filereader/oth/OTHOverlayDrawable.h"

namespace OthLib
{

/// A text of an OTH-Gold overlay (TEXT set): seven fields kept as text.
class OTHText : public OTHOverlayDrawable
{
public:
  /// Fields 1 to 3 "5", "1", "A", field 7 "090T", the others empty.
  OTHText() = default;

  int getType() const override { return TEXT; }
  /// "TEXT/" and the seven fields joined by "/", folded into network lines.
  std::string packToString() const;
  /// Reads a set of at least four tokens whose fields 4 to 6 are not empty. Returns 0, or 1 when refused.
  int unpack(const std::string& text);

  std::string field1 = "5";
  std::string field2 = "1";
  std::string field3 = "A";
  std::string field4;
  std::string field5;
  std::string field6;
  std::string field7 = "090T";
};

}
