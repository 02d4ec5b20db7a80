#pragma once

#include <map>
#include <memory>
#include <vector>
#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include "qttoolkit/categoryfilter/CategoryTreeItem.h"

class QFont;

namespace kelData {
class CategoryFilter;
class DataStore;
}

namespace kelQt {

class Settings;
struct CategoryCountResults;

/**
 * The category names of a data store, each with its values beneath it, as a one-column tree
 * that edits a category filter: checking values, switching a category between matching and
 * excluding its checked values, giving it a regular expression, locking it. Every category's
 * first child is its no-value entry (entities without a value of the category). Value rows can
 * show entity counts. Locked categories are kept in the settings. The tree follows the store's
 * category codes as they are added and cleared. GUI thread only.
 */
class CategoryTreeModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  /// Roles that both row kinds answer, beside the display, edit, font, background and check state roles.
  enum Roles
  {
    /// The text the tree is sorted by: the category name, or the value's display text (empty for no value).
    ROLE_SORT_STRING = Qt::UserRole,
    /// Whether the category is in exclude mode (bool).
    ROLE_EXCLUDE,
    /// The category name.
    ROLE_CATEGORY_NAME,
    /// The category's regular expression; empty when none.
    ROLE_REGEXP_STRING,
    /// Whether the category is locked (bool).
    ROLE_LOCKED_STATE
  };

  explicit CategoryTreeModel(QObject* parent = nullptr);
  ~CategoryTreeModel() override;

  /// Binds the tree to a store (may be null) and rebuilds it with an empty filter on that store.
  void setDataStore(kelData::DataStore* dataStore);
  /// The filter the tree edits.
  const kelData::CategoryFilter& categoryFilter() const;
  /// Keeps the locked categories in the settings under the prefix, "/" and "LockedCategories".
  void setSettings(Settings* settings, const QString& settingsKeyPrefix);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
  /// Shows a filter from outside (binding to its store first when it names another one).
  void setFilter(const kelData::CategoryFilter& filter);
  /// Shows the counts beside the values; values without a count show none.
  void processCategoryCounts(const kelQt::CategoryCountResults& results);

signals:
  /// The filter changed, for any reason.
  void filterChanged(const kelData::CategoryFilter& filter);
  /// The user changed the filter through the tree.
  void filterEdited(const kelData::CategoryFilter& filter);
  /// The exclude switch of a category without entry in the filter changed.
  void excludeEdited(int nameInt = 0, bool excludeMode = true);

private:
  class CategoryItem;
  class ValueItem;
  class CategoryFilterListener;

  void addName_(int nameInt);
  void addValue_(int nameInt, int valueInt);
  void clearTree_();
  /// The category row of a name code, or null.
  CategoryItem* findNameTree_(int nameInt) const;
  /// A new category row with its no-value child, locked when the list names it.
  std::unique_ptr<CategoryItem> createCategory_(int nameInt, const QStringList& lockedList);
  /// The locked categories kept in the settings; empty without settings.
  QStringList lockedList_() const;
  /// Locks the category when the list names it.
  void updateLockedState_(const QStringList& lockedList, CategoryItem& item);
  /// Announces a change of every child of the row.
  void emitChildrenDataChanged_(const QModelIndex& parent);
  /// Announces a change of the category rows, ascending, from the first to the last, and of their value rows.
  void emitCategoriesChanged_(const std::vector<int>& rows);
  /// Deletes every row.
  void deleteItems_();

  IndexedPointerContainer<CategoryItem> categories_;
  std::map<int, CategoryItem*> categoriesByName_;
  kelData::DataStore* dataStore_ = nullptr;
  std::unique_ptr<kelData::CategoryFilter> filter_;
  std::shared_ptr<CategoryFilterListener> listener_;
  std::unique_ptr<QFont> categoryFont_;
  Settings* settings_ = nullptr;
  QString settingsKey_;
};

}
