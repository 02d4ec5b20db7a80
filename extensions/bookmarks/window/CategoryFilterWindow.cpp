/*
 * Keeps a dialog's list of categories in step with a bookmark list and with the proxy that hides
 * categories. List changes arrive through the nested listener, which turns them into per-category
 * counts; an entry appears with the first bookmark of a category and goes with the last. Selection
 * changes go to the proxy as filters, and the proxy's filtersChanged comes back as selection
 * changes. That circle ends because the proxy ignores a filter that is already in the requested
 * state. bindTo has to run before anything is shown in the list, since it supplies the proxy the
 * slots use.
 */
#include "extensions/bookmarks/window/CategoryFilterWindow.h"

#include <vector>
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QSignalBlocker>
#include "core/time/CaughtExceptionReport.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "extensions/bookmarks/window/CategoryFilterProxy.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/Dialog.h"
#include "ui_CategoryFilterWindow.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/// Forwards the list's changes to the window, each inside its own guard.
class CategoryFilterWindow::ForwardCategoryChanges : public MPBookmarks::Listener
{
public:
  explicit ForwardCategoryChanges(CategoryFilterWindow& window)
    : window_(window)
  {
  }

  void bookmarkAdded(const BMEvent* event) override
  {
    guarded_("adding bookmark to Category Filter window",
      [&] { window_.notifyAddedBookmark_(QString::fromStdString(event->userCategoryString())); });
  }

  void bookmarkRemoved(const BMEvent* event) override
  {
    guarded_("removing bookmark from Category Filter window",
      [&] { window_.notifyRemovedBookmark_(QString::fromStdString(event->userCategoryString())); });
  }

  void bookmarksCleared() override
  {
    guarded_("clearing bookmarks from Category Filter window", [&] { window_.notifyBookmarksCleared_(); });
  }

  void executeChanged(bool) override {}
  void lastBookmarkExecuted() override {}

private:
  template <typename Call>
  static void guarded_(const char* context, Call call)
  {
    // An exception is reported under its context and stops here, so it does not travel back into
    // the list's call that caused the notification.
    try
    {
      call();
    }
    catch (...)
    {
      kelCore::reportCaughtException(context);
    }
  }

  CategoryFilterWindow& window_;
};

CategoryFilterWindow::CategoryFilterWindow(QWidget* parent)
  : QObject(parent),
    form_(std::make_unique<Ui_CategoryFilterWindow>()),
    dialog_(new UTILS::Dialog(parent)),
    listener_(std::make_shared<ForwardCategoryChanges>(*this))
{
  form_->setupUi(dialog_);
  dialog_->setWindowFlags(dialog_->windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // The slot uses proxy_ without a check. That holds because the list stays empty, and so without
  // selection changes, until bindTo has set the proxy.
  connect(form_->listWidget->selectionModel(), &QItemSelectionModel::selectionChanged, this,
    &CategoryFilterWindow::setFilterFromUserSelections_);
  auto* deselectAll = new QAction(tr("Deselect All"), dialog_);
  deselectAll->setShortcut(QKeySequence("Ctrl+Shift+A"));
  deselectAll->setCheckable(true);
  // Adding the action to the dialog makes its shortcut work there without a menu.
  dialog_->addAction(deselectAll);
  connect(deselectAll, &QAction::triggered, form_->listWidget, &QListWidget::clearSelection);
  // Connected to clicked, not toggled, so that setChecked() calls from the code do not select or
  // clear the entries.
  connect(form_->allCheckBox, &QCheckBox::clicked, this, &CategoryFilterWindow::selectAll_);
  connect(dialog_, &UTILS::Dialog::closedGui, this, &CategoryFilterWindow::closedGui);
  form_->label->setToolTip(kelQt::formatTooltip(tr("Filter"),
    tr("Deselecting a category will hide it in the bookmark list. Selecting a category will show it.<p>"
       "Multi-line select, select and drag and use of Ctrl A and Ctrl-Shift A are also supported.")));
}

CategoryFilterWindow::~CategoryFilterWindow()
{
  // The listener refers to this window, so it is taken off the list before the dialog and its
  // widgets go.
  if (list_ != nullptr)
    list_->removeListener(listener_);
  delete dialog_;
}

void CategoryFilterWindow::bindTo(MPBookmarks* list, CategoryFilterProxy* proxy)
{
  if (list_ != nullptr || list == nullptr || proxy == nullptr)
    return;
  // Set before the entries are read, because adding an entry asks the proxy whether its category
  // is hidden.
  proxy_ = proxy;
  connect(proxy_, &CategoryFilterProxy::filtersChanged, this, &CategoryFilterWindow::setSelectionsFromFilter_);
  list_ = list;
  list_->addListener(listener_);
  // Bookmarks already in the list are not announced to a new listener, so they are counted here
  // through the same path as later additions.
  std::vector<BMEvent*> entries;
  list_->getEntries(&entries);
  for (const BMEvent* event : entries)
    notifyAddedBookmark_(QString::fromStdString(event->userCategoryString()));
}

void CategoryFilterWindow::show()
{
  dialog_->QWidget::show();
}

void CategoryFilterWindow::selectAll_(bool select)
{
  if (select)
    form_->listWidget->selectAll();
  else
    form_->listWidget->clearSelection();
}

void CategoryFilterWindow::setSelectionsFromFilter_(const QStringList& addedFilters, const QStringList& removeFilters)
{
  // Setting an item's selection calls setFilterFromUserSelections_ in turn. The proxy already
  // holds the new state by then, so its addFilter or removeFilter returns without another signal.
  // A name without an entry is skipped.
  for (const QString& name : addedFilters)
  {
    if (QListWidgetItem* item = findItem_(name))
      item->setSelected(false);
  }
  for (const QString& name : removeFilters)
  {
    if (QListWidgetItem* item = findItem_(name))
      item->setSelected(true);
  }
}

void CategoryFilterWindow::setFilterFromUserSelections_(const QItemSelection& selected,
  const QItemSelection& deselected)
{
  // The selections hold just what changed, not the whole state: newly selected categories are
  // shown, newly deselected ones hidden.
  for (const QModelIndex& index : selected.indexes())
    proxy_->removeFilter(index.data().toString());
  for (const QModelIndex& index : deselected.indexes())
    proxy_->addFilter(index.data().toString());
  // The box follows the selection without emitting signals. With three entries and two selected it
  // is unchecked.
  const QSignalBlocker blocker(form_->allCheckBox);
  form_->allCheckBox->setChecked(
    form_->listWidget->selectionModel()->selectedRows().size() == form_->listWidget->count());
}

void CategoryFilterWindow::notifyAddedBookmark_(const QString& name)
{
  // The first bookmark of a category creates its entry with count 1. A second one raises the count
  // to 2 and adds no row.
  auto [at, added] = counts_.emplace(name, 1);
  if (!added)
  {
    ++at->second;
    return;
  }
  auto* item = new QListWidgetItem(name);
  form_->listWidget->addItem(item);
  // Comes after addItem, since an item outside a list widget cannot be selected. A category hidden
  // earlier starts deselected.
  item->setSelected(!proxy_->isFiltered(name));
  form_->allCheckBox->setEnabled(true);
}

void CategoryFilterWindow::notifyRemovedBookmark_(const QString& name)
{
  const auto at = counts_.find(name);
  if (at == counts_.end())
    return;
  // Two bookmarks of a category leave its entry in place after the first removal, at count 1; the
  // second removal brings it to 0.
  if (--at->second == 0)
  {
    counts_.erase(at);
    // Deleting a QListWidgetItem also takes it out of its list widget.
    delete findItem_(name);
  }
  if (counts_.empty())
    form_->allCheckBox->setEnabled(false);
}

void CategoryFilterWindow::notifyBookmarksCleared_()
{
  counts_.clear();
  form_->listWidget->clear();
  // Clearing the bookmarks lifts the filters too. The entries are already gone, so the resulting
  // filtersChanged finds nothing to select.
  proxy_->restoreState({});
  form_->allCheckBox->setEnabled(false);
}

QListWidgetItem* CategoryFilterWindow::findItem_(const QString& name) const
{
  const QList<QListWidgetItem*> found = form_->listWidget->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // There is one entry per name in counts_, so the first match is the one wanted.
  return found.isEmpty() ? nullptr : found.first();
}

}
}
