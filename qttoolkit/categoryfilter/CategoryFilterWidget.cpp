/*
 * Ties a tree model, a proxy, a view and a background counter into one panel. Edits go from the
 * view, its delegate or its menu through the proxy into the source model, whose filter is the one
 * categoryFilter() returns; the model's signals then reach the panel's clients and the counter.
 * Finished counts come back through processCategoryCounts into the model. Store events just raise
 * countDirty_, which a timer polls. Row indexes from the view belong to the proxy, so edits are
 * written through proxy_, and menu actions find their row in a dynamic property set while the menu
 * is open.
 */
#include "qttoolkit/categoryfilter/CategoryFilterWidget.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include "kelData/CategoryFilter.h"
#include "kelData/DataStore.h"
#include "qttoolkit/categoryfilter/CategoryFilterCounter.h"
#include "qttoolkit/categoryfilter/CategoryProxyModel.h"
#include "qttoolkit/categoryfilter/CategoryTreeItemDelegate.h"
#include "qttoolkit/categoryfilter/CategoryTreeModel.h"
#include "qttoolkit/entitytree/EntityFilterLineEdit.h"
#include "qttoolkit/widgets/SearchLineEdit.h"

namespace kelQt {

namespace {

/// Milliseconds between checks whether the counts need a new count.
constexpr int RECOUNT_INTERVAL_MS = 3000;
/// Dynamic property of the row actions: the proxy index of the row the menu was opened on.
const char* const INDEX_PROPERTY = "index";

}

/// Marks the counts stale when entities come or go or their category data change.
class CategoryFilterWidget::DataStoreListener : public kelData::DataStore::DefaultListener
{
public:
  explicit DataStoreListener(CategoryFilterWidget& widget) : widget_(widget) {}

  // Setting a flag keeps a burst of store events cheap: 500 entities added between two timer ticks
  // lead to one recount by the timer, not 500.
  void onAddEntity(kelData::DataStore*, kelData::ObjectId, kelData::ObjectType) override { widget_.countDirty_ = true; }
  void onRemoveEntity(kelData::DataStore*, kelData::ObjectId, kelData::ObjectType) override { widget_.countDirty_ = true; }
  void onCategoryDataChange(kelData::DataStore*, kelData::ObjectId, kelData::ObjectType) override { widget_.countDirty_ = true; }

private:
  // Held by reference, so the widget has to take the listener off the store before it goes; its
  // destructor does that.
  CategoryFilterWidget& widget_;
};

CategoryFilterWidget::CategoryFilterWidget(QWidget* parent)
  : QWidget(parent)
{
  setWindowTitle("Category Data Filter");
  setObjectName("CategoryFilterWidget");

  treeModel_ = new CategoryTreeModel(this);
  proxy_ = new CategoryProxyModel(this);
  proxy_->setSourceModel(treeModel_);
  proxy_->setSortRole(CategoryTreeModel::ROLE_SORT_STRING);
  proxy_->sort(0, Qt::AscendingOrder);

  treeView_ = new QTreeView(this);
  treeView_->setObjectName("CategoryFilterTree");
  treeView_->setFocusPolicy(Qt::NoFocus);
  treeView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without indentation the view has no room for its own branch arrows; rows expand through the
  // delegate's expandClicked and the menu instead.
  treeView_->setIndentation(0);
  treeView_->setAllColumnsShowFocus(true);
  treeView_->setHeaderHidden(true);
  treeView_->setModel(proxy_);
  treeView_->setMouseTracking(true);

  auto* delegate = new CategoryTreeItemDelegate(this);
  treeView_->setItemDelegate(delegate);

  setRegExpAction_ = new QAction(tr("Set Regular Expression..."), this);
  connect(setRegExpAction_, &QAction::triggered, this, &CategoryFilterWidget::setRegularExpression_);
  clearRegExpAction_ = new QAction(tr("Clear Regular Expression"), this);
  connect(clearRegExpAction_, &QAction::triggered, this, &CategoryFilterWidget::clearRegularExpression_);
  auto* separator1 = new QAction(this);
  separator1->setSeparator(true);
  auto* resetAction = new QAction(tr("Reset"), this);
  connect(resetAction, &QAction::triggered, this, &CategoryFilterWidget::resetFilter_);
  auto* separator2 = new QAction(this);
  separator2->setSeparator(true);
  toggleLockCategoryAction_ = new QAction(tr("Lock Category"), this);
  connect(toggleLockCategoryAction_, &QAction::triggered, this, &CategoryFilterWidget::toggleLockCategory_);
  auto* separator3 = new QAction(this);
  separator3->setSeparator(true);
  auto* collapseAction = new QAction(QIcon(":/kelQt/images/Collapse.png"), tr("Collapse Values"), this);
  connect(collapseAction, &QAction::triggered, treeView_, &QTreeView::collapseAll);
  auto* expandAction = new QAction(QIcon(":/kelQt/images/Expand.png"), tr("Expand Values"), this);
  connect(expandAction, &QAction::triggered, this, &CategoryFilterWidget::expandUnlockedCategories_);

  treeView_->setContextMenuPolicy(Qt::CustomContextMenu);
  treeView_->addActions({setRegExpAction_, clearRegExpAction_, separator1, resetAction, separator2,
    toggleLockCategoryAction_, separator3, collapseAction, expandAction});

  auto* search = new SearchLineEdit(this);
  search->setPlaceholderText(tr("Search Category Data"));

  auto* layout = new QVBoxLayout(this);
  layout->setObjectName("CategoryFilterWidgetVBox");
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(search);
  layout->addWidget(treeView_);

  connect(treeView_, &QTreeView::customContextMenuRequested, this, &CategoryFilterWidget::showContextMenu_);
  connect(treeModel_, &CategoryTreeModel::filterChanged, this, &CategoryFilterWidget::filterChanged);
  connect(treeModel_, &CategoryTreeModel::filterEdited, this, &CategoryFilterWidget::filterEdited);
  // A clear of the store's category codes empties the tree and its filter without announcing the
  // filter: the counter drops the filter it holds too, whose codes no longer name anything.
  connect(treeModel_, &QAbstractItemModel::modelReset, this, [this] {
    if (counter_)
      counter_->setFilter(categoryFilter());
  });
  connect(proxy_, &QAbstractItemModel::rowsInserted, this, &CategoryFilterWidget::expandDueToProxy_);
  // Qt runs the slots of a signal in the order they were connected, and this one has to run before
  // the proxy's. It sets activeFiltering_ first, so that rows the proxy then inserts for the new
  // text are expanded, or left collapsed once the text is empty.
  connect(search, &QLineEdit::textChanged, this, &CategoryFilterWidget::expandAfterFilterEdited_);
  connect(search, &QLineEdit::textChanged, proxy_, &CategoryProxyModel::setFilterText);
  connect(delegate, &CategoryTreeItemDelegate::expandClicked, this, &CategoryFilterWidget::toggleExpanded_);
  connect(delegate, &CategoryTreeItemDelegate::editRegExpClicked, this, &CategoryFilterWidget::showRegExpEditGui_);

  auto* timer = new QTimer(this);
  timer->setInterval(RECOUNT_INTERVAL_MS);
  connect(timer, &QTimer::timeout, this, &CategoryFilterWidget::recountCategories_);
  timer->start();

  // showEntityCount_ starts as false, so this call passes the early return and builds the counter.
  // It needs treeModel_, which is made above.
  setShowEntityCount(true);
  dsListener_ = std::make_shared<DataStoreListener>(*this);
}

CategoryFilterWidget::~CategoryFilterWidget()
{
  // The store is known through the model's filter. The model can still be read here because it is
  // a child object, which the base class deletes after this body has run.
  kelData::DataStore* store = categoryFilter().getDataStore();
  if (store)
    store->removeListener(dsListener_);
}

const kelData::CategoryFilter& CategoryFilterWidget::categoryFilter() const
{
  return treeModel_->categoryFilter();
}

void CategoryFilterWidget::setDataStore(kelData::DataStore* dataStore)
{
  // Fetched before the model is rebound below, since afterwards the filter names the new store and
  // the listener could not be taken off the old one.
  kelData::DataStore* old = categoryFilter().getDataStore();
  // Binding the same store again keeps the present filter.
  if (dataStore == old)
    return;
  if (old)
    old->removeListener(dsListener_);
  treeModel_->setDataStore(dataStore);
  // The counter works on its own copy of the filter, still bound to the old store, so it is handed
  // the new one. With a null store that count gives empty results.
  if (counter_)
    counter_->setFilter(categoryFilter());
  if (dataStore)
    dataStore->addListener(dsListener_);
}

void CategoryFilterWidget::setSettings(Settings* settings, const QString& settingsKeyPrefix)
{
  treeModel_->setSettings(settings, settingsKeyPrefix);
}

bool CategoryFilterWidget::showEntityCount() const
{
  return showEntityCount_;
}

// Creates or deletes the counter, so counter_ is non-null exactly while the counts are shown; the
// other methods test it before use.
void CategoryFilterWidget::setShowEntityCount(bool show)
{
  if (show == showEntityCount_)
    return;
  showEntityCount_ = show;
  // Deleting the counter also drops its connections to the model and the panel, so turning the
  // counts on again does not connect anything twice. The call waits for a count that is still
  // running.
  delete counter_;
  counter_ = nullptr;
  if (!show)
  {
    // Empty results replace the counts that the model holds from the last delivery.
    treeModel_->processCategoryCounts(CategoryCountResults());
    return;
  }
  counter_ = new AsyncCategoryCounter(this);
  connect(counter_, &AsyncCategoryCounter::resultsReady, this, &CategoryFilterWidget::processCategoryCounts);
  connect(treeModel_, &CategoryTreeModel::filterChanged, counter_, &AsyncCategoryCounter::setFilter);
  // New rows have no counts yet, so their arrival asks for a count without waiting for the timer.
  // Several insertions during a running count merge into one more count.
  connect(treeModel_, &QAbstractItemModel::rowsInserted, counter_, &AsyncCategoryCounter::asyncCountEntities);
  counter_->setFilter(categoryFilter());
}

void CategoryFilterWidget::setFilter(const kelData::CategoryFilter& filter)
{
  // A filter over another store rebinds the whole panel, so that the stale-count listener and the
  // counter follow the tree to that store instead of staying with the one left behind.
  if (filter.getDataStore() != nullptr && filter.getDataStore() != categoryFilter().getDataStore())
    setDataStore(filter.getDataStore());
  // Comes after the rebinding, which leaves an empty filter in the model that this call replaces.
  // A filter without a store skips the rebinding, and the listener stays where it is.
  treeModel_->setFilter(filter);
}

void CategoryFilterWidget::processCategoryCounts(const CategoryCountResults& results)
{
  treeModel_->processCategoryCounts(results);
}

void CategoryFilterWidget::recountCategories_()
{
  if (!countDirty_)
    return;
  if (showEntityCount_ && counter_)
    counter_->asyncCountEntities();
  // Cleared even while the counts are hidden, because showing them again starts a fresh count by
  // itself.
  countDirty_ = false;
}

void CategoryFilterWidget::showContextMenu_(const QPoint& point)
{
  QMenu menu(this);
  menu.addActions(treeView_->actions());
  // Invalid when the click hits no row; its data is then empty, so both flags below are false and
  // the three row actions are disabled.
  const QModelIndex index = treeView_->indexAt(point);
  const bool hasRegExp = !index.data(CategoryTreeModel::ROLE_REGEXP_STRING).toString().isEmpty();
  const bool locked = index.data(CategoryTreeModel::ROLE_LOCKED_STATE).toBool();
  for (QAction* action : {setRegExpAction_, clearRegExpAction_, toggleLockCategoryAction_})
    action->setProperty(INDEX_PROPERTY, index);
  // A locked category takes no change of its expression, and one with an expression cannot be
  // locked or unlocked from here, so the menu does not lead to a category that has both.
  setRegExpAction_->setEnabled(index.isValid() && !locked);
  clearRegExpAction_->setEnabled(index.isValid() && hasRegExp && !locked);
  toggleLockCategoryAction_->setEnabled(index.isValid() && !hasRegExp);
  toggleLockCategoryAction_->setText(locked ? tr("Unlock Category") : tr("Lock Category"));

  // Blocks until the menu closes. The slot of a chosen action runs within this call, so the row
  // property is still set when it reads it.
  menu.exec(treeView_->mapToGlobal(point));

  // The actions outlive the menu, and a stored plain index would go stale as the model changes, so
  // it is dropped here.
  for (QAction* action : {setRegExpAction_, clearRegExpAction_, toggleLockCategoryAction_})
    action->setProperty(INDEX_PROPERTY, QVariant());
  setRegExpAction_->setEnabled(false);
  clearRegExpAction_->setEnabled(false);
}

// Works when called from a slot that one of the row actions triggered, as sender() is null outside
// a signal's delivery. A cleared property converts to an invalid index, which the callers check.
QModelIndex CategoryFilterWidget::actionIndex_() const
{
  const QObject* action = sender();
  return action ? action->property(INDEX_PROPERTY).value<QModelIndex>() : QModelIndex();
}

void CategoryFilterWidget::setRegularExpression_()
{
  const QModelIndex index = actionIndex_();
  if (index.isValid())
    showRegExpEditGui_(index);
}

void CategoryFilterWidget::clearRegularExpression_()
{
  const QModelIndex index = actionIndex_();
  // An empty expression is how the category returns to matching by its checked values.
  if (index.isValid())
    proxy_->setData(index, QString(), CategoryTreeModel::ROLE_REGEXP_STRING);
}

// Takes the row as a parameter instead of asking actionIndex_, because the delegate's
// editRegExpClicked leads here as well as the menu.
void CategoryFilterWidget::showRegExpEditGui_(const QModelIndex& index)
{
  const QString current = index.data(CategoryTreeModel::ROLE_REGEXP_STRING).toString();
  const QString name = index.data(CategoryTreeModel::ROLE_CATEGORY_NAME).toString();

  QDialog dialog(this);
  dialog.setWindowTitle(tr("Set Regular Expression"));
  dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(tr("Set '%1' value regular expression:").arg(name), &dialog));
  auto* edit = new EntityFilterLineEdit(&dialog);
  edit->setRegexOnly(true);
  edit->setText(current);
  edit->setToolTip(tr("Regular expressions can be applied to categories in a filter.  Categories with regular expression "
    "filters will match only the values that match the regular expression.<p>This popup changes the regular expression "
    "value for the category '%1'.<p>An empty string can be used to clear the regular expression and return to normal "
    "matching mode.").arg(name));
  layout->addWidget(edit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // Ok follows the validity of the text, so an expression that the field reports as malformed
  // cannot be accepted.
  connect(edit, &EntityFilterLineEdit::isValidChanged, ok, &QPushButton::setEnabled);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  // The model may go while the dialog is open; the index is only used when it still refers to a row.
  const QPersistentModelIndex row(index);
  if (dialog.exec() != QDialog::Accepted || !row.isValid() || edit->text() == current)
    return;
  proxy_->setData(row, edit->text(), CategoryTreeModel::ROLE_REGEXP_STRING);
}

void CategoryFilterWidget::toggleLockCategory_()
{
  QModelIndex index = actionIndex_();
  if (!index.isValid())
    return;
  // The menu may have been opened on a value row; the lock belongs to its category, which is the
  // parent.
  if (index.parent().isValid())
    index = index.parent();
  const bool locked = index.data(CategoryTreeModel::ROLE_LOCKED_STATE).toBool();
  // A category is folded as it becomes locked, and expandUnlockedCategories_ later passes over it.
  // Unlocking leaves it folded.
  if (!locked)
    treeView_->collapse(index);
  proxy_->setData(index, !locked, CategoryTreeModel::ROLE_LOCKED_STATE);
}

void CategoryFilterWidget::resetFilter_()
{
  // The new filter is empty but keeps the present store, so the panel stays bound and its listener
  // stays registered.
  treeModel_->setFilter(kelData::CategoryFilter(categoryFilter().getDataStore(), false));
  // A reset is a user's edit, whereas the model's setFilter also serves filters from outside, so
  // the edit is announced here.
  emit filterEdited(categoryFilter());
}

// Acts when the search starts and when it ends, not on each key. Typing "a" expands all rows and
// sets the flag; going on to "ab" leaves alone what the user has folded since; clearing the field
// collapses all rows and resets the flag.
void CategoryFilterWidget::expandAfterFilterEdited_(const QString& filterText)
{
  if (!filterText.isEmpty())
  {
    if (!activeFiltering_)
      treeView_->expandAll();
    activeFiltering_ = true;
    return;
  }
  if (activeFiltering_)
    treeView_->collapseAll();
  activeFiltering_ = false;
}

// During a search, rows that match again come back as insertions in the proxy, and the view shows
// them collapsed unless they are expanded here.
void CategoryFilterWidget::expandDueToProxy_(const QModelIndex& parentIndex, int first, int last)
{
  if (!activeFiltering_)
    return;
  // An invalid parent means that categories themselves were inserted, in rows first to last
  // inclusive; otherwise values arrived under the category parentIndex.
  if (!parentIndex.isValid())
  {
    for (int row = first; row <= last; ++row)
      treeView_->expand(proxy_->index(row, 0));
    return;
  }
  if (!treeView_->isExpanded(parentIndex))
    treeView_->expand(parentIndex);
}

void CategoryFilterWidget::toggleExpanded_(const QModelIndex& index)
{
  treeView_->setExpanded(index, !treeView_->isExpanded(index));
}

// Walks the proxy's top-level rows, so a category that the search text hides is not touched.
// QTreeView's expandAll would open the locked ones too.
void CategoryFilterWidget::expandUnlockedCategories_()
{
  for (int row = 0; row < proxy_->rowCount(); ++row)
  {
    const QModelIndex index = proxy_->index(row, 0);
    if (!index.data(CategoryTreeModel::ROLE_LOCKED_STATE).toBool())
      treeView_->expand(index);
  }
}

}
