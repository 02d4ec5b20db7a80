#include "plugins/filereader/oth/ContactMsgData.h"

#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/oth/OTHExpandedRadarData.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/oth/OTHRemarks.h"

namespace OthLib
{

ContactMsgData::~ContactMsgData()
{
  for (OTHPosition* position : positions)
    delete position;
  for (OTHExpandedPosition* position : expandedPositions)
    delete position;
  for (OTHRemarks* remark : remarks)
    delete remark;
  for (OTHExpandedRadarData* data : radarData)
    delete data;
}

int ContactMsgData::findMmsi(std::string& mmsi) const
{
  for (const OTHRemarks* remark : remarks)
    if (remark != nullptr && remark->getAisMmsi(mmsi) == 0)
      return 0;
  return 1;
}

}
