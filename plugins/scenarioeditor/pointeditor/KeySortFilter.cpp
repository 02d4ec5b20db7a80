/*
 * Filters rows by the text of their key and orders them by time; a new key takes effect through a
 * fresh filter pass over the source rows.
 */
#include "plugins/scenarioeditor/pointeditor/KeySortFilter.h"

#include "plugins/scenarioeditor/pointeditor/EntityDataRoles.h"

namespace QtSep
{

KeySortFilter::KeySortFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
}

void KeySortFilter::setKey(const QString& key)
{
  key_ = key;
  invalidateFilter();
}

bool KeySortFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
  if (key_.isEmpty())
    return QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
  const QModelIndex keyCell = sourceModel()->index(sourceRow, 1, sourceParent);
  return sourceModel()->data(keyCell, Qt::DisplayRole).toString() == key_;
}

bool KeySortFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
  // Breaks ties by source row: two rows at time 5 in source rows 2 and 3 compare as 2 before 3.
  if (left.column() == 0 && sourceModel()->data(left, TIME_ROLE) == sourceModel()->data(right, TIME_ROLE))
    return left.row() < right.row();
  return QSortFilterProxyModel::lessThan(left, right);
}

}
