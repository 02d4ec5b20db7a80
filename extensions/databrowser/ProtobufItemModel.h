#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QAbstractItemModel>
#include "extensions/databrowser/ColumnDefinitions.h"

namespace google::protobuf
{
class Arena;
class Message;
}

namespace Orvane::DataBrowser
{

/// A flat table of (entity id, message) rows shown through column definitions. Columns whose
/// cells are empty in every row are hidden. Each refresh replaces all rows. GUI thread only.
class ProtobufItemModel : public QAbstractItemModel
{
public:
  /// Roles beyond the display text.
  enum Role
  {
    TIME_ROLE = Qt::UserRole,         ///< the message's double "time" field, else 0
    MESSAGE_ROLE = Qt::UserRole + 1,  ///< the row's read-only message as a void pointer
    VALUE_ROLE = Qt::UserRole + 2,    ///< the column's sort value
    ID_ROLE = Qt::UserRole + 3        ///< the row's entity id
  };

  /// One row: an entity id and a copy of a message, owned by the copies' arena.
  struct RowDefinition
  {
    uint64_t id;
    const google::protobuf::Message* message;
  };

  /// A row set under construction. Its copies of the messages live in one arena, shared with
  /// every model the set is handed to, so that a million rows cost no million allocations.
  class Rows
  {
  public:
    Rows();
    /// Appends one row with a copy of the message.
    void addRow(uint64_t id, const google::protobuf::Message& message);
    /// Appends one row per message, in order, all with the id.
    void addRows(uint64_t id, const std::vector<const google::protobuf::Message*>& messages);

  private:
    friend class ProtobufItemModel;
    std::shared_ptr<google::protobuf::Arena> copies_;
    std::vector<RowDefinition> rows_;
  };

  /// Every column starts visible.
  ProtobufItemModel(QObject* parent, ColumnList columns);
  ~ProtobufItemModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  /// Replaces the rows and shows only the columns with text in some row, or all when none has.
  void updateTo(const Rows& rows);
  /// Tells views that every cell and the horizontal header changed, so that they format again.
  void reset();

private:
  /// The display text of the visible column for the row; invalid when empty.
  QVariant displayString_(const RowDefinition& row, int column) const;
  /// The message's double "time" field when set, else 0.
  static double dataTime_(const google::protobuf::Message& message);

  std::shared_ptr<google::protobuf::Arena> copies_;
  std::vector<RowDefinition> rows_;
  const ColumnList columns_;
  std::vector<size_t> visibleColumns_;
};

}
