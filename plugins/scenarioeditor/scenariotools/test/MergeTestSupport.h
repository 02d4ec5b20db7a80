#pragma once

// Scenario contents that the merge tests build and read back through the client calls.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/HeadingTracks.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "utils/datatables/SetCellValueT.h"

namespace MergeTest
{

/// A platform with a point at each time.
inline uint64_t track(const std::string& name, const std::vector<double>& times, uint64_t originalId = 0)
{
  const DOVeri::PIPlatformHeader header(name, originalId, "aircraft");
  const DOVeri::PIPlatformPoint first = ShellTest::platformPoint(times.front());
  const uint64_t id = DOVeri::createPlatform(&header, &first);
  for (size_t index = 1; index < times.size(); ++index)
    ShellTest::addPlatformPoint(id, times[index]);
  return id;
}

/// A platform that moves: its latitude grows with time.
inline uint64_t movingTrack(const std::string& name, const std::vector<double>& times)
{
  const DOVeri::PIPlatformHeader header(name, 0, "aircraft");
  std::vector<DOVeri::PIPlatformPoint> points;
  for (const double time : times)
    points.emplace_back(time, DOVeri::PIPoint(0.1 + time * 1e-5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  const uint64_t id = DOVeri::createPlatform(&header, &points.front());
  if (points.size() > 1)
  {
    points.erase(points.begin());
    DOVeri::addDataPoints(id, &points);
  }
  return id;
}

/// The track's points from `from` up to `to` (not included) under the name, `north` metres north of the track: a
/// span of it, or another sensor's track of the platform.
inline kelTest::Track partOf(const kelTest::Track& track, const std::string& name, double from, double to,
  double north = 0.0)
{
  kelTest::Track part{name, {}};
  for (DOVeri::PIPlatformPoint point : track.points)
  {
    if (point.time < from || point.time >= to)
      continue;
    point.position.x += north / kelTest::headingTracks::EARTH_RADIUS;
    part.points.push_back(point);
  }
  return part;
}

/// Times from first to last, a step apart.
inline std::vector<double> everySecond(double first, double last, double step = 1.0)
{
  std::vector<double> times;
  for (double time = first; time <= last; time += step)
    times.push_back(time);
  return times;
}

inline std::vector<double> pointTimes(uint64_t platform)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  DOVeri::getDataPoints(platform, -1e12, 1e12, &points);
  std::vector<double> times;
  for (const DOVeri::PIPlatformPoint& point : points)
    times.push_back(point.time);
  return times;
}

/// Category data as "time category=value", in the host's order.
inline std::vector<std::string> categories(uint64_t entity)
{
  std::vector<DOVeri::PICategoryDataPoint> points;
  DOVeri::retrieveAllCategoryData(entity, &points);
  std::vector<std::string> out;
  for (const DOVeri::PICategoryDataPoint& point : points)
    out.push_back(std::to_string(static_cast<int>(point.time)) + " " + point.category + "=" + point.value);
  return out;
}

/// Generic data as "time+expiry tag=data", in the host's order.
inline std::vector<std::string> generics(uint64_t entity)
{
  std::vector<DOVeri::PIGenericDataPoint> points;
  DOVeri::getDataPoints(entity, &points);
  std::vector<std::string> out;
  for (const DOVeri::PIGenericDataPoint& point : points)
    out.push_back(std::to_string(static_cast<int>(point.time)) + "+" + std::to_string(static_cast<int>(point.expireTime)) +
                  " " + point.tag + "=" + point.data);
  return out;
}

/// A table of real columns of the names.
inline DataTableId_t table(uint64_t owner, const std::string& name, const std::vector<std::string>& columns)
{
  const std::vector<UTILS::VariableType_t> types(columns.size(), UTILS::VT_FLOAT64);
  DataTableId_t id = 0;
  DOVeri::addDataTable(owner, name, &columns, &types, &id);
  return id;
}

/// Adds a row with a value for each named column.
inline void row(DataTableId_t table, double time, const std::vector<std::pair<std::string, double>>& cells)
{
  DataTableRowT added;
  added.time = time;
  for (const auto& [name, value] : cells)
  {
    DataColumnId_t column = 0;
    DOVeri::findDataTableColumn(table, name, &column);
    setCellValueT(added.cells, column, value);
  }
  DOVeri::addDataTableRow(table, &added);
}

/// Every cell of the table as "time column=value", row by row.
inline std::vector<std::string> cells(DataTableId_t table)
{
  class Collector : public PerDataTableRowFunctor
  {
  public:
    explicit Collector(DataTableId_t table) : table_(table) {}
    bool operator()(const DataTableRowT& row) override
    {
      for (const auto& [column, cell] : row.cells)
      {
        std::string name;
        DOVeri::getDataTableColumnName(table_, static_cast<DataColumnId_t>(column), &name);
        double value = 0.0;
        cell->getValue(value);
        out.push_back(std::to_string(static_cast<int>(row.time)) + " " + name + "=" + std::to_string(static_cast<int>(value)));
      }
      return true;
    }
    std::vector<std::string> out;

  private:
    DataTableId_t table_;
  };
  Collector collector(table);
  DOVeri::forEachDataTableRow(table, -1.0, -1.0, &collector);
  return collector.out;
}

/// The children of a kind under a parent, by the list call given.
template <typename List>
std::vector<uint64_t> children(List list, uint64_t parent)
{
  std::vector<DOVeri::UniqueID_t> ids;
  list(parent, &ids);
  return {ids.begin(), ids.end()};
}

}
