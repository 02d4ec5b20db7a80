#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace kelQt {

/**
 * Shows the rows of the category tree whose display text contains the search text, ignoring
 * case, together with every value of a matching category and every category with a matching
 * value. An empty search text shows everything.
 */
class CategoryProxyModel : public QSortFilterProxyModel
{
  Q_OBJECT

public:
  explicit CategoryProxyModel(QObject* parent = nullptr);
  ~CategoryProxyModel() override;

public slots:
  /// Re-filters with the text when it differs from the current one.
  void setFilterText(const QString& filterText);
  /// Re-filters.
  void resetFilter();

protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
  /// Whether the display text of the source index contains the search text.
  bool contains_(const QModelIndex& sourceIndex) const;

  QString filterText_;
};

}
