#pragma once

#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>

namespace Ternelo2 {
namespace BookmarkEvents {

class BMEvent;
class BookmarkItemModel;

/**
 * The bookmark table's view of the item model: hides the rows of the hidden
 * categories and sorts by time, category or text, with ties broken by time,
 * execution priority, category and source row, so that the events of one
 * time stand in the order the list executes them.
 */
class CategoryFilterProxy : public QSortFilterProxyModel
{
  Q_OBJECT

public:
  explicit CategoryFilterProxy(QObject* parent = nullptr);

  bool isFiltered(const QString& categoryName) const;
  bool hasFilters() const;
  /// The hidden categories, in no particular order.
  QStringList saveState() const;
  /// Hides exactly the categories of the list; always announces the change.
  void restoreState(const QStringList& state);

  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  void setSourceModel(QAbstractItemModel* sourceModel) override;

public slots:
  void addFilter(const QString& categoryName);
  void removeFilter(const QString& categoryName);

signals:
  void filtersChanged(const QStringList& added, const QStringList& removed);

protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
  /// The event of a source index: read from the bookmark item model itself,
  /// since sorting asks for it n log n times; from role 258 of any other model.
  const BMEvent* eventOf_(const QModelIndex& index) const;

  QSet<QString> filters_;
  const BookmarkItemModel* bookmarkModel_ = nullptr;
};

}
}
