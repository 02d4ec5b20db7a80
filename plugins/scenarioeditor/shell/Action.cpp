#include "plugins/scenarioeditor/shell/Action.h"

#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

void Action::addAudit(uint64_t id, const std::string& text)
{
  std::vector<DOVeri::PIGenericDataPoint> points;
  DOVeri::getDataPoints(id, &points);
  double time = DOVeri::getEarliestTime(id);
  if (!hasTime(time))
    time = DOVeri::getEarliestTime(0);

  // Entries written before sit at the earliest time, so the count stops at the first later point.
  const std::string prefix = AUDIT_TAG_PREFIX;
  int number = 1;
  for (const DOVeri::PIGenericDataPoint& point : points)
  {
    if (point.time > time)
      break;
    if (point.tag.compare(0, prefix.size(), prefix) == 0)
      ++number;
  }
  const DOVeri::PIGenericDataPoint entry(time, -1.0, prefix + std::to_string(number), text);
  DOVeri::createGenericData(id, &entry);
}

}
