#pragma once

#include <set>
#include <QString>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace PUCategoryFilter
{
class CategoryMatchFilter;
}

namespace PluginUtils
{

/**
 * The editor of a category filter's check marks: a tree of check boxes with "All Categories" on
 * top, the category names below it and each category's values below the name. A click applies the
 * box to the marks. The widget keeps its own set of collapsed category rows and tells its changes.
 * Value rows only accumulate between repopulations.
 */
class QtCategoryFilterWidget : public QWidget
{
  Q_OBJECT

public:
  /// An editor of the marks (not owned), filled at once.
  QtCategoryFilterWidget(PUCategoryFilter::CategoryMatchFilter& matchFilter, QWidget* parent = nullptr);
  ~QtCategoryFilterWidget() override;

  std::set<QString> collapsedCategories() const;

signals:
  void categoryFilterChanged();
  void collapsedCategoriesChanged(std::set<QString> categories);

public slots:
  /// Takes the set, expanding and collapsing the category rows to match; nothing when it is the same.
  void setCollapsedCategories(std::set<QString> categories);
  /// Clears the tree and fills it anew.
  void repopulateTree();
  /// Brings the rows and their boxes in line with the marks.
  void updateTree();

private slots:
  void categoryFilterClicked_(QTreeWidgetItem* item, int column);
  void updateCollapsedState_(QTreeWidgetItem* item);

private:
  /// The category row of the name; null when none.
  QTreeWidgetItem* findCategoryName_(const QString& name) const;
  /// The value row of the text under the category row; null when none.
  QTreeWidgetItem* findCategoryValue_(QTreeWidgetItem* category, const QString& value) const;

  PUCategoryFilter::CategoryMatchFilter& matchFilter_;
  QTreeWidget* tree_;
  QTreeWidgetItem* root_ = nullptr;
  std::set<QString> collapsedCategories_;
};

}
