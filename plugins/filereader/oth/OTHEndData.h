#pragma once

#include <string>

namespace OthLib
{

/// The end-of-data set (ENDAT) that closes every OTH-Gold message: the message's security
/// classification and two free fields, kept as text. A plain value.
class OTHEndData
{
public:
  /// Classification "UNCLASS", the other fields empty.
  OTHEndData() = default;

  /// Reads "ENDAT" alone (nothing changes) or with up to three fields, each stored when not empty.
  /// Returns 0, 1 for an empty text, 2 when the identifier is not "ENDAT".
  int unpack(const std::string& text);
  /// "ENDAT/" and the three fields joined by "/", folded into network lines.
  std::string packToString() const;

  std::string classification = "UNCLASS";  ///< field 1
  std::string endData2;                    ///< field 2
  std::string endData3;                    ///< field 3
};

}
