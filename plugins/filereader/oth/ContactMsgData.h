#pragma once

#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/oth/OTHContact.h"

namespace OthLib
{

class OTHExpandedPosition;
class OTHExpandedRadarData;
class OTHPosition;
class OTHRemarks;

/// One contact of an OTH-Gold message: its CTC set and the POS, XPOS, RMKS and RADB sets that
/// follow it. Owns every set in its lists.
class ContactMsgData
{
public:
  ContactMsgData();
  ContactMsgData(const ContactMsgData&) = delete;
  ContactMsgData& operator=(const ContactMsgData&) = delete;
  virtual ~ContactMsgData();

  /// The AIS MMSI of the first remarks set that holds one, into `mmsi`. Returns 0 when found, else 1
  /// with `mmsi` unchanged.
  int findMmsi(std::string& mmsi) const;

  OTHContact contact;                                  ///< the CTC set
  std::vector<std::unique_ptr<OTHPosition>> positions;                 ///< the POS sets
  std::vector<std::unique_ptr<OTHExpandedPosition>> expandedPositions; ///< the XPOS sets
  std::vector<std::unique_ptr<OTHRemarks>> remarks;                    ///< the RMKS sets
  std::vector<std::unique_ptr<OTHExpandedRadarData>> radarData;        ///< the RADB sets
};

}
