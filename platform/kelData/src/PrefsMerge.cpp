#include "kelData/PrefsMerge.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>
#include "kelData/FieldAccess.h"

namespace kelData {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

bool isSingularMessage(const FieldDescriptor* field)
{
  return !field->is_repeated() && field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

/// A message of `source`'s type holding only `source`'s value of `field`.
std::unique_ptr<Message> fieldOnly(const Message& source, const FieldDescriptor* field)
{
  std::unique_ptr<Message> copy(source.New());
  copy->CopyFrom(source);
  std::unique_ptr<Message> result(source.New());
  source.GetReflection()->SwapFields(result.get(), copy.get(), { field });
  return result;
}

/// Gives `target`'s field the value (or absence) it has in `source`; both are of one type.
void copyField(Message& target, const Message& source, const FieldDescriptor* field)
{
  const Reflection* reflection = source.GetReflection();
  if (field->is_repeated() || field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
  {
    std::unique_ptr<Message> value = fieldOnly(source, field);
    reflection->SwapFields(&target, value.get(), { field });
    return;
  }
  if (!reflection->HasField(source, field))
  {
    reflection->ClearField(&target, field);
    return;
  }
  const FieldPath path(*source.GetDescriptor(), std::deque<int>{ field->number() });
  writeField(target, path, *readField(source, path));
}

/// Whether element `i` of the repeated field differs between the two messages, or the singular
/// field's value when `i` is negative; `r` is the reflection of both. Read straight through
/// reflection: this runs for every field of every edited entity.
bool valueDiffers(const Reflection* r, const Message& before, const Message& after, const FieldDescriptor* field, int i)
{
  const bool one = i < 0;
  switch (field->cpp_type())
  {
  case FieldDescriptor::CPPTYPE_INT32:
    return (one ? r->GetInt32(before, field) : r->GetRepeatedInt32(before, field, i)) !=
      (one ? r->GetInt32(after, field) : r->GetRepeatedInt32(after, field, i));
  case FieldDescriptor::CPPTYPE_ENUM:
    return (one ? r->GetEnumValue(before, field) : r->GetRepeatedEnumValue(before, field, i)) !=
      (one ? r->GetEnumValue(after, field) : r->GetRepeatedEnumValue(after, field, i));
  case FieldDescriptor::CPPTYPE_INT64:
    return (one ? r->GetInt64(before, field) : r->GetRepeatedInt64(before, field, i)) !=
      (one ? r->GetInt64(after, field) : r->GetRepeatedInt64(after, field, i));
  case FieldDescriptor::CPPTYPE_UINT32:
    return (one ? r->GetUInt32(before, field) : r->GetRepeatedUInt32(before, field, i)) !=
      (one ? r->GetUInt32(after, field) : r->GetRepeatedUInt32(after, field, i));
  case FieldDescriptor::CPPTYPE_UINT64:
    return (one ? r->GetUInt64(before, field) : r->GetRepeatedUInt64(before, field, i)) !=
      (one ? r->GetUInt64(after, field) : r->GetRepeatedUInt64(after, field, i));
  case FieldDescriptor::CPPTYPE_DOUBLE:
    return (one ? r->GetDouble(before, field) : r->GetRepeatedDouble(before, field, i)) !=
      (one ? r->GetDouble(after, field) : r->GetRepeatedDouble(after, field, i));
  case FieldDescriptor::CPPTYPE_FLOAT:
    return (one ? r->GetFloat(before, field) : r->GetRepeatedFloat(before, field, i)) !=
      (one ? r->GetFloat(after, field) : r->GetRepeatedFloat(after, field, i));
  case FieldDescriptor::CPPTYPE_BOOL:
    return (one ? r->GetBool(before, field) : r->GetRepeatedBool(before, field, i)) !=
      (one ? r->GetBool(after, field) : r->GetRepeatedBool(after, field, i));
  case FieldDescriptor::CPPTYPE_STRING:
  {
    std::string scratchBefore;
    std::string scratchAfter;
    return (one ? r->GetStringReference(before, field, &scratchBefore)
                : r->GetRepeatedStringReference(before, field, i, &scratchBefore)) !=
      (one ? r->GetStringReference(after, field, &scratchAfter)
           : r->GetRepeatedStringReference(after, field, i, &scratchAfter));
  }
  case FieldDescriptor::CPPTYPE_MESSAGE:
    return !google::protobuf::util::MessageDifferencer::Equals(
      one ? r->GetMessage(before, field) : r->GetRepeatedMessage(before, field, i),
      one ? r->GetMessage(after, field) : r->GetRepeatedMessage(after, field, i));
  }
  return true;
}

bool fieldDiffers(const Reflection* reflection, const Message& before, const Message& after,
  const FieldDescriptor* field)
{
  if (field->is_repeated())
  {
    const int size = reflection->FieldSize(before, field);
    if (size != reflection->FieldSize(after, field))
      return true;
    for (int i = 0; i < size; ++i)
    {
      if (valueDiffers(reflection, before, after, field, i))
        return true;
    }
    return false;
  }
  if (reflection->HasField(before, field) != reflection->HasField(after, field))
    return true;
  return valueDiffers(reflection, before, after, field, -1);
}

/// The fields set in either message, in field-number order; a field set in neither has its default in both.
std::vector<const FieldDescriptor*> fieldsSetInEither(const Reflection* reflection, const Message& before,
  const Message& after)
{
  std::vector<const FieldDescriptor*> inBefore;
  std::vector<const FieldDescriptor*> inAfter;
  reflection->ListFields(before, &inBefore);
  reflection->ListFields(after, &inAfter);
  std::vector<const FieldDescriptor*> fields;
  fields.reserve(inBefore.size() + inAfter.size());
  const auto byNumber = [](const FieldDescriptor* a, const FieldDescriptor* b) { return a->number() < b->number(); };
  std::set_union(inBefore.begin(), inBefore.end(), inAfter.begin(), inAfter.end(), std::back_inserter(fields), byNumber);
  return fields;
}

/// Whether merging `update` into `prefs` gives some field a value or presence `prefs` lacks, or
/// replaces a list by another.
bool mergeSetsOtherValues(const Message& prefs, const Message& update)
{
  const Reflection* reflection = update.GetReflection();
  std::vector<const FieldDescriptor*> fields;
  reflection->ListFields(update, &fields);
  for (const FieldDescriptor* field : fields)
  {
    if (field->is_repeated())
    {
      if (fieldDiffers(reflection, prefs, update, field))
        return true;
      continue;
    }
    if (!reflection->HasField(prefs, field))
      return true;
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
    {
      if (mergeSetsOtherValues(reflection->GetMessage(prefs, field), reflection->GetMessage(update, field)))
        return true;
      continue;
    }
    if (valueDiffers(reflection, prefs, update, field, -1))
      return true;
  }
  return false;
}

/// Whether the two messages of one type encode to the same bytes.
bool sameEncoding(const Message& a, const Message& b)
{
  const size_t size = a.ByteSizeLong();
  if (size != b.ByteSizeLong())
    return false;
  // Preference messages are small: their encodings mostly fit on the stack.
  constexpr size_t onStack = 1024;
  uint8_t stackBytes[2 * onStack];
  std::vector<uint8_t> heapBytes;
  uint8_t* bytes = stackBytes;
  if (size > onStack)
  {
    heapBytes.resize(2 * size);
    bytes = heapBytes.data();
  }
  // Both sizes were just worked out and cached, as writing from the cached sizes needs.
  a.SerializeWithCachedSizesToArray(bytes);
  b.SerializeWithCachedSizesToArray(bytes + size);
  return std::memcmp(bytes, bytes + size, size) == 0;
}

/// Empties the lists of `prefs` that have elements in `update`, down into the sub-messages both hold.
void clearListsToReplace(Message& prefs, const Message& update)
{
  const Reflection* reflection = update.GetReflection();
  std::vector<const FieldDescriptor*> fields;
  reflection->ListFields(update, &fields);
  for (const FieldDescriptor* field : fields)
  {
    if (field->is_repeated())
      reflection->ClearField(&prefs, field);
    else if (isSingularMessage(field) && reflection->HasField(prefs, field))
      clearListsToReplace(*reflection->MutableMessage(&prefs, field), reflection->GetMessage(update, field));
  }
}

/// Carries the edit into the targets (one or two, all of `after`'s type) in one walk over the fields.
void applyEdit(Message* const* targets, size_t count, const Message& before, const Message& after)
{
  const Reflection* reflection = after.GetReflection();
  for (const FieldDescriptor* field : fieldsSetInEither(reflection, before, after))
  {
    if (isSingularMessage(field))
    {
      if (!reflection->HasField(after, field))
      {
        for (size_t t = 0; t < count; ++t)
          reflection->ClearField(targets[t], field);
        continue;
      }
      // Set now: carry the changes inside; a sub-message the edit created is
      // created in the targets too, even when nothing inside changed.
      Message* inner[2] = {nullptr, nullptr};
      for (size_t t = 0; t < count; ++t)
        inner[t] = reflection->MutableMessage(targets[t], field);
      applyEdit(inner, count, reflection->GetMessage(before, field), reflection->GetMessage(after, field));
      continue;
    }
    if (!fieldDiffers(reflection, before, after, field))
      continue;
    for (size_t t = 0; t < count; ++t)
      copyField(*targets[t], after, field);
  }
}

}

void applyPrefsUpdate(Message& prefs, const Message& update, bool clear)
{
  if (!clear)
  {
    prefs.MergeFrom(update);
    return;
  }
  const Reflection* reflection = update.GetReflection();
  std::vector<const FieldDescriptor*> named;
  reflection->ListFields(update, &named);
  for (const FieldDescriptor* field : named)
  {
    if (isSingularMessage(field) && reflection->HasField(prefs, field))
    {
      const Message& inner = reflection->GetMessage(update, field);
      std::vector<const FieldDescriptor*> innerNamed;
      inner.GetReflection()->ListFields(inner, &innerNamed);
      if (!innerNamed.empty())
      {
        applyPrefsUpdate(*reflection->MutableMessage(&prefs, field), inner, true);
        continue;
      }
    }
    reflection->ClearField(&prefs, field);
  }
}

void mergePrefs(Message& prefs, const Message& update)
{
  clearListsToReplace(prefs, update);
  prefs.MergeFrom(update);
}

bool mergeChangesPrefs(const Message& prefs, const Message& update)
{
  // Equal encodings hold equal values, which a merge leaves as they are.
  // The generated encoders pass over unset fields in blocks, far quicker than walking the fields.
  return !sameEncoding(prefs, update) && mergeSetsOtherValues(prefs, update);
}

void applyPrefsEdit(Message& target, const Message& before, const Message& after)
{
  Message* const targets[] = {&target};
  applyEdit(targets, 1, before, after);
}

void applyPrefsEdit(Message& first, Message& second, const Message& before, const Message& after)
{
  Message* const targets[] = {&first, &second};
  applyEdit(targets, 2, before, after);
}

}
