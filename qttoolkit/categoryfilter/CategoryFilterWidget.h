#pragma once

#include <memory>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class QAction;
class QTreeView;

namespace kelData {
class CategoryFilter;
class DataStore;
}

namespace kelQt {

class AsyncCategoryCounter;
class CategoryProxyModel;
class CategoryTreeModel;
class Settings;
struct CategoryCountResults;

/**
 * The panel that edits a category filter: a search field over the tree of category names and
 * values, a context menu to set and clear a category's regular expression, reset the filter
 * and lock categories, and, while shown, the entity count beside each value, counted in the
 * background at once and again every 3 seconds after the store's entities or category data
 * changed. GUI thread only.
 */
class CategoryFilterWidget : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(bool showEntityCount READ showEntityCount WRITE setShowEntityCount)

public:
  explicit CategoryFilterWidget(QWidget* parent = nullptr);
  ~CategoryFilterWidget() override;

  /// The filter the panel edits.
  const kelData::CategoryFilter& categoryFilter() const;
  /// Binds the panel to a store (may be null), with an empty filter on it.
  void setDataStore(kelData::DataStore* dataStore);
  /// Keeps the locked categories in the settings under the prefix, "/" and "LockedCategories".
  void setSettings(Settings* settings, const QString& settingsKeyPrefix);
  /// Whether the entity counts are shown.
  bool showEntityCount() const;
  /// Shows the entity counts (counting at once) or removes them.
  void setShowEntityCount(bool show);

public slots:
  /// Shows a filter from outside.
  void setFilter(const kelData::CategoryFilter& filter);
  /// Shows the counts beside the values.
  void processCategoryCounts(const kelQt::CategoryCountResults& results);
  /// Asks for the regular expression of the row's category in a dialog.
  void showRegExpEditGui_(const QModelIndex& index);

signals:
  /// The filter changed, for any reason.
  void filterChanged(const kelData::CategoryFilter& filter);
  /// The user changed the filter.
  void filterEdited(const kelData::CategoryFilter& filter);

private slots:
  void expandDueToProxy_(const QModelIndex& parentIndex, int first, int last);
  void expandAfterFilterEdited_(const QString& filterText);
  void toggleExpanded_(const QModelIndex& index);
  void showContextMenu_(const QPoint& point);
  void resetFilter_();
  void setRegularExpression_();
  void clearRegularExpression_();
  void toggleLockCategory_();
  void expandUnlockedCategories_();
  void recountCategories_();

private:
  class DataStoreListener;

  /// The row index an action of the context menu was opened on; invalid when none.
  QModelIndex actionIndex_() const;

  QTreeView* treeView_;
  CategoryTreeModel* treeModel_;
  CategoryProxyModel* proxy_;
  bool activeFiltering_ = false;
  bool showEntityCount_ = false;
  AsyncCategoryCounter* counter_ = nullptr;
  QAction* setRegExpAction_;
  QAction* clearRegExpAction_;
  QAction* toggleLockCategoryAction_;
  std::shared_ptr<DataStoreListener> dsListener_;
  bool countDirty_ = true;
};

}
