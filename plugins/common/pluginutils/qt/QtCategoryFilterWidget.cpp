/*
 * Shows the check marks of a category match filter as a tree: one root, category rows under it and
 * value rows below those. updateTree copies marks into rows; a click copies the row's check into
 * the marks and then updates the tree again, so the match filter remains the source of the marks.
 * Rows are kept between updates and found by their text. The collapsed categories are a separate
 * state, held by name, so they survive a rebuild of the tree.
 */
#include "plugins/common/pluginutils/qt/QtCategoryFilterWidget.h"

#include <QTreeWidget>
#include <QVBoxLayout>
#include "pluginapi/PUCategoryFilter.h"
#include "plugins/common/pluginutils/qt/CheckStates.h"

namespace PluginUtils
{

namespace
{

/// Category rows hold under the user role whether the latest update saw them.
constexpr int SEEN_ROLE = Qt::UserRole;
/// Value id of the entry that stands for no category at all.
constexpr int NO_ID = -1;

}

QtCategoryFilterWidget::QtCategoryFilterWidget(PUCategoryFilter::CategoryMatchFilter& matchFilter, QWidget* parent)
  : QWidget(parent), matchFilter_(matchFilter), tree_(new QTreeWidget(this))
{
  setWindowTitle("Category Data Filter:");
  setObjectName("QtCategoryFilterWidget");
  tree_->setObjectName("CategoryFilterTree");
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(false);
  auto* layout = new QVBoxLayout(this);
  layout->setObjectName("CategoryFilterWidgetVBox");
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);

  connect(tree_, &QTreeWidget::itemClicked, this, &QtCategoryFilterWidget::categoryFilterClicked_);
  connect(tree_, &QTreeWidget::itemExpanded, this, &QtCategoryFilterWidget::updateCollapsedState_);
  connect(tree_, &QTreeWidget::itemCollapsed, this, &QtCategoryFilterWidget::updateCollapsedState_);
  repopulateTree();
}

QtCategoryFilterWidget::~QtCategoryFilterWidget() = default;

std::set<QString> QtCategoryFilterWidget::collapsedCategories() const
{
  return collapsedCategories_;
}

void QtCategoryFilterWidget::setCollapsedCategories(std::set<QString> categories)
{
  // This also stops the signal from running in circles when a listener passes the same set back.
  if (categories == collapsedCategories_)
    return;
  collapsedCategories_ = std::move(categories);
  // The set is already stored, so when setExpanded comes back through updateCollapsedState_, row
  // and set agree and no further signal is sent.
  if (root_)
  {
    for (int row = 0; row < root_->childCount(); ++row)
    {
      QTreeWidgetItem* category = root_->child(row);
      category->setExpanded(collapsedCategories_.count(category->text(0)) == 0);
    }
  }
  emit collapsedCategoriesChanged(collapsedCategories_);
}

void QtCategoryFilterWidget::repopulateTree()
{
  tree_->clear();
  // clear() has deleted the root row; with the pointer null, updateTree makes a new one instead of
  // using the dead one.
  root_ = nullptr;
  updateTree();
  emit categoryFilterChanged();
}

void QtCategoryFilterWidget::updateTree()
{
  if (!root_)
  {
    root_ = new QTreeWidgetItem;
    root_->setCheckState(0, Qt::Checked);
    root_->setText(0, tr("All Categories"));
    tree_->addTopLevelItem(root_);
  }
  for (int row = 0; row < root_->childCount(); ++row)
    root_->child(row)->setData(0, SEEN_ROLE, false);

  const CategoryManager& manager = matchFilter_.manager();
  for (const auto& [categoryId, marks] : matchFilter_.checks())
  {
    if (!marks.second || categoryId == NO_ID)
      continue;
    const QString name = QString::fromStdString(manager.getCategoryNameString(categoryId));
    if (name.isEmpty())
      continue;
    QTreeWidgetItem* category = findCategoryName_(name);
    const bool created = !category;
    if (created)
    {
      category = new QTreeWidgetItem(root_);
      category->setText(0, name);
    }
    category->setCheckState(0, checkState(marks.first));
    category->setData(0, SEEN_ROLE, true);

    for (const auto& [valueId, mark] : *marks.second)
    {
      if (valueId == NO_ID)
        continue;
      const QString text = QString::fromStdString(manager.getCategoryValueString(categoryId, valueId));
      if (text.isEmpty())
        continue;
      QTreeWidgetItem* value = findCategoryValue_(category, text);
      if (!value)
      {
        value = new QTreeWidgetItem(category);
        value->setText(0, text);
      }
      value->setCheckState(0, checkState(mark));
    }
    // A row that was there before keeps the state the user gave it; a new one opens unless its
    // name is listed as collapsed.
    if (created && collapsedCategories_.count(name) == 0)
      category->setExpanded(true);
  }

  // Going from the last row to the first keeps the numbers of the rows still to be checked valid:
  // taking out row 2 of 4 leaves rows 1 and 0 in place.
  for (int row = root_->childCount() - 1; row >= 0; --row)
  {
    if (!root_->child(row)->data(0, SEEN_ROLE).toBool())
      delete root_->takeChild(row);
  }
  root_->setExpanded(true);
}

void QtCategoryFilterWidget::categoryFilterClicked_(QTreeWidgetItem* item, int column)
{
  if (column != 0 || !item)
    return;
  // Qt has already switched the check box when itemClicked arrives, so this is the new state; a
  // click beside the box writes the unchanged state again.
  const bool checked = item->checkState(0) == Qt::Checked;
  if (item == root_)
    matchFilter_.checkAll(checked);
  else if (item->parent() == root_)
    matchFilter_.checkCategory(item->text(0).toStdString(), checked);
  else if (item->parent())
    matchFilter_.checkValue(item->parent()->text(0).toStdString(), item->text(0).toStdString(), checked);
  // The marks are read back into the rows, since a check on the root changes the marks of others
  // too.
  updateTree();
  emit categoryFilterChanged();
}

void QtCategoryFilterWidget::updateCollapsedState_(QTreeWidgetItem* item)
{
  if (!item || !root_ || item->parent() != root_ || item->text(0).isEmpty())
    return;
  const QString name = item->text(0);
  const bool expanded = item->treeWidget() && item->isExpanded();
  const bool listed = collapsedCategories_.count(name) != 0;
  // A collapsed row that is not listed is added, and an expanded one that is listed is taken out;
  // where the two agree, as after setCollapsedCategories, nothing is sent.
  if (expanded && listed)
    collapsedCategories_.erase(name);
  else if (!expanded && !listed)
    collapsedCategories_.insert(name);
  else
    return;
  emit collapsedCategoriesChanged(collapsedCategories_);
}

QTreeWidgetItem* QtCategoryFilterWidget::findCategoryName_(const QString& name) const
{
  // Needs root_ to be set, which updateTree ensures before it searches. The comparison is exact
  // and case-sensitive.
  for (int row = 0; row < root_->childCount(); ++row)
  {
    if (root_->child(row)->text(0) == name)
      return root_->child(row);
  }
  return nullptr;
}

QTreeWidgetItem* QtCategoryFilterWidget::findCategoryValue_(QTreeWidgetItem* category, const QString& value) const
{
  for (int row = 0; row < category->childCount(); ++row)
  {
    if (category->child(row)->text(0) == value)
      return category->child(row);
  }
  return nullptr;
}

}
