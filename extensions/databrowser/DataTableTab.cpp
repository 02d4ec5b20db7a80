/*
 * Shows one data table twice from a single model: all rows through a sort proxy, and the values at
 * the clock's time through a proxy cut down to one row. Choosing an entity fills the combo box,
 * whose signal hands the table to the model; timer ticks then move just the current row. A change
 * of clock mode or the refresh button selects the same table again. The clock, when there is one,
 * has to outlive the tab, which unregisters from it on destruction.
 */
#include <limits>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include "core/text/TextFormatter.h"
#include "core/time/TimeStamp.h"
#include "extensions/databrowser/DataTableTab.h"
#include "kelData/DataStore.h"
#include "kelData/DataTable.h"
#include "qttoolkit/helpers/DataTableComboBox.h"
#include "utils/qt/RefreshGroupBox.h"
#include "utils/qt/UnitContext.h"

namespace Orvane::DataBrowser
{

namespace
{

/// The width of the time columns, in pixels.
const int TIME_COLUMN_WIDTH = 180;
/// The id of no entity, which empties the table list.
const uint64_t NO_ENTITY = std::numeric_limits<uint64_t>::max();

}

DataTableModel::DataTableModel(const kelCore::TextFormatter& formatter, const UTILS::UnitContext* unitContext,
  QObject* parent)
  : kelQt::DataTableModel(parent),
    formatter_(formatter),
    unitContext_(unitContext)
{
  // These three settings change how times print but not the times themselves, so the time column
  // is announced as changed and the table is not read again.
  connect(unitContext_, &UTILS::UnitContext::timeFormatChanged, this, &DataTableModel::invalidateTimes_);
  connect(unitContext_, &UTILS::UnitContext::timePrecisionChanged, this, &DataTableModel::invalidateTimes_);
  connect(unitContext_, &UTILS::UnitContext::timeZoneChanged, this, &DataTableModel::invalidateTimes_);
  connect(unitContext_, &UTILS::UnitContext::genericPrecisionChanged, this, &DataTableModel::setGenericPrecision);
  // The signal reports later changes only, so the starting precision is taken over by hand.
  setGenericPrecision(unitContext_->genericPrecision());
}

// The row is checked against the table but has no say in the value, which depends on the column
// and the time alone. An iterator with nothing at that time gives "NULL", while an index outside
// the table gives an invalid variant.
QVariant DataTableModel::dataAtTime(const QModelIndex& index, double time) const
{
  if (!index.isValid() || dataTable_ == nullptr || static_cast<size_t>(index.row()) >= rowTimes_.size() ||
      static_cast<size_t>(index.column()) >= columns_.size())
    return QVariant();
  if (index.column() == 0)
    return QString::fromStdString(formatter_.formatTime(time));
  const kelData::TableColumn& column = *columns_[index.column()];
  kelData::TableColumn::Iterator iterator = column.iteratorAt(time);
  if (!iterator.hasNext())
    return QStringLiteral("NULL");
  return cellDisplayValue_(column.variableType(), iterator);
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const
{
  // Alignment is answered with nothing, so views fall back to their default instead of the base
  // class's choice.
  if (!index.isValid() || dataTable_ == nullptr || static_cast<size_t>(index.row()) >= rowTimes_.size() ||
      static_cast<size_t>(index.column()) >= columns_.size() || role == Qt::TextAlignmentRole)
    return QVariant();
  if (role == Qt::DisplayRole && index.column() == 0)
    return QString::fromStdString(formatter_.formatTime(rowTimes_[index.row()]));
  // Column 0 reaches the base class for roles other than display, so sorting by the sort role does
  // not go by the formatted time text.
  return kelQt::DataTableModel::data(index, role);
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return unitContext_->timeZone() == kelCore::TIMEZONE_LOCAL ? tr("Time (Local)") : tr("Time");
  return kelQt::DataTableModel::headerData(section, orientation, role);
}

void DataTableModel::invalidateTimes_()
{
  // An empty table has no last row to name, hence the check. The header is announced separately
  // because its title depends on the time zone.
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
  if (columnCount() > 0)
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

CurrentDataTableModel::CurrentDataTableModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void CurrentDataTableModel::setTime(double time)
{
  // An unset time equals no number, so the first call gets through; a stopped clock then causes no
  // repaints.
  if (time_ == time)
    return;
  time_ = time;
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Cuts the table to one row that stands for the current time, not for the first stored one: 500
// source rows give 1, an empty table gives 0.
int CurrentDataTableModel::rowCount(const QModelIndex& parent) const
{
  if (sourceModel() == nullptr)
    return 0;
  return QSortFilterProxyModel::rowCount(parent) != 0 ? 1 : 0;
}

QVariant CurrentDataTableModel::data(const QModelIndex& index, int role) const
{
  const auto* source = dynamic_cast<const DataTableModel*>(sourceModel());
  if (source == nullptr)
    return QVariant();
  // Row 0 is passed on unmapped, just to get a source index in range. Display text comes from the
  // set time and is blank until one is set; other roles are those of the source's row 0.
  const QModelIndex sourceIndex = source->index(index.row(), index.column());
  if (role == Qt::DisplayRole)
    return time_ ? source->dataAtTime(sourceIndex, *time_) : QVariant();
  return source->data(sourceIndex, role);
}

/// Follows the clock between file and live mode.
class DataTableTab::TimeModeObserver : public kelCore::Clock::ModeChangeObserver
{
public:
  // The tab is held by a plain pointer, so the tab has to unregister this observer before it goes.
  explicit TimeModeObserver(DataTableTab* tab) : tab_(tab) {}
  void onModeChange(kelCore::Clock::Mode) override { tab_->updateVisibility_(); }
  void onDirectionChange(kelCore::TimeDirection) override {}
  void onScaleChange(double) override {}
  void onBoundsChange(const kelCore::TimeStamp&, const kelCore::TimeStamp&) override {}
  void onCanLoopChange(bool) override {}
  void onUserEditableChanged(bool) override {}

private:
  DataTableTab* tab_;
};

DataTableTab::DataTableTab(kelData::DataStore* dataStore, kelCore::Clock* clock,
  const kelCore::TextFormatter& formatter, const UTILS::UnitContext* unitContext, QWidget* parent)
  : QWidget(parent),
    dataStore_(dataStore),
    clock_(clock)
{
  setObjectName(QStringLiteral("DataTableTab"));
  setWindowTitle(tr("Data Tables"));
  auto* selection = new QWidget;
  selection->setObjectName(QStringLiteral("tableSelectionFrame"));
  auto* selectionLayout = new QHBoxLayout(selection);
  selectionLayout->setContentsMargins(0, 0, 0, 0);
  selectionLayout->addWidget(new QLabel(tr("Data Table:")));
  comboBox_ = new kelQt::DataTableComboBox;
  comboBox_->setObjectName(QStringLiteral("dataTableComboBox"));
  comboBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  selectionLayout->addWidget(comboBox_);
  // The box's selection signal is connected further down, once the models exist, because the slot
  // uses them.
  comboBox_->setProviders(dataStore_);

  currentBox_ = new QGroupBox(tr("Current Data"));
  currentBox_->setObjectName(QStringLiteral("currentGroupBox"));
  currentTreeView_ = new QTreeView;
  currentTreeView_->setObjectName(QStringLiteral("currentTreeView"));
  (new QVBoxLayout(currentBox_))->addWidget(currentTreeView_);
  allBox_ = new UTILS::RefreshGroupBox;
  allBox_->setObjectName(QStringLiteral("allRefreshGroupBox"));
  allBox_->setTitle(tr("All Data"));
  auto* canvas = new QWidget;
  canvas->setObjectName(QStringLiteral("canvas"));
  auto* canvasLayout = new QVBoxLayout(canvas);
  canvasLayout->setContentsMargins(0, 0, 0, 0);
  dataTableView_ = new QTreeView;
  dataTableView_->setObjectName(QStringLiteral("dataTableView"));
  canvasLayout->addWidget(dataTableView_);
  allBox_->setWidget(canvas);
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setObjectName(QStringLiteral("splitter"));
  splitter->addWidget(currentBox_);
  splitter->addWidget(allBox_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(selection);
  layout->addWidget(splitter);

  model_ = new DataTableModel(formatter, unitContext, this);
  sortModel_ = new QSortFilterProxyModel(this);
  sortModel_->setSourceModel(model_);
  sortModel_->setSortRole(kelQt::DataTableModel::SORT_ROLE);
  dataTableView_->setModel(sortModel_);
  dataTableView_->setSortingEnabled(true);
  // Enabling sorting has already sorted by the header's own column and order; this puts the newest
  // rows on top.
  dataTableView_->sortByColumn(0, Qt::DescendingOrder);
  dataTableView_->setColumnWidth(0, TIME_COLUMN_WIDTH);
  currentModel_ = new CurrentDataTableModel(this);
  currentModel_->setSourceModel(model_);
  currentTreeView_->setModel(currentModel_);
  currentTreeView_->setColumnWidth(0, TIME_COLUMN_WIDTH);

  connect(dataTableView_, &QTreeView::clicked, this, &DataTableTab::tableItemSelected_);
  connect(comboBox_, &kelQt::DataTableComboBox::dataTableSelected, this, &DataTableTab::tableSelected_);
  connect(allBox_, &UTILS::RefreshGroupBox::refreshClicked, this, &DataTableTab::refreshData_);
  if (clock_ != nullptr)
  {
    observer_ = std::make_shared<TimeModeObserver>(this);
    clock_->registerModeChangeCallback(observer_);
  }
  // Comes last because it runs through the refresh, which uses the models, the views and the group
  // box made above.
  updateVisibility_();
}

DataTableTab::~DataTableTab()
{
  // The observer goes first, so no mode change can reach a tab being torn down. The child widgets
  // and models are still alive here, so a selection signalled while the box lets go of the store
  // is still handled.
  if (clock_ != nullptr)
    clock_->removeModeChangeCallback(observer_);
  comboBox_->setProviders(nullptr);
  model_->setDataTable(nullptr);
}

void DataTableTab::fillTab(kelData::DataStore* dataStore, const QList<uint64_t>& ids)
{
  if (dataStore == nullptr || ids.isEmpty())
    return;
  const bool single = ids.size() == 1;
  // The tables come from the store given to the constructor; the one passed in is merely checked
  // for null. Two selected ids, for example, become the id of no entity.
  comboBox_->setEntity(single ? ids.front() : NO_ENTITY);
  // The list now shows the first table, or none, and tells the tab through dataTableSelected.
  comboBox_->setEnabled(single);
}

void DataTableTab::timerUpdate(kelData::DataStore*, const QList<uint64_t>&) { updateCurrentTime_(); }

void DataTableTab::updateCurrentTime_()
{
  // Converts the clock's time to seconds from the store's reference year. Without a store or a
  // clock no time is set, and the current row stays blank.
  if (dataStore_ != nullptr && clock_ != nullptr)
    currentModel_->setTime(clock_->currentTime().secondsSinceRefYear(dataStore_->referenceYear()).toDouble());
}

void DataTableTab::tableSelected_(kelData::DataTable* table)
{
  // The time is set before the table, so the new table's current row does not start at the time of
  // the last tick.
  updateCurrentTime_();
  model_->setDataTable(table);
  // The count is read after the table is set, so that it belongs to the new table.
  allBox_->setSuffix(tr("%1 Stored Data Points").arg(model_->rowCount()));
  dataTableView_->sortByColumn(0, Qt::DescendingOrder);
  dataTableView_->setColumnWidth(0, TIME_COLUMN_WIDTH);
  currentTreeView_->setColumnWidth(0, TIME_COLUMN_WIDTH);
}

void DataTableTab::refreshData_()
{
  // Selecting a table sorts it newest first again, so the user's sorting is saved here and put
  // back: a table sorted by column 2 ascending stays so.
  const int column = sortModel_->sortColumn();
  const Qt::SortOrder order = sortModel_->sortOrder();
  tableSelected_(model_->dataTable());
  dataTableView_->sortByColumn(column, order);
}

void DataTableTab::updateVisibility_()
{
  // Rows can be refreshed by hand in live mode only; the call below also refreshes them once on
  // each mode change.
  allBox_->setRefreshEnabled(clock_ != nullptr && clock_->isLiveMode());
  refreshData_();
}

void DataTableTab::tableItemSelected_(const QModelIndex& index)
{
  // The click refers to the sorted view, so it is mapped back first. With three rows stored oldest
  // first and shown newest first, a click on the top row means source row 2.
  const double time = model_->getTime(sortModel_->mapToSource(index));
  if (time != kelQt::DataTableModel::INVALID_TIME)
    emit timeRequested(time);
}

// This page has two of the five sections, current state and stored data; show requests for the
// other three do nothing.
bool DataTableTab::hasProperties() const { return false; }
void DataTableTab::showProperties(bool) {}
bool DataTableTab::hasPreferences() const { return false; }
void DataTableTab::showPreferences(bool) {}
bool DataTableTab::hasCurrentState() const { return true; }
void DataTableTab::showCurrentState(bool show) { currentBox_->setVisible(show); }
bool DataTableTab::hasData() const { return true; }
void DataTableTab::showData(bool show) { allBox_->setVisible(show); }
bool DataTableTab::hasCommands() const { return false; }
void DataTableTab::showCommands(bool) {}

}
