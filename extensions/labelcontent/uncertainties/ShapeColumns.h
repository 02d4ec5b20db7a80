#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include "extensions/labelcontent/uncertainties/DataColumn.h"

namespace kelData { class DataTable; }

namespace Orvane { namespace CustomUncertainties {

/// The columns that one uncertainty shape declared, by name. The first
/// required column declared is the primary column, whose first and last rows
/// give the shape's earliest and latest times.
class ShapeColumns
{
public:
  /// Declares a required column; 1 when one of that name is declared already (nothing changes), else 0.
  int addRequiredColumn(const std::string& name, int expectedUnit);
  /// Declares an optional column reading as `defaultValue` when absent; 1 when already declared, else 0.
  int addOptionalColumn(const std::string& name, int expectedUnit, double defaultValue);

  /// Reads a declared column at `rowTime` (DataColumn::getValue); 1 when no column of that name is declared.
  int getValue(const std::string& name, double rowTime, double& value) const;
  int getValue(const std::string& name, double rowTime, uint64_t& value) const;
  int getValue(const std::string& name, double rowTime, std::string& value) const;

  /// Looks every declared column up in `table`, in name order; a column that
  /// fails is reported by DataColumn and reads as missing.
  void findColumns(const kelData::DataTable* table);
  /// Forgets the table columns.
  void clearColumns();

  /// The primary column, or null while no required column is declared.
  const DataColumn* primaryColumn() const { return primary_; }
  /// The primary column's earliest and latest row times; -1 without a primary column or its rows.
  double getEarliestTime() const;
  double getLatestTime() const;

private:
  int add_(const std::string& name, int expectedUnit, bool required, double defaultValue);
  template <class T>
  int read_(const std::string& name, double rowTime, T& value) const;

  std::map<std::string, std::unique_ptr<DataColumn>> columns_;
  const DataColumn* primary_ = nullptr;
};

/// The column groups of the uncertainty tables, declared in this order by the shapes that read them.
/// "Latitude" and "Longitude" (radians), "Altitude" (metres, default 40).
void addPositionColumns(ShapeColumns& columns);
/// "Heading", "Pitch" and "Roll" (radians; pitch and roll default 0), "X Size", "Y Size" and "Z Size" (metres; z default 1).
void addAttitudeAndSizeColumns(ShapeColumns& columns);
/// "Azimuth" and "Elevation" (radians), "Range" (metres).
void addLineColumns(ShapeColumns& columns);
/// "Horizontal Uncertainty" and "Vertical Uncertainty" (radians, default 0).
void addUncertaintyColumns(ShapeColumns& columns);
/// "Name" (text) and "Original ID" (an entity id), without units.
void addTargetColumns(ShapeColumns& columns);

} }
