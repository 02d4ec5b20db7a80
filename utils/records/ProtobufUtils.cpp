/*
 * Resolves, walks, defaults and copies protobuf fields through descriptors and reflection. Field
 * paths and tag stacks share one descent, descend(), whose enter callback decides whether an
 * absent sub-message is created, read as a default instance or treated as a dead end. The two
 * public walks run on walkFields() and differ only in the leaf they pass. Where a value's C++ type
 * matters, withValueAccess() picks an access struct and hands it to a generic lambda. copyField()
 * builds on both findField() overloads: the reading one for the source, the creating one for the
 * target.
 */
#include "utils/records/ProtobufUtils.h"

#include <vector>

#include "core/text/StringUtils.h"

namespace UTILS::protobuf
{

namespace
{

using google::protobuf::Descriptor;
using google::protobuf::EnumValueDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Typed access to one scalar value type through the reflection interface: one
// row per value type, so that copying, defaulting and reporting share one switch.
#define KEL_VALUE_ACCESS(Access, Name, defaultName, ValueType)                                              \
  struct Access                                                                                             \
  {                                                                                                         \
    using Type = ValueType;                                                                                 \
    static Type get(const Reflection& reflection, const Message& message, const FieldDescriptor* field)     \
    {                                                                                                       \
      return reflection.Get##Name(message, field);                                                          \
    }                                                                                                       \
    static Type getRepeated(const Reflection& reflection, const Message& message,                           \
      const FieldDescriptor* field, int index)                                                              \
    {                                                                                                       \
      return reflection.GetRepeated##Name(message, field, index);                                           \
    }                                                                                                       \
    static void set(const Reflection& reflection, Message* message, const FieldDescriptor* field, Type value) \
    {                                                                                                       \
      reflection.Set##Name(message, field, value);                                                          \
    }                                                                                                       \
    static void add(const Reflection& reflection, Message* message, const FieldDescriptor* field, Type value) \
    {                                                                                                       \
      reflection.Add##Name(message, field, value);                                                          \
    }                                                                                                       \
    static Type defaultValue(const FieldDescriptor* field)                                                  \
    {                                                                                                       \
      return field->default_value_##defaultName();                                                          \
    }                                                                                                       \
    static void report(MessageVisitor::DataVisitor& visitor, const FieldDescriptor& field,                  \
      const std::string& fullName, bool isSet, const Type& value)                                           \
    {                                                                                                       \
      visitor.visit##Name(field, fullName, isSet, value);                                                   \
    }                                                                                                       \
  };

// Each row pastes its names into the protobuf calls: Int32Access::get becomes GetInt32, its
// defaultValue becomes default_value_int32 and its report becomes visitInt32. The name is given in
// two spellings because protobuf writes the default accessors in lower case.
KEL_VALUE_ACCESS(Int32Access, Int32, int32, int32_t)
KEL_VALUE_ACCESS(UInt32Access, UInt32, uint32, uint32_t)
KEL_VALUE_ACCESS(Int64Access, Int64, int64, int64_t)
KEL_VALUE_ACCESS(UInt64Access, UInt64, uint64, uint64_t)
KEL_VALUE_ACCESS(DoubleAccess, Double, double, double)
KEL_VALUE_ACCESS(FloatAccess, Float, float, float)
KEL_VALUE_ACCESS(BoolAccess, Bool, bool, bool)
KEL_VALUE_ACCESS(EnumAccess, Enum, enum, const EnumValueDescriptor*)
KEL_VALUE_ACCESS(StringAccess, String, string, std::string)

#undef KEL_VALUE_ACCESS

/// Calls `action` with the access row of the field's value type; nothing for message fields.
template <typename Action>
void withValueAccess(const FieldDescriptor& field, Action&& action)
{
  // The action is instantiated for every row, so its body must compile for all nine value types,
  // whichever case runs.
  switch (field.cpp_type())
  {
  case FieldDescriptor::CPPTYPE_INT32: action(Int32Access()); return;
  case FieldDescriptor::CPPTYPE_UINT32: action(UInt32Access()); return;
  case FieldDescriptor::CPPTYPE_INT64: action(Int64Access()); return;
  case FieldDescriptor::CPPTYPE_UINT64: action(UInt64Access()); return;
  case FieldDescriptor::CPPTYPE_DOUBLE: action(DoubleAccess()); return;
  case FieldDescriptor::CPPTYPE_FLOAT: action(FloatAccess()); return;
  case FieldDescriptor::CPPTYPE_BOOL: action(BoolAccess()); return;
  case FieldDescriptor::CPPTYPE_ENUM: action(EnumAccess()); return;
  // Bytes fields arrive here too, since protobuf gives string and bytes the same C++ type.
  case FieldDescriptor::CPPTYPE_STRING: action(StringAccess()); return;
  case FieldDescriptor::CPPTYPE_MESSAGE: return;
  }
}

bool isMessage(const FieldDescriptor& field)
{
  return field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
}

// The two findKey overloads let descend() take names or numbers as keys without knowing which it
// has.
const FieldDescriptor* findKey(const Descriptor* descriptor, const std::string& name)
{
  return descriptor != nullptr ? descriptor->FindFieldByName(name) : nullptr;
}

const FieldDescriptor* findKey(const Descriptor* descriptor, int number)
{
  return descriptor != nullptr ? descriptor->FindFieldByNumber(number) : nullptr;
}

/// Follows the first `count` keys (names or numbers) from `current`, each of which must name a singular message field; `enter` gives the sub-message (null to stop). False when the way is blocked.
template <typename MessageT, typename Keys, typename Enter>
bool descend(MessageT*& current, const Keys& keys, size_t count, Enter enter)
{
  // With a count of 0 the loop is skipped and current stays at the starting message, which is how
  // a path or stack of one key resolves.
  for (size_t index = 0; index < count; ++index)
  {
    const FieldDescriptor* field = findKey(current->GetDescriptor(), keys[index]);
    // A repeated message field blocks the way because a key carries no element index.
    if (field == nullptr || !isMessage(*field) || field->is_repeated())
      return false;
    // current is the caller's own pointer and moves with each step, so after a false return it may
    // be null or stand part of the way down.
    current = enter(current, field);
    if (current == nullptr)
      return false;
  }
  return true;
}

std::vector<std::string> splitPath(const std::string& path)
{
  std::vector<std::string> names;
  kelCore::stringTokenizer(names, path, ".", true, true);
  return names;
}

/// Walks the fields of `message` depth first in declaration order; `leaf` receives each non-message field with the message holding it, its full name and its tag stack.
template <typename Leaf>
void walkFields(const Message& message, const std::string& prefix, std::deque<int>& tagStack, Leaf& leaf)
{
  const std::string namePrefix = prefix.empty() ? std::string() : prefix + ".";
  const Descriptor* descriptor = message.GetDescriptor();
  const Reflection* reflection = message.GetReflection();
  // Taken before this level pushes its number, so the size is the count of enclosing message
  // fields. From an empty stack, messages down to level 16 are entered, and their own fields give
  // stacks of at most 17 numbers.
  const bool enterMessages = tagStack.size() < MessageVisitor::MAX_DEPTH;
  for (int index = 0; index < descriptor->field_count(); ++index)
  {
    const FieldDescriptor* field = descriptor->field(index);
    const std::string fullName = namePrefix + field->name();
    tagStack.push_back(field->number());
    if (!isMessage(*field))
      leaf(message, *field, fullName, tagStack);
    else if (enterMessages && field->is_repeated())
    {
      // An empty list contributes nothing, so the fields inside its element type are not reported.
      // Elements are told apart only by the message handed to the leaf.
      for (int element = 0; element < reflection->FieldSize(message, field); ++element)
        walkFields(reflection->GetRepeatedMessage(message, field, element), fullName, tagStack, leaf);
    }
    else if (enterMessages)
      walkFields(reflection->GetMessage(message, field), fullName, tagStack, leaf);
    // Pairs with the push above on every branch, also when a message field is not entered;
    // otherwise the next sibling would carry a stale number.
    tagStack.pop_back();
  }
}

}

// Enters all names but the last with a creating callback, then looks the last one up in the
// message reached. Repeated value fields are accepted as the end of a path.
const FieldDescriptor* getOrCreateField(Message& message, const std::string& path, Message** owner)
{
  if (owner != nullptr)
    *owner = nullptr;
  const std::vector<std::string> names = splitPath(path);
  // Must come before the descent: names.size() - 1 would wrap around for an empty list, and
  // names.back() would have no element.
  if (names.empty())
    return nullptr;
  // MutableMessage returns the existing sub-message when there is one, so values already present
  // survive.
  const auto create = [](Message* current, const FieldDescriptor* field) -> Message* {
    const Reflection* reflection = current->GetReflection();
    return reflection != nullptr ? reflection->MutableMessage(current, field) : nullptr;
  };
  Message* current = &message;
  if (!descend(current, names, names.size() - 1, create))
    return nullptr;
  const FieldDescriptor* field = findKey(current->GetDescriptor(), names.back());
  if (field == nullptr)
    return nullptr;
  if (isMessage(*field))
  {
    // A path must end at a value; the sub-message it names is still created.
    if (!field->is_repeated())
      create(current, field);
    return nullptr;
  }
  if (owner != nullptr)
    *owner = current;
  return field;
}

// Unlike getOrCreateField, this descends through all the names, so the last one must also be a
// present singular message field.
const Message* getMessage(const Message& message, const std::string& path)
{
  const std::vector<std::string> names = splitPath(path);
  if (names.empty())
    return nullptr;
  const Message* current = &message;
  // Presence is asked first because GetMessage on an absent field returns a default instance
  // rather than null, which would make a missing sub-message look present.
  const auto enterPresent = [](const Message* parent, const FieldDescriptor* field) -> const Message* {
    const Reflection* reflection = parent->GetReflection();
    return reflection->HasField(*parent, field) ? &reflection->GetMessage(*parent, field) : nullptr;
  };
  return descend(current, names, names.size(), enterPresent) ? current : nullptr;
}

MessageVisitor::Visitor::~Visitor() = default;

MessageVisitor::DataVisitor::~DataVisitor() = default;

void MessageVisitor::DataVisitor::visit(const Message& message, const FieldDescriptor& field, const std::string& fullName)
{
  // This test must precede HasField, which protobuf permits only on singular fields.
  if (isMessage(field) || field.is_repeated())
    return;
  const Reflection& reflection = *message.GetReflection();
  // For fields without explicit presence, protobuf reports a zero or empty value as not set, so
  // the flag is false even if that value was assigned.
  const bool isSet = reflection.HasField(message, &field);
  // The access struct is empty and serves only as a type tag; its report() selects the matching
  // typed operation, such as visitDouble for a double field.
  withValueAccess(field, [&](auto access) {
    using Access = decltype(access);
    Access::report(*this, field, fullName, isSet, Access::get(reflection, message, &field));
  });
}

MessageVisitor::TagStackVisitor::~TagStackVisitor() = default;

void MessageVisitor::visit(const Message& message, Visitor& visitor, const std::string& prefix)
{
  // The leaf ignores this stack, but walkFields still needs it to limit the depth.
  std::deque<int> tagStack;
  auto leaf = [&visitor](const Message& owner, const FieldDescriptor& field, const std::string& fullName,
                const std::deque<int>&) { visitor.visit(owner, field, fullName); };
  walkFields(message, prefix, tagStack, leaf);
}

void MessageVisitor::visit(const Message& message, TagStackVisitor& visitor, const std::string& prefix)
{
  visitHelp_(message, visitor, prefix, std::deque<int>());
}

// The stack is taken by value, so the walk's pushes and pops stay local. Numbers already in it
// count towards the depth limit.
void MessageVisitor::visitHelp_(const Message& message, TagStackVisitor& visitor, const std::string& prefix,
  std::deque<int> tagStack)
{
  // The visitor sees the walk's live stack, which changes once the call returns; a visitor that
  // keeps it must copy it.
  auto leaf = [&visitor](const Message&, const FieldDescriptor& field, const std::string& fullName,
                const std::deque<int>& stack) { visitor.visit(stack, fullName, field); };
  walkFields(message, prefix, tagStack, leaf);
}

int MessageVisitor::fieldFullName(const Message& message, const std::deque<int>& tagStack, std::string& fullName)
{
  if (tagStack.empty())
  {
    fullName.clear();
    return 0;
  }
  // The name is gathered here and assigned only at the end, which keeps the caller's text
  // unchanged on failure.
  std::string text;
  const Message* current = &message;
  // Reads through absent sub-messages as well, since only their types matter for the name. With
  // field 3 "pos" holding field 1 "lat", the stack {3, 1} gives "pos." here and "pos.lat" at the
  // end.
  const auto enterNamed = [&text](const Message* parent, const FieldDescriptor* field) -> const Message* {
    text += field->name() + ".";
    return &parent->GetReflection()->GetMessage(*parent, field);
  };
  if (!descend(current, tagStack, tagStack.size() - 1, enterNamed))
    return 1;
  const FieldDescriptor* field = findKey(current->GetDescriptor(), tagStack.back());
  if (field == nullptr)
    return 1;
  fullName = text + field->name();
  return 0;
}

int MessageVisitor::findField(const Message* message, const std::deque<int>& tagStack, const Message** owner,
  const FieldDescriptor** field, bool mutableAccess)
{
  // These failures return before the outputs are reset; later failures leave both outputs null.
  if (tagStack.empty() || message == nullptr || owner == nullptr || field == nullptr)
    return 1;
  *owner = nullptr;
  *field = nullptr;
  const auto enter = [mutableAccess](const Message* parent, const FieldDescriptor* messageField) -> const Message* {
    const Reflection* reflection = parent->GetReflection();
    if (reflection == nullptr)
      return nullptr;
    // The write form hands in a message the caller may change.
    if (mutableAccess)
      return reflection->MutableMessage(const_cast<Message*>(parent), messageField);
    // For an absent sub-message this is the shared default instance, so the owner found may lie
    // outside the caller's message and must only be read.
    return &reflection->GetMessage(*parent, messageField);
  };
  const Message* current = message;
  if (!descend(current, tagStack, tagStack.size() - 1, enter))
    return 1;
  // The last number may address a field of any kind, including a repeated or message field, as
  // copyField() needs.
  const FieldDescriptor* found = findKey(current->GetDescriptor(), tagStack.back());
  if (found == nullptr)
    return 1;
  *owner = current;
  *field = found;
  return 0;
}

int MessageVisitor::findField(Message* message, const std::deque<int>& tagStack, Message** owner,
  const FieldDescriptor** field)
{
  if (owner == nullptr)
    return 1;
  const Message* found = nullptr;
  // When the lookup fails, found is still null and the caller's owner becomes null with it, except
  // for an empty stack.
  const int result = findField(message, tagStack, &found, field, true);
  // The owner was reached through mutable access, so it may be changed; an empty stack leaves the output alone.
  if (!tagStack.empty())
    *owner = const_cast<Message*>(found);
  return result;
}

void MessageVisitor::setFieldsToDefault(Message& message)
{
  setFieldsToDefault_(message, 0);
}

void MessageVisitor::setFieldsToDefault_(Message& message, size_t depth)
{
  const Descriptor* descriptor = message.GetDescriptor();
  const Reflection* reflection = message.GetReflection();
  for (int index = 0; index < descriptor->field_count(); ++index)
  {
    const FieldDescriptor* field = descriptor->field(index);
    if (isMessage(*field))
    {
      // Same limit as the walks. Without it a self-containing type would never end, because each
      // step below creates the next absent sub-message.
      if (depth >= MAX_DEPTH)
        continue;
      if (field->is_repeated())
      {
        // Only elements already in the list are filled in; none are added.
        for (int element = 0; element < reflection->FieldSize(message, field); ++element)
          setFieldsToDefault_(*reflection->MutableRepeatedMessage(&message, field, element), depth + 1);
      }
      else
        setFieldsToDefault_(*reflection->MutableMessage(&message, field), depth + 1);
      continue;
    }
    // The repeated test must stay ahead of HasField. A field declared with a default of 5 and
    // never set passes, is written as 5 and from then on counts as set.
    if (field->is_repeated() || !field->has_default_value() || reflection->HasField(message, field))
      continue;
    withValueAccess(*field, [&](auto access) {
      using Access = decltype(access);
      Access::set(*reflection, &message, field, Access::defaultValue(field));
    });
  }
}

int MessageVisitor::copyField(const Message& source, Message& target, const std::deque<int>& tagStack)
{
  // Descriptors are compared by address, so equally named types from different descriptor pools
  // are refused.
  if (source.GetDescriptor() != target.GetDescriptor())
    return 1;
  const Message* sourceOwner = nullptr;
  const FieldDescriptor* field = nullptr;
  if (findField(&source, tagStack, &sourceOwner, &field, false) != 0)
    return 1;
  Message* targetOwner = nullptr;
  const FieldDescriptor* targetField = nullptr;
  // Enclosing sub-messages are created in the target here, even if the source field later proves
  // to be unset.
  if (findField(&target, tagStack, &targetOwner, &targetField) != 0 || targetField == nullptr || targetField != field)
    return 1;
  const Reflection* sourceReflection = sourceOwner->GetReflection();
  const Reflection* targetReflection = targetOwner->GetReflection();
  // One reflection object below both reads the source and writes the target, so it has to belong
  // to both owners.
  if (sourceReflection == nullptr || sourceReflection != targetReflection)
    return 1;
  // A field copied onto itself already holds its value; clearing it first would lose it.
  if (sourceOwner == targetOwner)
    return 0;
  const Reflection& reflection = *sourceReflection;

  if (field->is_repeated())
  {
    const int count = reflection.FieldSize(*sourceOwner, field);
    // Cleared first because the Add calls append: copying {1, 2} over {9} must give {1, 2}, not
    // {9, 1, 2}.
    reflection.ClearField(targetOwner, field);
    if (isMessage(*field))
    {
      for (int index = 0; index < count; ++index)
        reflection.AddMessage(targetOwner, field)->MergeFrom(reflection.GetRepeatedMessage(*sourceOwner, field, index));
      return 0;
    }
    withValueAccess(*field, [&](auto access) {
      using Access = decltype(access);
      for (int index = 0; index < count; ++index)
        Access::add(reflection, targetOwner, field, Access::getRepeated(reflection, *sourceOwner, field, index));
    });
    return 0;
  }

  // Also covers a source whose enclosing sub-message is absent: its owner is then a default
  // instance with nothing set, and the target field is cleared.
  if (!reflection.HasField(*sourceOwner, field))
  {
    reflection.ClearField(targetOwner, field);
    return 0;
  }
  if (isMessage(*field))
  {
    Message* copy = reflection.MutableMessage(targetOwner, field);
    // MergeFrom appends to lists and keeps fields the source leaves unset, so the old content has
    // to go first for an exact copy.
    copy->Clear();
    copy->MergeFrom(reflection.GetMessage(*sourceOwner, field));
    return 0;
  }
  withValueAccess(*field, [&](auto access) {
    using Access = decltype(access);
    Access::set(reflection, targetOwner, field, Access::get(reflection, *sourceOwner, field));
  });
  return 0;
}

}
