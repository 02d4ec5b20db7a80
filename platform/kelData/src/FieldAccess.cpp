/*
 * Reads, writes, tests and clears one field of a protobuf message through reflection, addressed by
 * a FieldPath. Reading and writing both go through scalarField, so they refuse the same paths, and
 * the reflection call is then chosen by the field's C++ type. They differ on sub-messages along
 * the path that are not set: reading sees defaults, writing creates them, while testing and
 * clearing stop there and leave the message as it is.
 */
#include "kelData/FieldAccess.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace kelData {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

/// The field a value can be read from or written to: valid for the message's type, singular and not a message.
const FieldDescriptor* scalarField(const Message& message, const FieldPath& path)
{
  const FieldDescriptor* field = path.field();
  // Descriptors are compared by address, so a message whose type has the same name but comes from
  // another descriptor pool is refused. Repeated fields must be kept out because the singular
  // reflection getters and setters abort on them.
  if (!field || path.root() != message.GetDescriptor() || field->is_repeated() ||
    field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
    return nullptr;
  return field;
}

/// The FieldValue alternative that carries values of the field's C++ type.
size_t valueIndex(const FieldDescriptor& field)
{
  // The numbers are positions in the FieldValue variant and must follow the order of its
  // alternatives. Enums share 0 with int32. A message field would also give 7, the string
  // position, but scalarField has rejected it before.
  switch (field.cpp_type())
  {
  case FieldDescriptor::CPPTYPE_INT32:
  case FieldDescriptor::CPPTYPE_ENUM:
    return 0;
  case FieldDescriptor::CPPTYPE_INT64:
    return 1;
  case FieldDescriptor::CPPTYPE_UINT32:
    return 2;
  case FieldDescriptor::CPPTYPE_UINT64:
    return 3;
  case FieldDescriptor::CPPTYPE_DOUBLE:
    return 4;
  case FieldDescriptor::CPPTYPE_FLOAT:
    return 5;
  case FieldDescriptor::CPPTYPE_BOOL:
    return 6;
  case FieldDescriptor::CPPTYPE_STRING:
  case FieldDescriptor::CPPTYPE_MESSAGE:
    break;
  }
  return 7;
}

}

std::optional<FieldValue> readField(const Message& message, const FieldPath& path)
{
  const FieldDescriptor* field = scalarField(message, path);
  if (!field)
    return std::nullopt;
  // A message on the way that is not set reads as its defaults.
  const Message* holder = &message;
  // Stops one short of the last field: for a.b.c it steps through a and b, and c is read from b.
  for (size_t i = 0; i + 1 < path.fields().size(); ++i)
    holder = &holder->GetReflection()->GetMessage(*holder, path.fields()[i]);

  const Reflection* reflection = holder->GetReflection();
  switch (field->cpp_type())
  {
  case FieldDescriptor::CPPTYPE_INT32:
    return reflection->GetInt32(*holder, field);
  case FieldDescriptor::CPPTYPE_ENUM:
    // The cast picks the int32 alternative, so a caller cannot tell an enum from an int32 field by
    // the value alone.
    return static_cast<int32_t>(reflection->GetEnumValue(*holder, field));
  case FieldDescriptor::CPPTYPE_INT64:
    return reflection->GetInt64(*holder, field);
  case FieldDescriptor::CPPTYPE_UINT32:
    return reflection->GetUInt32(*holder, field);
  case FieldDescriptor::CPPTYPE_UINT64:
    return reflection->GetUInt64(*holder, field);
  case FieldDescriptor::CPPTYPE_DOUBLE:
    return reflection->GetDouble(*holder, field);
  case FieldDescriptor::CPPTYPE_FLOAT:
    return reflection->GetFloat(*holder, field);
  case FieldDescriptor::CPPTYPE_BOOL:
    return reflection->GetBool(*holder, field);
  case FieldDescriptor::CPPTYPE_STRING:
    return reflection->GetString(*holder, field);
  case FieldDescriptor::CPPTYPE_MESSAGE:
    break;
  }
  return std::nullopt;
}

bool writeField(Message& message, const FieldPath& path, const FieldValue& value)
{
  // Everything is checked before the first message is created, so a refused write changes nothing.
  const FieldDescriptor* field = scalarField(message, path);
  // The types must match exactly, with no numeric conversion: an int32 value (index 0) is refused
  // for an int64 field (index 1). This also guarantees that the std::get calls below do not throw.
  if (!field || value.index() != valueIndex(*field))
    return false;
  if (field->cpp_type() == FieldDescriptor::CPPTYPE_ENUM &&
    !field->enum_type()->FindValueByNumber(std::get<int32_t>(value)))
    return false;

  // Not null here, since scalarField has already checked the validity and root type that
  // mutableOwner asks for.
  Message* holder = path.mutableOwner(message);
  const Reflection* reflection = holder->GetReflection();
  switch (field->cpp_type())
  {
  case FieldDescriptor::CPPTYPE_INT32:
    reflection->SetInt32(holder, field, std::get<int32_t>(value));
    break;
  case FieldDescriptor::CPPTYPE_ENUM:
    reflection->SetEnumValue(holder, field, std::get<int32_t>(value));
    break;
  case FieldDescriptor::CPPTYPE_INT64:
    reflection->SetInt64(holder, field, std::get<int64_t>(value));
    break;
  case FieldDescriptor::CPPTYPE_UINT32:
    reflection->SetUInt32(holder, field, std::get<uint32_t>(value));
    break;
  case FieldDescriptor::CPPTYPE_UINT64:
    reflection->SetUInt64(holder, field, std::get<uint64_t>(value));
    break;
  case FieldDescriptor::CPPTYPE_DOUBLE:
    reflection->SetDouble(holder, field, std::get<double>(value));
    break;
  case FieldDescriptor::CPPTYPE_FLOAT:
    reflection->SetFloat(holder, field, std::get<float>(value));
    break;
  case FieldDescriptor::CPPTYPE_BOOL:
    reflection->SetBool(holder, field, std::get<bool>(value));
    break;
  case FieldDescriptor::CPPTYPE_STRING:
    reflection->SetString(holder, field, std::get<std::string>(value));
    break;
  case FieldDescriptor::CPPTYPE_MESSAGE:
    return false;
  }
  return true;
}

bool hasField(const Message& message, const FieldPath& path)
{
  const Message* holder = path.owner(message);
  const FieldDescriptor* field = path.field();
  // A holder exists only for a valid path, so the field is not null once the first test passes.
  // Repeated fields report false even when they hold elements, as HasField does not accept them.
  return holder && !field->is_repeated() && holder->GetReflection()->HasField(*holder, field);
}

void clearField(Message& message, const FieldPath& path)
{
  // Uses owner rather than mutableOwner, so clearing below an unset sub-message does not create
  // it. Repeated and message fields can be cleared too.
  Message* holder = path.owner(message);
  if (holder)
    holder->GetReflection()->ClearField(holder, path.field());
}

}
