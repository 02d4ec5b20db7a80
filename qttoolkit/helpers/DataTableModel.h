#pragma once

#include <vector>
#include <QAbstractItemModel>
#include "kelData/TableColumn.h"
#include "kelData/VariableType.h"

namespace kelData
{
class DataTable;
}

namespace kelQt
{

/**
 * One data table as a flat, read-only item model: a row per row time, column 0 the time, then one
 * column per table column in the table's order. A cell shows the column's value at exactly the
 * row's time, or "NULL". The model keeps a snapshot taken when the table is set and does not
 * observe the table: set it again to refresh, or set null before the table goes away. Role
 * Qt::UserRole + 1 gives each cell's sort value. GUI thread only.
 */
class DataTableModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  /// getTime of an index without a row.
  static constexpr double INVALID_TIME = 1.7976931348623157e308;
  /// The role of the cells' sort values.
  static constexpr int SORT_ROLE = Qt::UserRole + 1;

  explicit DataTableModel(QObject* parent = nullptr, kelData::DataTable* table = nullptr);
  ~DataTableModel() override;

  /// Shows a snapshot of the table's columns and rows; null empties the model.
  void setDataTable(kelData::DataTable* table);
  kelData::DataTable* dataTable() const;
  /// The time of the index's row; INVALID_TIME without one.
  double getTime(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

public slots:
  /// Decimals of floating-point cells (3 at first).
  void setGenericPrecision(unsigned int precision);

protected:
  /// The next value of the iterator as the type shows it; floating-point values as text with the
  /// generic precision ("NaN", "Infinity", "-Infinity" for the special values).
  QVariant cellDisplayValue_(kelData::VariableType type, kelData::TableColumn::Iterator& iterator) const;
  /// As cellDisplayValue_, but floating-point values as numbers.
  QVariant cellSortValue_(kelData::VariableType type, kelData::TableColumn::Iterator& iterator) const;

  kelData::DataTable* dataTable_ = nullptr;
  /// Entry 0 is null and stands for the time column.
  std::vector<const kelData::TableColumn*> columns_;
  std::vector<double> rowTimes_;
  unsigned int genericPrecision_ = 3;

private:
  /// The column's iterator with the value at exactly `time` next; false when it has none there.
  bool lookUp_(const kelData::TableColumn& column, double time, kelData::TableColumn::Iterator& iterator) const;
};

}
