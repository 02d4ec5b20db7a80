/*
 * Holds copied protobuf messages as table rows and lets the column definitions turn them into text
 * and sort values. A caller fills a Rows set; updateTo then copies its row list and takes a share
 * in its arena, replacing what the model held. Views name visible columns, so data and headerData
 * map each section through visibleColumns_ to an entry of columns_.
 */
#include <utility>
#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include "extensions/databrowser/ProtobufItemModel.h"

namespace Orvane::DataBrowser
{

ProtobufItemModel::Rows::Rows()
  : copies_(std::make_shared<google::protobuf::Arena>())
{
}

void ProtobufItemModel::Rows::addRow(uint64_t id, const google::protobuf::Message& message)
{
  // New gives an empty message of the same concrete type inside the arena, so merging into it
  // amounts to a copy. The arena frees it; nothing may delete it singly.
  google::protobuf::Message* copy = message.New(copies_.get());
  copy->MergeFrom(message);
  rows_.push_back(RowDefinition{id, copy});
}

void ProtobufItemModel::Rows::addRows(uint64_t id, const std::vector<const google::protobuf::Message*>& messages)
{
  rows_.reserve(rows_.size() + messages.size());
  for (const google::protobuf::Message* message : messages)
    addRow(id, *message);
}

ProtobufItemModel::ProtobufItemModel(QObject* parent, ColumnList columns)
  : QAbstractItemModel(parent),
    columns_(std::move(columns))
{
  for (size_t column = 0; column < columns_.size(); ++column)
    visibleColumns_.push_back(column);
}

ProtobufItemModel::~ProtobufItemModel()
{
  // The rows point into the arena, so they go before this model gives up its share in it.
  rows_.clear();
  copies_.reset();
}

QModelIndex ProtobufItemModel::index(int row, int column, const QModelIndex& parent) const
{
  if (parent.isValid() || !hasIndex(row, column, parent))
    return QModelIndex();
  return createIndex(row, column);
}

QModelIndex ProtobufItemModel::parent(const QModelIndex&) const
{
  return QModelIndex();
}

int ProtobufItemModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProtobufItemModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : static_cast<int>(visibleColumns_.size());
}

QVariant ProtobufItemModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount() || index.column() >= columnCount())
    return QVariant();
  const RowDefinition& row = rows_[index.row()];
  switch (role)
  {
  case Qt::DisplayRole:
    return displayString_(row, index.column());
  case TIME_ROLE:
    return QVariant(dataTime_(*row.message));
  case MESSAGE_ROLE:
  {
    // A void pointer by meta-type; readers treat the message as read-only.
    const void* message = row.message;
    // QVariant copies the pointer out of the local variable, so the variant holds the message's
    // address, which is valid only while the arena lives.
    return QVariant(QMetaType::VoidStar, &message);
  }
  case VALUE_ROLE:
    return columns_[visibleColumns_[index.column()]]->value(row.id, row.message);
  case ID_ROLE:
    return QVariant(static_cast<quint64>(row.id));
  default:
    return QVariant();
  }
}

QVariant ProtobufItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
    return columns_[visibleColumns_[section]]->title();
  return QAbstractItemModel::headerData(section, orientation, role);
}

void ProtobufItemModel::updateTo(const Rows& rows)
{
  // The reset brackets both the rows and the visible columns, since indexes and persistent
  // selections held by views fit neither afterwards.
  beginResetModel();
  copies_ = rows.copies_;
  rows_ = rows.rows_;
  // Each column is asked only until it shows one non-empty cell; the scan ends once all have.
  std::vector<bool> hasText(columns_.size(), false);
  size_t flagged = 0;
  for (auto row = rows_.begin(); row != rows_.end() && flagged < columns_.size(); ++row)
  {
    for (size_t column = 0; column < columns_.size(); ++column)
    {
      if (!hasText[column] && !columns_[column]->text(row->id, row->message).isEmpty())
      {
        hasText[column] = true;
        ++flagged;
      }
    }
  }
  visibleColumns_.clear();
  for (size_t column = 0; column < columns_.size(); ++column)
  {
    // With three columns of which only 0 and 2 have text, visibleColumns_ becomes {0, 2}, and view
    // column 1 then reads columns_[2]. When nothing was flagged, as with no rows, all columns stay
    // so that the header remains.
    if (flagged == 0 || hasText[column])
      visibleColumns_.push_back(column);
  }
  endResetModel();
}

void ProtobufItemModel::reset()
{
  const int lastColumn = columnCount() - 1;
  if (!rows_.empty())
    emit dataChanged(index(0, 0), index(rowCount() - 1, lastColumn));
  emit headerDataChanged(Qt::Horizontal, 0, lastColumn);
}

QVariant ProtobufItemModel::displayString_(const RowDefinition& row, int column) const
{
  const QString text = columns_[visibleColumns_[column]]->text(row.id, row.message);
  return text.isEmpty() ? QVariant() : QVariant(text);
}

double ProtobufItemModel::dataTime_(const google::protobuf::Message& message)
{
  const google::protobuf::FieldDescriptor* time = message.GetDescriptor()->FindFieldByName("time");
  // GetDouble demands a singular double field, so a message type whose "time" is missing, repeated
  // or of another type yields 0 here.
  if (time == nullptr || time->is_repeated() || time->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_DOUBLE)
    return 0.0;
  const google::protobuf::Reflection& reflection = *message.GetReflection();
  if (!reflection.HasField(message, time))
    return 0.0;
  return reflection.GetDouble(message, time);
}

}
