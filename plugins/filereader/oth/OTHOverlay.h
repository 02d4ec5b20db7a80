#pragma once

#include <string>

namespace OthLib
{

/// The overlay set (OVLY) that opens an OTH-Gold overlay: eleven fields kept as text; fields 2 and
/// 3 carry the overlay's date-time group (with check digit) and month. A plain value.
class OTHOverlay
{
public:
  /// Fields 1 and 5 "NOT SET", the others empty.
  OTHOverlay() = default;

  /// Stamps fields 2 and 3 with the date-time group and check digit and the month of `seconds` after
  /// 1 January 00:00:00 UTC of `referenceYear` (010000Z1 and "JAN" when it cannot be broken down).
  void setTime(double seconds, int referenceYear);
  /// "OVLY/" and the eleven fields joined by "/", folded into network lines.
  std::string packToString() const;
  /// Reads a set of at least six tokens whose fields 1 to 4 are not empty. Returns 0, or 1 when refused.
  int unpack(const std::string& text);

  std::string field1 = "NOT SET";
  std::string field2;  ///< date-time group and check digit
  std::string field3;  ///< month
  std::string field4;
  std::string field5 = "NOT SET";
  std::string field6;
  std::string field7;
  std::string field8;
  std::string field9;
  std::string field10;
  std::string field11;
};

}
