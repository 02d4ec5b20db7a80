/*
 * Turns a data table into rows and columns for Qt views. Setting a table copies its column
 * pointers and row times into the model, which fixes the layout until the next set, but no cell
 * values: these are read from the columns whenever a view asks. For a cell, data() takes the row's
 * time, finds the value with lookUp_ and hands the iterator, still in front of that value, to the
 * display or sort conversion. The column pointers belong to the table, so it has to outlive their
 * use here.
 */
#include "qttoolkit/helpers/DataTableModel.h"

#include <cmath>
#include <string>
#include "kelData/DataTable.h"
#include "kelData/TableRow.h"

namespace kelQt
{

namespace
{

// Stands for a missing value in both the display and the sort role, and for header sections past
// the last column.
const QVariant EMPTY_CELL(QString("NULL"));

/// Collects a table's columns in the order of the table's walk.
class ColumnTimeValueAccumulator : public kelData::DataTable::ColumnVisitor
{
public:
  void visit(kelData::TableColumn* column) override { columns.push_back(column); }
  std::vector<const kelData::TableColumn*> columns;
};

/// Collects the times of a table's rows in the order of the walk.
class RowValueAccumulator : public kelData::DataTable::RowVisitor
{
public:
  explicit RowValueAccumulator(std::vector<double>& times) : times_(times) {}
  int visit(const kelData::TableRow& row) override
  {
    times_.push_back(row.time());
    return 1;
  }

private:
  std::vector<double>& times_;
};

// Value-initialises the result first, so it is zero or an empty string, not indeterminate, if
// value() leaves it unwritten.
template <typename T>
T read(const kelData::TableColumn::IteratorData& value)
{
  T out{};
  value.value(out);
  return out;
}

// Handles the special values first, because QString::number would give its own spellings for them.
// With precision 3, 2.5 becomes "2.500".
QString floatingText(double value, unsigned int precision)
{
  if (std::isnan(value))
    return "NaN";
  if (std::isinf(value))
    return value > 0 ? "Infinity" : "-Infinity";
  return QString::number(value, 'f', static_cast<int>(precision));
}

}

DataTableModel::DataTableModel(QObject* parent, kelData::DataTable* table)
  : QAbstractItemModel(parent)
{
  setDataTable(table);
}

DataTableModel::~DataTableModel() = default;

// The reset brackets tell attached views to drop their indexes and read the layout again, so both
// vectors may change freely between them. With null, the vectors simply stay empty.
void DataTableModel::setDataTable(kelData::DataTable* table)
{
  beginResetModel();
  columns_.clear();
  rowTimes_.clear();
  dataTable_ = table;
  if (table)
  {
    ColumnTimeValueAccumulator columns;
    table->acceptColumns(columns);
    if (!columns.columns.empty())
    {
      // Puts the time column's null entry in front, so that a model column number indexes columns_
      // directly: table column 0 is model column 1.
      columns_.push_back(nullptr);
      columns_.insert(columns_.end(), columns.columns.begin(), columns.columns.end());
      RowValueAccumulator rows(rowTimes_);
      // Rows are read only when the table has columns, so a table without any gives a model with
      // neither rows nor columns. The walk starts at time 0, so earlier rows are not requested.
      table->acceptRows(rows, 0.0, INVALID_TIME);
    }
  }
  endResetModel();
}

kelData::DataTable* DataTableModel::dataTable() const
{
  return dataTable_;
}

double DataTableModel::getTime(const QModelIndex& index) const
{
  // An invalid index has row -1 and so falls through to INVALID_TIME.
  const int row = index.row();
  return row >= 0 && row < rowCount() ? rowTimes_[static_cast<size_t>(row)] : INVALID_TIME;
}

QModelIndex DataTableModel::index(int row, int column, const QModelIndex& parent) const
{
  if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
    return QModelIndex();
  return createIndex(row, column);
}

QModelIndex DataTableModel::parent(const QModelIndex&) const
{
  return QModelIndex();
}

// Cells have no children: zero under a valid parent keeps views from treating the model as a tree.
int DataTableModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : static_cast<int>(rowTimes_.size());
}

int DataTableModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

bool DataTableModel::lookUp_(const kelData::TableColumn& column, double time,
  kelData::TableColumn::Iterator& iterator) const
{
  // iteratorAt only positions the iterator, and the value that follows may belong to another time,
  // hence the check. Exact comparison of doubles works because the row times are stored as the
  // table gave them, without arithmetic.
  iterator = column.iteratorAt(time);
  return iterator.hasNext() && iterator.peekNext()->time() == time;
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const
{
  if (!index.model() || index.row() < 0 || index.column() < 0 || !dataTable_ || index.column() >= columnCount() ||
    index.row() >= rowCount())
    return QVariant();
  const double time = rowTimes_[static_cast<size_t>(index.row())];
  const kelData::TableColumn* column = columns_[static_cast<size_t>(index.column())];
  if (role != Qt::DisplayRole && role != SORT_ROLE && role != Qt::TextAlignmentRole)
    return QVariant();
  // A null column is the time column. It has its own fixed three decimals, whatever the generic
  // precision, and must be dealt with before the pointer is dereferenced below.
  if (!column)
  {
    if (role == Qt::DisplayRole)
      return QString::number(time, 'f', 3);
    return role == SORT_ROLE ? QVariant(time) : QVariant(static_cast<int>(Qt::AlignLeft));
  }
  kelData::TableColumn::Iterator iterator;
  // Looked up before the roles part, since alignment depends on it too: a missing value is
  // left-aligned like text, even in a numeric column.
  const bool found = lookUp_(*column, time, iterator);
  if (role == Qt::TextAlignmentRole)
    return static_cast<int>(found && column->variableType() != kelData::VT_STRING ? Qt::AlignRight : Qt::AlignLeft);
  if (!found)
    return EMPTY_CELL;
  return role == Qt::DisplayRole ? cellDisplayValue_(column->variableType(), iterator)
                                 : cellSortValue_(column->variableType(), iterator);
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0)
    return QAbstractItemModel::headerData(section, orientation, role);
  // Section 0 has to be answered before columns_ is used, as its entry there is null.
  if (section == 0)
    return QString("Time");
  if (section < columnCount())
    return QString::fromStdString(columns_[static_cast<size_t>(section)]->columnName());
  return EMPTY_CELL;
}

void DataTableModel::setGenericPrecision(unsigned int precision)
{
  if (precision == genericPrecision_)
    return;
  genericPrecision_ = precision;
  // The empty role list means that any role may have changed. An empty model has no corner cells
  // to name, so it emits nothing.
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {});
}

QVariant DataTableModel::cellDisplayValue_(kelData::VariableType type, kelData::TableColumn::Iterator& iterator) const
{
  if (!iterator.hasNext() || !kelData::isValidVariableType(type))
    return QVariant();
  const auto value = iterator.next();
  switch (type)
  {
  case kelData::VT_UINT8: return static_cast<int>(read<uint8_t>(*value));
  case kelData::VT_INT8: return static_cast<int>(read<int8_t>(*value));
  case kelData::VT_UINT16: return static_cast<int>(read<uint16_t>(*value));
  case kelData::VT_INT16: return static_cast<int>(read<int16_t>(*value));
  case kelData::VT_UINT32: return static_cast<unsigned int>(read<uint32_t>(*value));
  case kelData::VT_INT32: return static_cast<int>(read<int32_t>(*value));
  // The 64-bit types go through Qt's own integer types, because QVariant has no constructor for
  // long, which is what int64_t is on some platforms.
  case kelData::VT_UINT64: return static_cast<qulonglong>(read<uint64_t>(*value));
  case kelData::VT_INT64: return static_cast<qlonglong>(read<int64_t>(*value));
  case kelData::VT_FLOAT: return floatingText(read<float>(*value), genericPrecision_);
  case kelData::VT_DOUBLE: return floatingText(read<double>(*value), genericPrecision_);
  // Strings come here, as does any other valid type without a case above.
  default: return QString::fromStdString(read<std::string>(*value));
  }
}

// Floating-point values stay numbers because their display text would sort wrongly: "10.000" comes
// before "9.000". The other types already sort properly as displayed. hasNext does not advance, so
// cellDisplayValue_ still gets the iterator in front of the value.
QVariant DataTableModel::cellSortValue_(kelData::VariableType type, kelData::TableColumn::Iterator& iterator) const
{
  if (!iterator.hasNext())
    return QVariant();
  if (type == kelData::VT_FLOAT)
    return read<float>(*iterator.next());
  if (type == kelData::VT_DOUBLE)
    return read<double>(*iterator.next());
  return cellDisplayValue_(type, iterator);
}

}
