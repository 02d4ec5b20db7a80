/*
 * Links tree items to their parent and children; an item's row is looked up in the parent's
 * container rather than stored in the item.
 */
#include "qttoolkit/categoryfilter/CategoryTreeItem.h"

namespace kelQt {

TreeItem::TreeItem() = default;

TreeItem::~TreeItem() = default;

TreeItem* TreeItem::parent() const
{
  return parent_;
}

int TreeItem::childCount() const
{
  return children_.size();
}

TreeItem* TreeItem::child(int row) const
{
  return children_[row];
}

int TreeItem::indexOf(const TreeItem* child) const
{
  return children_.indexOf(child);
}

int TreeItem::rowInParent() const
{
  return parent_ ? parent_->indexOf(this) : -1;
}

void TreeItem::addChild(std::unique_ptr<TreeItem> child)
{
  // Done before the move, which leaves child null.
  child->parent_ = this;
  children_.push_back(std::move(child));
}

}
