#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <functional>
#include <vector>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QMap>
#include <QString>
#include <QVariant>
#include "qttoolkit/entitytree/AbstractEntityTreeItem.h"
#include "qttoolkit/entitytree/AbstractEntityTreeModel.h"
#include "qttoolkit/entitytree/EntityFilter.h"

namespace kelQtTest {

/**
 * A small entity model for the entity list tests. Entities have an id, a
 * name, a type number and optionally a host; in tree presentation hosted
 * entities are children of their host, in list presentation every entity is
 * a top-level row. Regrouping resets the model. Placeholder rows name no
 * entity (null internal pointer). Column 0 shows the name, column 1 the
 * type's text with its number under Qt::UserRole, column 2 the id as text.
 */
class TestEntityTreeModel : public kelQt::AbstractEntityTreeModel
{
public:
  struct Item : public kelQt::AbstractEntityTreeItem
  {
    uint64_t id() const override { return entityId; }

    uint64_t entityId = 0;
    QString name;
    int type = 0;
    uint64_t host = 0;
    bool placeholder = false;
    Item* parentItem = nullptr;
    std::vector<Item*> children;
  };

  explicit TestEntityTreeModel(bool tree = false) : tree_(tree) {}

  /// Adds an entity as a new row (announced as an insertion).
  void addEntity(uint64_t id, const QString& name, int type = 1, uint64_t host = 0)
  {
    auto item = std::make_unique<Item>();
    item->entityId = id;
    item->name = name;
    item->type = type;
    item->host = host;
    insert_(std::move(item));
  }

  /// Adds a top-level row that names no entity.
  void addPlaceholder(const QString& name)
  {
    auto item = std::make_unique<Item>();
    item->name = name;
    item->placeholder = true;
    insert_(std::move(item));
  }

  /// Removes a row without children (announced as a removal).
  void removeEntity(uint64_t id)
  {
    Item* item = find_(id);
    std::vector<Item*>& list = siblings_(item);
    const int row = rowOf_(item);
    beginRemoveRows(parentIndex_(item), row, row);
    list.erase(list.begin() + row);
    forget_(item);
    endRemoveRows();
  }

  /// Removes several adjacent top-level rows in one removal.
  void removeTopLevelRows(int first, int last)
  {
    beginRemoveRows(QModelIndex(), first, last);
    for (int row = last; row >= first; --row)
    {
      Item* item = topLevel_[row];
      topLevel_.erase(topLevel_.begin() + row);
      forget_(item);
    }
    endRemoveRows();
  }

  /// Renames an entity (announced as a data change).
  void setName(uint64_t id, const QString& name)
  {
    Item* item = find_(id);
    item->name = name;
    const QModelIndex changed = index(id);
    emit dataChanged(changed, changed);
  }

  /// Removes every row in a reset.
  void clearAll()
  {
    beginResetModel();
    items_.clear();
    topLevel_.clear();
    endResetModel();
  }

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
  {
    const std::vector<Item*>* list = &topLevel_;
    if (parent.isValid())
    {
      const Item* parentItem = static_cast<const Item*>(parent.internalPointer());
      if (!parentItem)
        return QModelIndex();
      list = &parentItem->children;
    }
    if (row < 0 || row >= static_cast<int>(list->size()) || column < 0 || column >= 3)
      return QModelIndex();
    Item* item = (*list)[row];
    return createIndex(row, column, item->placeholder ? nullptr : item);
  }

  QModelIndex parent(const QModelIndex& child) const override
  {
    const Item* item = static_cast<const Item*>(child.internalPointer());
    if (!item || !item->parentItem)
      return QModelIndex();
    return createIndex(rowOf_(item->parentItem), 0, item->parentItem);
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override
  {
    if (!parent.isValid())
      return static_cast<int>(topLevel_.size());
    if (parent.column() > 0)
      return 0;
    const Item* item = static_cast<const Item*>(parent.internalPointer());
    return item ? static_cast<int>(item->children.size()) : 0;
  }

  int columnCount(const QModelIndex& = QModelIndex()) const override { return 3; }

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
  {
    if (!index.isValid())
      return QVariant();
    const Item* item = static_cast<const Item*>(index.internalPointer());
    const Item* shown = item ? item : placeholderAt_(index.row());
    if (role == Qt::DisplayRole)
    {
      switch (index.column())
      {
      case 0:
        return shown->name;
      case 1:
        return QString("type %1").arg(shown->type);
      default:
        return QString::number(shown->entityId);
      }
    }
    if (role == Qt::UserRole && index.column() == 1)
      return shown->type;
    if (role == Qt::ToolTipRole)
      return QString("tip of ") + shown->name;
    return QVariant();
  }

  QModelIndex index(uint64_t id) const override
  {
    const Item* item = find_(id);
    return item ? createIndex(rowOf_(item), 0, const_cast<Item*>(item)) : QModelIndex();
  }

  QModelIndex index(uint64_t id) override
  {
    return static_cast<const TestEntityTreeModel*>(this)->index(id);
  }

  uint64_t uniqueId(const QModelIndex& index) const override
  {
    const Item* item = static_cast<const Item*>(index.internalPointer());
    return item ? item->entityId : 0;
  }

  bool useEntityIcons() const override { return useIcons_; }

  void setToTreeView() override
  {
    ++setToTreeViewCalls;
    regroup_(true);
  }

  void setToListView() override
  {
    ++setToListViewCalls;
    regroup_(false);
  }

  void toggleTreeView(bool useTree) override
  {
    toggleCalls.push_back(useTree);
    regroup_(useTree);
  }

  void forceRefresh() override { ++forceRefreshCalls; }

  void setUseEntityIcons(bool useIcons) override { useIcons_ = useIcons; }

  bool isTree() const { return tree_; }

  int setToTreeViewCalls = 0;
  int setToListViewCalls = 0;
  int forceRefreshCalls = 0;
  std::vector<bool> toggleCalls;

private:
  void insert_(std::unique_ptr<Item> owned)
  {
    Item* item = owned.get();
    items_.push_back(std::move(owned));
    Item* host = (tree_ && item->host != 0) ? find_(item->host) : nullptr;
    std::vector<Item*>& list = host ? host->children : topLevel_;
    const int row = static_cast<int>(list.size());
    beginInsertRows(host ? index(host->entityId) : QModelIndex(), row, row);
    item->parentItem = host;
    list.push_back(item);
    endInsertRows();
  }

  void regroup_(bool tree)
  {
    beginResetModel();
    tree_ = tree;
    topLevel_.clear();
    for (const auto& item : items_)
    {
      item->parentItem = nullptr;
      item->children.clear();
    }
    for (const auto& item : items_)
    {
      Item* host = (tree_ && item->host != 0) ? find_(item->host) : nullptr;
      item->parentItem = host;
      (host ? host->children : topLevel_).push_back(item.get());
    }
    endResetModel();
  }

  void forget_(const Item* item)
  {
    items_.erase(std::find_if(items_.begin(), items_.end(), [item](const auto& owned) { return owned.get() == item; }));
  }

  Item* find_(uint64_t id) const
  {
    for (const auto& item : items_)
    {
      if (!item->placeholder && item->entityId == id)
        return item.get();
    }
    return nullptr;
  }

  const Item* placeholderAt_(int row) const { return topLevel_[row]; }

  std::vector<Item*>& siblings_(const Item* item) { return item->parentItem ? item->parentItem->children : topLevel_; }

  int rowOf_(const Item* item) const
  {
    const std::vector<Item*>& list = item->parentItem ? item->parentItem->children : topLevel_;
    return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
  }

  QModelIndex parentIndex_(const Item* item) const
  {
    return item->parentItem ? index(item->parentItem->entityId) : QModelIndex();
  }

  bool tree_;
  bool useIcons_ = false;
  std::vector<std::unique_ptr<Item>> items_;
  std::vector<Item*> topLevel_;
};

/**
 * An entity filter that accepts the ids of a set, or every id while the set
 * is unset. Its settings entry is its key holding the sorted ids as text; it
 * can offer a label as its editing widget.
 */
class IdSetFilter : public kelQt::EntityFilter
{
public:
  explicit IdSetFilter(const QString& key = "Ids", bool hasWidget = false) : key_(key), hasWidget_(hasWidget) {}

  /// Accepts exactly these ids from now on and tells the proxy.
  void accept(const std::set<uint64_t>& ids)
  {
    ids_ = ids;
    restricted_ = true;
    emit filterUpdated();
  }

  bool acceptEntity(uint64_t id) const override { return !restricted_ || ids_.count(id) > 0; }

  QWidget* widget(QWidget* newWidgetParent) const override
  {
    if (!hasWidget_)
      return nullptr;
    ++widgetsMade;
    QLabel* label = new QLabel(QString("%1 widget %2").arg(key_).arg(widgetsMade), newWidgetParent);
    label->setWindowTitle(key_);
    return label;
  }

  void getFilterSettings(QMap<QString, QVariant>& settings) const override { settings.insert(key_, text_()); }

  void setFilterSettings(const QMap<QString, QVariant>& settings) override
  {
    ++setFilterSettingsCalls;
    if (!settings.contains(key_))
      return;
    std::set<uint64_t> ids;
    for (const QString& id : settings.value(key_).toString().split(' ', Qt::SkipEmptyParts))
      ids.insert(id.toULongLong());
    accept(ids);
  }

  mutable int widgetsMade = 0;
  int setFilterSettingsCalls = 0;

private:
  QString text_() const
  {
    QStringList ids;
    for (const uint64_t id : ids_)
      ids << QString::number(id);
    return ids.join(' ');
  }

  QString key_;
  bool hasWidget_;
  bool restricted_ = false;
  std::set<uint64_t> ids_;
};

/// Runs open, which shows a modal popup menu, hands the open menu to inspect and then closes it.
/// Returns whether a menu was seen.
inline bool inspectPopupMenu(const std::function<void()>& open, const std::function<void(QMenu*)>& inspect)
{
  bool seen = false;
  QTimer::singleShot(0, [&]() {
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
      QMenu* menu = qobject_cast<QMenu*>(widget);
      if (!menu || !menu->isVisible())
        continue;
      seen = true;
      inspect(menu);
      menu->close();
    }
  });
  open();
  return seen;
}

}
