#pragma once

#include <cstdint>
#include <vector>
#include <QAbstractItemModel>
#include <QColor>

namespace QtSep
{

class DataSource;

/// The background of a dirty cell.
inline const QColor EDIT_RED(255, 64, 64, 255);
/// The background of every cell of an added row.
inline const QColor ADDED_ROW_YELLOW(255, 255, 127, 255);

/**
 * A flat item model over one data source, which it neither owns nor deletes. Edits go to the source as
 * text; changed cells and added rows are coloured; after an edit or a revert of a time the row moves so
 * that the rows stay in time order, behind the rows of an equal time. Besides Qt's roles it answers the
 * time, raw and cell-dirty roles of EntityDataRoles.h.
 */
class EntityDataModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  explicit EntityDataModel(QObject* parent = nullptr);

  /// Takes another source inside a model reset; the same source changes nothing. Null for none.
  void setDataSource(DataSource* source);
  /// Loads the entity into the source inside a model reset.
  void setUniqueId(uint64_t id);
  uint64_t uniqueId() const;
  bool isValid() const;
  bool canDeleteRow() const;
  bool isDirty() const;
  /// Writes the source's rows to the host and reloads them, inside a model reset.
  void commitChanges();
  /// Removes the rows, given in ascending order, inside a model reset.
  void deleteRows(const std::vector<int>& rows);
  /// Inserts a copy of the row (the last for an index outside the table); its index, or -1 without a
  /// source or columns.
  int copyRow(int row);
  /// Restores the cell's loaded value and repaints its row.
  void revert(const QModelIndex& index);
  /// Has the source take the new units and repaints every cell and the header.
  void applyUnitsChange();

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
  void requestBeginResetModel();
  void requestEndResetModel();

private:
  /// Moves the row of a time cell behind every other row of a time not above its own.
  void restoreTimeOrder_(const QModelIndex& index);

  DataSource* source_ = nullptr;
};

}
