#pragma once

#include <map>
#include <memory>
#include <QObject>
#include <QString>
#include <QStringList>

class QItemSelection;
class QListWidgetItem;
class QWidget;

namespace UTILS {
class Dialog;
}

namespace Ternelo2 {
namespace BookmarkEvents {

class CategoryFilterProxy;
class MPBookmarks;
class Ui_CategoryFilterWindow;

/**
 * The "Filter" dialog: one entry per category of the bookmark list, each
 * selected while its category is shown. The dialog's selection and the
 * proxy's hidden categories are kept in step both ways, and the entries
 * follow the list's additions, removals and clears through a listener that
 * counts the bookmarks of each category. GUI thread only.
 */
class CategoryFilterWindow : public QObject
{
  Q_OBJECT

public:
  /// The dialog is a child of `parent`.
  explicit CategoryFilterWindow(QWidget* parent);
  ~CategoryFilterWindow() override;

  /// Follows the list and the proxy; works once, and only with both given.
  void bindTo(MPBookmarks* list, CategoryFilterProxy* proxy);
  void show();

signals:
  /// The dialog was closed.
  void closedGui();

private slots:
  void selectAll_(bool select);
  void setSelectionsFromFilter_(const QStringList& addedFilters, const QStringList& removeFilters);
  void setFilterFromUserSelections_(const QItemSelection& selected, const QItemSelection& deselected);

private:
  class ForwardCategoryChanges;

  void notifyAddedBookmark_(const QString& name);
  void notifyRemovedBookmark_(const QString& name);
  void notifyBookmarksCleared_();
  QListWidgetItem* findItem_(const QString& name) const;

  std::unique_ptr<Ui_CategoryFilterWindow> form_;
  UTILS::Dialog* dialog_;
  CategoryFilterProxy* proxy_ = nullptr;
  MPBookmarks* list_ = nullptr;
  std::shared_ptr<ForwardCategoryChanges> listener_;
  std::map<QString, int> counts_;
};

}
}
