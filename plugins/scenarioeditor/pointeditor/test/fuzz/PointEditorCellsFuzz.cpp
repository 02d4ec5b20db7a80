// Feeds arbitrary text to the point editor's typed cells: the text setters of the data sources (numbers
// in display units, colours, flags, whole numbers) and the data-table cells of every storage type. No
// text may crash, and a refused text must leave the value, its presence and the dirty flag, or the
// row's cells, as they were.

#include <cstddef>
#include <cstdint>
#include <string>
#include <QVariant>
#include "core/geodesy/Units.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "plugins/scenarioeditor/pointeditor/DataTableCells.h"
#include "plugins/scenarioeditor/pointeditor/NullDataSource.h"
#include "utils/datatables/SetCellValueT.h"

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

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  static const SetterProbe probe;
  static kelCore::UnitContextAdapter units;
  static const kelCore::UnitContextFormatter formatter(&units);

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
