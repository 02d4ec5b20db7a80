#include "plugins/scenarioeditor/scenariotools/AdjustScenarioTimes.h"

#include <vector>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/ZADezuriCursors.h"
#include "plugins/scenarioeditor/pointeditor/CategoryDataSource.h"
#include "plugins/scenarioeditor/pointeditor/DataTableDataSource.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataSourceProxy.h"
#include "plugins/scenarioeditor/pointeditor/GenericDataSource.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

void AdjustScenarioTimes::adjustDataSourceTime_(DataSource& source, double scale, double offset)
{
  const int rows = source.rowCount();
  for (int row = 0; row < rows; ++row)
  {
    const double time = source.data(row, 0, DataSource::RAW).toDouble();
    if (time != -1.0)
      source.setData(row, 0, QVariant(time * scale + offset));
  }
  source.commitChanges(false);
}

void AdjustScenarioTimes::adjustEntityTime(unsigned long id, double scale, double offset)
{
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter(&units);
  if (id != 0)
  {
    EntityDataSourceProxy points(formatter, units);
    points.setUniqueId(id, true);
    adjustDataSourceTime_(points, scale, offset);
    CategoryDataSource categories(formatter);
    categories.setUniqueId(id, true);
    adjustDataSourceTime_(categories, scale, offset);
  }
  GenericDataSource generic(formatter);
  generic.setUniqueId(id, true);
  adjustDataSourceTime_(generic, scale, offset);

  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(id, &tables);
  DataTableDataSource table(formatter);
  table.setUniqueId(id, true);
  for (const DataTableId_t tableId : tables)
  {
    if (DOVeri::getDataTableName(tableId).rfind(INTERNAL_TABLE_PREFIX, 0) == 0)
      continue;
    table.loadDataTable(tableId);
    adjustDataSourceTime_(table, scale, offset);
  }
}

void AdjustScenarioTimes::execute(int referenceYear, double start)
{
  const int year = DOVeri::getReferenceYear();
  const double begin = DOVeri::clockGetBegin();
  if (referenceYear != year)
    DOVeri::setReferenceYear(referenceYear);
  std::vector<DOVeri::UniqueID_t> ids;
  DOVeri::getObjectList(&ids);
  // A NaN on either side counts as a move.
  if (!(start == begin))
  {
    ZADezuri::beginWaitCursor();
    const double delta = start - begin;
    for (const DOVeri::UniqueID_t id : ids)
      adjustEntityTime(id, 1.0, delta);
    adjustEntityTime(0, 1.0, delta);
    ZADezuri::endWaitCursor();
  }
  DOVeri::clockAutoConfigureBeginEnd();
  DOVeri::clockSetTime(start, 0.0);
  fireChangeCallback(std::vector<uint64_t>(ids.begin(), ids.end()));
}

}
