#include "plugins/filereader/scenario/ScenarioSaveHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include "utils/datatables/CountRowsFunctor.h"
#include "utils/datatables/DataTable.h"
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ObjectUD.h"
#include "plugins/filereader/scenario/Projector.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "utils/asilines/AsiDataLines.h"
#include "utils/asilines/AsiEntityLines.h"
#include "utils/category/CategoryManager.h"

namespace
{
/// The time of a row that holds for all time.
constexpr double STATIC_TIME = -1.0;
}

void saveASICategoryData(std::ostream& out, uint64_t entityId, const CategoryDataMap* data,
  const CategoryManager* manager, kelCore::TimeFormat format, int referenceYear, const std::string& separator,
  bool timeless)
{
  if (!data || separator.empty() || !manager)
    return;
  for (const auto& category : *data)
  {
    if (category.first == -1)
      continue;
    const std::string name = manager->getCategoryNameString(category.first);
    if (name.empty())
      continue;
    for (const auto& sample : category.second)
    {
      if (sample.second == -1)
        continue;
      const std::string value = manager->getCategoryValueString(category.first, sample.second);
      if (!value.empty())
        saveASICategoryData(out, entityId, name, value, timeless ? -1.0 : sample.first, format, referenceYear,
          separator);
    }
  }
}

bool SaveAsiDataTableFunctor::operator()(const DataTableList* list, const DataTable* table) const
{
  if (!list || !out_ || !table || !format_)
    return true;
  // Rows at time -1 hold for all time: they go with every window, ahead of the rows inside it.
  const bool timeless = table->hasRowWithinTimeBounds(-std::numeric_limits<double>::max(), STATIC_TIME);
  // The walk stops before its upper bound: up to 0 it takes the rows at -1; for the window, which
  // includes its end as for every other record, it is given the next time above the end.
  const double begin = std::max(format_->saveBgn, 0.0);
  const double end = format_->saveEnd < 0.0 ? format_->saveEnd :
    std::nextafter(format_->saveEnd, std::numeric_limits<double>::infinity());
  // The span of the rows may reach over the window while no row falls inside it: such a table is
  // not written either.
  CountRowsFunctor inWindow(table);
  if (table->hasRowWithinTimeBounds(format_->saveBgn, format_->saveEnd))
    table->forEachRow(begin, end, &inWindow);
  if (!timeless && inWindow.rowCount() == 0)
    return true;
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  table->getColumnNames(names);
  table->getColumnStorageTypes(types);
  table->getColumnUnitTypes(units);
  saveASIDataTableHeader(*out_, table->ownerId(), table->tableId(), table->name(), names, types, units,
    format_->separator);
  SaveAsiDataTableRowFunctor rows(table, "DataTableRow", out_, format_);
  if (timeless)
    table->forEachRow(STATIC_TIME, 0.0, &rows);
  table->forEachRow(begin, end, &rows);
  *out_ << "\n";
  return true;
}

bool SaveAsiDataTableRowFunctor::operator()(const DataTableRowT& row)
{
  if (!out_ || !table_ || !format_)
    return false;
  std::string text;
  getRowString(table_->getNumberOfColumns(), row, text, format_->separator, "NULL", 11, 7, false, true, false, 1.0);
  saveASIDataTableRow(keyword_, *out_, table_->tableId(), row.time, text, format_->timeFormat, format_->referenceYear,
    format_->separator);
  return true;
}

bool SaveAsiProjectorFunctor::operator()(const Projector* projector) const
{
  if (!projector || !out_ || !scenario_ || !format_)
    return true;
  const ObjectUD* host = scenario_->findObject(projector->getSelectableName());
  if (!host || projector->getProjectorName().empty() || projector->getRasterFileName().empty())
    return true;
  saveASIProjector(*out_, projector->getProjectorID(), host->UniqueID(), projector->getProjectorName(),
    projector->getRasterFileName(), projector->getInterpolate(), format_->separator);
  const struct
  {
    const DataTable* table;
    const char* keyword;
  } series[] = {{projector->fovTable(), "ProjectorFOV"}, {projector->onOffTable(), "ProjectorOn"}};
  for (const auto& entry : series)
  {
    if (!entry.table)
      continue;
    SaveAsiDataTableRowFunctor rows(entry.table, entry.keyword, out_, format_);
    entry.table->forEachRow(-1.0, -1.0, &rows);
  }
  *out_ << "\n";
  return true;
}
