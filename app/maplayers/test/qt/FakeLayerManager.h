/*
 * Replaces the layer tree with plain objects in memory, so that code which fills the tree can be
 * tested without its widget. Each item owns its children and keeps a raw pointer to its parent; a
 * removal goes from the manager to the parent, which announces the item and then deletes it.
 * Setters store their value and emit nothing, so a test plays the user by emitting an item's
 * signals itself.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>
#include <QBrush>
#include <QFont>
#include "pluginapi/AbstractLayerItem.h"
#include "pluginapi/LayerManager.h"

namespace MapLayersTest
{

/// A layer tree item that only keeps what it is told; children are ordered by weight, then by arrival.
class FakeLayerItem : public Orvane::Extensions::AbstractLayerItem
{
public:
  FakeLayerItem(const QString& text, int weight) : text_(text), weight_(weight) {}

  int childCount() const override { return static_cast<int>(children_.size()); }
  // An index out of range throws std::out_of_range instead of giving null.
  AbstractLayerItem* child(int index) const override { return children_.at(index).get(); }
  AbstractLayerItem* findChild(const QString& text) const override
  {
    // Searches direct children only; of several with the same text the first wins.
    for (const auto& item : children_)
    {
      if (item->text() == text)
        return item.get();
    }
    return nullptr;
  }
  AbstractLayerItem* addChild(const QString& text, int weight) override
  {
    // Stops at the first strictly heavier child, so equal weights keep their order of arrival: a
    // new 0 among weights 0 and 600 goes to index 1.
    const auto after = std::find_if(children_.begin(), children_.end(),
      [weight](const std::unique_ptr<FakeLayerItem>& item) { return item->weight_ > weight; });
    auto* item = new FakeLayerItem(text, weight);
    item->parent_ = this;
    // The vector takes ownership. Later insertions move only the owning pointers, so the returned
    // item address stays valid until the item is removed.
    children_.emplace(after, item);
    return item;
  }
  bool isCheckable() const override { return checkable_; }
  void setCheckable(bool checkable) override { checkable_ = checkable; }
  Qt::CheckState checkState() const override { return checkState_; }
  QString text() const override { return text_; }
  void setToolTip(const QString& toolTip) override { toolTip_ = toolTip; }
  bool supportsOpacity() const override { return supportsOpacity_; }
  void setSupportsOpacity(bool supports) override { supportsOpacity_ = supports; }
  double opacity() const override { return opacity_; }
  void setDeletable(bool deletable) override { deletable_ = deletable; }
  void setUserData(const QString& key, const QVariant& value) override
  {
    // An invalid value erases the key, so reading a cleared key gives the same invalid QVariant as
    // one that was never set.
    if (value.isValid())
      userData_[key] = value;
    else
      userData_.erase(key);
  }
  QVariant userData(const QString& key) const override
  {
    const auto found = userData_.find(key);
    return found == userData_.end() ? QVariant() : found->second;
  }
  void setForeground(const QBrush&) override {}
  void setFont(const QFont& font) override { font_ = font; }
  QFont font() const override { return font_; }
  void forEachDescendant(const std::function<void(AbstractLayerItem*)>& function) override
  {
    for (const auto& item : children_)
    {
      // Parents come before their children. The function must not add or remove siblings, since
      // the loop is still walking the vector.
      function(item.get());
      item->forEachDescendant(function);
    }
  }
  void setCheckState(Qt::CheckState state) override { checkState_ = state; }
  void setText(const QString& text) override { text_ = text; }
  void setOpacity(double opacity) override { opacity_ = opacity; }
  void setSelected(bool) override {}

  /// Takes the child out and deletes it after its announcement.
  void removeChild(AbstractLayerItem* item)
  {
    const auto found = std::find_if(children_.begin(), children_.end(),
      [item](const std::unique_ptr<FakeLayerItem>& child) { return child.get() == item; });
    if (found == children_.end())
      return;
    // The item is still alive and in the tree here, so a slot can read it, but must not change
    // this child list, which would invalidate the iterator used next. Descendants are deleted
    // along with it, without announcements of their own.
    emit item->aboutToBeDeleted(item);
    children_.erase(found);
  }

  FakeLayerItem* parentItem() const { return parent_; }
  int weight() const { return weight_; }
  QString toolTip() const { return toolTip_; }
  bool deletable() const { return deletable_; }

private:
  QString text_;
  int weight_;
  // Stays null for the top item, which removeItem therefore leaves in place.
  FakeLayerItem* parent_ = nullptr;
  std::vector<std::unique_ptr<FakeLayerItem>> children_;
  bool checkable_ = false;
  Qt::CheckState checkState_ = Qt::Unchecked;
  QString toolTip_;
  bool supportsOpacity_ = false;
  double opacity_ = 1.0;
  // Starts true, so a test that finds false knows that the code it exercises set it.
  bool deletable_ = true;
  std::map<QString, QVariant> userData_;
  QFont font_;
};

/// A layer tree of fake items.
class FakeLayerManager : public Orvane::Extensions::LayerManager
{
public:
  Orvane::Extensions::AbstractLayerItem* topLevelItem() const override { return top_.get(); }
  void addAction(int, QAction*) override {}
  void removeItem(Orvane::Extensions::AbstractLayerItem* item) override
  {
    // Counts calls, not items: removing a group with three children adds one.
    ++removals;
    // The cast holds because addChild creates nothing but fake items.
    if (FakeLayerItem* parent = static_cast<FakeLayerItem*>(item)->parentItem())
      parent->removeChild(item);
  }

  FakeLayerItem& top() const { return *top_; }
  int removals = 0;

private:
  std::unique_ptr<FakeLayerItem> top_ = std::make_unique<FakeLayerItem>("top", 0);
};

}
