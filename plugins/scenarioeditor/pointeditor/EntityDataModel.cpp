/*
 * Presents one replaceable data source to Qt's views as a flat table and passes edits back to it;
 * without a source the table is empty and edits are refused. Calls that may change many rows are
 * wrapped in a model reset, while a copied or moved row is announced singly, so that views can
 * keep their state. An edit or revert first reports the changed cells and then lets
 * restoreTimeOrder_ move the row, in that order, because after the move the row number may belong
 * to another row.
 */
#include "plugins/scenarioeditor/pointeditor/EntityDataModel.h"

#include "plugins/scenarioeditor/pointeditor/DataSource.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataRoles.h"

namespace QtSep
{

EntityDataModel::EntityDataModel(QObject* parent) : QAbstractItemModel(parent) {}

void EntityDataModel::setDataSource(DataSource* source)
{
  // A reset costs the views their selection and current item, so setting the same source again is
  // skipped.
  if (source == source_)
    return;
  beginResetModel();
  source_ = source;
  endResetModel();
}

void EntityDataModel::setUniqueId(uint64_t id)
{
  if (source_ == nullptr)
    return;
  beginResetModel();
  source_->setUniqueId(id, true);
  endResetModel();
}

uint64_t EntityDataModel::uniqueId() const
{
  return source_ ? source_->uniqueId() : 0;
}

bool EntityDataModel::isValid() const
{
  return source_ && source_->isValid();
}

bool EntityDataModel::canDeleteRow() const
{
  return source_ && source_->canDeleteRow();
}

bool EntityDataModel::isDirty() const
{
  return source_ && source_->isDirty();
}

void EntityDataModel::commitChanges()
{
  if (source_ == nullptr)
    return;
  // A reset, since the reload can bring back fewer rows than were shown: DataTableDataSource, for
  // one, does not write rows without cells.
  beginResetModel();
  source_->commitChanges(true);
  endResetModel();
}

void EntityDataModel::deleteRows(const std::vector<int>& rows)
{
  if (source_ == nullptr)
    return;
  beginResetModel();
  source_->deleteRows(rows);
  endResetModel();
}

int EntityDataModel::copyRow(int row)
{
  // A source without columns (no entity, or no table chosen) takes no rows: announcing one would leave
  // the views with a row that the source does not have.
  if (source_ == nullptr || columnCount() == 0)
    return -1;
  // Qt wants the position announced before the row exists, so the source names it first and must
  // then insert at exactly that row.
  const int destination = source_->getCopyDestination(row);
  beginInsertRows(QModelIndex(), destination, destination);
  source_->copyRow(row, destination);
  endInsertRows();
  return destination;
}

void EntityDataModel::revert(const QModelIndex& index)
{
  if (!index.isValid() || source_ == nullptr)
    return;
  if (source_->revert(index.row(), index.column()) != 0)
    return;
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
  restoreTimeOrder_(index);
}

void EntityDataModel::applyUnitsChange()
{
  if (source_ == nullptr)
    return;
  source_->applyUnitsChange();
  // An empty table has no corner cells to name, so nothing is reported for it.
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  if (columnCount() > 0)
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QModelIndex EntityDataModel::index(int row, int column, const QModelIndex& parent) const
{
  if (!hasIndex(row, column, parent) || parent.isValid())
    return {};
  return createIndex(row, column);
}

QModelIndex EntityDataModel::parent(const QModelIndex&) const
{
  return {};
}

int EntityDataModel::rowCount(const QModelIndex& parent) const
{
  return source_ && !parent.isValid() ? source_->rowCount() : 0;
}

int EntityDataModel::columnCount(const QModelIndex& parent) const
{
  return source_ && !parent.isValid() ? source_->columnCount() : 0;
}

QVariant EntityDataModel::data(const QModelIndex& index, int role) const
{
  if (source_ == nullptr || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
    return {};
  const int row = index.row();
  const int column = index.column();
  switch (role)
  {
  // An editor opens with the text the cell shows, and setData hands text back to the source.
  case Qt::DisplayRole:
  case Qt::EditRole:
  {
    const QVariant shown = source_->data(row, column, DataSource::DISPLAY);
    return shown.isNull() ? QVariant(QString(EMPTY_CELL)) : shown;
  }
  case Qt::TextAlignmentRole:
    return static_cast<int>(Qt::AlignRight);
  case Qt::BackgroundRole:
    // The added-row check comes first, so an edited cell of an added row stays yellow.
    if (source_->isAddedRow(row))
      return ADDED_ROW_YELLOW;
    if (source_->isDirty(row, column))
      return EDIT_RED;
    return {};
  case TIME_ROLE:
    return source_->time(row);
  case RAW_ROLE:
    return source_->data(row, column, DataSource::RAW);
  case CELL_DIRTY_ROLE:
    return source_->isDirty(row, column);
  default:
    return {};
  }
}

bool EntityDataModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (source_ == nullptr)
    return false;
  if (!index.isValid() || role != Qt::EditRole)
    return QAbstractItemModel::setData(index, value, role);
  if (index.row() >= rowCount() || index.column() >= columnCount())
    return false;
  // Turned into a string whatever the editor delivers, so that DataTableDataSource parses it by
  // the column's type instead of taking it as a raw value. A refusal returns false with no signal
  // sent.
  if (source_->setData(index.row(), index.column(), QVariant(value.toString())) != 0)
    return false;
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::BackgroundRole, RAW_ROLE});
  restoreTimeOrder_(index);
  return true;
}

QVariant EntityDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && source_ != nullptr && section < columnCount())
  {
    if (role == Qt::DisplayRole)
      return QString::fromStdString(source_->columnName(section));
    if (role == Qt::TextAlignmentRole)
      return static_cast<int>(Qt::AlignHCenter);
  }
  return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags EntityDataModel::flags(const QModelIndex& index) const
{
  if (index.row() < 0 || index.column() < 0 || index.model() == nullptr)
    return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (source_ != nullptr && source_->isColumnEditable(index.column()))
    flags |= Qt::ItemIsEditable;
  return flags;
}

// Must be paired with requestEndResetModel; the two let a change that a source makes on its own,
// such as a new table choice, be wrapped in a reset.
void EntityDataModel::requestBeginResetModel()
{
  beginResetModel();
}

void EntityDataModel::requestEndResetModel()
{
  endResetModel();
}

void EntityDataModel::restoreTimeOrder_(const QModelIndex& index)
{
  if (index.column() != 0 || source_ == nullptr)
    return;
  const int edited = index.row();
  const double time = data(index, TIME_ROLE).toDouble();
  // Looks for the first other row with a later time, or the end. With times 1, 2, 3, 4 and row 1
  // set to 3.5, row 3 is the first later one, so the row goes before it and the order becomes 1,
  // 3, 3.5, 4.
  int destination = 0;
  for (; destination < rowCount(); ++destination)
  {
    if (destination == edited)
    {
      // The row may stay if the next one is later or there is none. Otherwise the search goes on
      // past it, so the result is never the number just after the row, a destination that
      // beginMoveRows rejects as no move.
      if (destination + 1 == rowCount() || source_->time(destination + 1) > time)
        break;
      continue;
    }
    if (source_->time(destination) > time)
      break;
  }
  if (destination == edited)
    return;
  // The destination counts rows as they stand before the move, so rowCount() means behind the last
  // row; moveRow gets the same number.
  beginMoveRows(QModelIndex(), edited, edited, QModelIndex(), destination);
  source_->moveRow(edited, destination);
  endMoveRows();
}

}
