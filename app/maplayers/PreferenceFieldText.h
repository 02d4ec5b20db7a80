#pragma once

#include <string>

namespace google::protobuf {
class FieldDescriptor;
class Message;
}

namespace Orvane::Plugin {

/// The field's value of the message as text; 0, or 1 with the error text filled in.
int getFieldAsString(const google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field,
  std::string* value, std::string& error);
/// Converts the text into the field of the message; 0, or 1 with the error text filled in and the field unchanged.
int setFieldFromString(google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field,
  const std::string& value, std::string& error);

}
