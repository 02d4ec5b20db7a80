/*
 * Turns single fields of a protobuf message into text and back through reflection, so no generated
 * message class is needed here. Both directions first split off repeated fields, of which only
 * string lists are handled, and then switch on the C++ type of the field. The setter parses into a
 * local number and stores it only on success, so a refused text leaves the message as it was. The
 * error text is written on failure alone; callers go by the return value.
 */
#include "app/maplayers/PreferenceFieldText.h"

#include <iomanip>
#include <locale>
#include <sstream>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include "core/text/NumberUtils.h"

namespace Orvane::Plugin {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

const std::string INVALID_FIELD = "setPreference() invalid field.\n";
const std::string INVALID_NUMBER = "setPreference() invalid number for value.\n";
const std::string INVALID_ENUM = "setPreference() invalid enumeration for value.\n";

/// A real number in fixed notation with six decimals, whatever the locale.
std::string fixedText(double value)
{
  std::ostringstream text;
  // The classic locale gives a point as decimal mark and no digit grouping: 1234.5 becomes
  // "1234.500000" under any user locale.
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(6) << value;
  return text.str();
}

/// A decimal int32, with an optional plus sign, or a "0x" hexadecimal one.
bool parseInt32(const std::string& text, int32_t& value)
{
  // The decimal form is tried first; the hexadecimal one is read only when that fails.
  return kelCore::isValidNumber(text, value, true) || kelCore::isValidHexNumber(text, value, true);
}

/// A decimal uint32 or a "0x" hexadecimal one.
bool parseUInt32(const std::string& text, uint32_t& value)
{
  return kelCore::isValidNumber(text, value, false) || kelCore::isValidHexNumber(text, value, true);
}

}

int getFieldAsString(const Message& message, const FieldDescriptor& field, std::string* value,
  std::string& error)
{
  const Reflection& reflection = *message.GetReflection();
  if (field.is_repeated())
  {
    // Lists of numbers, enumerations or messages have no text form here and are refused.
    if (field.cpp_type() != FieldDescriptor::CPPTYPE_STRING)
    {
      error = "getPreference() invalid field.\n";
      return 1;
    }
    // An empty list gives an empty text, not an error; two entries a and b give "a, b".
    std::string joined;
    for (int i = 0; i < reflection.FieldSize(message, &field); ++i)
      joined += (i ? ", " : "") + reflection.GetRepeatedString(message, &field, i);
    *value = joined;
    return 0;
  }
  switch (field.cpp_type())
  {
  case FieldDescriptor::CPPTYPE_INT32: *value = std::to_string(reflection.GetInt32(message, &field)); return 0;
  case FieldDescriptor::CPPTYPE_INT64: *value = std::to_string(reflection.GetInt64(message, &field)); return 0;
  case FieldDescriptor::CPPTYPE_UINT32: *value = std::to_string(reflection.GetUInt32(message, &field)); return 0;
  case FieldDescriptor::CPPTYPE_UINT64: *value = std::to_string(reflection.GetUInt64(message, &field)); return 0;
  case FieldDescriptor::CPPTYPE_DOUBLE: *value = fixedText(reflection.GetDouble(message, &field)); return 0;
  case FieldDescriptor::CPPTYPE_FLOAT: *value = fixedText(reflection.GetFloat(message, &field)); return 0;
  case FieldDescriptor::CPPTYPE_BOOL: *value = reflection.GetBool(message, &field) ? "True" : "False"; return 0;
  case FieldDescriptor::CPPTYPE_ENUM: *value = std::to_string(reflection.GetEnumValue(message, &field)); return 0;
  case FieldDescriptor::CPPTYPE_STRING: *value = reflection.GetString(message, &field); return 0;
  // A nested message ends up here, and the caller's value stays untouched.
  default: error = "getPreference() invalid field.\n"; return 1;
  }
}

int setFieldFromString(Message& message, const FieldDescriptor& field, const std::string& value,
  std::string& error)
{
  const Reflection& reflection = *message.GetReflection();
  if (field.is_repeated())
  {
    if (field.cpp_type() != FieldDescriptor::CPPTYPE_STRING)
    {
      error = INVALID_FIELD;
      return 1;
    }
    // The text replaces the whole list instead of adding to it. Empty parts are dropped, so "a,,b"
    // stores two entries and an empty text just clears the field.
    reflection.ClearField(&message, &field);
    std::istringstream parts(value);
    for (std::string part; std::getline(parts, part, ',');)
      if (!part.empty())
        reflection.AddString(&message, &field, part);
    return 0;
  }
  switch (field.cpp_type())
  {
  case FieldDescriptor::CPPTYPE_INT32:
  {
    int32_t number = 0;
    if (!parseInt32(value, number))
      break;
    reflection.SetInt32(&message, &field, number);
    return 0;
  }
  case FieldDescriptor::CPPTYPE_INT64:
  {
    int64_t number = 0;
    // The 64-bit types take decimal text only; there is no hexadecimal second try as for the
    // 32-bit ones.
    if (!kelCore::isValidNumber(value, number, false))
      break;
    reflection.SetInt64(&message, &field, number);
    return 0;
  }
  case FieldDescriptor::CPPTYPE_UINT32:
  {
    uint32_t number = 0;
    if (!parseUInt32(value, number))
      break;
    reflection.SetUInt32(&message, &field, number);
    return 0;
  }
  case FieldDescriptor::CPPTYPE_UINT64:
  {
    uint64_t number = 0;
    if (!kelCore::isValidNumber(value, number, false))
      break;
    reflection.SetUInt64(&message, &field, number);
    return 0;
  }
  case FieldDescriptor::CPPTYPE_DOUBLE:
  {
    double number = 0.0;
    if (!kelCore::isValidNumber(value, number, false))
      break;
    reflection.SetDouble(&message, &field, number);
    return 0;
  }
  case FieldDescriptor::CPPTYPE_FLOAT:
  {
    float number = 0.0f;
    if (!kelCore::isValidNumber(value, number, false))
      break;
    reflection.SetFloat(&message, &field, number);
    return 0;
  }
  // No text is refused: whatever is not a true token stores false.
  case FieldDescriptor::CPPTYPE_BOOL: reflection.SetBool(&message, &field, kelCore::stringIsTrueToken(value)); return 0;
  case FieldDescriptor::CPPTYPE_ENUM:
  {
    int32_t number = 0;
    // The enumeration is given by number, not by name, and the number must be declared in the enum
    // type. Without the lookup, SetEnumValue() would be handed numbers that the enumeration does
    // not know.
    if (!parseInt32(value, number) || !field.enum_type()->FindValueByNumber(number))
    {
      error = INVALID_ENUM;
      return 1;
    }
    reflection.SetEnumValue(&message, &field, number);
    return 0;
  }
  case FieldDescriptor::CPPTYPE_STRING: reflection.SetString(&message, &field, value); return 0;
  default: error = INVALID_FIELD; return 1;
  }
  // Reached only by the breaks above, when a numeric text could not be parsed and nothing was
  // stored.
  error = INVALID_NUMBER;
  return 1;
}

}
