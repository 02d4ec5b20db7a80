/*
 * Sits between a tree view, a sorting and filtering proxy and the caller's entity model,
 * translating between view rows and entity ids. What the user selects arrives from the selection
 * model and becomes ids; a selection by id goes the other way, with followSelectionModel_ muting
 * the slot meanwhile. The ids are held as a list to hand out and as a set to compare. Switching
 * between tree and list regroups the model, reselects the same ids and writes the choice to the
 * settings, while row changes are gathered into a delayed count.
 */
#include "qttoolkit/entitytree/EntityTreeWidget.h"

#include <iterator>
#include <utility>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QTimer>
#include <QTreeView>
#include "qttoolkit/entitytree/AbstractEntityTreeItem.h"
#include "qttoolkit/entitytree/AbstractEntityTreeModel.h"
#include "qttoolkit/entitytree/EntityProxyModel.h"

namespace kelQt {

namespace {

/// The presentation choice: true for the tree, false for the flat list.
const QString EntityTreeWidgetViewSetting = "Private/Entity Tree/Show Tree View";

Settings::MetaData viewSettingMetaData()
{
  return Settings::MetaData::makeBoolean(false, "Show Entity list in tree view", Settings::STANDARD);
}

/// Indentation of the view's rows in each presentation, in pixels.
const int TREE_INDENTATION = 20;
const int LIST_INDENTATION = 4;
/// Row changes within this time after the first are reported in one count.
const int COUNT_DELAY_MS = 100;
/// Initial widths of the name, type and id columns, in pixels.
const int INITIAL_COLUMN_WIDTHS[] = {140, 35, 45};

}

// Carries a changed presentation setting into the widget. It holds a plain pointer, so the widget
// has to remove it from the settings before going away, as the destructor and setSettings do.
class EntityTreeWidget::EntitySettingsObserver : public Settings::Observer
{
public:
  explicit EntitySettingsObserver(EntityTreeWidget* widget)
    : widget_(widget)
  {
  }

  void onSettingChange(const QString&, const QVariant& value) override
  {
    // A value equal to the current presentation ends in toggleTreeView's first test, so a
    // notification cannot set off an endless round of writes.
    widget_->toggleTreeView(value.toBool());
  }

private:
  EntityTreeWidget* widget_;
};

EntityTreeWidget::EntityTreeWidget(QTreeView* view)
  : QObject(view),
    view_(view),
    model_(nullptr),
    treeView_(false),
    countPending_(false),
    followSelectionModel_(true)
{
  proxyModel_ = std::make_unique<EntityProxyModel>();
  proxyModel_->setDynamicSortFilter(true);

  // Must precede the connection to selectionModel() below: setModel gives the view a new selection
  // model, and a connection made earlier would listen to the old one.
  view_->setModel(proxyModel_.get());
  view_->setSortingEnabled(true);
  view_->sortByColumn(0, Qt::AscendingOrder);
  view_->setIndentation(LIST_INDENTATION);

  // A reset empties the selection model without a selectionChanged signal, so the stored ids need
  // this slot of their own. It is connected first and therefore runs before the count is sent.
  connect(proxyModel_.get(), &QAbstractItemModel::modelReset, this, &EntityTreeWidget::selectionCleared_);
  connect(proxyModel_.get(), &QAbstractItemModel::modelReset, this, &EntityTreeWidget::sendNumFilteredItems_);
  connect(proxyModel_.get(), &QAbstractItemModel::rowsInserted, this, &EntityTreeWidget::delaySend_);
  connect(proxyModel_.get(), &QAbstractItemModel::rowsRemoved, this, &EntityTreeWidget::delaySend_);
  // Re-sorting and re-filtering at once (as showing a filtered-out entity does) is told as a layout change.
  connect(proxyModel_.get(), &QAbstractItemModel::layoutChanged, this, &EntityTreeWidget::delaySend_);
  connect(proxyModel_.get(), &EntityProxyModel::filterSettingsChanged, this, &EntityTreeWidget::filterSettingsChanged);
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &EntityTreeWidget::selectionChanged_);
  connect(view_, &QAbstractItemView::doubleClicked, this, &EntityTreeWidget::doubleClicked_);
}

EntityTreeWidget::~EntityTreeWidget()
{
  // The view lets go of the proxy, and the proxy's signals stop, before the settings hear of this.
  proxyModel_.reset();
  if (!settings_)
    return;
  settings_->removeObserver(EntityTreeWidgetViewSetting, settingsObserver_);
  // Also saves a choice made while no model was set, which changePresentation_ keeps in treeView_
  // without writing it.
  settings_->setValue(EntityTreeWidgetViewSetting, treeView_);
}

void EntityTreeWidget::setModel(AbstractEntityTreeModel* model)
{
  if (model_)
  {
    disconnect(model_, &QAbstractItemModel::rowsInserted, this, &EntityTreeWidget::delaySend_);
    disconnect(model_, &QAbstractItemModel::rowsRemoved, this, &EntityTreeWidget::delaySend_);
  }
  // Assigned before setSourceModel, because that call resets the proxy and the reset runs
  // sendNumFilteredItems_ at once, which must already count the new model's rows.
  model_ = model;
  proxyModel_->setSourceModel(model_);
  if (model_)
  {
    // The source is watched besides the proxy because a new row that fails the filters changes the
    // total while the proxy inserts nothing.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &EntityTreeWidget::delaySend_);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &EntityTreeWidget::delaySend_);
  }
  if (settings_)
  {
    // The stored setting wins over a presentation chosen while there was no model.
    const bool useTree = settings_->value(EntityTreeWidgetViewSetting, settingsObserver_).toBool();
    if (useTree != treeView_)
      toggleTreeView(useTree);
    else if (model_)
    {
      // The presentation was chosen before the model came: the model still shows its own.
      model_->toggleTreeView(useTree);
    }
  }
  sendNumFilteredItems_();
  // Widths are set here and not in the constructor because the view has no columns until the proxy
  // has a source. Setting another model puts them back to these values.
  for (int column = 0; column < static_cast<int>(std::size(INITIAL_COLUMN_WIDTHS)); ++column)
    view_->setColumnWidth(column, INITIAL_COLUMN_WIDTHS[column]);
}

void EntityTreeWidget::addEntityFilter(EntityFilter* filter)
{
  proxyModel_->addEntityFilter(filter);
  sendNumFilteredItems_();
}

QList<QWidget*> EntityTreeWidget::filterWidgets(QWidget* newWidgetParent) const
{
  return proxyModel_->filterWidgets(newWidgetParent);
}

void EntityTreeWidget::setSelectionMode(QAbstractItemView::SelectionMode mode)
{
  view_->setSelectionMode(mode);
}

QAbstractItemView::SelectionMode EntityTreeWidget::selectionMode() const
{
  return view_->selectionMode();
}

// An entity that is unknown or filtered out empties the selection; that still counts as a rewrite,
// so an empty list is emitted and 0 returned.
int EntityTreeWidget::setSelected(uint64_t id)
{
  if (!model_)
    return 1;
  if (selectedIds_.size() == 1 && selectedIds_.front() == id)
    return 1;
  // select and setCurrentIndex may each raise selectionChanged; with the slot muted, receivers get
  // one itemsSelected with the final ids.
  followSelectionModel_ = false;
  selectedIdSet_.clear();
  selectedIds_.clear();
  const QModelIndex index = proxyIndex_(id);
  QItemSelectionModel* selectionModel = view_->selectionModel();
  if (index.isValid())
  {
    selectedIdSet_.insert(id);
    selectedIds_.append(id);
    const QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    selectionModel->select(index, flags);
    selectionModel->setCurrentIndex(index, flags);
  }
  else
    selectionModel->clear();
  // Restored before the signal, so a receiver that changes the selection in turn is followed
  // normally.
  followSelectionModel_ = true;
  emit itemsSelected(selectedIds_);
  return 0;
}

int EntityTreeWidget::setSelected(const QList<uint64_t>& ids)
{
  if (!model_)
    return 1;
  std::set<uint64_t> newIds;
  QItemSelection selection;
  QModelIndex current;
  // A selection range cannot span several parents, so the single range works only for the flat
  // list. Filtered-out entities stay out of newIds, and current stays invalid, which leaves the
  // view's current row to the selection model.
  if (!treeView_ && requestsEveryEntity_(ids))
  {
    // Everything is asked for: one range over the whole list.
    for (const uint64_t id : ids)
    {
      if (proxyIndex_(id).isValid())
        newIds.insert(id);
    }
    selection.select(proxyModel_->index(0, 0), proxyModel_->index(proxyModel_->rowCount() - 1, 0));
  }
  else
    selection = selectionOf_(ids, newIds, current);

  // Sets are compared, so order and repeats do not matter: with 2 and 5 selected, a request for 5,
  // 2, 5 does nothing and returns 1.
  if (newIds == selectedIdSet_)
    return 1;
  followSelectionModel_ = false;
  QItemSelectionModel* selectionModel = view_->selectionModel();
  if (!newIds.empty())
  {
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Uses Select and not ClearAndSelect, which would reduce the selection just made to this one
    // row.
    if (current.isValid())
      selectionModel->setCurrentIndex(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  else
    selectionModel->clear();
  followSelectionModel_ = true;
  selectedIdSet_ = std::move(newIds);
  selectedIds_.clear();
  // The list takes the set's order, so after this call the ids are ascending whatever order the
  // caller used.
  for (const uint64_t id : selectedIdSet_)
    selectedIds_.append(id);
  emit itemsSelected(selectedIds_);
  return 0;
}

void EntityTreeWidget::clearSelection()
{
  const bool wasBlocked = view_->blockSignals(true);
  view_->clearSelection();
  selectedIds_.clear();
  selectedIdSet_.clear();
  view_->blockSignals(wasBlocked);
}

QList<uint64_t> EntityTreeWidget::selectedItems() const
{
  return selectedIds_;
}

void EntityTreeWidget::setAlwaysShow(uint64_t id)
{
  proxyModel_->setAlwaysShow(id);
}

uint64_t EntityTreeWidget::alwaysShow() const
{
  return proxyModel_->alwaysShow();
}

void EntityTreeWidget::getFilterSettings(QMap<QString, QVariant>& settings) const
{
  proxyModel_->getFilterSettings(settings);
}

bool EntityTreeWidget::isTreeView() const
{
  return treeView_;
}

void EntityTreeWidget::setSettings(std::shared_ptr<Settings> settings)
{
  // The earlier settings would otherwise keep calling back into this widget, also once it is gone.
  if (settings_ && settingsObserver_)
    settings_->removeObserver(EntityTreeWidgetViewSetting, settingsObserver_);
  settings_ = std::move(settings);
  if (!settings_)
    return;
  // A new observer is made for each settings object. If no model is set yet, the toggle below
  // changes only the indentation and treeView_; setModel later brings the model in step.
  settingsObserver_ = std::make_shared<EntitySettingsObserver>(this);
  const bool useTree = settings_->value(EntityTreeWidgetViewSetting, settingsObserver_).toBool();
  if (useTree != treeView_)
    toggleTreeView(useTree);
}

void EntityTreeWidget::initializeSettings(std::shared_ptr<Settings> settings)
{
  if (settings)
    settings->value(EntityTreeWidgetViewSetting, viewSettingMetaData(), Settings::ObserverPtr());
}

void EntityTreeWidget::setToTreeView()
{
  if (!treeView_)
    changePresentation_(true, [this]() { model_->setToTreeView(); });
}

void EntityTreeWidget::setToListView()
{
  if (treeView_)
    changePresentation_(false, [this]() { model_->setToListView(); });
}

void EntityTreeWidget::toggleTreeView(bool useTree)
{
  if (useTree == treeView_)
    return;
  view_->setIndentation(useTree ? TREE_INDENTATION : LIST_INDENTATION);
  changePresentation_(useTree, [this, useTree]() { model_->toggleTreeView(useTree); });
}

void EntityTreeWidget::forceRefresh()
{
  if (model_)
    model_->forceRefresh();
}

void EntityTreeWidget::scrollTo(uint64_t id, QAbstractItemView::ScrollHint hint)
{
  if (!model_)
    return;
  const QModelIndex index = proxyIndex_(id);
  if (index.isValid())
    view_->scrollTo(index, hint);
}

void EntityTreeWidget::setFilterSettings(const QMap<QString, QVariant>& settings)
{
  // Copied first, because filtering out selected rows changes the selection and with it
  // selectedIds_.
  const QList<uint64_t> ids = selectedIds_;
  proxyModel_->setFilterSettings(settings);
  if (!model_)
    return;
  // Searches from the back for an entity still listed: with 3, 7, 9 selected and 9 now filtered
  // out, the view centres on 7.
  for (auto id = ids.rbegin(); id != ids.rend(); ++id)
  {
    if (proxyIndex_(*id).isValid())
    {
      scrollTo(*id, QAbstractItemView::PositionAtCenter);
      return;
    }
  }
}

void EntityTreeWidget::selectionChanged_(const QItemSelection&, const QItemSelection&)
{
  if (!followSelectionModel_)
    return;
  // Rebuilt from the whole selection instead of from the signal's differences, so the list and the
  // set cannot drift from the view.
  selectedIds_.clear();
  selectedIdSet_.clear();
  for (const QModelIndex& index : view_->selectionModel()->selectedRows(0))
  {
    const AbstractEntityTreeItem* item = item_(index);
    if (!item)
      continue;
    selectedIdSet_.insert(item->id());
    selectedIds_.append(item->id());
  }
  emit itemsSelected(selectedIds_);
}

void EntityTreeWidget::selectionCleared_()
{
  if (selectedIds_.isEmpty())
    return;
  selectedIds_.clear();
  selectedIdSet_.clear();
  emit itemsSelected(selectedIds_);
}

void EntityTreeWidget::doubleClicked_(const QModelIndex& index)
{
  const AbstractEntityTreeItem* item = item_(index);
  if (item)
    emit itemDoubleClicked(item->id());
}

void EntityTreeWidget::sendNumFilteredItems_()
{
  if (!proxyModel_ || !model_)
    return;
  emit numFilteredItemsChanged(proxyModel_->rowCount(), model_->rowCount());
}

// The first change starts the timer and later ones neither restart nor add to it. Changes at 0, 30
// and 90 ms give one count at about 100 ms, so a steady stream of changes cannot postpone it.
void EntityTreeWidget::delaySend_()
{
  if (countPending_)
    return;
  QTimer::singleShot(COUNT_DELAY_MS, this, &EntityTreeWidget::emitSend_);
  countPending_ = true;
}

void EntityTreeWidget::emitSend_()
{
  // Cleared before sending, so that a row change caused by a receiver starts a new delay.
  countPending_ = false;
  sendNumFilteredItems_();
}

// Counts the rows at all depths below the parent, itself excluded. Two top rows, one with three
// children, give 2 + 3 = 5. Needs a model.
int EntityTreeWidget::numberOfEntities_(const QModelIndex& parent) const
{
  const int rows = model_->rowCount(parent);
  int count = rows;
  for (int row = 0; row < rows; ++row)
    count += numberOfEntities_(model_->index(row, 0, parent));
  return count;
}

// Invalid both for an entity the model does not know and for one the filters hide, so callers need
// one check. Needs a model.
QModelIndex EntityTreeWidget::proxyIndex_(uint64_t id) const
{
  return proxyModel_->mapFromSource(model_->index(id));
}

const AbstractEntityTreeItem* EntityTreeWidget::item_(const QModelIndex& proxyIndex) const
{
  // Relies on the source model storing its item pointer in each index. An invalid index has a null
  // pointer, hence the callers' null checks.
  return static_cast<const AbstractEntityTreeItem*>(proxyModel_->mapToSource(proxyIndex).internalPointer());
}

// Without a model only treeView_ changes and regroup is not called, which is why the callers'
// lambdas can use model_ unchecked.
void EntityTreeWidget::changePresentation_(bool useTree, const std::function<void()>& regroup)
{
  // Set before reselecting, since setSelected reads it to decide whether one range may cover the
  // whole list.
  treeView_ = useTree;
  if (!model_)
    return;
  // A copy is needed because a model reset during regrouping would empty selectedIds_ through
  // selectionCleared_.
  const QList<uint64_t> ids = selectedIds_;
  // With the set emptied, reselecting the same entities in the regrouped rows counts as a change.
  selectedIdSet_.clear();
  regroup();
  setSelected(ids);
  if (settings_)
    settings_->setValue(EntityTreeWidgetViewSetting, treeView_, settingsObserver_);
}

// Fills newIds with the listed entities and current with the first of them in the caller's order.
// Rows 2, 3, 4 and 7 under one parent become the ranges 2 to 4 and 7 to 7, leaving the selection
// model fewer ranges to handle than one per row.
QItemSelection EntityTreeWidget::selectionOf_(const QList<uint64_t>& ids, std::set<uint64_t>& newIds,
  QModelIndex& current) const
{
  // Rows ordered by parent, then by row, so that adjacent rows under one parent form one range.
  std::set<std::pair<QModelIndex, QModelIndex>> rows;
  for (const uint64_t id : ids)
  {
    const QModelIndex index = proxyIndex_(id);
    if (!index.isValid())
      continue;
    if (!current.isValid())
      current = index;
    newIds.insert(id);
    rows.emplace(index.parent(), index);
  }

  QItemSelection selection;
  QModelIndex rangeParent;
  QModelIndex first;
  QModelIndex last;
  for (const auto& row : rows)
  {
    if (first.isValid() && row.first == rangeParent && row.second.row() == last.row() + 1)
    {
      last = row.second;
      continue;
    }
    if (first.isValid())
      selection.select(first, last);
    rangeParent = row.first;
    first = row.second;
    last = row.second;
  }
  // The loop closes a range only when the next one begins, so the last is still open here; with no
  // rows there is none.
  if (first.isValid())
    selection.select(first, last);
  return selection;
}

bool EntityTreeWidget::requestsEveryEntity_(const QList<uint64_t>& ids) const
{
  // Counting distinct ids the model knows keeps duplicates or unknown ids from passing for "everything".
  const int entities = numberOfEntities_(QModelIndex());
  // Spares building the set when there are too few ids. For three entities, the ids 1, 1, 2 pass
  // this test but yield only two known ids, so the answer is false.
  if (ids.size() < entities)
    return false;
  std::set<uint64_t> known;
  for (const uint64_t id : ids)
  {
    if (model_->index(id).isValid())
      known.insert(id);
  }
  return static_cast<int>(known.size()) == entities;
}

}
