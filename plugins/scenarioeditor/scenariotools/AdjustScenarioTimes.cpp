/*
 * Shifts the times of scenario data by loading each kind of data into a point editor source,
 * rewriting column 0 of its rows and committing the result. execute() works out one offset for the
 * whole scenario and applies it to every listed entity and then to id 0. For each id, adjust_()
 * binds the sources one after another and gathers the times of rows that could not move, which end
 * in a single warning per id. The clock is reconfigured only after all data have moved.
 */
#include "plugins/scenarioeditor/scenariotools/AdjustScenarioTimes.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/ZADezuriCursors.h"
#include "plugins/scenarioeditor/pointeditor/CategoryDataSource.h"
#include "plugins/scenarioeditor/pointeditor/DataTableDataSource.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataSourceProxy.h"
#include "plugins/scenarioeditor/pointeditor/GenericDataSource.h"
#include "plugins/scenarioeditor/pointeditor/ProjectorDataSource.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"

namespace QtSep
{

namespace
{

/// The time of a static row, which holds for all times and is never moved.
constexpr double STATIC_TIME = -1.0;

/// The source of the entity's points. A projector's holds all of its states, not only those within the
/// clock's span, so that every one moves.
std::unique_ptr<DataSource> pointSource(
  unsigned long id, const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
{
  if (getEntityType(id) == DOVeri::PI_OBJECT_PROJECTOR)
    return std::make_unique<ProjectorDataSource>(formatter, units, ProjectorDataSource::States::ALL);
  return std::make_unique<EntityDataSourceProxy>(formatter, units);
}

/// Warns of the rows of the entity that kept their times, given by those times.
void reportUnmoved(unsigned long id, const std::vector<double>& unmoved)
{
  // Skips building the text when warnings are switched off. Past this point the list is known to
  // hold a time, which front() and min_element below need.
  if (unmoved.empty() || !kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    return;
  std::ostringstream text;
  // The default of six digits would print 31536000.5 as 3.1536e+07, from which nobody could find
  // the row.
  text.precision(15);
  text << "The time shift did not move ";
  const std::string name = "\"" + getEntityName(id) + "\"";
  // The times come from several sources in turn and are not sorted as a whole, so the first one
  // has to be searched for.
  if (unmoved.size() == 1)
    text << "the row of " << name << " at " << unmoved.front() << " s: its new time would lie";
  else
    text << unmoved.size() << " rows of " << name << ", the first at "
         << *std::min_element(unmoved.begin(), unmoved.end()) << " s: their new times would lie";
  kelNotify::notify(kelNotify::NOTIFY_WARN) << text.str() << " before the start of the reference year.\n";
}

}

// With scale 1 and offset -20, a row at 50 goes to 30 and a static row at -1 is skipped. A row at
// 10 would go to -10; if the source refuses that, the row stays at 10 and 10 is returned. Rows are
// addressed by index throughout, so this relies on setData leaving their number and order alone.
std::vector<double> AdjustScenarioTimes::adjustDataSourceTime_(DataSource& source, double scale, double offset)
{
  std::vector<double> unmoved;
  const int rows = source.rowCount();
  for (int row = 0; row < rows; ++row)
  {
    const double time = source.data(row, 0, DataSource::RAW).toDouble();
    if (time == STATIC_TIME)
      continue;
    // A source refuses a time before 0 that its kind cannot hold, or takes it for the static time; the
    // row then keeps the time it has.
    const double shifted = time * scale + offset;
    // Three things must hold. The new time may not be exactly -1, as for 10 with offset -11, or
    // the row would turn static and be skipped by every later shift. The source must accept it,
    // and must then give back the same number. A NaN never equals itself, so it fails the last
    // test and the row is reverted.
    if (shifted != STATIC_TIME && source.setData(row, 0, QVariant(shifted)) == 0 &&
        source.data(row, 0, DataSource::RAW).toDouble() == shifted)
      continue;
    source.revert(row, 0);
    unmoved.push_back(time);
  }
  // No reload is needed: the source is either dropped afterwards or loaded with the next table.
  source.commitChanges(false);
  return unmoved;
}

void AdjustScenarioTimes::adjustEntityTime(unsigned long id, double scale, double offset)
{
  adjust_(id, scale, offset, true);
}

void AdjustScenarioTimes::adjustEntityDataTime(unsigned long id, double scale, double offset)
{
  adjust_(id, scale, offset, false);
}

void AdjustScenarioTimes::adjust_(unsigned long id, double scale, double offset, bool withPoints)
{
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter(&units);
  std::vector<double> unmoved;
  // Collects the unmoved times of every source in one list, so an entity gets one warning instead
  // of one for each kind of data.
  const auto shiftSource = [&unmoved, scale, offset](DataSource& source) {
    const std::vector<double> left = adjustDataSourceTime_(source, scale, offset);
    unmoved.insert(unmoved.end(), left.begin(), left.end());
  };
  // Id 0 is the scenario, which has neither points nor category data.
  if (id != 0)
  {
    if (withPoints)
    {
      const std::unique_ptr<DataSource> points = pointSource(id, formatter, units);
      points->setUniqueId(id, true);
      shiftSource(*points);
    }
    CategoryDataSource categories(formatter);
    categories.setUniqueId(id, true);
    shiftSource(categories);
  }
  GenericDataSource generic(formatter);
  generic.setUniqueId(id, true);
  shiftSource(generic);

  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(id, &tables);
  DataTableDataSource table(formatter);
  // One source serves all tables of the entity. Each table must be shifted and committed before
  // the next is loaded into it.
  table.setUniqueId(id, true);
  for (const DataTableId_t tableId : tables)
  {
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test.
    if (DOVeri::getDataTableName(tableId).rfind(INTERNAL_TABLE_PREFIX, 0) == 0)
      continue;
    table.loadDataTable(tableId);
    shiftSource(table);
  }
  reportUnmoved(id, unmoved);
}

void AdjustScenarioTimes::execute(int referenceYear, double start)
{
  // Year and begin are read before anything changes, as the offset must be measured from the old
  // begin.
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
    // With a begin of 100 and a start of 250 the offset is 150: a point at 130 goes to 280, still
    // 30 s after the begin.
    const double delta = start - begin;
    for (const DOVeri::UniqueID_t id : ids)
      adjustEntityTime(id, 1.0, delta);
    adjustEntityTime(0, 1.0, delta);
    ZADezuri::endWaitCursor();
  }
  // Has to follow the shift, so that the clock's span comes from the moved times; the current time
  // is then set within the new setup.
  DOVeri::clockAutoConfigureBeginEnd();
  DOVeri::clockSetTime(start, 0.0);
  fireChangeCallback(std::vector<uint64_t>(ids.begin(), ids.end()));
}

}
