#include "kelData/TableColumn.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include "kelData/VectorIteratorImpl.h"

namespace kelData {

namespace {

typedef std::shared_ptr<TableColumn::IteratorData> Element;

bool timeBefore(double time, const Element& element)
{
  return time < element->time();
}

}

TableColumn::TableColumn(ColumnId id, std::string name, VariableType type, int unit)
  : id_(id),
    name_(std::move(name)),
    type_(type),
    unit_(unit),
    values_(std::make_shared<Values>())
{
}

TableColumn::Iterator TableColumn::iteratorAt(double time) const
{
  if (std::isnan(time))
    return Iterator();
  const auto after = std::upper_bound(values_->begin(), values_->end(), time, timeBefore);
  if (after == values_->begin())
    return Iterator();
  const size_t cursor = static_cast<size_t>(after - values_->begin()) - 1;
  return Iterator(std::make_shared<VectorIteratorImpl<Element>>(values_, cursor));
}

double TableColumn::firstTime() const
{
  return values_->empty() ? DBL_MAX : values_->front()->time();
}

double TableColumn::lastTime() const
{
  return values_->empty() ? -DBL_MAX : values_->back()->time();
}

void TableColumn::insert_(const std::shared_ptr<const TableRow>& row)
{
  // Iterators hold the list they were made on: change a copy then.
  if (values_.use_count() > 1)
    values_ = std::make_shared<Values>(*values_);
  const auto at = std::upper_bound(values_->begin(), values_->end(), row->time(), timeBefore);
  values_->insert(at, std::make_shared<IteratorData>(row, id_));
}

}
