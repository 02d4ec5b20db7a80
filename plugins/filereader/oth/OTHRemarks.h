#pragma once

#include <string>

namespace OthLib
{

/// The remarks set (RMKS) of an OTH-Gold contact: the kind of remark and its text; a remark of
/// the kind "AIS" begins with the contact's MMSI. A plain value.
class OTHRemarks
{
public:
  /// Both fields empty.
  OTHRemarks() = default;

  /// Reads "RMKS/", the remark type and the rest of the line as the remark text. Returns 0, or 1 for an
  /// empty line, a line longer than 64 characters or a set that is not RMKS.
  int unpack(const std::string& text);
  /// "RMKS/" and the type, then "/" and the text when there is one, folded into network lines.
  std::string packToString() const;
  /// The nine characters before the first "/" of the trimmed text of an "AIS" remark into `mmsi`.
  /// Returns 0 when written, else 1 with `mmsi` untouched.
  int getAisMmsi(std::string& mmsi) const;

  std::string remarkType;  ///< field 1
  std::string remarkText;  ///< everything after field 1, "/" characters included
};

}
