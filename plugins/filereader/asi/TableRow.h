#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/records/VariableType.h"

namespace AsiInterface
{

class ScenarioProvider;
class Table;

/**
 * One row of a defined data table: a time and one value per column, "NULL"
 * for none. Each value becomes a cell of its column's storage type; a value
 * that does not read as that type gives a warning and the cell 0, and the
 * rest of the row is read on.
 */
class TableRow : public BaseParser
{
public:
  explicit TableRow(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;

  /// The table the row belongs to; not owned.
  Table* table() const { return table_; }
  const DataTableRowT& row() const { return row_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  Table* table_ = nullptr;
  DataTableRowT row_;

private:
  /// Adds the cell of a value token for the column at the position, of the column's type.
  void addCell_(const std::string& token, UTILS::VariableType_t type, size_t position);
};

}
