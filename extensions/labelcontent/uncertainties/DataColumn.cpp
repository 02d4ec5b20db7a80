/*
 * Binds a named column of a data table and reads it row by row in the unit the caller wants.
 * findColumn() decides whether the column is usable and records its actual unit; the getValue()
 * overloads then read through readCell_(), and the numeric double read converts. Status results
 * are 0 for success and 1 for failure.
 */
#include "extensions/labelcontent/uncertainties/DataColumn.h"
#include "kelData/DataTable.h"
#include "kelData/TableColumn.h"
#include "kelNotify/Notify.h"
#include "utils/units/Units.h"

namespace Orvane { namespace CustomUncertainties {

DataColumn::DataColumn(const std::string& name, int expectedUnit, bool required)
  : name_(name),
    actualUnit_(expectedUnit),
    expectedUnit_(expectedUnit),
    required_(required)
{
}

int DataColumn::findColumn(const kelData::DataTable* table)
{
  if (table == nullptr)
    return 1;
  column_ = table->findColumn(name_);
  if (column_ != nullptr)
  {
    const auto unit = static_cast<UTILS::UnitType_t>(column_->unitType());
    const auto expected = static_cast<UTILS::UnitType_t>(expectedUnit_);
    // A column without a unit is taken to hold the expected unit already, so its values pass
    // unchanged.
    if (unit == UTILS::CU_UNKNOWN)
    {
      actualUnit_ = expectedUnit_;
      return 0;
    }
    // Units of one class differ only by a conversion, left to getValue(): 180 in a degrees column
    // reads as about 3.14159 when radians are expected.
    if (UTILS::unitsGetClass(unit) == UTILS::unitsGetClass(expected))
    {
      actualUnit_ = unit;
      return 0;
    }
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "For table " << table->tableName() << " the " << "column " << name_
      << " with units of " << UTILS::unitsGetTypeStringNoNull(unit) << " "
      << "not compatible with expected units of " << UTILS::unitsGetTypeStringNoNull(expected) << "\n";
    // Unbinding makes later reads treat the column as missing: a required one fails, an optional
    // one gives its default.
    column_ = nullptr;
    return 1;
  }
  if (!required_)
    return 0;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to find column " << name_ << " in table " << table->tableName() << "\n";
  return 1;
}

// Callers check column_ for null first; it is dereferenced here unchecked.
template <class T>
bool DataColumn::readCell_(double rowTime, T& value) const
{
  auto it = column_->iteratorAt(rowTime);
  if (!it.hasNext())
    return false;
  return it.next()->value(value).isSuccess();
}

int DataColumn::getValue(double rowTime, double& value) const
{
  value = 0.0;
  if (column_ == nullptr)
  {
    if (required_)
      return 1;
    value = default_;
    return 0;
  }
  // Read into a local, so that a failed read leaves the output at 0.
  double stored = 0.0;
  if (!readCell_(rowTime, stored))
    return 1;
  value = UTILS::unitsConvertValue(static_cast<UTILS::UnitType_t>(actualUnit_),
    static_cast<UTILS::UnitType_t>(expectedUnit_), stored);
  return 0;
}

int DataColumn::getValue(double rowTime, uint64_t& value) const
{
  value = 0;
  if (column_ == nullptr)
  {
    if (required_)
      return 1;
    value = static_cast<uint64_t>(default_);
    return 0;
  }
  // The output is reset on failure, in case the failed conversion wrote to it.
  if (!readCell_(rowTime, value))
  {
    value = 0;
    return 1;
  }
  return 0;
}

int DataColumn::getValue(double rowTime, std::string& value) const
{
  value.clear();
  if (column_ == nullptr)
    return required_ ? 1 : 0;
  if (!readCell_(rowTime, value))
  {
    value.clear();
    return 1;
  }
  return 0;
}

double DataColumn::getEarliestTime() const
{
  return (column_ == nullptr || column_->empty()) ? -1.0 : column_->firstTime();
}

double DataColumn::getLatestTime() const
{
  return (column_ == nullptr || column_->empty()) ? -1.0 : column_->lastTime();
}

} }
