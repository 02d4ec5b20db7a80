#pragma once

#include <string>

namespace OthLib
{

/// The contact set (CTC) of an OTH-Gold message: twenty fields kept as text, of which the file
/// reader's import reads the contact identifier, call sign, contact type, SCONUM, force code and
/// track type. A plain value.
class OTHContact
{
public:
  /// All fields empty.
  OTHContact() = default;

  /// Reads "CTC/" and at least eleven fields, of which fields 1, 2 and 11 are not empty; fields 3 to 10
  /// must each be followed by more text. Returns 0, or 1 for any failure; fields stored before stay.
  int unpack(const std::string& text);
  /// "CTC/" and the twenty fields joined by "/", folded into network lines.
  std::string packToString() const;

  std::string contactId;    ///< field 1: one platform per value; quoted by delete messages
  std::string callSign;     ///< field 2
  std::string field3;       ///< field 3
  std::string contactType;  ///< field 4: selects the platform's icon
  std::string field5;       ///< field 5
  std::string field6;       ///< field 6
  std::string field7;       ///< field 7
  std::string sconum;       ///< field 8
  std::string field9;       ///< field 9
  std::string field10;      ///< field 10
  std::string forceCode;    ///< field 11
  std::string field12;      ///< field 12
  std::string trackType;    ///< field 13
  std::string field14;      ///< field 14
  std::string field15;      ///< field 15
  std::string field16;      ///< field 16
  std::string field17;      ///< field 17: quoted by delete messages
  std::string field18;      ///< field 18
  std::string field19;      ///< field 19
  std::string field20;      ///< field 20
};

}
