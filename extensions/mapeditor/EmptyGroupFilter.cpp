#include "extensions/mapeditor/EmptyGroupFilter.h"

namespace Orvane { namespace MapEditor {

EmptyGroupFilter::EmptyGroupFilter() = default;

void EmptyGroupFilter::setSourceModel(QAbstractItemModel* model)
{
  if (QAbstractItemModel* old = sourceModel())
  {
    disconnect(old, SIGNAL(rowsRemoved(const QModelIndex&, int, int)), this, SLOT(invalidateFilter_()));
    disconnect(old, SIGNAL(rowsInserted(const QModelIndex&, int, int)), this, SLOT(invalidateFilter_()));
  }
  QSortFilterProxyModel::setSourceModel(model);
  if (model)
  {
    connect(model, SIGNAL(rowsRemoved(const QModelIndex&, int, int)), this, SLOT(invalidateFilter_()));
    connect(model, SIGNAL(rowsInserted(const QModelIndex&, int, int)), this, SLOT(invalidateFilter_()));
  }
}

Qt::ItemFlags EmptyGroupFilter::flags(const QModelIndex& index) const
{
  const Qt::ItemFlags flags = QSortFilterProxyModel::flags(index);
  return index.isValid() && !index.parent().isValid() ? flags | Qt::ItemIsSelectable : flags;
}

bool EmptyGroupFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
  if (!sourceParent.isValid() || sourceParent.parent().isValid())
    return true;
  return sourceModel()->rowCount(sourceModel()->index(sourceRow, 0, sourceParent)) > 0;
}

void EmptyGroupFilter::invalidateFilter_()
{
  invalidateFilter();
}

} }
