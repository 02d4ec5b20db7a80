/*
 * Produces the cells, sort values and headers of tables whose rows pair an entity id with a
 * protobuf message. Field columns narrow the row to a core message, walk the field-number path
 * down to the message that holds the leaf, and then read it, as text through the field's
 * dictionary entry or as a typed value through reflection. The late and name columns ignore the
 * message and ask the data store about the id on each call, so their cells can change while the
 * row stays the same. A row that cannot be resolved gives empty text and an invalid value.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include "kelData/DataSlice.h"
#include "kelData/DataStoreHelpers.h"
#include "extensions/databrowser/ColumnDefinitions.h"

namespace Orvane::DataBrowser
{

namespace
{

/// The seconds since the last update of the slice at `time`; -1 without a slice.
template <class Slice>
double lateOf(const Slice* slice, double time)
{
  return slice == nullptr ? -1.0 : slice->deltaTime(time);
}

}

// The tag path is copied, but the dictionary field and the formatter are kept as references, so
// both must outlive the column.
BaseFieldColumnDefinition::BaseFieldColumnDefinition(const Orvane::Dictionary::FieldDictionary::Field& field,
  const std::deque<int>& tagPath, const kelCore::TextFormatter& formatter)
  : field_(field),
    tagPath_(tagPath),
    formatter_(formatter)
{
}

bool BaseFieldColumnDefinition::resolve_(const google::protobuf::Message* message,
  const google::protobuf::Message** owner, const google::protobuf::FieldDescriptor** descriptor) const
{
  const google::protobuf::Message* core = coreMessage_(message);
  if (core == nullptr)
    return false;
  *owner = nullptr;
  *descriptor = nullptr;
  // A return of 0 alone is not taken as success: both outputs must be set as well. They are
  // cleared just before, so a pointer left by the caller cannot pass for a result.
  return UTILS::protobuf::MessageVisitor::findField(core, tagPath_, owner, descriptor, false) == 0 &&
    *owner != nullptr && *descriptor != nullptr;
}

QString BaseFieldColumnDefinition::text(uint64_t, const google::protobuf::Message* message) const
{
  const google::protobuf::Message* owner = nullptr;
  const google::protobuf::FieldDescriptor* descriptor = nullptr;
  // Unlike value(), this does not ask whether the field is set, so the text of an unset or
  // repeated field is whatever the field's text adapter makes of it.
  if (!resolve_(message, &owner, &descriptor))
    return QString();
  // Names, aliases and string preferences carry UTF-8 text.
  return QString::fromStdString(field_.textAdapter().toString(*owner, *descriptor, formatter_));
}

QVariant BaseFieldColumnDefinition::value(uint64_t, const google::protobuf::Message* message) const
{
  const google::protobuf::Message* owner = nullptr;
  const google::protobuf::FieldDescriptor* descriptor = nullptr;
  // A repeated field holds no single value to sort by.
  if (!resolve_(message, &owner, &descriptor) || descriptor->is_repeated())
    return QVariant();
  const google::protobuf::Reflection& reflection = *owner->GetReflection();
  // Reflection allows HasField() only on singular fields, which is why repeated ones were turned
  // away above. An unset field gives an invalid value rather than its default, so it stays
  // distinct from a field explicitly set to 0.
  if (!reflection.HasField(*owner, descriptor))
    return QVariant();
  using FD = google::protobuf::FieldDescriptor;
  switch (descriptor->cpp_type())
  {
  case FD::CPPTYPE_INT32:
    return QVariant(static_cast<qint32>(reflection.GetInt32(*owner, descriptor)));
  case FD::CPPTYPE_INT64:
    return QVariant(static_cast<qint64>(reflection.GetInt64(*owner, descriptor)));
  case FD::CPPTYPE_UINT32:
    return QVariant(static_cast<quint32>(reflection.GetUInt32(*owner, descriptor)));
  case FD::CPPTYPE_UINT64:
    return QVariant(static_cast<quint64>(reflection.GetUInt64(*owner, descriptor)));
  case FD::CPPTYPE_DOUBLE:
    return QVariant(reflection.GetDouble(*owner, descriptor));
  case FD::CPPTYPE_FLOAT:
    return QVariant(reflection.GetFloat(*owner, descriptor));
  case FD::CPPTYPE_BOOL:
    return QVariant(reflection.GetBool(*owner, descriptor));
  case FD::CPPTYPE_ENUM:
    // Enums sort by the text shown in the cell, not by their number.
    return QVariant(QString::fromStdString(field_.textAdapter().toString(*owner, *descriptor, formatter_)));
  // Strings and messages offer no typed value and end up with the same invalid result as an unset
  // field.
  case FD::CPPTYPE_STRING:
  case FD::CPPTYPE_MESSAGE:
    break;
  }
  return QVariant();
}

QString BaseFieldColumnDefinition::title() const
{
  return QString::fromStdString(field_.qualifiedFriendlyName());
}

const google::protobuf::Message* PassThroughFieldColumnDefinition::coreMessage_(
  const google::protobuf::Message* message) const
{
  return message;
}

TimeLateColumnDefinition::TimeLateColumnDefinition(kelData::DataStore* dataStore)
  : dataStore_(dataStore)
{
}

void TimeLateColumnDefinition::setDataStore(kelData::DataStore* dataStore)
{
  dataStore_ = dataStore;
}

QString TimeLateColumnDefinition::text(uint64_t id, const google::protobuf::Message*) const
{
  if (dataStore_ == nullptr)
    return QString();
  const double time = dataStore_->updateTime();
  double late = 0.0;
  switch (dataStore_->objectType(id))
  {
  case kelData::PLATFORM:
    late = lateOf(dataStore_->platformUpdateSlice(id), time);
    break;
  case kelData::BEAM:
    late = lateOf(dataStore_->beamUpdateSlice(id), time);
    break;
  case kelData::GATE:
    late = lateOf(dataStore_->gateUpdateSlice(id), time);
    break;
  case kelData::LASER:
    late = lateOf(dataStore_->laserUpdateSlice(id), time);
    break;
  case kelData::LOB_GROUP:
    late = lateOf(dataStore_->lobGroupUpdateSlice(id), time);
    break;
  case kelData::CUSTOM_RENDERING:
    late = -1.0;
    break;
  default:
    break;
  }
  // Six significant digits: 12.3456789 seconds shows as "12.3457", and a platform without an
  // update slice shows as "-1".
  return QString::number(late, 'g', 6);
}

// Lateness is available only as text; every row gives an invalid sort value, whatever its id.
QVariant TimeLateColumnDefinition::value(uint64_t, const google::protobuf::Message*) const
{
  return QVariant();
}

QString TimeLateColumnDefinition::title() const
{
  return QStringLiteral("Late");
}

EntityNameColumnDefinition::EntityNameColumnDefinition(kelData::DataStore* dataStore)
  : dataStore_(dataStore)
{
}

void EntityNameColumnDefinition::setDataStore(kelData::DataStore* dataStore)
{
  dataStore_ = dataStore;
}

QString EntityNameColumnDefinition::text(uint64_t id, const google::protobuf::Message*) const
{
  if (dataStore_ == nullptr)
    return QString();
  return QString::fromStdString(kelData::DataStoreHelpers::nameOrAliasFromId(id, dataStore_, false));
}

QVariant EntityNameColumnDefinition::value(uint64_t, const google::protobuf::Message*) const
{
  return QVariant();
}

QString EntityNameColumnDefinition::title() const
{
  return QStringLiteral("Entity Name");
}

}
