/*
 * Resolves dotted names or tag numbers against a root message type into a chain of field
 * descriptors, and walks messages along that chain. Both constructors look each step up in the
 * type nextHolder_ gives and end in finish_, which leaves a path either valid with at least one
 * field or invalid with none. Descriptors are held by plain pointer, so their pool must outlive
 * the path.
 */
#include "kelData/FieldPath.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace kelData {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

FieldPath::FieldPath(const Descriptor& root, const std::string& names)
  : root_(&root),
    valid_(true)
{
  size_t start = 0;
  while (valid_ && start < names.size())
  {
    size_t end = names.find('.', start);
    if (end == std::string::npos)
      end = names.size();
    // Empty parts are skipped, so "a..b" resolves like "a.b".
    if (end > start)
    {
      const Descriptor* holder = nextHolder_();
      append_(holder ? holder->FindFieldByName(names.substr(start, end - start)) : nullptr);
    }
    start = end + 1;
  }
  finish_();
}

FieldPath::FieldPath(const Descriptor& root, const std::deque<int>& tags)
  : root_(&root),
    valid_(true)
{
  for (int tag : tags)
  {
    if (!valid_)
      break;
    const Descriptor* holder = nextHolder_();
    append_(holder ? holder->FindFieldByNumber(tag) : nullptr);
  }
  finish_();
}

bool FieldPath::isValid() const
{
  return valid_;
}

const Descriptor* FieldPath::root() const
{
  return root_;
}

const FieldDescriptor* FieldPath::field() const
{
  return valid_ ? fields_.back() : nullptr;
}

const std::vector<const FieldDescriptor*>& FieldPath::fields() const
{
  return fields_;
}

std::string FieldPath::names() const
{
  std::string result;
  for (const FieldDescriptor* step : fields_)
  {
    if (!result.empty())
      result += '.';
    result += step->name();
  }
  return result;
}

std::deque<int> FieldPath::tags() const
{
  std::deque<int> result;
  for (const FieldDescriptor* step : fields_)
    result.push_back(step->number());
  return result;
}

const Message* FieldPath::owner(const Message& message) const
{
  if (!valid_ || message.GetDescriptor() != root_)
    return nullptr;
  const Message* holder = &message;
  for (size_t i = 0; i + 1 < fields_.size(); ++i)
  {
    const google::protobuf::Reflection* reflection = holder->GetReflection();
    // An unset sub-message gives null instead of protobuf's shared default instance, which the
    // non-const overload would otherwise hand out for writing.
    if (!reflection->HasField(*holder, fields_[i]))
      return nullptr;
    holder = &reflection->GetMessage(*holder, fields_[i]);
  }
  return holder;
}

Message* FieldPath::owner(Message& message) const
{
  // The cast selects the const overload; without it this function would call itself forever.
  const Message* holder = owner(static_cast<const Message&>(message));
  // The holder is the message itself or a sub-message it owns, so it may be written.
  return const_cast<Message*>(holder);
}

Message* FieldPath::mutableOwner(Message& message) const
{
  if (!valid_ || message.GetDescriptor() != root_)
    return nullptr;
  // Creates the unset messages before the last field, but not the last field itself.
  Message* holder = &message;
  for (size_t i = 0; i + 1 < fields_.size(); ++i)
    holder = holder->GetReflection()->MutableMessage(holder, fields_[i]);
  return holder;
}

const Descriptor* FieldPath::nextHolder_() const
{
  if (fields_.empty())
    return root_;
  const FieldDescriptor* last = fields_.back();
  // A repeated or scalar field may end a path but not be passed through: null here makes the next
  // step invalidate it.
  if (last->is_repeated() || last->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE)
    return nullptr;
  return last->message_type();
}

void FieldPath::append_(const FieldDescriptor* field)
{
  if (field)
    fields_.push_back(field);
  else
    valid_ = false;
}

void FieldPath::finish_()
{
  // Makes an empty path invalid, so field() never calls back() on an empty vector.
  if (fields_.empty())
    valid_ = false;
  if (!valid_)
    fields_.clear();
}

}
