/*
 * Decides by a row's depth in the source tree whether it is shown, and repeats that decision
 * whenever rows come or go.
 */
#include "extensions/mapeditor/EmptyGroupFilter.h"

namespace Orvane { namespace MapEditor {

EmptyGroupFilter::EmptyGroupFilter() = default;

void EmptyGroupFilter::setSourceModel(QAbstractItemModel* model)
{
  // Without this, a replaced model that lives on would still trigger filtering here.
  if (QAbstractItemModel* old = sourceModel())
  {
    disconnect(old, &QAbstractItemModel::rowsRemoved, this, &EmptyGroupFilter::invalidateFilter_);
    disconnect(old, &QAbstractItemModel::rowsInserted, this, &EmptyGroupFilter::invalidateFilter_);
  }
  QSortFilterProxyModel::setSourceModel(model);
  if (model)
  {
    connect(model, &QAbstractItemModel::rowsRemoved, this, &EmptyGroupFilter::invalidateFilter_);
    connect(model, &QAbstractItemModel::rowsInserted, this, &EmptyGroupFilter::invalidateFilter_);
  }
}

Qt::ItemFlags EmptyGroupFilter::flags(const QModelIndex& index) const
{
  const Qt::ItemFlags flags = QSortFilterProxyModel::flags(index);
  return index.isValid() && !index.parent().isValid() ? flags | Qt::ItemIsSelectable : flags;
}

bool EmptyGroupFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
  // An invalid parent means the map row, and a parent that has its own parent means a layer row or
  // deeper. Only the groups in between reach the row count below.
  if (!sourceParent.isValid() || sourceParent.parent().isValid())
    return true;
  return sourceModel()->rowCount(sourceModel()->index(sourceRow, 0, sourceParent)) > 0;
}

void EmptyGroupFilter::invalidateFilter_()
{
  invalidateFilter();
}

} }
