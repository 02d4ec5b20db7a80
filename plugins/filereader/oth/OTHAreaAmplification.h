#pragma once

#include <string>

namespace OthLib
{

/// The area amplification set (AREAM) of a drawn element of an OTH-Gold overlay: seven fields kept
/// as text; fields 2 and 3 carry a date-time group (with check digit) and month. A plain value.
class OTHAreaAmplification
{
public:
  /// Field 1 and 6 "NOT SET", field 7 "GC", the others empty.
  OTHAreaAmplification() = default;

  /// Stamps fields 2 and 3 as OTHOverlay::setTime does.
  void setTime(double seconds, int referenceYear);
  /// "AREAM/" and the seven fields joined by "/", folded into network lines.
  std::string packToString() const;
  /// Reads a set of at least two tokens whose field 1 is not empty. Returns 0, or 1 when refused.
  int unpack(const std::string& text);

  std::string field1 = "NOT SET";
  std::string field2;  ///< date-time group and check digit
  std::string field3;  ///< month
  std::string field4;
  std::string field5;
  std::string field6 = "NOT SET";
  std::string field7 = "GC";
};

}
