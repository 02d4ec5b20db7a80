#pragma once

#include <map>
#include <memory>
#include <vector>
#include <QString>
#include <QVariant>

namespace kelData { class CategoryFilter; }

namespace kelQt {

/// An owning list of elements in row order that also finds the row of an element.
template <class T>
class IndexedPointerContainer
{
public:
  IndexedPointerContainer() = default;
  IndexedPointerContainer(const IndexedPointerContainer&) = delete;
  IndexedPointerContainer& operator=(const IndexedPointerContainer&) = delete;
  virtual ~IndexedPointerContainer() = default;

  /// Appends the element.
  void push_back(std::unique_ptr<T> item)
  {
    index_[item.get()] = static_cast<int>(items_.size());
    items_.push_back(std::move(item));
  }
  /// The row of the element, or -1 when it was never added.
  int indexOf(const T* item) const
  {
    const auto found = index_.find(item);
    return found == index_.end() ? -1 : found->second;
  }
  /// Deletes every element.
  void clear()
  {
    items_.clear();
    index_.clear();
  }
  int size() const { return static_cast<int>(items_.size()); }
  T* operator[](int row) const { return items_[row].get(); }

private:
  std::vector<std::unique_ptr<T>> items_;
  std::map<const T*, int> index_;
};

/**
 * A row of the category tree: a category, or one value of its parent category. Items own their
 * children. Edits go through setData with the filter that the tree edits.
 */
class TreeItem
{
public:
  TreeItem();
  TreeItem(const TreeItem&) = delete;
  TreeItem& operator=(const TreeItem&) = delete;
  virtual ~TreeItem();

  /// The parent item; null for a top-level item.
  TreeItem* parent() const;
  int childCount() const;
  /// The child at a valid row.
  TreeItem* child(int row) const;
  /// The row of a child, or -1.
  int indexOf(const TreeItem* child) const;
  /// The row in the parent, or -1 without parent.
  int rowInParent() const;
  /// Appends the child.
  void addChild(std::unique_ptr<TreeItem> child);

  /// The item's answer for a role; invalid for roles it does not answer.
  virtual QVariant data(int role) const = 0;
  virtual Qt::ItemFlags flags() const = 0;
  /// Applies an edit; true when the item changed. filterChanged tells whether the filter was edited.
  virtual bool setData(const QVariant& value, int role, kelData::CategoryFilter& filter, bool& filterChanged) = 0;
  /// The name of the item's category.
  virtual QString categoryName() const = 0;
  /// The code of the item's category name.
  virtual int nameInt() const = 0;
  /// Whether the item's category is in exclude mode.
  virtual bool isUnlistedValueChecked() const = 0;
  /// Whether the item's category has a regular expression.
  virtual bool isRegExpApplied() const = 0;

private:
  TreeItem* parent_ = nullptr;
  IndexedPointerContainer<TreeItem> children_;
};

}
