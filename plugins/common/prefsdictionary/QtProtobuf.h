#pragma once

#include <deque>
#include <QVariant>
#include "plugins/common/prefsdictionary/FieldDictionary.h"

namespace google::protobuf
{
class EnumValueDescriptor;
class FieldDescriptor;
class Message;
class Reflection;
}

namespace Orvane::Dictionary
{

/**
 * Moves field values between preference messages and QVariants through
 * reflection alone. Values have the form of their declared type; an
 * enumeration value is carried as its position in the enumeration's
 * declaration order, a repeated text field as one text of its entries joined
 * by ",". Fields of other types (fixed64, sfixed32, sfixed64, sint32, sint64,
 * bytes, messages) are not carried: they read as int 0 and are never written.
 */
class QtProtobuf
{
public:
  QtProtobuf() = delete;

  /// The field's current value (its default when unset); the type hint is not used.
  static QVariant valueFromMessage(const google::protobuf::Message* message,
    const google::protobuf::FieldDescriptor* field, QVariant::Type typeHint);
  /// Applies the value to the field of the tag stack, creating sub-messages on the way; 0, or 1 with the message unchanged when the stack does not resolve.
  static int setMessageValue(google::protobuf::Message* message, const std::deque<int>& tagStack,
    const QVariant& value, FieldDictionary::EditType editType);
  /// The position of the enumeration value numbered `value` in the field's enumeration (the value count when none has the number); 0 when the stack does not resolve.
  static int getEnumIndex(const google::protobuf::Message* message, const std::deque<int>& tagStack, int value);
  /// The number of the enumeration value at the position; -1 for a position outside the enumeration, 0 when the stack does not resolve.
  static int getEnumValue(const google::protobuf::Message* message, const std::deque<int>& tagStack, int index);
  /// Whether the stack resolves to a colour (fixed32) field.
  static bool isColorType(const google::protobuf::Message* message, const std::deque<int>& tagStack);
  /// Whether the stack resolves to a bool field.
  static bool isBoolType(const google::protobuf::Message* message, const std::deque<int>& tagStack);
  /// Whether the stack resolves to an enumeration field.
  static bool isEnumType(const google::protobuf::Message* message, const std::deque<int>& tagStack);
  /// For the string-list type, the value's text split at "," without empty parts; otherwise a copy.
  static QVariant fromQtVariantPropertyValue(const QVariant& value, QVariant::Type type);
  /// A string list joined with ","; any other value copied.
  static QVariant toQtVariantPropertyValue(const QVariant& value);

private:
  static void editFieldValue_(google::protobuf::Message* message, const google::protobuf::FieldDescriptor* field,
    const QVariant& value, FieldDictionary::EditType editType);
  static void setFieldValue_(google::protobuf::Message* message, const google::protobuf::FieldDescriptor* field,
    const QVariant& value);
  static void addStringRepeatedField_(const google::protobuf::Reflection* reflection,
    google::protobuf::Message* message, const google::protobuf::FieldDescriptor* field, const QVariant& value);
  static void removeStringRepeatedField_(const google::protobuf::Reflection* reflection,
    google::protobuf::Message* message, const google::protobuf::FieldDescriptor* field, const QVariant& value);
  static void removeAllStringRepeatedField_(const google::protobuf::Reflection* reflection,
    google::protobuf::Message* message, const google::protobuf::FieldDescriptor* field);
  static int getEnumIndex_(const google::protobuf::FieldDescriptor* field, int value);
  /// The enumeration value at the position, or null outside the enumeration.
  static const google::protobuf::EnumValueDescriptor* getEnumValue_(const google::protobuf::FieldDescriptor* field,
    const QVariant& index);
  /// The field of the stack, read-only; null when the stack does not resolve.
  static const google::protobuf::FieldDescriptor* findField_(const google::protobuf::Message* message,
    const std::deque<int>& tagStack);
  /// Writes the decoding error notification of an exception's text.
  static void reportError_(const char* what);
};

}
