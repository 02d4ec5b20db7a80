#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include <QObject>
#include <QString>
#include "pluginapi/DOVeriDataTables.h"
#include "plugins/scenarioeditor/pointeditor/DataSource.h"
#include "plugins/scenarioeditor/pointeditor/Question.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/records/VariableType.h"
#include "utils/units/Units.h"

class QComboBox;
class QPushButton;

namespace kelCore
{
class UnitContextFormatter;
}

namespace QtSep
{

/**
 * One data table of an entity as a table of rows: the time column and one column per table column, each
 * cell typed by its column's storage type. A table choice lists the entity's tables (internal tables,
 * named "__Internal_...", are never offered) and is locked while edits are pending; its "Delete Data
 * Table" button removes the chosen table from the host at once, after a Yes. A commit replaces the host
 * table by a new one of the same name, columns and units that holds the rows with at least one cell.
 * The whole time line is read, so that rows before 0 are written back as well.
 */
class DataTableDataSource : public QObject, public DataSource
{
  Q_OBJECT
  Q_INTERFACES(QtSep::DataSource)

public:
  /// One shown column; column 0 is the rows' time (id 0, FLOAT64, units 0).
  struct Column
  {
    uint64_t id = 0;
    std::string name;
    UTILS::VariableType_t type = UTILS::VT_UNKNOWN;
    UTILS::UnitType_t units = UTILS::UnitType_t(0);
  };

  /// The question box defaults to a modal message box without parent.
  explicit DataTableDataSource(const kelCore::UnitContextFormatter& formatter, Question ask = {});
  ~DataTableDataSource() override;

  /// Reads the table with its columns and rows; the table choice and the dirty flag stay as they are.
  void loadDataTable(DataTableId_t tableId);
  /// The shown columns, the time column first.
  std::vector<Column> getColumns() const { return columns_; }

  void setUniqueId(uint64_t id, bool load) override;
  uint64_t uniqueId() const override { return uniqueId_; }
  int rowCount() const override { return static_cast<int>(entries_.size()); }
  int columnCount() const override { return static_cast<int>(columns_.size()); }
  double time(int row) const override;
  QVariant data(int row, int column, Role role) const override;
  std::string columnName(int column) const override;
  bool isValid() const override { return !entries_.empty(); }
  bool canDeleteRow() const override { return !entries_.empty(); }
  bool isDirty() const override { return dirty_; }
  bool isDirty(int row, int column) const override;
  void commitChanges(bool reload) override;
  void deleteRows(const std::vector<int>& rows) override;
  int setData(int row, int column, const QVariant& value) override;
  int revert(int row, int column) override;
  bool isColumnEditable(int column) const override;
  int moveRow(int from, int to) override;
  int getCopyDestination(int row) const override;
  void copyRow(int from, int to) override;
  bool isAddedRow(int row) const override;
  QWidget* widget() override { return widget_.get(); }
  int handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&) override { return 0; }
  void applyUnitsChange() override {}

signals:
  void beginLayoutChanged();
  void endLayoutChanged();

private slots:
  void deleteTable_();
  void selectTable_();

private:
  /// One row as loaded and as edited.
  struct Entry
  {
    DataTableRowT loaded;
    DataTableRowT edited;
    bool added = false;
  };

  bool inTable_(int row) const { return row >= 0 && row < rowCount(); }
  bool inColumns_(int column) const { return column >= 0 && column < columnCount(); }
  int setText_(DataTableRowT& row, int column, const std::string& text);
  int setRaw_(DataTableRowT& row, int column, const QVariant& value);
  /**
   * Makes a table of the loaded table's name, columns and units on the entity and writes the rows with
   * a cell; a new table numbers its columns in the same order, so the cells keep their column ids.
   * Gives the new table id (-1 when the host refused the table); true when the host took every row.
   */
  bool writeTable_(const std::string& name, const std::vector<const DataTableRowT*>& rows, DataTableId_t& tableId);
  void setDirty_();
  void clearDirty_();

  const kelCore::UnitContextFormatter& formatter_;
  Question ask_;
  uint64_t uniqueId_ = 0;
  DataTableId_t tableId_ = -1;
  std::vector<Column> columns_;
  std::deque<Entry> entries_;
  /// The rows as loaded, deleted rows included: what a refused commit writes back.
  std::vector<DataTableRowT> keptRows_;
  bool dirty_ = false;
  std::unique_ptr<QWidget> widget_;
  QComboBox* tableChoice_;
  QPushButton* deleteButton_;
};

}
