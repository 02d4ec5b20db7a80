/*
 * Loads an entity's category data as text points, with the category as key, and writes an edited
 * set back by removing what the host holds and adding each point anew.
 */
#include "plugins/scenarioeditor/pointeditor/CategoryDataSource.h"

#include "pluginapi/DOVeriCategoryData.h"

namespace QtSep
{

CategoryDataSource::CategoryDataSource(const kelCore::UnitContextFormatter& formatter)
  : TaggedTextSource(formatter, "Category", "Value", "Category", true, false)
{
}

std::vector<TaggedTextSource::TextPoint> CategoryDataSource::readPoints_(uint64_t id) const
{
  std::vector<DOVeri::PICategoryDataPoint> held;
  DOVeri::retrieveAllCategoryData(id, &held);
  std::vector<TextPoint> points;
  points.reserve(held.size());
  for (const DOVeri::PICategoryDataPoint& point : held)
    points.push_back({point.time, -1.0, point.category, point.value});
  return points;
}

bool CategoryDataSource::replaceInHost_(const std::vector<TextPoint>& points)
{
  if (uniqueId() == 0)
    return false;
  // The host reports its own failures; the commit goes on past them.
  std::vector<DOVeri::PICategoryDataPoint> held;
  // The held points are copied out first, so the loop does not walk data that it is removing.
  DOVeri::retrieveAllCategoryData(uniqueId(), &held);
  for (const DOVeri::PICategoryDataPoint& point : held)
    DOVeri::removeCategoryData(uniqueId(), &point);
  // An empty list adds nothing, which leaves the removals as the whole edit.
  for (const TextPoint& point : points)
  {
    const DOVeri::PICategoryDataPoint item(point.time, point.key, point.value);
    DOVeri::addCategoryData(uniqueId(), &item);
  }
  return true;
}

}
