#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include "kelData/FieldPath.h"

namespace kelData {

// Reading and writing one singular, non-message field of any record through
// the protobuf reflection interface, addressed by a FieldPath. The value's
// type is the field's C++ type (fixed32 colours are uint32_t, sint and
// sfixed fields their signed types, bytes a std::string); an enumeration
// field carries the number of its value as int32_t.

/// The value of one singular non-message field.
using FieldValue = std::variant<int32_t, int64_t, uint32_t, uint64_t, double, float, bool, std::string>;

/// The field's value: its default when the field or a message on the way is not set. Nothing when the path is not valid for the message's type or ends at a repeated or message field.
std::optional<FieldValue> readField(const google::protobuf::Message& message, const FieldPath& path);

/// Sets the field, creating the messages on the way that are not set. False, with the message unchanged, when the path is not valid for the message's type, ends at a repeated or message field, the value is not of the field's type, or an enumeration declares no value of that number.
bool writeField(google::protobuf::Message& message, const FieldPath& path, const FieldValue& value);

/// Whether every message on the way and the field itself are set; false for a path that is not valid for the message's type or that ends at a repeated field.
bool hasField(const google::protobuf::Message& message, const FieldPath& path);

/// Clears the field (every element of a repeated one) where it is reachable without creating messages; nothing otherwise.
void clearField(google::protobuf::Message& message, const FieldPath& path);

}
