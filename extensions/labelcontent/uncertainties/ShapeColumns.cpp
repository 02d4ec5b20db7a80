/*
 * Builds a shape's set of named columns and forwards reads to them by name. The free add functions
 * at the end declare groups of columns into a ShapeColumns; findColumns then ties the declared
 * columns to a table for the getValue overloads, and clearColumns undoes that. The first required
 * column declared serves as the time reference, so the order in which groups are declared matters.
 */
#include "extensions/labelcontent/uncertainties/ShapeColumns.h"
#include "utils/units/Units.h"

namespace Orvane { namespace CustomUncertainties {

// The name check comes before anything is built, so a refused duplicate leaves the unit, the
// default and the primary column as first declared.
int ShapeColumns::add_(const std::string& name, int expectedUnit, bool required, double defaultValue)
{
  if (columns_.count(name) != 0)
    return 1;
  auto column = std::make_unique<DataColumn>(name, expectedUnit, required);
  column->setDefault(defaultValue);
  // The raw pointer stays valid after the move below, because only the unique_ptr moves into the
  // map and not the DataColumn it owns.
  if (required && primary_ == nullptr)
    primary_ = column.get();
  columns_.emplace(name, std::move(column));
  return 0;
}

int ShapeColumns::addRequiredColumn(const std::string& name, int expectedUnit)
{
  return add_(name, expectedUnit, true, 0.0);
}

int ShapeColumns::addOptionalColumn(const std::string& name, int expectedUnit, double defaultValue)
{
  return add_(name, expectedUnit, false, defaultValue);
}

// The type of value selects the DataColumn::getValue overload, so one lookup serves the three
// public getters. An undeclared name leaves value untouched.
template <class T>
int ShapeColumns::read_(const std::string& name, double rowTime, T& value) const
{
  const auto found = columns_.find(name);
  if (found == columns_.end())
    return 1;
  return found->second->getValue(rowTime, value);
}

int ShapeColumns::getValue(const std::string& name, double rowTime, double& value) const
{
  return read_(name, rowTime, value);
}

int ShapeColumns::getValue(const std::string& name, double rowTime, uint64_t& value) const
{
  return read_(name, rowTime, value);
}

int ShapeColumns::getValue(const std::string& name, double rowTime, std::string& value) const
{
  return read_(name, rowTime, value);
}

void ShapeColumns::findColumns(const kelData::DataTable* table)
{
  for (auto& column : columns_)
    column.second->findColumn(table);
}

void ShapeColumns::clearColumns()
{
  for (auto& column : columns_)
    column.second->clearColumn();
}

double ShapeColumns::getEarliestTime() const
{
  return primary_ ? primary_->getEarliestTime() : -1.0;
}

double ShapeColumns::getLatestTime() const
{
  return primary_ ? primary_->getLatestTime() : -1.0;
}

// Called on an empty set, this makes Latitude the primary column; once another group has declared
// a required column, the primary column stays as it was.
void addPositionColumns(ShapeColumns& columns)
{
  columns.addRequiredColumn("Latitude", UTILS::CU_RADIANS);
  columns.addRequiredColumn("Longitude", UTILS::CU_RADIANS);
  columns.addOptionalColumn("Altitude", UTILS::CU_METERS, 40.0);
}

void addAttitudeAndSizeColumns(ShapeColumns& columns)
{
  columns.addRequiredColumn("Heading", UTILS::CU_RADIANS);
  columns.addOptionalColumn("Pitch", UTILS::CU_RADIANS, 0.0);
  columns.addOptionalColumn("Roll", UTILS::CU_RADIANS, 0.0);
  columns.addRequiredColumn("X Size", UTILS::CU_METERS);
  columns.addRequiredColumn("Y Size", UTILS::CU_METERS);
  columns.addOptionalColumn("Z Size", UTILS::CU_METERS, 1.0);
}

void addLineColumns(ShapeColumns& columns)
{
  columns.addRequiredColumn("Azimuth", UTILS::CU_RADIANS);
  columns.addRequiredColumn("Elevation", UTILS::CU_RADIANS);
  columns.addRequiredColumn("Range", UTILS::CU_METERS);
}

// Both columns are optional, so this group cannot supply the primary column.
void addUncertaintyColumns(ShapeColumns& columns)
{
  columns.addOptionalColumn("Horizontal Uncertainty", UTILS::CU_RADIANS, 0.0);
  columns.addOptionalColumn("Vertical Uncertainty", UTILS::CU_RADIANS, 0.0);
}

void addTargetColumns(ShapeColumns& columns)
{
  columns.addRequiredColumn("Name", UTILS::CU_UNKNOWN);
  columns.addRequiredColumn("Original ID", UTILS::CU_UNKNOWN);
}

} }
