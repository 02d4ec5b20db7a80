#pragma once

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
/// follow it. Owns every set in its lists and deletes them (null entries skipped).
class ContactMsgData
{
public:
  ContactMsgData() = default;
  ContactMsgData(const ContactMsgData&) = delete;
  ContactMsgData& operator=(const ContactMsgData&) = delete;
  virtual ~ContactMsgData();

  /// The AIS MMSI of the first remarks set that holds one, into `mmsi`. Returns 0 when found, else 1
  /// with `mmsi` unchanged.
  int findMmsi(std::string& mmsi) const;

  OTHContact contact;                                  ///< the CTC set
  std::vector<OTHPosition*> positions;                 ///< the POS sets, owned
  std::vector<OTHExpandedPosition*> expandedPositions; ///< the XPOS sets, owned
  std::vector<OTHRemarks*> remarks;                    ///< the RMKS sets, owned
  std::vector<OTHExpandedRadarData*> radarData;        ///< the RADB sets, owned
};

}
