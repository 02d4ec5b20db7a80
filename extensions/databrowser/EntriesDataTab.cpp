/*
 * Shows name and value entries of entities in two tables: the current entries of all chosen
 * entities and, for a single entity, its stored entries with their times. fillTab() fills both and
 * timerUpdate() just the current ones, while the two subclasses fetch the entries from the store
 * through currentEntries_() and storedEntries_(). Stored entries pass through TimedEntryModel and
 * a sort proxy, which must agree on the sort role. Clicks leave as timeRequested; the refresh
 * button and clock mode changes leave as dataListUpdateRequested.
 */
#include <QGroupBox>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "core/text/TextFormatter.h"
#include "extensions/databrowser/EntriesDataTab.h"
#include "kelData/CategoryDataSlice.h"
#include "kelData/DataStore.h"
#include "kelData/DataStoreHelpers.h"
#include "kelData/GenericDataSlice.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/RefreshGroupBox.h"
#include "utils/qt/UnitContext.h"

namespace Orvane::DataBrowser
{

namespace
{

// The values are the section numbers of the stored table, so their order is the column order, and
// COLUMN_COUNT, which must stay last, comes to 3.
enum Column
{
  TIME_COLUMN,
  NAME_COLUMN,
  VALUE_COLUMN,
  COLUMN_COUNT
};

/// Hands each visited record to a function.
template <class RecordT, class AddT>
class RecordVisitor : public kelData::VisitableDataSlice<RecordT>::Visitor
{
public:
  explicit RecordVisitor(AddT add) : add_(std::move(add)) {}
  void operator()(const RecordT* record) override
  {
    // Null records are skipped here, so the functions can take a reference.
    if (record != nullptr)
      add_(*record);
  }

private:
  AddT add_;
};

// The caller names RecordT and the compiler deduces the rest. The visitor lives on the stack, so
// it is valid just for the duration of visit().
template <class RecordT, class SliceT, class AddT>
void visitRecords(const SliceT& slice, AddT add)
{
  RecordVisitor<RecordT, AddT> visitor(std::move(add));
  slice.visit(&visitor);
}

}

// The formatter and the unit context are kept by reference and must outlive the model. sortRole is
// the role under which the model gives out raw times.
TimedEntryModel::TimedEntryModel(const kelCore::TextFormatter& formatter, const UTILS::UnitContext& unitContext,
  const QString& nameTitle, const QString& valueTitle, int sortRole, QObject* parent)
  : QAbstractItemModel(parent),
    formatter_(formatter),
    unitContext_(unitContext),
    nameTitle_(nameTitle),
    valueTitle_(valueTitle),
    sortRole_(sortRole)
{
  // The title of the time column names the zone, so the header has to be announced again when the
  // zone changes.
  connect(&unitContext, &UTILS::UnitContext::timeZoneChanged, this, &TimedEntryModel::updateTimeHeader_);
}

void TimedEntryModel::setEntries(std::vector<TimedEntry> entries)
{
  // The replacement must stand between the two reset calls: views then drop their indexes and
  // selection and do not use rows that are gone.
  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
}

int TimedEntryModel::getTime(const QModelIndex& index, double& time) const
{
  // Returns 0 on success. An invalid index has row -1 and gives 1, leaving time untouched.
  if (index.row() < 0 || static_cast<size_t>(index.row()) >= entries_.size())
    return 1;
  time = entries_[index.row()].time;
  return 0;
}

QModelIndex TimedEntryModel::index(int row, int column, const QModelIndex& parent) const
{
  // The table is flat: a valid parent has no children, and a position outside the rows or columns
  // gives an invalid index.
  if (parent.isValid() || row < 0 || static_cast<size_t>(row) >= entries_.size() || column < 0 ||
      column >= COLUMN_COUNT)
    return QModelIndex();
  return createIndex(row, column);
}

QModelIndex TimedEntryModel::parent(const QModelIndex&) const { return QModelIndex(); }

int TimedEntryModel::rowCount(const QModelIndex& parent) const
{
  // A row reports no rows of its own; returning the full count here would make a tree view nest
  // the table without end.
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int TimedEntryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMN_COUNT; }

QVariant TimedEntryModel::data(const QModelIndex& index, int role) const
{
  // Answers two roles and leaves all others, such as tooltip or font, to the view's defaults.
  if (!index.isValid() || static_cast<size_t>(index.row()) >= entries_.size() ||
      (role != Qt::DisplayRole && role != sortRole_))
    return QVariant();
  const TimedEntry& entry = entries_[index.row()];
  switch (index.column())
  {
  case TIME_COLUMN:
    // The view gets formatted text but the sort role the number, so times sort by value: as text,
    // 100 would come before 9.
    if (role == Qt::DisplayRole)
      return QString::fromStdString(formatter_.formatTime(entry.time));
    return entry.time;
  case NAME_COLUMN:
    // Names and values give the same text for both roles and so sort as text.
    return QString::fromStdString(entry.name);
  case VALUE_COLUMN:
    return QString::fromStdString(entry.value);
  default:
    return QVariant();
  }
}

QVariant TimedEntryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractItemModel::headerData(section, orientation, role);
  switch (section)
  {
  case TIME_COLUMN:
    // Read from the context at each call, so after a zone change it is enough to announce the
    // header.
    return unitContext_.timeZone() == kelCore::TIMEZONE_LOCAL ? tr("Time (Local)") : tr("Time");
  case NAME_COLUMN:
    return nameTitle_;
  case VALUE_COLUMN:
    return valueTitle_;
  default:
    return QStringLiteral("NULL");
  }
}

// Names just the time section, as the other titles are fixed at construction.
void TimedEntryModel::updateTimeHeader_() { emit headerDataChanged(Qt::Horizontal, TIME_COLUMN, TIME_COLUMN); }

/// Follows the clock between file and live mode.
class EntriesDataTab::TimeModeObserver : public kelCore::Clock::ModeChangeObserver
{
public:
  // The tab pointer is not owned; the tab's destructor ends the observer's registration.
  explicit TimeModeObserver(EntriesDataTab* tab) : tab_(tab) {}
  void onModeChange(kelCore::Clock::Mode) override { tab_->updateVisibility_(); }
  void onDirectionChange(kelCore::TimeDirection) override {}
  void onScaleChange(double) override {}
  void onBoundsChange(const kelCore::TimeStamp&, const kelCore::TimeStamp&) override {}
  void onCanLoopChange(bool) override {}
  void onUserEditableChanged(bool) override {}

private:
  EntriesDataTab* tab_;
};

// The model is a child of the tab, whereas the sort proxy is owned by a smart pointer and so goes
// earlier, which the destructor has to allow for. The clock may be null; the refresh button then
// stays disabled.
EntriesDataTab::EntriesDataTab(kelCore::Clock* clock, const kelCore::TextFormatter& formatter,
  const UTILS::UnitContext& unitContext, const Texts& texts, int sortRole, QWidget* parent)
  : QWidget(parent),
    clock_(clock),
    model_(new TimedEntryModel(formatter, unitContext, texts.nameTitle, texts.valueTitle, sortRole, this)),
    sortModel_(std::make_unique<QSortFilterProxyModel>())
{
  setWindowTitle(texts.windowTitle);
  auto* current = new QGroupBox(texts.currentTitle);
  current->setObjectName(QStringLiteral("currentDataFrame"));
  currentBox_ = current;
  currentStateView_ = new QTreeWidget;
  currentStateView_->setObjectName(QStringLiteral("currentStateView"));
  // Entity name, entry name and value: the value is column 2 here as well, so VALUE_COLUMN fits
  // both tables although their first columns differ.
  currentStateView_->setHeaderLabels({tr("Entity Name"), texts.nameTitle, texts.valueTitle});
  currentStateView_->setRootIsDecorated(false);
  currentStateView_->header()->setStretchLastSection(false);
  (new QVBoxLayout(current))->addWidget(currentStateView_);

  storedBox_ = new UTILS::RefreshGroupBox;
  storedBox_->setObjectName(QStringLiteral("dataPointGroupBox"));
  storedBox_->setTitle(texts.storedTitle);
  auto* canvas = new QWidget;
  canvas->setObjectName(QStringLiteral("canvas"));
  auto* canvasLayout = new QVBoxLayout(canvas);
  // Keeps the style's margins at the left, right and bottom and sets the top to 4.
  canvasLayout->setContentsMargins(canvasLayout->contentsMargins().left(), 4, canvasLayout->contentsMargins().right(),
    canvasLayout->contentsMargins().bottom());
  dataTree_ = new QTreeView;
  dataTree_->setObjectName(QStringLiteral("dataTree"));
  dataTree_->setContextMenuPolicy(Qt::ActionsContextMenu);
  dataTree_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dataTree_->setRootIsDecorated(false);
  dataTree_->setUniformRowHeights(true);
  dataTree_->header()->setStretchLastSection(false);
  canvasLayout->addWidget(dataTree_);
  storedBox_->setWidget(canvas);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setObjectName(QStringLiteral("splitter"));
  splitter->addWidget(current);
  splitter->addWidget(storedBox_);
  (new QVBoxLayout(this))->addWidget(splitter);

  sortModel_->setSourceModel(model_);
  // The same role the model was given; with the default role the proxy would compare the formatted
  // time texts.
  sortModel_->setSortRole(sortRole);
  // Rows are sorted again by themselves when the source model changes.
  sortModel_->setDynamicSortFilter(true);
  dataTree_->setModel(sortModel_.get());
  dataTree_->setSortingEnabled(true);
  // The section must exist before its mode can be set, so this has to follow setModel().
  dataTree_->header()->setSectionResizeMode(VALUE_COLUMN, QHeaderView::ResizeToContents);
  currentStateView_->header()->setSectionResizeMode(VALUE_COLUMN, QHeaderView::ResizeToContents);
  // Sets the first state of the refresh button. The signal it emits has no receiver yet, because
  // the tab is still being built.
  updateVisibility_();
  connect(dataTree_, &QTreeView::clicked, this, &EntriesDataTab::tableItemSelected_);
  // Signal to signal: the button asks for the same reload as a change of clock mode.
  connect(storedBox_, &UTILS::RefreshGroupBox::refreshClicked, this, &EntriesDataTab::dataListUpdateRequested);
  if (clock_ != nullptr)
  {
    observer_ = std::make_shared<TimeModeObserver>(this);
    clock_->registerModeChangeCallback(observer_);
  }
}

EntriesDataTab::~EntriesDataTab()
{
  // The observer holds a bare pointer to this tab and must not be called once the tab is gone.
  if (clock_ != nullptr)
    clock_->removeModeChangeCallback(observer_);
  // Members are destroyed before QWidget deletes the child widgets, so the proxy goes before the
  // view; the view lets go of it first.
  dataTree_->setModel(nullptr);
}

void EntriesDataTab::fillTab(kelData::DataStore* dataStore, const QList<uint64_t>& ids)
{
  // Leaves the tables as they are, unlike timerUpdate(), which clears the current entries in this
  // case.
  if (dataStore == nullptr || ids.isEmpty())
    return;
  updateCurrentData_(*dataStore, ids);
  // Stored rows carry no entity name, so they are listed for one entity only; with several ids the
  // section is hidden.
  if (ids.size() == 1)
  {
    model_->setEntries(storedEntries_(*dataStore, ids.front()));
    if (newestFirstOnFill_)
    {
      // Sorts the proxy directly and then sets the header arrow to match, so that the two do not
      // disagree.
      sortModel_->sort(TIME_COLUMN, Qt::DescendingOrder);
      dataTree_->header()->setSortIndicator(TIME_COLUMN, Qt::DescendingOrder);
    }
    // Counts entries, not records, as one record can give several rows.
    storedBox_->setSuffix(tr("%1 Stored Data Points").arg(model_->rowCount()));
    dataTree_->resizeColumnToContents(TIME_COLUMN);
  }
  else
    showData(false);
  currentStateView_->resizeColumnToContents(0);
}

void EntriesDataTab::timerUpdate(kelData::DataStore* dataStore, const QList<uint64_t>& ids)
{
  // Refreshes the current entries and leaves the stored list alone, which keeps the regular update
  // cheap.
  if (dataStore != nullptr && !ids.isEmpty())
    updateCurrentData_(*dataStore, ids);
  else
    currentStateView_->clear();
}

void EntriesDataTab::updateCurrentData_(const kelData::DataStore& dataStore, const QList<uint64_t>& ids)
{
  // The selected row is found again by its entity and name.
  QString selectedEntity;
  QString selectedName;
  // The texts are copied before clear(), which deletes the items. Afterwards the pointers in this
  // list dangle, and only its emptiness may be tested.
  const QList<QTreeWidgetItem*> selected = currentStateView_->selectedItems();
  if (!selected.isEmpty())
  {
    selectedEntity = selected.front()->text(0);
    selectedName = selected.front()->text(1);
  }
  currentStateView_->clear();
  QTreeWidgetItem* reselect = nullptr;
  for (uint64_t id : ids)
  {
    const QString name = QString::fromStdString(kelData::DataStoreHelpers::nameOrAliasFromId(id, &dataStore, false));
    for (const auto& [entryName, value] : currentEntries_(dataStore, id))
    {
      // The item has no owner until addTopLevelItem() passes it to the view.
      auto* item = new QTreeWidgetItem({name, QString::fromStdString(entryName), QString::fromStdString(value)});
      currentStateView_->addTopLevelItem(item);
      // The emptiness test keeps a row with blank entity and name from matching when nothing was
      // selected. If several rows match, the last one wins.
      if (!selected.isEmpty() && name == selectedEntity && item->text(1) == selectedName)
        reselect = item;
    }
  }
  if (reselect != nullptr)
    reselect->setSelected(true);
  // A single entity needs no name column.
  currentStateView_->setColumnHidden(0, ids.size() == 1);
}

void EntriesDataTab::tableItemSelected_(const QModelIndex& index)
{
  double time = 0;
  // The clicked index belongs to the proxy: after sorting, its row 0 may be row 5 of the model, so
  // it must be mapped before the time is read.
  if (model_->getTime(sortModel_->mapToSource(index), time) == 0)
    emit timeRequested(time);
}

void EntriesDataTab::updateVisibility_()
{
  storedBox_->setRefreshEnabled(clock_ != nullptr && clock_->isLiveMode());
  // Sent for either mode, so the list is asked for again on leaving live mode too.
  emit dataListUpdateRequested();
}

UTILS::RefreshGroupBox* EntriesDataTab::storedGroup_() const { return storedBox_; }

void EntriesDataTab::setAlternatingRowColors_(bool alternate)
{
  currentStateView_->setAlternatingRowColors(alternate);
  dataTree_->setAlternatingRowColors(alternate);
}

// Has no effect on rows already shown; fillTab() reads the flag at its next run.
void EntriesDataTab::setNewestFirstOnFill_(bool newestFirst) { newestFirstOnFill_ = newestFirst; }

// This kind of tab has no sections for properties, preferences or commands: their queries answer
// false and their show methods do nothing.
bool EntriesDataTab::hasProperties() const { return false; }
void EntriesDataTab::showProperties(bool) {}
bool EntriesDataTab::hasPreferences() const { return false; }
void EntriesDataTab::showPreferences(bool) {}
bool EntriesDataTab::hasCurrentState() const { return true; }
void EntriesDataTab::showCurrentState(bool show) { currentBox_->setVisible(show); }
bool EntriesDataTab::hasData() const { return true; }
void EntriesDataTab::showData(bool show) { storedBox_->setVisible(show); }
bool EntriesDataTab::hasCommands() const { return false; }
void EntriesDataTab::showCommands(bool) {}

// The store parameter is not used, as each call that needs a store is given one. The role passed
// on must differ from Qt::DisplayRole, or the times would sort as text.
CategoryDataTab::CategoryDataTab(kelData::DataStore*, kelCore::Clock* clock, const kelCore::TextFormatter& formatter,
  const UTILS::UnitContext& unitContext, QWidget* parent)
  : EntriesDataTab(clock, formatter, unitContext,
      {tr("Category Data"), tr("Current Category Data"), tr("All Category Data"), tr("Name"), tr("Value")},
      Qt::UserRole + 2, parent)
{
  setObjectName(QStringLiteral("CategoryDataTab"));
  setAlternatingRowColors_(true);
}

std::vector<std::pair<std::string, std::string>> CategoryDataTab::currentEntries_(const kelData::DataStore& dataStore,
  uint64_t id) const
{
  std::vector<std::pair<std::string, std::string>> entries;
  const kelData::CategoryDataSlice* slice = dataStore.categoryDataSlice(id);
  // An entity without category data gives an empty list, and so no rows.
  if (slice == nullptr)
    return entries;
  for (kelData::CategoryDataSlice::Iterator iterator = slice->current(); iterator.hasNext();)
  {
    const kelData::CategoryDataSlice::NameValuePtr pair = iterator.next();
    entries.emplace_back(pair->name(), pair->value());
  }
  return entries;
}

std::vector<TimedEntry> CategoryDataTab::storedEntries_(const kelData::DataStore& dataStore, uint64_t id) const
{
  std::vector<TimedEntry> entries;
  if (const kelData::CategoryDataSlice* slice = dataStore.categoryDataSlice(id))
  {
    // A record without a category shows nothing.
    visitRecords<kelData::CategoryData>(*slice, [&entries](const kelData::CategoryData& record) {
      // Uses the first entry of a record, so a record gives at most one row, whereas
      // GenericDataTab makes a row of each entry.
      if (record.entry_size() > 0)
        entries.push_back({record.time(), record.entry(0).key(), record.entry(0).value()});
    });
  }
  return entries;
}

GenericDataTab::GenericDataTab(kelData::DataStore*, kelCore::Clock* clock, const kelCore::TextFormatter& formatter,
  const UTILS::UnitContext& unitContext, QWidget* parent)
  : EntriesDataTab(clock, formatter, unitContext,
      {tr("Generic Data"), tr("Current Generic Data"), tr("All Generic Data"), tr("Tag"), tr("Data")},
      Qt::UserRole + 1, parent)
{
  setObjectName(QStringLiteral("GenericDataTab"));
  // Each fill puts the latest generic data on top, even if the user had chosen another order
  // before.
  setNewestFirstOnFill_(true);
  storedGroup_()->setButtonToolTip(kelQt::formatTooltip(
    tr("Refresh"), tr("Refreshes the stored generic data list, only available during live mode.")));
}

void GenericDataTab::timerUpdate(kelData::DataStore* dataStore, const QList<uint64_t>& ids)
{
  // Skips the base call when nothing is selected, so the last rows stay visible where the base
  // would clear them.
  if (dataStore != nullptr && !ids.isEmpty())
    EntriesDataTab::timerUpdate(dataStore, ids);
}

std::vector<std::pair<std::string, std::string>> GenericDataTab::currentEntries_(const kelData::DataStore& dataStore,
  uint64_t id) const
{
  std::vector<std::pair<std::string, std::string>> entries;
  const kelData::GenericDataSlice* slice = dataStore.genericDataSlice(id);
  // Null both for an entity without a slice and for a slice with no current record, so one test
  // covers the two cases.
  const kelData::GenericData* current = slice ? slice->current() : nullptr;
  if (current == nullptr)
    return entries;
  for (const kelData::GenericData::Entry& entry : current->entry())
    entries.emplace_back(entry.key(), entry.value());
  return entries;
}

std::vector<TimedEntry> GenericDataTab::storedEntries_(const kelData::DataStore& dataStore, uint64_t id) const
{
  std::vector<TimedEntry> entries;
  if (const kelData::GenericDataSlice* slice = dataStore.genericDataSlice(id))
  {
    visitRecords<kelData::GenericData>(*slice, [&entries](const kelData::GenericData& record) {
      // A record with three entries becomes three rows of the same time; one without entries adds
      // none.
      for (const kelData::GenericData::Entry& entry : record.entry())
        entries.push_back({record.time(), entry.key(), entry.value()});
    });
  }
  return entries;
}

}
