/*
 * Reads and writes single message fields as QVariants, choosing the reflection call from the
 * field's declared type. Reading starts from a field descriptor, while writing and the type
 * queries start from a tag stack that is first resolved to a field. A write then passes through
 * editFieldValue_, which either replaces the value or edits one entry of a repeated text.
 * Enumerations cross the boundary as positions, so both directions go through the two enumeration
 * helpers. Exceptions from reading or editing a value end in reportError_ and do not reach the
 * caller.
 */
#include "plugins/common/prefsdictionary/QtProtobuf.h"

#include <exception>
#include <QStringList>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include "kelNotify/Notify.h"
#include "utils/records/ProtobufUtils.h"

namespace Orvane::Dictionary
{

namespace
{

using google::protobuf::FieldDescriptor;

// Joining and splitting must use the same separator, or a list that was read as one text would not
// come back as the same entries.
const char SEPARATOR[] = ",";

// Bytes fields are a type of their own in protobuf, so a repeated bytes field does not pass and is
// not edited.
bool isRepeatedString(const FieldDescriptor* field)
{
  return field->is_repeated() && field->type() == FieldDescriptor::TYPE_STRING;
}

/// The entries of a text joined by the separator, without empty ones.
QStringList splitEntries(const QVariant& value)
{
  // Skipping empty parts means that "a,,b" gives the two entries a and b, and that an empty text
  // gives no entries at all.
  return value.toString().split(SEPARATOR, Qt::SkipEmptyParts, Qt::CaseSensitive);
}

/// The value's text as UTF-8, or false when the value does not convert to a text.
bool entryText(const QVariant& value, std::string& text)
{
  if (!value.canConvert<QString>())
    return false;
  text = value.toString().toStdString();
  // An empty text also counts as no entry, so adding or removing one leaves the field as it was.
  return !text.empty();
}

}

// The message must be non-null and must be the one that directly holds the field, since no tag
// stack is walked here.
QVariant QtProtobuf::valueFromMessage(const google::protobuf::Message* message, const FieldDescriptor* field,
  QVariant::Type)
{
  try
  {
    const google::protobuf::Reflection* reflection = message->GetReflection();
    // Repeated fields are settled before the switch, because the single-value getters below may
    // not be used on them.
    if (field->is_repeated())
    {
      if (field->type() != FieldDescriptor::TYPE_STRING)
        return QVariant(0);
      QStringList entries;
      const int count = reflection->FieldSize(*message, field);
      for (int index = 0; index < count; ++index)
        entries << QString::fromStdString(reflection->GetRepeatedString(*message, field, index));
      // An empty list gives an empty text, not the int 0 that stands for a field that is not
      // carried.
      return QVariant(entries.join(SEPARATOR));
    }
    switch (field->type())
    {
    case FieldDescriptor::TYPE_DOUBLE:
      return QVariant(reflection->GetDouble(*message, field));
    case FieldDescriptor::TYPE_FLOAT:
      return QVariant(reflection->GetFloat(*message, field));
    case FieldDescriptor::TYPE_INT64:
      // The cast selects the 64-bit constructor of QVariant, whatever type the platform uses for
      // int64.
      return QVariant(static_cast<qlonglong>(reflection->GetInt64(*message, field)));
    case FieldDescriptor::TYPE_UINT64:
      return QVariant(static_cast<qulonglong>(reflection->GetUInt64(*message, field)));
    case FieldDescriptor::TYPE_INT32:
      return QVariant(static_cast<int>(reflection->GetInt32(*message, field)));
    // Both types are held as unsigned 32-bit integers, so one getter serves them, and a colour is
    // carried as a plain unsigned number.
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_UINT32:
      return QVariant(static_cast<unsigned int>(reflection->GetUInt32(*message, field)));
    case FieldDescriptor::TYPE_BOOL:
      return QVariant(reflection->GetBool(*message, field));
    case FieldDescriptor::TYPE_STRING:
      return QVariant(QString::fromStdString(reflection->GetString(*message, field)));
    case FieldDescriptor::TYPE_ENUM:
      // Carries the position and not the number. With values numbered 1, 5 and 9 in that order, a
      // field set to 5 reads as 1.
      return QVariant(getEnumIndex_(field, reflection->GetEnum(*message, field)->number()));
    default:
      break;
    }
  }
  catch (const std::exception& error)
  {
    reportError_(error.what());
  }
  // Reached by types the switch does not handle and after a reported exception, so a caller cannot
  // tell these from a real 0.
  return QVariant(0);
}

// The result tells only whether the path was resolved. It is 0 even when the edit changes nothing,
// for instance for an enumeration position out of range, a duplicate entry or a type that is not
// carried.
int QtProtobuf::setMessageValue(google::protobuf::Message* message, const std::deque<int>& tagStack,
  const QVariant& value, FieldDictionary::EditType editType)
{
  // The writing walk creates the sub-messages it passes, so a path that leads to no field is found out first and
  // leaves the message as it was.
  if (!findField_(message, tagStack))
    return 1;
  // The walk sets this to the message that directly holds the field, which may be nested below the
  // one passed in. Reflection has to work on that owner, as the field belongs to its type.
  google::protobuf::Message* owner = nullptr;
  const FieldDescriptor* field = nullptr;
  const int result = UTILS::protobuf::MessageVisitor::findField(message, tagStack, &owner, &field);
  if (result != 0)
    return result;
  editFieldValue_(owner, field, value, editType);
  return 0;
}

int QtProtobuf::getEnumIndex(const google::protobuf::Message* message, const std::deque<int>& tagStack, int value)
{
  const FieldDescriptor* field = findField_(message, tagStack);
  return field ? getEnumIndex_(field, value) : 0;
}

int QtProtobuf::getEnumValue(const google::protobuf::Message* message, const std::deque<int>& tagStack, int index)
{
  const FieldDescriptor* field = findField_(message, tagStack);
  if (!field)
    return 0;
  const google::protobuf::EnumValueDescriptor* enumValue = getEnumValue_(field, QVariant(index));
  // The position is looked up by the same helper that setFieldValue_ uses, so -1 comes back for
  // exactly those positions that a write would ignore.
  return enumValue ? enumValue->number() : -1;
}

bool QtProtobuf::isColorType(const google::protobuf::Message* message, const std::deque<int>& tagStack)
{
  const FieldDescriptor* field = findField_(message, tagStack);
  // Only the declared type is examined, not the value, so an unset field gives the same answer as
  // a set one.
  return field && field->type() == FieldDescriptor::TYPE_FIXED32;
}

bool QtProtobuf::isBoolType(const google::protobuf::Message* message, const std::deque<int>& tagStack)
{
  const FieldDescriptor* field = findField_(message, tagStack);
  return field && field->type() == FieldDescriptor::TYPE_BOOL;
}

bool QtProtobuf::isEnumType(const google::protobuf::Message* message, const std::deque<int>& tagStack)
{
  const FieldDescriptor* field = findField_(message, tagStack);
  return field && field->type() == FieldDescriptor::TYPE_ENUM;
}

// Turns the single text of an editor into a list: "a,b" becomes the entries a and b. The type
// asked for decides, not the type of the value.
QVariant QtProtobuf::fromQtVariantPropertyValue(const QVariant& value, QVariant::Type type)
{
  if (type != QVariant::StringList)
    return value;
  return QVariant(splitEntries(value));
}

// The reverse step, decided by the value's own type. Empty entries are kept in the text but lost
// on the way back: a, an empty entry and b join to "a,,b", which splits into a and b.
QVariant QtProtobuf::toQtVariantPropertyValue(const QVariant& value)
{
  if (value.type() != QVariant::StringList)
    return value;
  return QVariant(value.toStringList().join(SEPARATOR));
}

void QtProtobuf::editFieldValue_(google::protobuf::Message* message, const FieldDescriptor* field,
  const QVariant& value, FieldDictionary::EditType editType)
{
  try
  {
    // Replacing is handled first because it applies to single fields as well; the remaining edits
    // make sense for repeated texts alone.
    if (editType == FieldDictionary::SET_VALUE)
    {
      setFieldValue_(message, field, value);
      return;
    }
    // Entry edits on any other field are dropped without a report.
    if (!isRepeatedString(field))
      return;
    const google::protobuf::Reflection* reflection = message->GetReflection();
    switch (editType)
    {
    case FieldDictionary::ADD_ENTRY:
      addStringRepeatedField_(reflection, message, field, value);
      break;
    case FieldDictionary::REMOVE_ENTRY:
      removeStringRepeatedField_(reflection, message, field, value);
      break;
    case FieldDictionary::REMOVE_ALL_ENTRIES:
      removeAllStringRepeatedField_(reflection, message, field);
      break;
    default:
      break;
    }
  }
  catch (const std::exception& error)
  {
    reportError_(error.what());
  }
}

// Replaces the whole value of a field. It catches its own exceptions, so those are reported here
// once and do not reach the handler in editFieldValue_.
void QtProtobuf::setFieldValue_(google::protobuf::Message* message, const FieldDescriptor* field,
  const QVariant& value)
{
  try
  {
    const google::protobuf::Reflection* reflection = message->GetReflection();
    if (field->is_repeated())
    {
      if (field->type() != FieldDescriptor::TYPE_STRING)
        return;
      // The old entries must go first, since AddString appends: setting "c" on a and b leaves just
      // c. An empty text therefore clears the list.
      removeAllStringRepeatedField_(reflection, message, field);
      for (const QString& entry : splitEntries(value))
        reflection->AddString(message, field, entry.toStdString());
      return;
    }
    switch (field->type())
    {
    // Each setter must match the declared type, and the QVariant is converted to it. A value that
    // does not convert gives the zero, false or empty form, which is then written.
    case FieldDescriptor::TYPE_DOUBLE:
      reflection->SetDouble(message, field, value.toDouble());
      break;
    case FieldDescriptor::TYPE_FLOAT:
      reflection->SetFloat(message, field, value.toFloat());
      break;
    case FieldDescriptor::TYPE_INT64:
      reflection->SetInt64(message, field, value.toLongLong());
      break;
    case FieldDescriptor::TYPE_UINT64:
      reflection->SetUInt64(message, field, value.toULongLong());
      break;
    case FieldDescriptor::TYPE_INT32:
      reflection->SetInt32(message, field, value.toInt());
      break;
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_UINT32:
      reflection->SetUInt32(message, field, value.toUInt());
      break;
    case FieldDescriptor::TYPE_BOOL:
      reflection->SetBool(message, field, value.toBool());
      break;
    case FieldDescriptor::TYPE_STRING:
      reflection->SetString(message, field, value.toString().toStdString());
      break;
    case FieldDescriptor::TYPE_ENUM:
    {
      // A position outside the enumeration leaves the field as it is.
      const google::protobuf::EnumValueDescriptor* enumValue = getEnumValue_(field, value);
      if (enumValue)
        reflection->SetEnum(message, field, enumValue);
      break;
    }
    default:
      break;
    }
  }
  catch (const std::exception& error)
  {
    reportError_(error.what());
  }
}

// Keeps the entries distinct for values added one at a time. The comparison is exact, including
// case, and the text is not split at the separator.
void QtProtobuf::addStringRepeatedField_(const google::protobuf::Reflection* reflection,
  google::protobuf::Message* message, const FieldDescriptor* field, const QVariant& value)
{
  std::string text;
  if (!entryText(value, text))
    return;
  const int count = reflection->FieldSize(*message, field);
  for (int index = 0; index < count; ++index)
  {
    if (reflection->GetRepeatedString(*message, field, index) == text)
      return;
  }
  reflection->AddString(message, field, text);
}

// Removes the first entry equal to the text and does nothing when there is none. The order of the
// rest may change: taking b from a, b, c, d leaves a, d, c.
void QtProtobuf::removeStringRepeatedField_(const google::protobuf::Reflection* reflection,
  google::protobuf::Message* message, const FieldDescriptor* field, const QVariant& value)
{
  std::string text;
  if (!entryText(value, text))
    return;
  const int count = reflection->FieldSize(*message, field);
  for (int index = 0; index < count; ++index)
  {
    if (reflection->GetRepeatedString(*message, field, index) == text)
    {
      // The last entry takes the removed entry's place.
      reflection->SwapElements(message, field, index, count - 1);
      reflection->RemoveLast(message, field);
      // The count is out of date after the removal, so the search must end here.
      return;
    }
  }
}

// Takes entries off the end until none is left; the count is read once and falls in step with the
// removals.
void QtProtobuf::removeAllStringRepeatedField_(const google::protobuf::Reflection* reflection,
  google::protobuf::Message* message, const FieldDescriptor* field)
{
  for (int count = reflection->FieldSize(*message, field); count > 0; --count)
    reflection->RemoveLast(message, field);
}

// Searches by number because numbers may have gaps or be out of order. When several names share
// one number, the first declared is found.
int QtProtobuf::getEnumIndex_(const FieldDescriptor* field, int value)
{
  const google::protobuf::EnumDescriptor* enumeration = field->enum_type();
  if (!enumeration)
    return 0;
  const int count = enumeration->value_count();
  for (int index = 0; index < count; ++index)
  {
    if (enumeration->value(index)->number() == value)
      return index;
  }
  // One past the last position, so getEnumValue_ answers it with null. With numbers 1, 5 and 9,
  // the unknown number 7 gives 3, and writing 3 back leaves the field alone.
  return count;
}

const google::protobuf::EnumValueDescriptor* QtProtobuf::getEnumValue_(const FieldDescriptor* field,
  const QVariant& index)
{
  const google::protobuf::EnumDescriptor* enumeration = field->enum_type();
  const int position = index.toInt();
  // The descriptor has no enumeration for fields of other types. The range check must come before
  // value(), which requires a position from 0 to the count less one.
  if (!enumeration || position < 0 || position >= enumeration->value_count())
    return nullptr;
  return enumeration->value(position);
}

// Shared by the queries and by the check before a write. A null message counts as a path that does
// not resolve, so the callers need no test of their own.
const FieldDescriptor* QtProtobuf::findField_(const google::protobuf::Message* message,
  const std::deque<int>& tagStack)
{
  const google::protobuf::Message* owner = nullptr;
  const FieldDescriptor* field = nullptr;
  if (!message || UTILS::protobuf::MessageVisitor::findField(message, tagStack, &owner, &field, false) != 0)
    return nullptr;
  return field;
}

void QtProtobuf::reportError_(const char* what)
{
  // Testing the level first avoids composing a message that would not be shown.
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "QtProtobuf Message Decoding: " << what << "\n";
}

}
