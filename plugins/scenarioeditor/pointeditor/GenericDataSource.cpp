#include "plugins/scenarioeditor/pointeditor/GenericDataSource.h"

#include <set>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"

namespace QtSep
{

GenericDataSource::GenericDataSource(const kelCore::UnitContextFormatter& formatter)
  // The host keeps a tag without data, which a paste hands back as an empty text.
  : TaggedTextSource(formatter, "Tag", "Data", "Generic", false, true)
{
}

std::vector<TaggedTextSource::TextPoint> GenericDataSource::readPoints_(uint64_t id) const
{
  std::vector<DOVeri::PIGenericDataPoint> held;
  DOVeri::getDataPoints(id, &held);
  std::vector<TextPoint> points;
  points.reserve(held.size());
  for (const DOVeri::PIGenericDataPoint& point : held)
    points.push_back({point.time, point.expireTime, point.tag, point.data});
  return points;
}

bool GenericDataSource::replaceInHost_(const std::vector<TextPoint>& points)
{
  // The host reports its own failures; the commit goes on past them.
  std::vector<DOVeri::PIGenericDataPoint> held;
  DOVeri::getDataPoints(uniqueId(), &held);
  std::set<std::string> tags;
  for (const DOVeri::PIGenericDataPoint& point : held)
    tags.insert(point.tag);
  for (const std::string& tag : tags)
    DOVeri::deleteGenericData(uniqueId(), tag);
  for (const TextPoint& point : points)
  {
    const DOVeri::PIGenericDataPoint item(point.time, point.expiry, point.key, point.value);
    DOVeri::createGenericData(uniqueId(), &item);
  }
  return true;
}

}
