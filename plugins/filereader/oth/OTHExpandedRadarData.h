#pragma once

#include <string>

class DateTime;

namespace OthLib
{

/// The expanded radar data set (RADB) of an OTH-Gold contact: ten fields kept as text, each with
/// a width rule counted in UTF-8 characters, and the time of its checksummed date-time group.
/// A plain value.
class OTHExpandedRadarData
{
public:
  /// All fields empty.
  OTHExpandedRadarData() = default;

  /// Reads "RADB/", an 8-character date-time group and a 3-character month (both followed by more text),
  /// then fields 3 to 10, each stored when it is not empty and fits its width; fields 3 and 4 may not both
  /// be left empty. Returns 0, or 1 for any failure; fields stored before stay.
  int unpack(const std::string& text);
  /// "RADB/" and the ten fields joined by "/", folded into network lines.
  std::string packToString() const;
  /// The calendar time of fields 1 and 2 in the current year; the result codes of OthLib::getTime.
  int getTime(DateTime& output) const;

  std::string time;     ///< field 1: checksummed date-time group, 8 characters
  std::string month;    ///< field 2: three-letter month
  std::string field3;   ///< exactly 5 characters
  std::string field4;   ///< at most 15 characters
  std::string field5;   ///< at most 10 characters
  std::string field6;   ///< at most 11 characters
  std::string field7;   ///< at most 11 characters
  std::string field8;   ///< at most 7 characters
  std::string field9;   ///< at most 9 characters
  std::string field10;  ///< at most 4 characters
};

}
