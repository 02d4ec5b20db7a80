#include "kelData/PrefsMerge.h"

#include <memory>
#include <deque>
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

bool fieldDiffers(const Message& before, const Message& after, const FieldDescriptor* field)
{
  if (field->is_repeated())
    return !google::protobuf::util::MessageDifferencer::Equals(*fieldOnly(before, field), *fieldOnly(after, field));
  if (before.GetReflection()->HasField(before, field) != after.GetReflection()->HasField(after, field))
    return true;
  const FieldPath path(*before.GetDescriptor(), std::deque<int>{ field->number() });
  return readField(before, path) != readField(after, path);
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

void applyPrefsEdit(Message& target, const Message& before, const Message& after)
{
  const Reflection* reflection = after.GetReflection();
  const google::protobuf::Descriptor* descriptor = after.GetDescriptor();
  for (int i = 0; i < descriptor->field_count(); ++i)
  {
    const FieldDescriptor* field = descriptor->field(i);
    if (isSingularMessage(field))
    {
      const bool hadIt = reflection->HasField(before, field);
      const bool hasIt = reflection->HasField(after, field);
      if (!hasIt)
      {
        if (hadIt)
          reflection->ClearField(&target, field);
        continue;
      }
      // Set now: carry the changes inside; a sub-message the edit created is
      // created in the target too, even when nothing inside changed.
      applyPrefsEdit(*reflection->MutableMessage(&target, field), reflection->GetMessage(before, field),
        reflection->GetMessage(after, field));
      continue;
    }
    if (fieldDiffers(before, after, field))
      copyField(target, after, field);
  }
}

}
