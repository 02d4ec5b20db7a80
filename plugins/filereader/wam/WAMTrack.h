#pragma once

#include <string>
#include "plugins/filereader/wam/WAMBaseData.h"

namespace WAMLib
{

/// One TRACK line: a tracked object named by its source and track number, with fields 1 to 19 kept
/// as cleaned texts in line order.
class WAMTrack : public WAMBaseData
{
public:
  int getDataType() const override;
  /// Refuses a line of fewer than 3 fields; reads fields 1 to 19 as far as the line has them.
  int parseLine(const std::vector<std::string>& fields) override;
  /// The source, an underscore and the track number: the id that actions about the track share.
  std::string unitTrackID() const;

  std::string trackSource;  ///< 1
  std::string trackNumber;  ///< 2
  std::string trackName;    ///< 3
  std::string unitNumber;   ///< 4
  std::string unitType;     ///< 5
  std::string field6;
  std::string mission;      ///< 7
  std::string field8;
  std::string field9;
  std::string exercise;     ///< 10
  std::string field11;
  std::string field12;
  std::string country;      ///< 13
  std::string field14;
  std::string field15;
  std::string field16;
  std::string truthData;    ///< 17: "Y" or "N", whether the track is ground truth
  std::string taxonomy;     ///< 18
  std::string field19;
};

}
