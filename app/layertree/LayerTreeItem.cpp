/*
 * Keeps the state of one tree row beside the model cells that show it, and holds the two in step.
 * Changes by code go from the set methods into the cells; changes by the user come back through
 * the take methods, which the tree also calls for changes the set methods cause. The kept state is
 * compared first, so such an echo ends there. A parent owns its children in the order of the
 * model's rows.
 */
#include <algorithm>
#include <cmath>
#include <QBrush>
#include <QFont>
#include <QStandardItem>
#include "app/layertree/LayerTree.h"
#include "app/layertree/LayerTreeItem.h"

namespace Orvane::LayerTree
{

namespace
{

/// The opacity as the tree shows it.
int percent(double opacity)
{
  // Rounds, as a cut would lose a step: 0.29 * 100 is just under 29 in floating point and would
  // show as 28.
  return static_cast<int>(std::lround(opacity * 100));
}

}

LayerTreeItem::LayerTreeItem(LayerTree& tree, QStandardItem* textItem, QStandardItem* opacityItem,
  LayerTreeItem* parent, int weight)
  : tree_(tree),
    textItem_(textItem),
    opacityItem_(opacityItem),
    parent_(parent),
    weight_(weight)
{
  textItem_->setData(QVariant::fromValue(static_cast<void*>(this)), LayerTree::ITEM_ROLE);
  if (opacityItem_)
  {
    opacityItem_->setData(QVariant::fromValue(static_cast<void*>(this)), LayerTree::ITEM_ROLE);
    showOpacity_();
  }
}

LayerTreeItem::~LayerTreeItem() = default;

int LayerTreeItem::childCount() const
{
  return static_cast<int>(children_.size());
}

Extensions::AbstractLayerItem* LayerTreeItem::child(int index) const
{
  return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

Extensions::AbstractLayerItem* LayerTreeItem::findChild(const QString& text) const
{
  const auto found = std::find_if(children_.begin(), children_.end(),
    [&text](const std::unique_ptr<LayerTreeItem>& child) { return child->text() == text; });
  return found == children_.end() ? nullptr : found->get();
}

Extensions::AbstractLayerItem* LayerTreeItem::addChild(const QString& text, int weight)
{
  // After every sibling of a lower or equal weight.
  const auto before = std::find_if(children_.begin(), children_.end(),
    [weight](const std::unique_ptr<LayerTreeItem>& child) { return child->weight_ > weight; });
  // With siblings of weight 10, 20, 20, 30 a new 20 goes to row 3. The model and children_ must
  // use the same number, because deleteChild takes a position in children_ for a row.
  const int row = static_cast<int>(before - children_.begin());
  auto* textItem = new QStandardItem(text);
  textItem->setEditable(false);
  auto* opacityItem = new QStandardItem;
  textItem_->insertRow(row, QList<QStandardItem*>{textItem, opacityItem});
  auto* child = new LayerTreeItem(tree_, textItem, opacityItem, this, weight);
  children_.emplace(children_.begin() + row, child);
  return child;
}

bool LayerTreeItem::isCheckable() const
{
  return checkable_;
}

void LayerTreeItem::setCheckable(bool checkable)
{
  // The model's notices of the new check box are not the user's: they are ignored while it is built.
  checkable_ = false;
  textItem_->setCheckable(checkable);
  // Clearing the flag is not enough to remove the box: views draw it while the check state role
  // holds a value. checkState_ is left alone, so the old state returns with the box.
  if (checkable)
    textItem_->setCheckState(checkState_);
  else
    textItem_->setData(QVariant(), Qt::CheckStateRole);
  checkable_ = checkable;
}

Qt::CheckState LayerTreeItem::checkState() const
{
  return checkState_;
}

QString LayerTreeItem::text() const
{
  return textItem_->text();
}

void LayerTreeItem::setToolTip(const QString& toolTip)
{
  textItem_->setToolTip(toolTip);
}

bool LayerTreeItem::supportsOpacity() const
{
  return supportsOpacity_;
}

void LayerTreeItem::setSupportsOpacity(bool supports)
{
  supportsOpacity_ = supports;
  if (opacityItem_)
    showOpacity_();
}

double LayerTreeItem::opacity() const
{
  return opacity_;
}

void LayerTreeItem::setDeletable(bool deletable)
{
  deletable_ = deletable;
}

void LayerTreeItem::setUserData(const QString& key, const QVariant& value)
{
  if (value.isValid())
    userData_[key] = value;
  else
    userData_.erase(key);
}

QVariant LayerTreeItem::userData(const QString& key) const
{
  const auto found = userData_.find(key);
  return found == userData_.end() ? QVariant() : found->second;
}

void LayerTreeItem::setForeground(const QBrush& brush)
{
  // A brush of no style would draw no text: it stands for the tree's normal text colour.
  if (brush.style() == Qt::NoBrush)
    textItem_->setData(QVariant(), Qt::ForegroundRole);
  else
    textItem_->setForeground(brush);
}

void LayerTreeItem::setFont(const QFont& font)
{
  textItem_->setFont(font);
}

QFont LayerTreeItem::font() const
{
  return textItem_->font();
}

void LayerTreeItem::forEachDescendant(const std::function<void(AbstractLayerItem*)>& function)
{
  // A child comes before its own descendants. The function must not add or remove items of the
  // branch being walked, as that would invalidate this loop.
  for (const auto& child : children_)
  {
    function(child.get());
    child->forEachDescendant(function);
  }
}

void LayerTreeItem::setCheckState(Qt::CheckState state)
{
  if (state == checkState_)
    return;
  // Kept before the model changes, so that the model's notice of the change finds nothing new.
  checkState_ = state;
  if (checkable_)
    textItem_->setCheckState(state);
  emit checkStateChanged(state, this);
  emit toggled(state != Qt::Unchecked, this);
}

void LayerTreeItem::setText(const QString& text)
{
  textItem_->setText(text);
}

void LayerTreeItem::setOpacity(double opacity)
{
  // Values are clamped, 1.7 to 1.0, and no opacityChanged is sent: the notice from the cell finds
  // nothing new.
  opacity_ = std::min(std::max(opacity, 0.0), 1.0);
  if (opacityItem_)
    showOpacity_();
}

void LayerTreeItem::setSelected(bool selected)
{
  tree_.select(*this, selected);
}

bool LayerTreeItem::isDeletable() const
{
  return deletable_;
}

LayerTreeItem* LayerTreeItem::parentItem() const
{
  return parent_;
}

QStandardItem* LayerTreeItem::textItem() const
{
  return textItem_;
}

QStandardItem* LayerTreeItem::opacityItem() const
{
  return opacityItem_;
}

void LayerTreeItem::takeCheckStateFromModel()
{
  if (checkable_)
    setCheckState(textItem_->checkState());
}

void LayerTreeItem::takeOpacityFromModel()
{
  if (!opacityItem_ || !supportsOpacity_)
    return;
  const int shown = opacityItem_->data(Qt::EditRole).toInt();
  const double opacity = std::min(std::max(shown / 100.0, 0.0), 1.0);
  // Compared in percent, since the cell holds only whole ones: a kept 0.333 shows as 33, and the
  // 0.33 read back must not replace it.
  if (percent(opacity) == percent(opacity_))
  {
    // A value beyond the limits is shown as the one kept.
    if (shown != percent(opacity_))
      showOpacity_();
    return;
  }
  // Kept before it is shown, so that the notice from rewriting the cell ends at the comparison
  // above. Typing 150 over 50 keeps 1.0, shows 100 and sends one signal.
  opacity_ = opacity;
  showOpacity_();
  emit opacityChanged(opacity_, this);
}

void LayerTreeItem::deleteChild(LayerTreeItem* child)
{
  const auto found = std::find_if(children_.begin(), children_.end(),
    [child](const std::unique_ptr<LayerTreeItem>& each) { return each.get() == child; });
  if (found == children_.end())
    return;
  // Only the child itself is announced, not its descendants.
  emit child->aboutToBeDeleted(child);
  // The row goes first, while its items can still answer the view's last notices about it.
  textItem_->removeRow(static_cast<int>(found - children_.begin()));
  // removeRow has deleted the cells of the whole branch, so the child is matched by address alone.
  // Erasing it destroys its descendants too.
  children_.erase(std::find_if(children_.begin(), children_.end(),
    [child](const std::unique_ptr<LayerTreeItem>& each) { return each.get() == child; }));
}

// Callers make sure that opacityItem_ is not null; the top item has none.
void LayerTreeItem::showOpacity_()
{
  if (supportsOpacity_)
  {
    opacityItem_->setData(percent(opacity_), Qt::EditRole);
    opacityItem_->setEditable(true);
  }
  else
  {
    opacityItem_->setData(QVariant(), Qt::EditRole);
    opacityItem_->setEditable(false);
  }
}

}
