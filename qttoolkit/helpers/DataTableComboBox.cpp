/*
 * Offers the data tables of one entity in a combo box and announces the chosen one through
 * dataTableSelected. setProviders and setEntity both end in a refill, so they can be called in
 * either order. Afterwards the observer keeps the entries in step with the manager's additions and
 * removals. Entries hold raw table pointers, so they depend on removeTable_ running before a table
 * goes away.
 */
#include "qttoolkit/helpers/DataTableComboBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include "kelData/DataStore.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/TableList.h"

namespace kelQt
{

/// Passes the manager's table announcements on to the widget.
class DataTableComboBox::TableManagerObserver : public kelData::DataTableManager::ManagerObserver
{
public:
  explicit TableManagerObserver(DataTableComboBox* widget) : widget_(widget) {}
  void onAddTable(kelData::DataTable* table) override { widget_->addTable_(table); }
  void onPreRemoveTable(kelData::DataTable* table) override { widget_->removeTable_(table); }

private:
  DataTableComboBox* widget_;
};

namespace
{

// Stores the pointer as an integer in the item's user data; tableAt_ converts it back, so the two
// must change together. The name is read once, when the entry is made.
void appendTable(QComboBox* box, kelData::DataTable* table)
{
  box->addItem(QString::fromStdString(table->tableName()),
    QVariant::fromValue(static_cast<qulonglong>(reinterpret_cast<uintptr_t>(table))));
}

/// Appends every table of a list to the combo box.
class TableListVisitor : public kelData::TableList::Visitor
{
public:
  explicit TableListVisitor(QComboBox* box) : box_(box) {}
  void visit(kelData::DataTable* table) override { appendTable(box_, table); }

private:
  QComboBox* box_;
};

}

DataTableComboBox::DataTableComboBox(QWidget* parent)
  : QWidget(parent),
    observer_(std::make_shared<TableManagerObserver>(this))
{
  setObjectName("DataTableComboBox");
  resize(141, 20);
  setWindowTitle(tr("DataTableComboBox"));
  auto* layout = new QHBoxLayout(this);
  layout->setObjectName("horizontalLayout");
  layout->setContentsMargins(0, 0, 0, 0);
  comboBox_ = new QComboBox(this);
  comboBox_->setObjectName("TableComboBox");
  layout->addWidget(comboBox_);
  connect(comboBox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DataTableComboBox::tableSelected_);
}

DataTableComboBox::~DataTableComboBox()
{
  if (dataStore_)
    dataStore_->dataTableManager().removeObserver(observer_);
}

void DataTableComboBox::setProviders(kelData::DataStore* dataStore)
{
  // Unregisters from the old store before the pointer to it is overwritten.
  if (dataStore_)
    dataStore_->dataTableManager().removeObserver(observer_);
  dataStore_ = dataStore;
  if (!dataStore_)
    return;
  dataStore_->dataTableManager().addObserver(observer_);
  // Lists the tables of the entity already set, now from the new store.
  setEntity(entityId_);
}

void DataTableComboBox::setEntity(uint64_t entityId)
{
  entityId_ = entityId;
  // Emptying a filled box makes the current index -1, which announces a null selection. The first
  // table appended then becomes current and is announced in turn.
  comboBox_->clear();
  if (!dataStore_)
    return;
  if (const kelData::TableList* tables = dataStore_->dataTableManager().tablesForOwner(entityId_))
  {
    TableListVisitor visitor(comboBox_);
    tables->acceptTables(visitor);
  }
}

kelData::DataTable* DataTableComboBox::currentSelection() const
{
  return comboBox_->count() == 0 ? nullptr : tableAt_(comboBox_->currentIndex());
}

// An index of -1 yields invalid data and thus null, which is how tableSelected_ reports that
// nothing is selected.
kelData::DataTable* DataTableComboBox::tableAt_(int index) const
{
  const QVariant data = comboBox_->itemData(index, Qt::UserRole);
  return data.isValid() ? reinterpret_cast<kelData::DataTable*>(static_cast<uintptr_t>(data.toULongLong())) : nullptr;
}

void DataTableComboBox::tableSelected_(int index)
{
  emit dataTableSelected(tableAt_(index));
}

void DataTableComboBox::addTable_(kelData::DataTable* table)
{
  // The manager announces tables of every owner, so others are skipped here.
  if (table->ownerId() == entityId_)
    appendTable(comboBox_, table);
}

void DataTableComboBox::removeTable_(kelData::DataTable* table)
{
  // Matches by pointer, not by name. Removing the current entry makes the combo box pick another
  // one and announce it.
  for (int index = 0; index < comboBox_->count(); ++index)
    if (tableAt_(index) == table)
    {
      comboBox_->removeItem(index);
      break;
    }
  // Also true when the box was empty before and the table belonged to another entity, so receivers
  // must cope with repeated null announcements.
  if (comboBox_->count() == 0)
    emit dataTableSelected(nullptr);
}

}
