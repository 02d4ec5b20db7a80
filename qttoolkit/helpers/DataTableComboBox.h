#pragma once

#include <cstdint>
#include <memory>
#include <QWidget>

class QComboBox;

namespace kelData
{
class DataStore;
class DataTable;
}

namespace kelQt
{

/**
 * Lists the data tables of one entity of a data store and announces the table the user picks. It
 * observes the store's data-table manager, so tables added to or removed from the entity appear
 * and disappear as they come and go. Detach it (setProviders with null) before the store goes.
 * GUI thread only.
 */
class DataTableComboBox : public QWidget
{
  Q_OBJECT

public:
  explicit DataTableComboBox(QWidget* parent = nullptr);
  ~DataTableComboBox() override;

  /// Attaches the widget to a data store and lists the entity's tables there; null detaches it and keeps the list.
  void setProviders(kelData::DataStore* dataStore);
  /// Lists the tables of the entity.
  void setEntity(uint64_t entityId);
  /// The current table; null for an empty list.
  kelData::DataTable* currentSelection() const;

signals:
  /// The table that is now current, or null.
  void dataTableSelected(kelData::DataTable* table);

private slots:
  void tableSelected_(int index);

private:
  class TableManagerObserver;

  void addTable_(kelData::DataTable* table);
  void removeTable_(kelData::DataTable* table);
  kelData::DataTable* tableAt_(int index) const;

  uint64_t entityId_ = 0;
  kelData::DataStore* dataStore_ = nullptr;
  QComboBox* comboBox_ = nullptr;
  std::shared_ptr<TableManagerObserver> observer_;
};

}
