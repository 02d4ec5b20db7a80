#pragma once

#include <QSortFilterProxyModel>

namespace Orvane { namespace MapEditor {

/**
 * Hides the groups of the map editor's layer tree that hold no layer: the map row and every layer
 * row pass, a group row under the map passes only while it has rows of its own. The filter runs again
 * whenever the source model inserts or removes rows, so a group shows with its first layer and hides
 * with its last. The map row can be selected, so that the map's own settings can be shown; the groups
 * cannot.
 */
class EmptyGroupFilter : public QSortFilterProxyModel
{
  Q_OBJECT

public:
  EmptyGroupFilter();

  void setSourceModel(QAbstractItemModel* model) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private slots:
  void invalidateFilter_();
};

} }
