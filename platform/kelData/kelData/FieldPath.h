#pragma once

#include <deque>
#include <string>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
}

namespace kelData {

/// The chain of fields that leads from a message type down to one field.
/// It is named either by field names joined with "." (case matters; empty
/// segments, as in a leading, trailing or doubled ".", are skipped), for
/// example "commonPrefs.labelPrefs.draw", or by a tag stack: the field numbers
/// along the same chain, outermost first, for example {1, 6, 1}. Every field
/// but the last is a singular message field; the last may be of any kind.
/// A path is resolved once against the descriptors and holds no message; it
/// stays valid as long as the descriptors do (the generated ones always).
class FieldPath
{
public:
  /// An empty path, which is not valid.
  FieldPath() = default;
  /// The path that the dotted field names give in messages of type `root`.
  FieldPath(const google::protobuf::Descriptor& root, const std::string& names);
  /// The path that the field numbers give in messages of type `root`.
  FieldPath(const google::protobuf::Descriptor& root, const std::deque<int>& tags);

  /// Whether every name or number was found and only the last field is not a singular message field.
  bool isValid() const;
  /// The message type the path starts from; null for an empty path.
  const google::protobuf::Descriptor* root() const;
  /// The field the path ends at; null when the path is not valid.
  const google::protobuf::FieldDescriptor* field() const;
  /// The fields along the path, outermost first; empty when the path is not valid.
  const std::vector<const google::protobuf::FieldDescriptor*>& fields() const;
  /// The field names joined with "."; empty when the path is not valid.
  std::string names() const;
  /// The field numbers, outermost first; empty when the path is not valid.
  std::deque<int> tags() const;

  /// The message inside `message` that directly holds the field; null when the path is not valid for the message's type or a message on the way is not set. Creates nothing.
  const google::protobuf::Message* owner(const google::protobuf::Message& message) const;
  /// As owner() of a constant message, giving the holder for writing. Creates nothing.
  google::protobuf::Message* owner(google::protobuf::Message& message) const;
  /// As owner(), creating the messages on the way that are not set; null only when the path is not valid for the message's type.
  google::protobuf::Message* mutableOwner(google::protobuf::Message& message) const;

private:
  /// The message type in which the next step is looked up; null when the last step is not a singular message field.
  const google::protobuf::Descriptor* nextHolder_() const;
  /// Appends the next step; a null field (no such name or number) makes the path invalid.
  void append_(const google::protobuf::FieldDescriptor* field);
  /// Ends the construction: a path without steps is not valid, and an invalid path keeps no steps.
  void finish_();

  const google::protobuf::Descriptor* root_ = nullptr;
  std::vector<const google::protobuf::FieldDescriptor*> fields_;
  bool valid_ = false;
};

}
