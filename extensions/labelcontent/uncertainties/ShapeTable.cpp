#include <cfloat>
#include "extensions/labelcontent/uncertainties/ShapeTable.h"

namespace Orvane { namespace CustomUncertainties {

/// Follows the rows of a live shape's table: the first added row looks the
/// columns up, then every added or removed row updates the row times.
class ShapeTable::Observer : public kelData::DataTable::TableObserver
{
public:
  explicit Observer(ShapeTable& owner) : owner_(owner) {}

  void onAddColumn(kelData::DataTable*, kelData::TableColumn*) override {}
  void onPreRemoveColumn(kelData::DataTable*, kelData::TableColumn*) override {}

  void onAddRow(kelData::DataTable*, const kelData::TableRow& row) override
  {
    if (firstRow_)
    {
      owner_.columns_.findColumns(owner_.table_);
      firstRow_ = false;
    }
    owner_.rowTimes_.insert(row.time());
  }

  void onPreRemoveRow(kelData::DataTable*, double time) override { owner_.rowTimes_.remove(time); }

private:
  ShapeTable& owner_;
  bool firstRow_ = true;
};

namespace {

/// Appends the time of every visited row.
class RowTimeCollector : public kelData::DataTable::RowVisitor
{
public:
  explicit RowTimeCollector(RowTimes& times) : times_(times) {}

  int visit(const kelData::TableRow& row) override
  {
    times_.append(row.time());
    return 1;
  }

private:
  RowTimes& times_;
};

}

ShapeTable::ShapeTable(const std::string& tableName, bool live)
  : tableName_(tableName),
    live_(live)
{
}

ShapeTable::~ShapeTable()
{
  clear();
}

bool ShapeTable::bind(kelData::DataTable* table)
{
  if (table == nullptr || table_ != nullptr || table->tableName() != tableName_)
    return false;
  table_ = table;
  if (live_)
  {
    observer_ = std::make_shared<Observer>(*this);
    table_->addObserver(observer_);
  }
  return true;
}

void ShapeTable::finalize()
{
  if (table_ == nullptr)
    return;
  // Looked up in live mode too: columns added after the first live row, or a
  // table bound with its rows already in, are read from here on.
  columns_.findColumns(table_);
  stopFollowing_();
  live_ = false;
  rowTimes_.clear();
  RowTimeCollector collector(rowTimes_);
  table_->acceptRows(collector, 0.0, DBL_MAX);
}

void ShapeTable::stopFollowing_()
{
  if (observer_)
    table_->removeObserver(observer_);
  observer_.reset();
}

void ShapeTable::clear()
{
  if (table_ != nullptr)
    stopFollowing_();
  table_ = nullptr;
  rowTimes_.clear();
  columns_.clearColumns();
}

} }
