/*
 * Shows one data table of an entity as rows that pair the values as loaded with an edited copy, so
 * that edits stay here until a commit. Picking a table in the combo box runs selectTable_, which
 * loads it between the two layout signals; setUniqueId refills the combo box and so sets off the
 * same path. Text and raw values take separate setters, and of the two only the text one locks the
 * table choice. commitChanges removes the host table and writes a new one from the edited copies,
 * with keptRows_ as the fallback, so the table id changes with a commit.
 */
#include "plugins/scenarioeditor/pointeditor/DataTableDataSource.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include "core/time/UnitContextFormatter.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/DataTableCells.h"
#include "plugins/scenarioeditor/pointeditor/RowEdits.h"
#include "plugins/scenarioeditor/shell/ClipboardFormat.h"
#include "utils/datatables/DataTableCell.h"
#include "utils/datatables/PerDataTableRowFunctor.h"

namespace QtSep
{
namespace
{

/// Hands every row of a walk on, asking for the next one.
class TableRowFunctor : public PerDataTableRowFunctor
{
public:
  explicit TableRowFunctor(std::function<void(const DataTableRowT&)> take) : take_(std::move(take)) {}

  bool operator()(const DataTableRowT& row) override
  {
    take_(row);
    return true;
  }

private:
  std::function<void(const DataTableRowT&)> take_;
};

}

// widget_ is declared ahead of the combo box and the button, so it exists when they take it as
// their parent. That parent also deletes them, which is why both are plain pointers. An empty ask
// falls back to askInMessageBox.
DataTableDataSource::DataTableDataSource(const kelCore::UnitContextFormatter& formatter, Question ask)
  : formatter_(formatter),
    ask_(ask ? std::move(ask) : Question(askInMessageBox)),
    widget_(std::make_unique<QWidget>()),
    tableChoice_(new QComboBox(widget_.get())),
    deleteButton_(new QPushButton(tr("Delete Data Table"), widget_.get()))
{
  auto* layout = new QHBoxLayout(widget_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  tableChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  layout->addWidget(tableChoice_);
  layout->addWidget(deleteButton_);
  connect(tableChoice_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DataTableDataSource::selectTable_);
  connect(deleteButton_, &QPushButton::clicked, this, &DataTableDataSource::deleteTable_);
}

DataTableDataSource::~DataTableDataSource() = default;

void DataTableDataSource::setUniqueId(uint64_t id, bool)
{
  entries_.clear();
  columns_.clear();
  // Read before the clear, which empties it: the new entity then opens on its table of the same
  // name, if it has one.
  const QString remembered = tableChoice_->currentText();
  // Clearing and refilling emit currentIndexChanged, so selectTable_ runs from within this method:
  // the first item added becomes current and its table is loaded at once. With tables A and B and
  // B remembered, A is loaded first, and B when setCurrentIndex runs below.
  tableChoice_->clear();
  std::vector<DataTableId_t> tableIds;
  DOVeri::getAllDataTableIDs(id, &tableIds);
  for (const DataTableId_t tableId : tableIds)
  {
    const std::string name = DOVeri::getDataTableName(tableId);
    if (name.rfind(INTERNAL_TABLE_PREFIX, 0) == 0)
      continue;
    tableChoice_->addItem(QIcon(), QString::fromStdString(name), QVariant(static_cast<qlonglong>(tableId)));
  }
  if (!remembered.isEmpty())
  {
    const int index = tableChoice_->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
      tableChoice_->setCurrentIndex(index);
  }
  deleteButton_->setEnabled(tableChoice_->count() > 0);
  uniqueId_ = id;
  clearDirty_();
}

void DataTableDataSource::loadDataTable(DataTableId_t tableId)
{
  // -1 stands for no table until the columns are known: a table without columns leaves the source
  // empty, even of the time column, and commitChanges then does nothing.
  tableId_ = -1;
  entries_.clear();
  columns_.clear();
  keptRows_.clear();
  std::vector<DataColumnId_t> columnIds;
  DOVeri::getDataTableColumns(tableId, &columnIds);
  if (columnIds.empty())
    return;
  tableId_ = tableId;
  columns_.push_back({0, "Time", UTILS::VT_FLOAT64, UTILS::UnitType_t(0)});
  for (const DataColumnId_t columnId : columnIds)
  {
    Column column;
    column.id = static_cast<uint64_t>(columnId);
    DOVeri::getDataTableColumnName(tableId, columnId, &column.name);
    DOVeri::getDataTableColumnStorageType(tableId, columnId, &column.type);
    DOVeri::getDataTableColumnUnits(tableId, columnId, &column.units);
    columns_.push_back(column);
  }
  // Every commit rewrites the whole table, so the whole time line is read, rows before 0 included.
  TableRowFunctor functor([this](const DataTableRowT& row) {
    entries_.push_back({row, row, false});
    // Kept apart from entries_, which deleteRows shortens: a refused commit still finds the
    // deleted rows here.
    keptRows_.push_back(row);
  });
  DOVeri::forEachDataTableRow(tableId, -DBL_MAX, DBL_MAX, &functor);
}

double DataTableDataSource::time(int row) const
{
  return inTable_(row) ? entries_[row].edited.time : 0.0;
}

QVariant DataTableDataSource::data(int row, int column, Role role) const
{
  if (!inTable_(row) || !inColumns_(column))
    return {};
  const DataTableRowT& edited = entries_[row].edited;
  // The raw time leaves as a double, the one type that setRaw_ accepts for column 0, so a value
  // read here can be set again.
  if (column == 0)
    return role == DISPLAY ? QVariant(QString::fromStdString(formatter_.formatTime(edited.time))) : QVariant(edited.time);
  const Column& shown = columns_[column];
  return role == DISPLAY ? QVariant(DataTableCells::displayText(edited, shown.id, shown.type, formatter_))
                         : DataTableCells::rawValue(edited, shown.id, shown.type);
}

std::string DataTableDataSource::columnName(int column) const
{
  return inColumns_(column) ? columns_[column].name : std::string();
}

bool DataTableDataSource::isDirty(int row, int column) const
{
  if (!inTable_(row) || !inColumns_(column))
    return false;
  const Entry& entry = entries_[row];
  // Written as a negated less-than so that a NaN difference counts as an edit; a difference equal
  // to the tolerance counts as well.
  if (column == 0)
    return !(std::fabs(entry.edited.time - entry.loaded.time) < RowEdits::TIME_TOLERANCE);
  return DataTableCells::differ(entry.edited, entry.loaded, columns_[column].id, columns_[column].type);
}

void DataTableDataSource::commitChanges(bool reload)
{
  if (tableId_ == -1)
    return;
  const DataTableId_t oldId = tableId_;
  // The name is looked up by id, so it is read before the table is removed.
  const std::string name = DOVeri::getDataTableName(oldId);
  DOVeri::removeDataTable(oldId);
  std::vector<const DataTableRowT*> rows;
  // Only pointers are gathered, so entries_ and keptRows_ must not change until writeTable_ has
  // returned; loadDataTable, which clears both, therefore comes last.
  for (const Entry& entry : entries_)
    rows.push_back(&entry.edited);
  DataTableId_t newId = -1;
  const bool taken = writeTable_(name, rows, newId);
  if (!taken)
  {
    // The host holds no table now, or one with part of the edits: the rows as loaded go back in its
    // place, and the edits stay in the table to be mended.
    if (newId != -1)
      DOVeri::removeDataTable(newId);
    rows.clear();
    for (const DataTableRowT& row : keptRows_)
      rows.push_back(&row);
    writeTable_(name, rows, newId);
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN)
        << "The data table " << name << " of " << nameFromId_(uniqueId_, DOVeri::getObjectType(uniqueId_))
        << " refused its edited rows; its rows as loaded were kept.\n";
  }
  tableId_ = newId;
  // The item of the table that was shown takes the new id, also when another table has the same name.
  const int index = tableChoice_->findData(QVariant(static_cast<qlonglong>(oldId)));
  // The item's data is what selectTable_ loads and deleteTable_ removes, so the old id left there
  // would name the table removed above.
  if (index >= 0)
    tableChoice_->setItemData(index, QVariant(static_cast<qlonglong>(newId)));
  // Reading back makes the written rows the new baseline for isDirty and revert. Rows without a
  // cell vanish here, since writeTable_ left them out. After a refusal the reload is skipped, as
  // it would throw the edits away.
  if (taken && reload)
  {
    loadDataTable(newId);
    clearDirty_();
  }
}

bool DataTableDataSource::writeTable_(
  const std::string& name, const std::vector<const DataTableRowT*>& rows, DataTableId_t& tableId)
{
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  // Column 0 is the time, which a row carries apart from its cells, so the host's columns start at
  // index 1.
  for (size_t column = 1; column < columns_.size(); ++column)
  {
    names.push_back(columns_[column].name);
    types.push_back(columns_[column].type);
    units.push_back(columns_[column].units);
  }
  tableId = -1;
  if (DOVeri::addDataTable(uniqueId_, name, &names, &types, &tableId) != 1)
  {
    tableId = -1;
    return false;
  }
  DOVeri::setDataTableColumnUnits(tableId, &units);
  bool taken = true;
  // The add stands before the && so that it runs even after a refusal: if the second of three rows
  // is refused, the third is still handed over and the result is false. When the loaded rows are
  // put back, one refused row thus does not keep out those after it.
  for (const DataTableRowT* row : rows)
    if (!row->cells.empty())
      taken = DOVeri::addDataTableRow(tableId, row) == 1 && taken;
  return taken;
}

void DataTableDataSource::deleteRows(const std::vector<int>& rows)
{
  if (RowEdits::eraseListed(entries_, rows))
    setDirty_();
}

int DataTableDataSource::setData(int row, int column, const QVariant& value)
{
  if (!inTable_(row) || !inColumns_(column))
    return 1;
  DataTableRowT& edited = entries_[row].edited;
  // The value's type picks the path: a QString is parsed as the user's text, anything else is a
  // raw value. That includes the null QVariant, which removes the cell in a column other than the
  // time.
  if (value.userType() == QMetaType::QString)
    return setText_(edited, column, value.toString().toStdString());
  return setRaw_(edited, column, value);
}

int DataTableDataSource::setText_(DataTableRowT& row, int columnIndex, const std::string& text)
{
  const Column& column = columns_[columnIndex];
  if (columnIndex == 0)
  {
    // Data-table rows know no static time: the text must be a time.
    bool changed = false;
    if (setTime_(text, false, row.time, changed) != 0)
      return 1;
    setDirty_();
    return 0;
  }
  bool changed = false;
  if (DataTableCells::setFromText(row, column.id, column.type, text, changed) != 0)
    return 1;
  if (changed)
    setDirty_();
  return 0;
}

int DataTableDataSource::setRaw_(DataTableRowT& row, int columnIndex, const QVariant& value)
{
  // Raw values come from the clipboard and the time shift, which commit at once: only a time marks the
  // source dirty, and the table choice stays as it is.
  const Column& column = columns_[columnIndex];
  if (columnIndex == 0)
  {
    // No conversion is tried: an Int 5 is refused here, while a Double 5.0 becomes the time.
    if (value.userType() != QMetaType::Double)
      return 1;
    row.time = value.toDouble();
    dirty_ = true;
    return 0;
  }
  return DataTableCells::setFromValue(row, column.id, column.type, value);
}

int DataTableDataSource::revert(int row, int column)
{
  // isDirty is false for a row or column outside the table, so this check also guards the indexing
  // below.
  if (!isDirty(row, column))
    return 1;
  Entry& entry = entries_[row];
  if (column == 0)
    entry.edited.time = entry.loaded.time;
  else
  {
    const uint64_t id = columns_[column].id;
    // A cell that was absent when loaded is removed again. Otherwise the edited row gets a copy,
    // so that the loaded row keeps its own cell as the baseline.
    const DataTableCell* loaded = entry.loaded.cellOf(id);
    if (loaded == nullptr)
      entry.edited.removeCell(id);
    else
      entry.edited.addCell(id, loaded->createCopy());
  }
  // Undoing the last edit also unlocks the table choice. The count of loaded rows goes along since
  // a deleted row leaves no entry behind that could show the difference.
  if (!hasEdits_(keptRows_.size()))
    clearDirty_();
  return 0;
}

bool DataTableDataSource::isColumnEditable(int column) const
{
  return inColumns_(column) && DataTableCells::isEditable(columns_[column].type);
}

// Leaves the dirty flag alone: the model moves a row after a setData or a revert, which has
// settled the flag already.
int DataTableDataSource::moveRow(int from, int to)
{
  return RowEdits::move(entries_, from, to);
}

int DataTableDataSource::getCopyDestination(int row) const
{
  return RowEdits::copyDestination(rowCount(), row);
}

void DataTableDataSource::copyRow(int from, int to)
{
  setDirty_();
  if (entries_.empty())
  {
    // An empty table gets a row without cells, at the entity's earliest time or, when that is
    // negative, at its host's. Until a cell is set, a commit does not write this row, because
    // writeTable_ skips rows without cells.
    DataTableRowT row;
    row.time = DOVeri::getEarliestTime(uniqueId_);
    if (row.time < 0.0)
      row.time = DOVeri::getEarliestTime(DOVeri::getObjectHost(uniqueId_));
    entries_.push_back({row, row, true});
    return;
  }
  // The edited state is copied and becomes the new row's loaded state too: if a row loaded at time
  // 5 was edited to 7, its copy starts at 7 with nothing to revert. The Entry is built from the
  // reference before the insertion can shift the rows.
  const DataTableRowT& copied = entries_[RowEdits::copySource(rowCount(), from)].edited;
  RowEdits::insertAt(entries_, to, Entry{copied, copied, true});
}

bool DataTableDataSource::isAddedRow(int row) const
{
  return inTable_(row) && entries_[row].added;
}

void DataTableDataSource::deleteTable_()
{
  const int index = tableChoice_->currentIndex();
  if (index < 0)
    return;
  if (!ask_(tr("Delete Data Table"), tr("A data table delete cannot be undone.  Are you sure?")))
    return;
  DOVeri::removeDataTable(tableChoice_->itemData(index).toLongLong());
  // Removing the current item changes the combo box's index, so selectTable_ runs and loads the
  // table that becomes current, or leaves the source empty after the last one.
  tableChoice_->removeItem(index);
  deleteButton_->setEnabled(tableChoice_->count() > 0);
}

void DataTableDataSource::selectTable_()
{
  // The signals enclose the whole change, so that a listener can treat the rows as void in
  // between. The members are emptied here because loadDataTable does not run when no item is
  // chosen.
  emit beginLayoutChanged();
  entries_.clear();
  columns_.clear();
  keptRows_.clear();
  tableId_ = -1;
  if (tableChoice_->currentIndex() >= 0)
    loadDataTable(tableChoice_->currentData().toLongLong());
  emit endLayoutChanged();
}

void DataTableDataSource::setDirty_()
{
  if (dirty_)
    return;
  dirty_ = true;
  // Locking the choice keeps the user from picking another table, which would make selectTable_
  // drop the pending edits.
  tableChoice_->setEnabled(false);
}

void DataTableDataSource::clearDirty_()
{
  if (!dirty_)
    return;
  dirty_ = false;
  tableChoice_->setEnabled(true);
}

}
