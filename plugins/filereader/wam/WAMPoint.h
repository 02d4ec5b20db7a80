#pragma once

#include <cstdint>
#include <string>
#include "plugins/filereader/wam/WAMBaseData.h"

namespace WAMLib
{

/// Domain of a tracked object.
enum class WAMCategory : int32_t
{
  Air = 0,
  Surface = 1,
  Subsurface = 2,
  Land = 3,
  Space = 4,
  Other = 5,
  Unknown = 6
};

/// Identity of a tracked object.
enum class WAMFHN : int32_t
{
  Friend = 0,
  Hostile = 1,
  Unknown = 2,
  Other = 3,
  Pending = 4,
  Suspect = 5,
  AssumedFriend = 6,
  Neutral = 7,
  Undefined = 8
};

/// Threat level; the default is NoThreat.
enum class WAMThreat : int32_t
{
  B = 0,
  M = 1,
  S = 2,
  F = 3,
  NoThreat = 4
};

/// Track colour; the default is NoColor.
enum class WAMColor : int32_t
{
  O = 0,
  P = 1,
  W = 2,
  B = 3,
  NoColor = 4
};

/// Mode 4 reply; the default of a line without the field is N.
enum class WAMMode4 : int32_t
{
  NoReply = 0,
  V = 1,
  I = 2,
  N = 3,
  U = 4,
  X = 5,
  D = 6,
  C = 7
};

/// One POINT line: where the object of the last track was at a time, with its course, speed,
/// attitude, identity and the other fields of the line up to field 56. Positions are degrees
/// (north and east positive), altitude feet, speed knots, time seconds since the start of `year`.
class WAMPoint : public WAMBaseData
{
public:
  int getDataType() const override;
  /// Refuses a line of fewer than 8 fields; reads fields 8 to 56 as far as the line has them.
  int parseLine(const std::vector<std::string>& fields) override;

  bool hasOrientation = false;  ///< a course, pitch, heading or roll was given
  bool hasSpeed = false;        ///< a speed was given
  std::string dateTime;         ///< fields 1 to 3 joined: equal texts, equal times
  std::string positionText;     ///< fields 4 to 9 and 38 to 40 joined: equal texts, equal positions
  int32_t year = 1970;
  double time = 0.0;
  double latitude = 0.0;
  double longitude = 0.0;
  double altitude = 0.0;
  double course = 0.0;
  double speed = 0.0;
  std::string field11;
  std::string field12;
  double field13 = 0.0;
  double field14 = 0.0;
  std::string dataSource;             ///< 15
  std::string field16;
  WAMCategory category = WAMCategory::Unknown;  ///< 17
  std::string raidSize;               ///< 18
  WAMFHN fhn = WAMFHN::Unknown;       ///< 19
  std::string idMarker;               ///< 20
  std::string idAmplification;        ///< 21
  WAMThreat threat = WAMThreat::NoThreat;  ///< 22
  WAMColor color = WAMColor::NoColor;      ///< 23
  std::string field24;
  std::string stn;                    ///< 25
  std::string ltn;                    ///< 26
  std::string field27;
  std::string mode2;                  ///< 28
  std::string mode3;                  ///< 29
  WAMMode4 mode4 = WAMMode4::N;       ///< 30
  std::string field31;
  std::string field32;
  std::string localTrackQuality;      ///< 33
  std::string remoteTrackQuality;     ///< 34
  std::string field35;
  std::string reportingUnit;          ///< 36
  std::string field37;
  double pitch = 0.0;                 ///< 38
  double heading = 0.0;               ///< 39: the course unless given
  double roll = 0.0;                  ///< 40
  std::string field41;
  std::string originSource;           ///< 42
  std::string fields43to50[8];
  std::string otherTrackNumType;      ///< 51
  std::string otherTrackNum;          ///< 52
  std::string platform;               ///< 53
  std::string activity;               ///< 54
  std::string specificType;           ///< 55
  std::string field56;

private:
  /// Fields 8 to 56; false when the line ended before field 56.
  bool parseOptionalFields_(std::vector<std::string>::const_iterator& field, const std::vector<std::string>& fields);
  WAMCategory parseCategory_(const std::string& text) const;
  WAMFHN parseFHN_(const std::string& text) const;
  WAMThreat parseThreat_(const std::string& text) const;
  WAMColor parseColor_(const std::string& text) const;
  WAMMode4 parseMode4_(const std::string& text) const;
};

}
