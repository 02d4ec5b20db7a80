#pragma once

#include <memory>
#include <string>
#include "extensions/labelcontent/uncertainties/RowTimes.h"
#include "extensions/labelcontent/uncertainties/ShapeColumns.h"
#include "kelData/DataTable.h"

namespace Orvane { namespace CustomUncertainties {

/// The data table that one uncertainty shape draws from: bound by its name,
/// read through the shape's declared columns at the row times it keeps. In
/// live mode the row times follow the table row by row from the binding on,
/// and the first added row looks the columns up; finalize() reads the whole
/// table as it then is and ends live following.
class ShapeTable
{
public:
  /// A shape table that binds tables named `tableName`; `live` is the clock's live mode at the shape's creation.
  ShapeTable(const std::string& tableName, bool live);
  /// Lets go of the table.
  ~ShapeTable();

  ShapeTable(const ShapeTable&) = delete;
  ShapeTable& operator=(const ShapeTable&) = delete;

  /// The name of the tables this shape binds.
  const std::string& tableName() const { return tableName_; }
  /// The bound table, or null.
  kelData::DataTable* dataTable() const { return table_; }
  /// Whether the row times follow the table row by row.
  bool live() const { return live_; }
  /// The shape's declared columns.
  ShapeColumns& columns() { return columns_; }
  const ShapeColumns& columns() const { return columns_; }
  /// The ascending row times.
  const RowTimes& rowTimes() const { return rowTimes_; }

  /// Binds `table` when none is bound and its name is the table name; in live
  /// mode starts following its rows. Returns whether it bound the table.
  bool bind(kelData::DataTable* table);
  /// Re-reads the bound table: looks the columns up, ends live
  /// following (the row observer is unregistered, so that rows added later
  /// wait for the next finalize) and collects every row time from 0 on.
  /// Nothing without a table.
  void finalize();
  /// Empties the row times; the table stays bound.
  void flush() { rowTimes_.clear(); }
  /// Lets go of the table: stops following it, empties the row times and forgets the table columns.
  void clear();

  /// The latest row time at or before `time` (RowTimes::rowTimeAtOrBefore).
  int rowTimeAtOrBefore(double time, double& rowTime) const { return rowTimes_.rowTimeAtOrBefore(time, live_, rowTime); }

private:
  class Observer;
  /// Unregisters the row observer from the bound table.
  void stopFollowing_();

  std::string tableName_;
  bool live_;
  kelData::DataTable* table_ = nullptr;
  std::shared_ptr<Observer> observer_;
  ShapeColumns columns_;
  RowTimes rowTimes_;
};

} }
