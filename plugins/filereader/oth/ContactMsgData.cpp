/*
 * Searches a contact's remarks sets in list order for an AIS MMSI; constructor and destructor are
 * defined here because freeing the owned sets needs their complete types.
 */
#include "plugins/filereader/oth/ContactMsgData.h"

#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/oth/OTHExpandedRadarData.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/oth/OTHRemarks.h"

namespace OthLib
{

ContactMsgData::ContactMsgData() = default;

ContactMsgData::~ContactMsgData() = default;

int ContactMsgData::findMmsi(std::string& mmsi) const
{
  for (const std::unique_ptr<OTHRemarks>& remark : remarks)
    if (remark != nullptr && remark->getAisMmsi(mmsi) == 0)
      return 0;
  return 1;
}

}
