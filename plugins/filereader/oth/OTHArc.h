#pragma once

#include <string>
#include "plugins/filereader/oth/OTHOverlayDrawable.h"

namespace OthLib
{

/// An arc of an OTH-Gold overlay (ARC set): eleven fields kept as text.
class OTHArc : public OTHOverlayDrawable
{
public:
  /// Fields 1 to 4 "0", "A", "0", "A", fields 9 to 11 "000T", the others empty.
  OTHArc() = default;

  int getType() const override { return ARC; }
  /// "ARC/" and the eleven fields joined by "/", folded into network lines.
  std::string packToString() const;
  /// Reads a set of at least five tokens whose fields 1, 5, 6 and 7 are not empty. Returns 0, or 1 when refused.
  int unpack(const std::string& text);

  std::string field1 = "0";
  std::string field2 = "A";
  std::string field3 = "0";
  std::string field4 = "A";
  std::string field5;
  std::string field6;
  std::string field7;
  std::string field8;
  std::string field9 = "000T";
  std::string field10 = "000T";
  std::string field11 = "000T";
};

}
