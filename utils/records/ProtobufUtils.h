#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace UTILS::protobuf
{

// Reaching into messages whose type is known only at run time, through the
// reflection interface alone. Two ways of addressing a field: a field path is
// field names joined by "." (runs of separators and separators at either end
// are ignored); a tag stack is field numbers, outermost first. Paths and stacks
// never pass through a repeated message field. Nothing keeps state, locks or logs.

/// The non-message field the path names and, in `owner`, the message that directly holds it; creates missing sub-messages on the way, which stay created when the path then fails. Null (and a null owner) otherwise, also for a path ending at a message field.
const google::protobuf::FieldDescriptor* getOrCreateField(google::protobuf::Message& message, const std::string& path,
  google::protobuf::Message** owner);

/// The present sub-message the path names; null when any message on the way is absent or the path does not name a singular message field. Creates nothing.
const google::protobuf::Message* getMessage(const google::protobuf::Message& message, const std::string& path);

/// Walks, reads, writes and copies fields of any message type. The walks visit
/// every declared field, present or not, depth first in declaration order; the
/// elements of a repeated message field give the same full names and tag stacks.
class MessageVisitor
{
public:
  /// Message fields nested deeper than this below the walked message are not entered, so that walks of self-containing types end.
  static constexpr size_t MAX_DEPTH = 16;

  /// Receives each non-message field of a walk.
  class Visitor
  {
  public:
    virtual ~Visitor();
    /// One field of `message` (the message that directly holds it) with its full dotted name.
    virtual void visit(const google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field,
      const std::string& fullName) = 0;
  };

  /// Receives each singular non-message field of a walk with its value: the default value and a false flag when the field is not set. Repeated fields are not reported.
  class DataVisitor : public Visitor
  {
  public:
    ~DataVisitor() override;
    /// Reads the field and calls the typed operation of its value type.
    void visit(const google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field,
      const std::string& fullName) override;

    /// An int32 field.
    virtual void visitInt32(const google::protobuf::FieldDescriptor& field, const std::string& fullName, bool isSet, int32_t value) = 0;
    /// A uint32 field.
    virtual void visitUInt32(const google::protobuf::FieldDescriptor& field, const std::string& fullName, bool isSet, uint32_t value) = 0;
    /// An int64 field.
    virtual void visitInt64(const google::protobuf::FieldDescriptor& field, const std::string& fullName, bool isSet, int64_t value) = 0;
    /// A uint64 field.
    virtual void visitUInt64(const google::protobuf::FieldDescriptor& field, const std::string& fullName, bool isSet, uint64_t value) = 0;
    /// A double field.
    virtual void visitDouble(const google::protobuf::FieldDescriptor& field, const std::string& fullName, bool isSet, double value) = 0;
    /// A float field.
    virtual void visitFloat(const google::protobuf::FieldDescriptor& field, const std::string& fullName, bool isSet, float value) = 0;
    /// A bool field.
    virtual void visitBool(const google::protobuf::FieldDescriptor& field, const std::string& fullName, bool isSet, bool value) = 0;
    /// An enum field, with the descriptor of its value.
    virtual void visitEnum(const google::protobuf::FieldDescriptor& field, const std::string& fullName, bool isSet,
      const google::protobuf::EnumValueDescriptor* value) = 0;
    /// A string or bytes field; the text is valid only during the call.
    virtual void visitString(const google::protobuf::FieldDescriptor& field, const std::string& fullName, bool isSet,
      const std::string& value) = 0;
  };

  /// Receives each non-message field of a walk with its tag stack (the enclosing message fields' numbers, then its own).
  class TagStackVisitor
  {
  public:
    virtual ~TagStackVisitor();
    /// One field with its tag stack and full dotted name.
    virtual void visit(const std::deque<int>& tagStack, const std::string& fullName,
      const google::protobuf::FieldDescriptor& field) = 0;
  };

  MessageVisitor() = delete;

  /// Calls the visitor once per non-message field of the message tree; full names begin with `prefix` and "." when the prefix is not empty.
  static void visit(const google::protobuf::Message& message, Visitor& visitor, const std::string& prefix);
  /// As the Visitor walk, handing each field's tag stack instead of its message.
  static void visit(const google::protobuf::Message& message, TagStackVisitor& visitor, const std::string& prefix);

  /// Writes the dotted name of the field the stack addresses (no trailing "." at a message field, "" for an empty stack); 0, or 1 leaving the text unchanged when the stack does not resolve.
  static int fieldFullName(const google::protobuf::Message& message, const std::deque<int>& tagStack, std::string& fullName);

  /// Finds the field the stack addresses and the message holding it (for a stack ending at a message field, that field itself); with `mutableAccess` absent sub-messages on the way are created. 0 with both outputs set; 1 on failure (an empty stack leaves the outputs untouched).
  static int findField(const google::protobuf::Message* message, const std::deque<int>& tagStack,
    const google::protobuf::Message** owner, const google::protobuf::FieldDescriptor** field, bool mutableAccess);
  /// The read form with mutable access: sub-messages on the way are created.
  static int findField(google::protobuf::Message* message, const std::deque<int>& tagStack,
    google::protobuf::Message** owner, const google::protobuf::FieldDescriptor** field);

  /// Sets every unset singular field with a declared default to that default, through the whole tree; every singular sub-message becomes present. Present values are kept.
  static void setFieldsToDefault(google::protobuf::Message& message);

  /// Copies the field the stack addresses from `source` to `target` of the same type (a whole list for a repeated field, a whole sub-message for a message field; an unset source field clears the target's). 0 when copied, 1 when nothing was done.
  static int copyField(const google::protobuf::Message& source, google::protobuf::Message& target,
    const std::deque<int>& tagStack);

private:
  /// The tag-stack walk below `message`, whose enclosing fields' numbers are in `tagStack`.
  static void visitHelp_(const google::protobuf::Message& message, TagStackVisitor& visitor, const std::string& prefix,
    std::deque<int> tagStack);
  /// setFieldsToDefault for a message `depth` levels below the first.
  static void setFieldsToDefault_(google::protobuf::Message& message, size_t depth);
};

}
