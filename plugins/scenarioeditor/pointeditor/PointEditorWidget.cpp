/*
 * Edits one entity's data in a table and holds the edits back until the user applies them. The
 * entity tree supplies the ID, the model hands it to the current data source, and the tree view
 * shows the rows through a proxy that sorts and filters them. View rows and model rows therefore
 * differ, and an index has to be mapped when it crosses between the two. Choosing another entity
 * or another data type asks first while the model holds unsaved edits. The formatter and the point
 * source work from one unit context, which applyUnitsChange refreshes before it tells the model.
 */
#include "plugins/scenarioeditor/pointeditor/PointEditorWidget.h"

#include <algorithm>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include "core/geodesy/UnitsRegistry.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/pointeditor/AvoidNoopEditsDelegate.h"
#include "plugins/scenarioeditor/pointeditor/CategoryDataSource.h"
#include "plugins/scenarioeditor/pointeditor/DataTableDataSource.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataModel.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataRoles.h"
#include "plugins/scenarioeditor/pointeditor/EntityDataSourceProxy.h"
#include "plugins/scenarioeditor/pointeditor/GenericDataSource.h"
#include "plugins/scenarioeditor/pointeditor/KeySortFilter.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/UnitSettings.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "ui_PointEditorWidget.h"

namespace QtSep
{
namespace
{

// The lower bound of 0 matters to the cast: a negative setting would turn into a huge unsigned
// precision.
unsigned int precisionSetting(int defaultValue, const std::string& key)
{
  return static_cast<unsigned int>(PURegistry::loadReg(defaultValue, key, 0, MAX_PRECISION));
}

/// Units named by the setting; the units as they stand when the name is unknown.
kelCore::Units unitsSetting(
  const kelCore::UnitsRegistry& registry, const char* defaultName, const std::string& key, const kelCore::Units& current)
{
  kelCore::Units units;
  // A result of 0 means that the name was found; with any other result the filled-in units are
  // ignored.
  return registry.unitsByName(PURegistry::loadReg(defaultName, key), units) == 0 ? units : current;
}

}

// An empty question function is replaced by the message box, so ask_ can be called without a
// check. The formatter gets the address of units_, not a copy.
PointEditorWidget::PointEditorWidget(kelQt::EntityTreeComposite& entityList, QWidget* parent, Question ask)
  : TabWidget(parent),
    entityList_(entityList),
    ui_(std::make_unique<Ui_PointEditorWidget>()),
    ask_(ask ? std::move(ask) : Question(askInMessageBox)),
    formatter_(&units_),
    keyFilter_(new KeySortFilter(this)),
    model_(new EntityDataModel(this))
{
  // The form fills an inner frame that covers the tab.
  auto* frame = new QFrame(this);
  ui_->setupUi(frame);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);

  units_.setReferenceYear(DOVeri::getReferenceYear());
  // The index in the combo box is passed to setEditType_ as the type, so the order of these texts
  // must match the values of POINT_DATA, CATEGORY_DATA, GENERIC_DATA and DATA_TABLES.
  for (const char* text : {"Point Data", "Category Data", "Generic Data", "Data Tables"})
    ui_->typeComboBox->addItem(tr(text));
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so
  // setEditType_ can put the old index back without being called again.
  connect(ui_->typeComboBox, QOverload<int>::of(&QComboBox::activated), this, &PointEditorWidget::setEditType_);

  keyFilter_->setSourceModel(model_);
  // Sorting on the raw values avoids the order of displayed text, in which "10" comes before "9".
  keyFilter_->setSortRole(RAW_ROLE);
  ui_->treeView->setModel(keyFilter_);
  ui_->treeView->setSortingEnabled(true);
  ui_->treeView->sortByColumn(0, Qt::AscendingOrder);
  ui_->treeView->setItemDelegate(new AvoidNoopEditsDelegate(ui_->treeView));
  ui_->treeView->setContextMenuPolicy(Qt::CustomContextMenu);

  // setModel creates the view's selection model, so this connection has to come after it. A later
  // setModel would bring a new selection model that is not connected.
  connect(ui_->treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PointEditorWidget::updateEnables_);
  connect(ui_->treeView, &QTreeView::customContextMenuRequested, this, &PointEditorWidget::displayRightClickMenu_);
  connect(model_, &QAbstractItemModel::dataChanged, this, &PointEditorWidget::updateEnables_);
  connect(model_, &QAbstractItemModel::modelReset, this, &PointEditorWidget::updateEnables_);
  connect(model_, &QAbstractItemModel::rowsMoved, this, &PointEditorWidget::updateView_);
  connect(ui_->findPushButton, &QPushButton::clicked, this, &PointEditorWidget::findAtCurrentTime_);
  connect(ui_->addPushButton, &QPushButton::clicked, this, &PointEditorWidget::addRow_);
  connect(ui_->resetPushButton, &QPushButton::clicked, this, &PointEditorWidget::resetModel);
  connect(ui_->deletePushButton, &QPushButton::clicked, this, &PointEditorWidget::deleteRows_);
  connect(ui_->applyPushButton, &QPushButton::clicked, this, &PointEditorWidget::applyModel_);

  ui_->typeComboBox->setToolTip(kelQt::formatTooltip(tr("Type"), tr("Selects the type of data to edit.")));
  ui_->findPushButton->setToolTip(
    kelQt::formatTooltip(tr("Find Current"), tr("Highlight the data row closest to the current scenario time.")));
  ui_->addPushButton->setToolTip(kelQt::formatTooltip(tr("Add"), tr("Add a new row.")));
  ui_->resetPushButton->setToolTip(kelQt::formatTooltip(tr("Reset"), tr("Discard all changes.")));
  ui_->deletePushButton->setToolTip(kelQt::formatTooltip(tr("Delete"), tr("Delete the selected rows.")));
  ui_->applyPushButton->setToolTip(
    kelQt::formatTooltip(tr("Apply"), tr("Push the changes to ORVANE.  This action cannot be undone.")));

  // Makes the first data source. setEditType_ returns at once for the type already set, so
  // editType_ has to start with a value other than POINT_DATA.
  setEditType_(POINT_DATA);
  applyUnitsChange();
}

PointEditorWidget::~PointEditorWidget()
{
  // The members, source_ among them, are destroyed before the child objects of this widget, and
  // the model is such a child. Detaching it here keeps it from holding a pointer to a deleted
  // source.
  model_->setDataSource(nullptr);
}

// The tree's selection is followed only while the tab is active. The early return also prevents a
// second connection, which would run setEntity_ twice for one selection.
void PointEditorWidget::setTabActive(bool active)
{
  if (active == tabActive_)
    return;
  tabActive_ = active;
  if (active)
  {
    connect(&entityList_, &kelQt::EntityTreeComposite::itemsSelected, this, &PointEditorWidget::setEntity_);
    // Selections made while the tab was inactive were not heard, so the present one is fetched.
    setEntity_(entityList_.selectedItems());
    return;
  }
  model_->setUniqueId(0);
  disconnect(&entityList_, &kelQt::EntityTreeComposite::itemsSelected, this, &PointEditorWidget::setEntity_);
}

void PointEditorWidget::listenToEvents(PIApplicationEvents_t event, void* data)
{
  if (event == PI_APPEVENT_LOADFILE)
    setReferenceYear(DOVeri::getReferenceYear());
  // The entity shown is gone with the scenario as well: the editor drops it without a word, and asks the next
  // scenario nothing about its ID.
  else if (event == PI_APPEVENT_CLOSEFILE ||
           (event == PI_APPEVENT_REMOVEOBJECT && data != nullptr && *static_cast<uint64_t*>(data) == model_->uniqueId()))
  {
    model_->setUniqueId(0);
    updateEnables_();
  }
}

int PointEditorWidget::handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event)
{
  return source_ ? source_->handleMouseEvent(type, event) : 0;
}

void PointEditorWidget::applyUnitsChange()
{
  kelCore::UnitsRegistry registry;
  registry.registerDefaultUnits();
  units_.setTimeFormat(static_cast<kelCore::TimeFormat>(PURegistry::loadReg(TIME_FORMAT_DEFAULT, TIME_FORMAT_KEY, 1, 6)));
  units_.setTimePrecision(precisionSetting(TIME_PRECISION_DEFAULT, TIME_PRECISION_KEY));
  units_.setGeodeticFormat(static_cast<kelCore::GeodeticFormat>(PURegistry::loadReg(GEODETIC_FORMAT_DEFAULT, GEODETIC_FORMAT_KEY, 0, 4)));
  units_.setGeodeticPrecision(precisionSetting(GEODETIC_PRECISION_DEFAULT, GEODETIC_PRECISION_KEY));
  units_.setDistanceUnits(unitsSetting(registry, DISTANCE_UNITS_DEFAULT, DISTANCE_UNITS_KEY, units_.distanceUnits()));
  units_.setDistancePrecision(precisionSetting(DISTANCE_PRECISION_DEFAULT, DISTANCE_PRECISION_KEY));
  units_.setAltitudeUnits(unitsSetting(registry, ALTITUDE_UNITS_DEFAULT, ALTITUDE_UNITS_KEY, units_.altitudeUnits()));
  units_.setAltitudePrecision(precisionSetting(ALTITUDE_PRECISION_DEFAULT, ALTITUDE_PRECISION_KEY));
  units_.setAngleUnits(unitsSetting(registry, ANGLE_UNITS_DEFAULT, ANGLE_UNITS_KEY, units_.angleUnits()));
  units_.setAnglePrecision(precisionSetting(ANGLE_PRECISION_DEFAULT, ANGLE_PRECISION_KEY));
  units_.setSpeedUnits(unitsSetting(registry, SPEED_UNITS_DEFAULT, SPEED_UNITS_KEY, units_.speedUnits()));
  units_.setSpeedPrecision(precisionSetting(SPEED_PRECISION_DEFAULT, SPEED_PRECISION_KEY));
  units_.setGenericPrecision(precisionSetting(GENERIC_PRECISION_DEFAULT, GENERIC_PRECISION_KEY));
  // The range 1 to 8 is the one for which PlatformDataSource has columns.
  units_.setCoordinateSystem(static_cast<kelCore::CoordinateSystem>(PURegistry::loadReg(COORDINATE_SYSTEM_DEFAULT, COORDINATE_SYSTEM_KEY, 1, 8)));
  // Comes last, because the sources take the coordinate system and the units from units_.
  model_->applyUnitsChange();
}

bool PointEditorWidget::dirty() const
{
  return model_->isDirty();
}

// Returns true without a question when there are no edits; otherwise the user's answer decides.
bool PointEditorWidget::letsScenarioGo(const QString& file)
{
  const QString question =
    tr("Opening %1 replaces the scenario and will result in loss of unsaved changes.  Still open it?").arg(file);
  return !model_->isDirty() || ask_(tr("Unsaved Changes"), question);
}

void PointEditorWidget::entitiesModified(const std::vector<uint64_t>& ids)
{
  setReferenceYear(DOVeri::getReferenceYear());
  if (std::find(ids.begin(), ids.end(), model_->uniqueId()) != ids.end())
    resetModel();
}

uint64_t PointEditorWidget::uniqueId() const
{
  return model_->uniqueId();
}

void PointEditorWidget::setReferenceYear(int year)
{
  units_.setReferenceYear(year);
}

// Setting the same ID again makes the source load the entity afresh, which drops the edits. While
// applyModel_ reports its change, the notice can come back here through entitiesModified;
// applying_ blocks the reload then, so that edits the host refused stay in the table.
void PointEditorWidget::resetModel()
{
  if (applying_)
    return;
  model_->setUniqueId(model_->uniqueId());
  updateEnables_();
}

// Has to run after each change of the rows, the edits or the selection that the connected signals
// do not report. Apply needs edits that are also valid: a platform left with a single row at time
// 5 cannot be applied, while a single static row can.
void PointEditorWidget::updateEnables_()
{
  ui_->findPushButton->setEnabled(model_->rowCount() > 0);
  ui_->resetPushButton->setEnabled(model_->isDirty());
  ui_->deletePushButton->setEnabled(model_->canDeleteRow() && ui_->treeView->selectionModel()->hasSelection());
  ui_->applyPushButton->setEnabled(model_->isDirty() && model_->isValid());
  ui_->addPushButton->setEnabled(true);
}

// Pending edits decide whether the switch happens. Valid ones are applied on yes and dropped on
// no; invalid ones can only be dropped, and a no keeps the present entity. With several entities
// selected the first is shown, and an empty selection gives ID 0, which clears the table.
void PointEditorWidget::setEntity_(QList<uint64_t> ids)
{
  if (model_->isDirty())
  {
    if (model_->isValid())
    {
      if (ask_(tr("Save Changes"), tr("Save changes before switching?")))
      {
        applyModel_();
        // Edits that the host refused stay in the table to be mended: the switch would drop them.
        if (model_->isDirty())
        {
          keepEntityShown_();
          return;
        }
      }
    }
    else if (!ask_(tr("Abandon Changes"), tr("Current changes are invalid. Switch without saving?")))
    {
      keepEntityShown_();
      return;
    }
  }
  model_->setUniqueId(ids.isEmpty() ? 0 : ids.front());
  // Fits each column to its contents and adds 10 pixels, so a column measured at 80 becomes 90
  // wide.
  for (int column = 0; column < model_->columnCount(); ++column)
  {
    ui_->treeView->resizeColumnToContents(column);
    ui_->treeView->setColumnWidth(column, ui_->treeView->columnWidth(column) + 10);
  }
  updateEnables_();
}

// Moves the tree's selection back to the entity in the table. The signal is disconnected
// meanwhile, since the selection change would otherwise enter setEntity_ again and repeat the
// question. Reconnecting is right because setEntity_ runs only while the tab is active and the
// connection exists.
void PointEditorWidget::keepEntityShown_()
{
  disconnect(&entityList_, &kelQt::EntityTreeComposite::itemsSelected, this, &PointEditorWidget::setEntity_);
  entityList_.setSelected(model_->uniqueId());
  connect(&entityList_, &kelQt::EntityTreeComposite::itemsSelected, this, &PointEditorWidget::setEntity_);
}

// Takes the first row at or after the scenario time, or the last row when all are earlier. With
// rows at 0, 10 and 20, time 8 finds 10 and time 25 finds 20. The scan goes by model rows, so it
// relies on the source's time order and not on how the view is sorted.
void PointEditorWidget::findAtCurrentTime_()
{
  const int rows = model_->rowCount();
  if (rows == 0)
    return;
  const double now = DOVeri::clockGetTime();
  int found = rows - 1;
  for (int row = 0; row < rows; ++row)
  {
    if (model_->data(model_->index(row, 0), TIME_ROLE).toDouble() >= now)
    {
      found = row;
      break;
    }
  }
  selectModelRow_(found);
}

void PointEditorWidget::addRow_()
{
  const std::vector<int> selected = selectedRows_();
  // Copies the selected row that comes first in the model; -1 stands for no selection. A returned
  // -1 means that there is no new row to select.
  const int row = model_->copyRow(selected.empty() ? -1 : selected.front());
  if (row != -1)
    selectModelRow_(row);
  updateEnables_();
}

void PointEditorWidget::deleteRows_()
{
  model_->deleteRows(selectedRows_());
  updateEnables_();
}

void PointEditorWidget::applyModel_()
{
  model_->commitChanges();
  updateEnables_();
  applying_ = true;
  fireChangeCallback(model_->uniqueId());
  applying_ = false;
  DOVeri::clockSetTime(DOVeri::clockGetTime(), 0);
}

// Returns null when there is no cell at the position or no action fits it. The caller owns the
// menu. The cell is remembered in menuIndex_ as a model index, which the actions read when they
// run.
QMenu* PointEditorWidget::createRightClickMenu(const QPoint& position)
{
  const QModelIndex proxyIndex = ui_->treeView->indexAt(position);
  if (!proxyIndex.isValid())
    return nullptr;
  menuIndex_ = keyFilter_->mapToSource(proxyIndex);
  const double time = model_->data(menuIndex_, TIME_ROLE).toDouble();
  const bool inClock = DOVeri::clockGetBegin() <= time && time <= DOVeri::clockGetEnd();
  const bool cellDirty = model_->data(menuIndex_, CELL_DIRTY_ROLE).toBool();
  // Revert Line is offered only for edits in other cells of the row. With one edit in column 2, a
  // click there offers Revert Field alone, and a click on column 0 offers Revert Line alone.
  bool otherDirty = false;
  for (int column = 0; column < model_->columnCount(); ++column)
    otherDirty = otherDirty ||
                 (column != menuIndex_.column() &&
                   model_->data(model_->index(menuIndex_.row(), column), CELL_DIRTY_ROLE).toBool());
  if (!inClock && !cellDirty && !otherDirty)
    return nullptr;
  auto* menu = new QMenu;
  if (inClock)
    menu->addAction(tr("Set Scenario Time to Row Time"), this, &PointEditorWidget::setScenarioTimeToRowTime_);
  if (cellDirty)
    menu->addAction(tr("Revert Field"), this, &PointEditorWidget::revertField_);
  if (otherDirty)
    menu->addAction(tr("Revert Line"), this, &PointEditorWidget::revertLine_);
  return menu;
}

void PointEditorWidget::displayRightClickMenu_(QPoint position)
{
  std::unique_ptr<QMenu> menu(createRightClickMenu(position));
  // exec returns once the menu is closed, so the menu can be deleted at the end of this function.
  if (menu)
    menu->exec(QCursor::pos());
}

void PointEditorWidget::setScenarioTimeToRowTime_()
{
  const double time = model_->data(menuIndex_, TIME_ROLE).toDouble();
  // A static point has time -1, which is no scenario time.
  if (time >= 0.0)
    DOVeri::clockSetTime(time, 0);
}

void PointEditorWidget::revertField_()
{
  if (!menuIndex_.isValid())
    return;
  model_->revert(menuIndex_);
  updateEnables_();
}

void PointEditorWidget::revertLine_()
{
  if (!menuIndex_.isValid())
    return;
  // The time goes last, so that the row cannot move away before its other cells are reverted.
  const int row = menuIndex_.row();
  for (int column = model_->columnCount() - 1; column >= 0; --column)
    model_->revert(model_->index(row, column));
  updateEnables_();
}

// Keeps a row in sight when a new time moves it. Moved from row 2 to destination 6 it ends up at
// 5, as its old place closes up; moved from 5 to destination 2 it stands at 2.
void PointEditorWidget::updateView_(const QModelIndex&, int start, int, const QModelIndex&, int row)
{
  // A row moved down stands just before the destination index.
  const int moved = row > start ? row - 1 : row;
  ui_->treeView->scrollTo(keyFilter_->mapFromSource(model_->index(moved, 0)));
}

void PointEditorWidget::setEditType_(int type)
{
  if (type == editType_)
    return;
  if (model_->isDirty() &&
      !ask_(tr("Unsaved Changes"), tr("Switching types will result in loss of unsaved changes.  Still switch type?")))
  {
    ui_->typeComboBox->setCurrentIndex(editType_);
    return;
  }
  editType_ = type;
  // Read before the source is detached, so that the new source can load the same entity.
  const uint64_t id = model_->uniqueId();
  // The model must let go of the old source before the assignment to source_ deletes it.
  model_->setDataSource(nullptr);
  // A key picked in the category or generic data would otherwise go on filtering the rows of the
  // new type.
  keyFilter_->setKey(QString());
  // takeAt hands over the layout item, which is deleted here. The widget in it belongs to the
  // source and is only released from its parent.
  while (QLayoutItem* item = ui_->customWidget->layout()->takeAt(0))
  {
    if (QWidget* own = item->widget())
      own->setParent(nullptr);
    delete item;
  }
  source_ = makeSource_(type);
  model_->setDataSource(source_.get());
  model_->setUniqueId(id);
  if (QWidget* own = source_->widget())
    ui_->customWidget->layout()->addWidget(own);
  // The new source has not seen the settings yet; the point columns, for example, are named by the
  // coordinate system.
  applyUnitsChange();
}

std::unique_ptr<DataSource> PointEditorWidget::makeSource_(int type)
{
  switch (type)
  {
  case CATEGORY_DATA:
  case GENERIC_DATA:
  {
    std::unique_ptr<TaggedTextSource> tagged;
    if (type == CATEGORY_DATA)
      tagged = std::make_unique<CategoryDataSource>(formatter_);
    else
      tagged = std::make_unique<GenericDataSource>(formatter_);
    // Qt drops this connection when the source is deleted, so setEditType_ has nothing to
    // disconnect.
    connect(tagged.get(), &TaggedTextSource::currentKeyChanged, keyFilter_, &KeySortFilter::setKey);
    return tagged;
  }
  case DATA_TABLES:
  {
    auto tables = std::make_unique<DataTableDataSource>(formatter_, ask_);
    // The two signals bracket a model reset, so the source has to emit them in pairs.
    connect(tables.get(), &DataTableDataSource::beginLayoutChanged, model_, &EntityDataModel::requestBeginResetModel);
    connect(tables.get(), &DataTableDataSource::endLayoutChanged, model_, &EntityDataModel::requestEndResetModel);
    return tables;
  }
  default:
  {
    auto points = std::make_unique<EntityDataSourceProxy>(formatter_, units_);
    connect(points.get(), &EntityDataSourceProxy::selectedTimes, this, &PointEditorWidget::setSelectedTimes_);
    return points;
  }
  }
}

// Walks the rows and the times side by side, which needs both in ascending order. Rows at 0, 5, 10
// and 15 with times 5 and 15 give rows 1 and 3. Times must match exactly; one without a row is
// passed over, and each is used up by the first row that matches it.
void PointEditorWidget::setSelectedTimes_(std::vector<double> times)
{
  QModelIndexList picked;
  size_t next = 0;
  for (int row = 0; row < model_->rowCount() && next < times.size(); ++row)
  {
    const double time = model_->data(model_->index(row, 0), TIME_ROLE).toDouble();
    while (next < times.size() && times[next] < time)
      ++next;
    if (next < times.size() && times[next] == time)
    {
      picked.push_back(keyFilter_->mapFromSource(model_->index(row, 0)));
      ++next;
    }
  }
  if (picked.isEmpty())
    return;
  // The indexes were gathered in model order, but the view may be sorted the other way. The loop
  // below needs view order to find neighbours.
  std::sort(picked.begin(), picked.end(), [](const QModelIndex& a, const QModelIndex& b) {
    return a.parent() == b.parent() ? a.row() < b.row() : a.parent() < b.parent();
  });
  QItemSelection selection;
  // Joins neighbouring view rows into one range: rows 2, 3, 4 and 7 become 2 to 4 and 7.
  for (int first = 0; first < picked.size();)
  {
    int last = first;
    while (last + 1 < picked.size() && picked[last + 1].parent() == picked[first].parent() &&
           picked[last + 1].row() == picked[last].row() + 1)
      ++last;
    selection.select(picked[first], picked[last]);
    first = last + 1;
  }
  // A single call for the whole selection replaces the old one in one step.
  ui_->treeView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  ui_->treeView->scrollTo(picked.front());
}

std::vector<int> PointEditorWidget::selectedRows_() const
{
  std::vector<int> rows;
  for (const QModelIndex& index : ui_->treeView->selectionModel()->selectedRows(0))
    rows.push_back(keyFilter_->mapToSource(index).row());
  // The view's order says nothing about the model's: view rows that map to 4 and 1 are returned as
  // 1 and 4. addRow_ relies on this when it takes the front one.
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Takes a model row and maps it to the view. Only column 0 is named, and the Rows flag extends the
// selection to the whole row.
void PointEditorWidget::selectModelRow_(int row)
{
  ui_->treeView->selectionModel()->select(
    keyFilter_->mapFromSource(model_->index(row, 0)), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}
