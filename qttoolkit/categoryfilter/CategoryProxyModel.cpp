/*
 * Keeps a row when its own text, its category's text or the text of one of its values contains the
 * search text. A new search text is stored first, and invalidateFilter then makes Qt ask
 * filterAcceptsRow again.
 */
#include "qttoolkit/categoryfilter/CategoryProxyModel.h"

namespace kelQt {

CategoryProxyModel::CategoryProxyModel(QObject* parent)
  : QSortFilterProxyModel(parent)
{
}

CategoryProxyModel::~CategoryProxyModel() = default;

void CategoryProxyModel::setFilterText(const QString& filterText)
{
  if (filterText == filterText_)
    return;
  filterText_ = filterText;
  invalidateFilter();
}

void CategoryProxyModel::resetFilter()
{
  invalidateFilter();
}

bool CategoryProxyModel::contains_(const QModelIndex& sourceIndex) const
{
  return sourceIndex.data(Qt::DisplayRole).toString().contains(filterText_, Qt::CaseInsensitive);
}

bool CategoryProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
  if (filterText_.isEmpty())
    return true;
  const QAbstractItemModel* model = sourceModel();
  const QModelIndex index = model->index(sourceRow, 0, sourceParent);
  if (contains_(index))
    return true;
  if (sourceParent.isValid() && contains_(sourceParent))
    return true;
  // A value row has no children, so this loop matters for category rows alone.
  for (int row = 0; row < model->rowCount(index); ++row)
  {
    if (contains_(model->index(row, 0, index)))
      return true;
  }
  return false;
}

}
