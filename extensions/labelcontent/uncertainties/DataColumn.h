#pragma once

#include <cstdint>
#include <string>

namespace kelData { class DataTable; class TableColumn; }

namespace Orvane { namespace CustomUncertainties {

/// One column that an uncertainty shape reads from its entity's data table:
/// a name, the unit the shape wants its values in, whether the shape cannot
/// draw without it, and the value a missing optional column reads as.
/// findColumn() binds it to the table's column of that name; the reads then
/// take the row at or before a time and convert its value to the expected unit.
class DataColumn
{
public:
  /// A column `name` whose values the shape wants in `expectedUnit` (a UTILS::UnitType_t).
  DataColumn(const std::string& name, int expectedUnit, bool required);
  virtual ~DataColumn() = default;

  DataColumn(const DataColumn&) = delete;
  DataColumn& operator=(const DataColumn&) = delete;

  /// The column name.
  const std::string& name() const { return name_; }
  /// Whether the shape cannot draw without the column.
  bool required() const { return required_; }
  /// Sets the value that a missing optional column reads as.
  void setDefault(double value) { default_ = value; }

  /// Looks the column up in `table` by exact name and checks its unit: a
  /// table column without a unit or of the expected unit's class is used,
  /// one of another class is reported and left out. Returns 0 when the column
  /// can be read (found and usable, or optional and absent), 1 otherwise.
  int findColumn(const kelData::DataTable* table);
  /// Forgets the table column.
  void clearColumn() { column_ = nullptr; }

  /// Reads the value of the row at or before `rowTime`, converted to the
  /// expected unit; a missing optional column reads as its default. Returns 0
  /// on success, 1 when there is no value (the output is then 0).
  int getValue(double rowTime, double& value) const;
  /// The same without unit conversion; a missing optional column reads as its default.
  int getValue(double rowTime, uint64_t& value) const;
  /// The same as text; a missing optional column reads as "" (there is no text default).
  int getValue(double rowTime, std::string& value) const;

  /// The time of the table column's first row; -1 when not found or empty.
  double getEarliestTime() const;
  /// The time of the table column's last row; -1 when not found or empty.
  double getLatestTime() const;

private:
  /// Reads the row at or before `rowTime` into `value`; false when there is no such row or it does not convert.
  template <class T>
  bool readCell_(double rowTime, T& value) const;

  std::string name_;
  int actualUnit_;
  int expectedUnit_;
  bool required_;
  double default_ = 0.0;
  const kelData::TableColumn* column_ = nullptr;
};

} }
