#pragma once

#include <exception>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataTables.h"

namespace DOVeri
{

/**
 * Collects the columns of a data table and creates the table with them in
 * one step. The helper never removes the table it made.
 */
class DOVeriTableCreateHelper
{
public:
  /// Thrown by create when no column was added or the host refused the table or its units.
  class CreateException : public std::exception
  {
  public:
    /// "Must addColumn() before create()".
    const char* what() const noexcept override;
  };

  /// A helper for the table of that name, without columns.
  explicit DOVeriTableCreateHelper(const std::string& tableName);

  /// Adds a column to be created.
  void addColumn(const std::string& columnName, UTILS::VariableType_t storageType,
                 UTILS::UnitType_t units = UTILS::CU_UNKNOWN);
  /// Creates the table with its columns and their units under the owner (0: the scenario) and returns its
  /// identifier; throws CreateException on failure.
  DataTableId_t create(UniqueID_t ownerId);

private:
  std::string tableName_;
  std::vector<std::string> columnNames_;
  std::vector<UTILS::VariableType_t> columnTypes_;
  std::vector<UTILS::UnitType_t> columnUnits_;
  DataTableId_t tableId_ = -1;
};

}
