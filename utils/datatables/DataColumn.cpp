/*
 * Forwards work on a column's values to a storage object, which createDataContainer_ picks from
 * the value type and the storage mode. A pair without a storage class leaves storage_ null, so the
 * forwarding methods test it and fall back to 0, to an error code or to doing nothing.
 */
#include "utils/datatables/DataColumn.h"

#include "utils/datatables/DoubleBufferDataVectors.h"
#include "utils/datatables/SequentialDataDeque.h"
#include "utils/datatables/TimeIndexDBContainer.h"
#include "utils/datatables/ValueTypes.h"

DataColumn::DataColumn(const unsigned char& storageMode, const std::string& name, const unsigned long& columnId,
  const unsigned long& subTableColumnIndex, const UTILS::VariableType_t& variableType)
  : name_(name), columnId_(columnId), variableType_(variableType), subTableColumnIndex_(subTableColumnIndex),
    storageMode_(storageMode)
{
  createDataContainer_();
}

DataColumn::~DataColumn()
{
  if (storage_ != nullptr)
    storage_->flush();
}

int DataColumn::setUnitType(const UTILS::UnitType_t& unitType)
{
  unitType_ = unitType;
  return 0;
}

unsigned long DataColumn::getSize() const
{
  return storage_ != nullptr ? storage_->size() : 0;
}

unsigned long DataColumn::getNumBytes() const
{
  return storage_ != nullptr ? storage_->getNumberOfBytesDueToData() : 0;
}

int DataColumn::deleteCell(const SubTableRowIter& row)
{
  return storage_ != nullptr ? storage_->deleteCell(row) : 0;
}

void DataColumn::flush()
{
  if (storage_ != nullptr)
    storage_->flush();
}

void DataColumn::flush(std::vector<std::unique_ptr<BaseColumnDataContainer>>& containers)
{
  if (storage_ != nullptr)
    containers.push_back(std::move(storage_));
  // The move above leaves storage_ null, so a new storage must be made before the next value
  // arrives. The old values now belong to `containers`.
  createDataContainer_();
}

unsigned long DataColumn::getCellBinaryFormatSize(const SubTableRowIter& row) const
{
  return storage_ != nullptr ? storage_->getBinaryFormatNumBytesST(row) : 0;
}

int DataColumn::getCellValueAndTime(const SubTableRowIter& row, TimeValueFunctor* functor) const
{
  return storage_ != nullptr ? storage_->getCellValueAndTime(row, functor) : DT_UNEXPECTED_NULL;
}

int DataColumn::addCellValueToDataRow(const SubTableRowIter& row, DataTableRowT& target) const
{
  return storage_ != nullptr ? storage_->addCellValueToDataRow(columnId_, row, target) : DT_UNEXPECTED_NULL;
}

void DataColumn::timeSequentialLimitData(unsigned long count)
{
  if (storage_ != nullptr)
    storage_->timeSequentialLimitData(count);
}

void DataColumn::doubleBufferSwapOldNew()
{
  if (storage_ == nullptr)
    return;
  // The order matters: emptying after the exchange would drop the values that had just become the
  // old bin.
  storage_->doubleBufferFlush(0);
  storage_->doubleBufferSwapOldNew();
}

void DataColumn::createDataContainer_()
{
  const unsigned char mode = storageMode_;
  std::unique_ptr<BaseColumnDataContainer>& storage = storage_;
  // Turns the run-time type into a compile-time T: the lambda runs with the tag of the matching
  // type, and not at all for a type without storage, which leaves storage_ null. A tag of double
  // with mode 1 gives DoubleBufferDataVectors<double, TimeIndexDBDeque::Iter>.
  withValueType(variableType_, [mode, &storage](auto tag) {
    using T = typename decltype(tag)::type;
    switch (mode)
    {
    case 0: storage = std::make_unique<SequentialDataDeque<T>>(); break;
    case 1: storage = std::make_unique<DoubleBufferDataVectors<T, TimeIndexDBDeque::Iter>>(); break;
    case 2: storage = std::make_unique<DoubleBufferDataVectors<T, TimeIndexDBMap::Iter>>(); break;
    default: storage = nullptr; break;
    }
  });
}
