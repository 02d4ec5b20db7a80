// Feeds arbitrary text to the point editor's typed cells: the text setters of the data sources (numbers
// in display units, colours, flags, whole numbers), the data-table cells of every storage type, and every
// column of a platform's points in each of the eight coordinate systems, over the fuzz host's scenario
// with its frame. No text may crash, and a refused text must leave the value, its presence and the dirty
// flag, or the row's cells, as they were.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <QVariant>
#include "core/geodesy/Units.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/DataTableCells.h"
#include "plugins/scenarioeditor/pointeditor/NullDataSource.h"
#include "plugins/scenarioeditor/pointeditor/PlatformDataSource.h"
#include "testing/PluginFuzzHost.h"
#include "utils/datatables/SetCellValueT.h"
#include "utils/qt/test/fuzz/FuzzApplication.h"

namespace
{

/// Opens the shared text setters.
class SetterProbe : public QtSep::NullDataSource
{
public:
  using DataSource::setBoolean_;
  using DataSource::setColor_;
  using DataSource::setDouble_;
  using DataSource::setInteger_;
};

void require(bool condition)
{
  if (!condition)
    __builtin_trap();
}

/// A refused text leaves the three outputs as they were.
template <class T, class Set>
void checkSetter(const std::string& text, T start, Set set)
{
  T value = start;
  bool hasValue = true;
  bool dirty = false;
  if (set(text, value, hasValue, dirty) != 0)
    require(value == start && hasValue && !dirty);
  else
    require(dirty);
}

constexpr uint64_t COLUMN = 2;

DataTableRowT row()
{
  DataTableRowT made;
  made.time = 1.0;
  setCellValueT(made.cells, COLUMN - 1, 7.0);
  setCellValueT(made.cells, COLUMN, std::string("held"));
  setCellValueT(made.cells, COLUMN + 1, 3);
  return made;
}

/// The stored values of a row as its columns give them raw.
std::vector<double> rawRow(const QtSep::PlatformDataSource& source, int row)
{
  std::vector<double> values;
  for (int column = 0; column < source.columnCount(); ++column)
    values.push_back(source.data(row, column, QtSep::DataSource::RAW).toDouble());
  return values;
}

bool sameValues(const std::vector<double>& a, const std::vector<double>& b)
{
  for (size_t index = 0; index < a.size(); ++index)
    if (!(a[index] == b[index] || (std::isnan(a[index]) && std::isnan(b[index]))))
      return false;
  return a.size() == b.size();
}

/// A platform of two points with position, orientation and velocity in the host's scenario.
uint64_t platform()
{
  const DOVeri::PIPlatformHeader header("fuzzed", 0, "aircraft");
  const DOVeri::PICoordReferenceFrame lla(DOVeri::PI_COORDSYS_LLA);
  const std::vector<DOVeri::PIPlatformPoint> points{
    {10.0, DOVeri::PIPoint(0.61, -1.29, 3000.0), DOVeri::PIPoint(0.5, 0.1, -0.2), DOVeri::PIPoint(120.0, 80.0, 5.0),
      DOVeri::PI_INVALID_POINT, lla},
    {25.5, DOVeri::PIPoint(0.62, -1.31, 3200.0), DOVeri::PIPoint(-2.8, -0.3, 1.1), DOVeri::PIPoint(-40.0, 95.0, -2.0),
      DOVeri::PI_INVALID_POINT, lla}};
  const uint64_t id = DOVeri::createPlatform(&header, &points.front());
  DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
  DOVeri::addDataPoints(id, &points);
  return id;
}

/// Types the text into every column of the second point (which has a point before it) in every system;
/// the edits are never committed, so each system loads the points as made.
void checkCoordinateColumns(const std::string& text, QtSep::PlatformDataSource& source, uint64_t id)
{
  const QVariant typed(QString::fromStdString(text));
  for (int system = kelCore::COORD_SYS_NED; system <= kelCore::COORD_SYS_GTP; ++system)
  {
    source.setCoordinateSystem(kelCore::CoordinateSystem(system));
    source.setUniqueId(id, true);
    require(source.columnCount() == 13 && source.rowCount() == 2);
    std::vector<double> before = rawRow(source, 1);
    for (int column = 0; column < source.columnCount(); ++column)
    {
      const bool dirty = source.isDirty();
      if (source.setData(1, column, typed) != 0)
        require(sameValues(before, rawRow(source, 1)) && source.isDirty() == dirty);
      else
      {
        require(source.isDirty());
        before = rawRow(source, 1);
      }
      source.data(1, column, QtSep::DataSource::DISPLAY);
      source.columnName(column);
    }
  }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  kelUtilsQtFuzz::makeApplication();
  kelTest::PluginFuzzHost::instance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  static const SetterProbe probe;
  static kelCore::UnitContextAdapter units;
  static const kelCore::UnitContextFormatter formatter(&units);
  static QtSep::PlatformDataSource platformSource(formatter, units);
  static const uint64_t platformId = platform();
  checkCoordinateColumns(text, platformSource, platformId);

  checkSetter(text, 0.5, [](const std::string& t, double& v, bool& h, bool& d) {
    return probe.setDouble_(t, v, h, d, kelCore::Units::DEGREES, kelCore::Units::RADIANS);
  });
  checkSetter(text, 0x11223344u, [](const std::string& t, uint32_t& v, bool& h, bool& d) { return probe.setColor_(t, v, h, d); });
  checkSetter(text, true, [](const std::string& t, bool& v, bool& h, bool& d) { return probe.setBoolean_(t, v, h, d); });
  checkSetter(text, int32_t(9), [](const std::string& t, int32_t& v, bool& h, bool& d) { return probe.setInteger_(t, v, h, d); });

  // Every storage type, UNKNOWN and a code beyond them included; a refusal changes no cell of the row.
  for (int code = 0; code <= 13; ++code)
  {
    const auto type = UTILS::VariableType_t(code);
    DataTableRowT edited = row();
    bool changed = false;
    const int result = QtSep::DataTableCells::setFromText(edited, COLUMN, type, text, changed);
    const DataTableRowT before = row();
    // The cells are compared as texts, which every cell type reads.
    for (uint64_t column = COLUMN - 1; column <= COLUMN + 1; ++column)
      require((result == 0 && column == COLUMN) ||
              !QtSep::DataTableCells::differ(edited, before, column, UTILS::VT_STRING));
    require(result == 0 || !changed);
    QtSep::DataTableCells::displayText(edited, COLUMN, type, formatter);
    QtSep::DataTableCells::rawValue(edited, COLUMN, type);
    QtSep::DataTableCells::setFromValue(edited, COLUMN, type, QVariant(QString::fromStdString(text)));
  }
  return 0;
}
