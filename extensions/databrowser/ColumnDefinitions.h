#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <QString>
#include <QVariant>
#include "core/text/TextFormatter.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "kelData/DataStore.h"
#include "utils/records/ProtobufUtils.h"
#include "utils/qt/UnitContext.h"

namespace google::protobuf { class Message; }

namespace Orvane::DataBrowser
{

/// One column of a table of (entity id, message) rows: its cell text, its sort value and its header.
/// Operations keep no cache and may be called for any row in any order.
class DataListColumnDefinition
{
public:
  virtual ~DataListColumnDefinition() = default;
  /// The cell text of the row; empty when the cell shows nothing.
  virtual QString text(uint64_t id, const google::protobuf::Message* message) const = 0;
  /// The typed cell value used for sorting; invalid when the row has none.
  virtual QVariant value(uint64_t id, const google::protobuf::Message* message) const = 0;
  /// The column header.
  virtual QString title() const = 0;
};

/// The columns of a table, which its model owns.
using ColumnList = std::vector<std::unique_ptr<DataListColumnDefinition>>;

/// Puts the column into the list at the position and returns it, for the caller to reach later.
template <class ColumnT>
ColumnT* insertColumn(ColumnList& columns, size_t position, std::unique_ptr<ColumnT> column)
{
  ColumnT* inserted = column.get();
  columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(position), std::move(column));
  return inserted;
}

/// A column over one leaf field, addressed by its field-number path below the message that
/// coreMessage_ picks out of the row, and shown through the field's dictionary entry.
class BaseFieldColumnDefinition : public DataListColumnDefinition
{
public:
  BaseFieldColumnDefinition(const Orvane::Dictionary::FieldDictionary::Field& field, const std::deque<int>& tagPath,
    const kelCore::TextFormatter& formatter);

  QString text(uint64_t id, const google::protobuf::Message* message) const override;
  QVariant value(uint64_t id, const google::protobuf::Message* message) const override;
  QString title() const override;

protected:
  /// The message that the tag path is resolved in, or null when the row has none.
  virtual const google::protobuf::Message* coreMessage_(const google::protobuf::Message* message) const = 0;

private:
  /// The leaf field of the row and the message holding it; false when the row has no such field.
  bool resolve_(const google::protobuf::Message* message, const google::protobuf::Message** owner,
    const google::protobuf::FieldDescriptor** descriptor) const;

  const Orvane::Dictionary::FieldDictionary::Field& field_;
  const std::deque<int> tagPath_;
  const kelCore::TextFormatter& formatter_;
};

/// A field column over the row message itself.
class PassThroughFieldColumnDefinition : public BaseFieldColumnDefinition
{
public:
  using BaseFieldColumnDefinition::BaseFieldColumnDefinition;

protected:
  const google::protobuf::Message* coreMessage_(const google::protobuf::Message* message) const override;
};

/// A field column over the preferences that a command of type T sets; a clear command shows "Clear".
template <class T>
class CommandFieldColumnDefinition : public BaseFieldColumnDefinition
{
public:
  using BaseFieldColumnDefinition::BaseFieldColumnDefinition;

  QString text(uint64_t id, const google::protobuf::Message* message) const override
  {
    const QString base = BaseFieldColumnDefinition::text(id, message);
    // A non-empty text came from coreMessage_, so the row is a T.
    if (!base.isEmpty() && static_cast<const T*>(message)->isclearcommand())
      return QStringLiteral("Clear");
    return base;
  }

protected:
  const google::protobuf::Message* coreMessage_(const google::protobuf::Message* message) const override
  {
    const auto* command = dynamic_cast<const T*>(message);
    if (command == nullptr || !command->has_updateprefs())
      return nullptr;
    return &command->updateprefs();
  }
};

/// The time of an update or command of type T in the user's time format.
template <class T>
class TimeColumnDefinition : public DataListColumnDefinition
{
public:
  TimeColumnDefinition(const kelCore::TextFormatter& formatter, const UTILS::UnitContext& unitContext)
    : formatter_(formatter),
      unitContext_(unitContext)
  {
  }

  QString text(uint64_t, const google::protobuf::Message* message) const override
  {
    const auto* row = dynamic_cast<const T*>(message);
    if (row == nullptr)
      return QString();
    return QString::fromLatin1(formatter_.formatTime(row->time()).c_str());
  }

  QVariant value(uint64_t, const google::protobuf::Message* message) const override
  {
    const auto* row = dynamic_cast<const T*>(message);
    if (row == nullptr)
      return QVariant();
    return QVariant(row->time());
  }

  QString title() const override
  {
    return unitContext_.timeZone() == kelCore::TIMEZONE_LOCAL ? QStringLiteral("Time (Local)") : QStringLiteral("Time");
  }

private:
  const kelCore::TextFormatter& formatter_;
  const UTILS::UnitContext& unitContext_;
};

/// How long ago, at the store's current time, the row's entity had its last update.
class TimeLateColumnDefinition : public DataListColumnDefinition
{
public:
  explicit TimeLateColumnDefinition(kelData::DataStore* dataStore);
  /// Only stores the pointer; null empties every cell.
  void setDataStore(kelData::DataStore* dataStore);

  QString text(uint64_t id, const google::protobuf::Message* message) const override;
  QVariant value(uint64_t id, const google::protobuf::Message* message) const override;
  QString title() const override;

private:
  kelData::DataStore* dataStore_;
};

/// The current name or alias of the row's entity.
class EntityNameColumnDefinition : public DataListColumnDefinition
{
public:
  explicit EntityNameColumnDefinition(kelData::DataStore* dataStore);
  /// Only stores the pointer; null empties every cell.
  void setDataStore(kelData::DataStore* dataStore);

  QString text(uint64_t id, const google::protobuf::Message* message) const override;
  QVariant value(uint64_t id, const google::protobuf::Message* message) const override;
  QString title() const override;

private:
  kelData::DataStore* dataStore_;
};

/// Appends one ColumnT per leaf field of the visited message, in declaration order, each titled
/// from the process-wide field dictionary, which must exist.
template <class ColumnT>
class ColumnCreateVisitor : public UTILS::protobuf::MessageVisitor::TagStackVisitor
{
public:
  ColumnCreateVisitor(const kelCore::TextFormatter& formatter, ColumnList& columns)
    : formatter_(formatter),
      columns_(columns)
  {
  }

  void visit(const std::deque<int>& tagStack, const std::string& fullName,
    const google::protobuf::FieldDescriptor&) override
  {
    const auto* entry = Orvane::Dictionary::FieldDictionary::instance()->field(fullName);
    columns_.push_back(std::make_unique<ColumnT>(*entry, tagStack, formatter_));
  }

private:
  const kelCore::TextFormatter& formatter_;
  ColumnList& columns_;
};

}
