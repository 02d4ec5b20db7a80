#pragma once

#include <array>
#include <cstdint>
#include <string>
#include "plugins/filereader/wam/WAMBaseData.h"

namespace WAMLib
{

/// One ACTION line: an action at a time about the track of a unit-track id, with every field from
/// 4 to 146 kept by position and type. Texts lose their double quotes but keep their blanks;
/// numbers and flags are read from the raw field (a quoted number reads as 0). Latitude and
/// longitude pairs are stored as degrees, date-time triples as seconds since the start of `year`.
class WAMAction : public WAMBaseData
{
public:
  int getDataType() const override;
  /// Refuses a line of fewer than 148 fields; fields after 147 are ignored.
  int parseLine(const std::vector<std::string>& fields) override;
  /// The source, an underscore and the track number (fields 5 and 6).
  std::string unitTrackID() const;

  int32_t year = 0;
  double time = 0.0;
  std::string field4;
  std::string trackSource;  ///< 5
  std::string trackNumber;  ///< 6
  std::array<std::string, 6> fields7to12;
  std::string dataValue;    ///< 13
  double latitude14 = 0.0;
  double longitude16 = 0.0;
  double field18 = 0.0;
  std::string field19;
  std::array<double, 2> fields20to21 = {};
  std::string field22;
  std::array<double, 3> fields23to25 = {};
  std::array<std::string, 3> fields26to28;
  int32_t field29 = 0;
  std::array<std::string, 10> fields30to39;
  bool field40 = false;
  std::string dataLabel;    ///< 41
  double latitude42 = 0.0;
  double longitude44 = 0.0;
  double field46 = 0.0;
  std::string field47;
  std::array<double, 2> fields48to49 = {};
  std::string field50;
  std::array<double, 13> fields51to63 = {};
  std::array<std::string, 2> fields64to65;
  double field66 = 0.0;
  double time67 = 0.0;
  std::string field70;
  bool field71 = false;
  std::array<std::string, 3> fields72to74;
  std::array<double, 2> fields75to76 = {};
  std::array<std::string, 12> fields77to88;
  std::array<double, 5> fields89to93 = {};
  std::string field94;
  double field95 = 0.0;
  double time96 = 0.0;
  std::array<double, 2> fields99to100 = {};
  std::array<std::string, 5> fields101to105;
  std::array<double, 7> fields106to112 = {};
  std::array<std::string, 3> fields113to115;
  std::array<bool, 6> fields116to121 = {};
  std::array<std::string, 24> fields122to145;
  int32_t field146 = 0;
};

}
