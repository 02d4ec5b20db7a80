/*
 * Makes display text from protobuf fields. ProtobufToString reads a field through reflection,
 * picks the converter's text overload that fits its C++ type and returns what that gives; lists,
 * unset fields and nested messages are dealt with before a converter is called. The converters
 * form two families: SimpleVariableToString writes values plainly and lets subclasses replace
 * single overloads, while DoubleToString sends its overloads to one text(double) that the subclass
 * supplies. IdToString stands apart, as it looks names up in a data store. Units and precision
 * come from the formatter passed along with the call.
 */
#include "plugins/common/prefsdictionary/VariableToString.h"

#include <cstdlib>
#include <sstream>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include "core/extras/AngleStrings.h"
#include "core/text/TextFormatter.h"
#include "core/time/Angle.h"
#include "kelData/DataStoreHelpers.h"

namespace Orvane::Dictionary
{

namespace
{

const char ERROR_TEXT[] = "Error";

// Pads to four digits but doesn't shorten: 255 gives "0x00ff" and 0x12345 gives "0x12345".
std::string hex4(uint64_t value)
{
  std::ostringstream stream;
  stream << "0x";
  // The width holds for the next output alone, so it has to be set after "0x" has been written;
  // set earlier, it would be spent on the prefix.
  stream.width(4);
  stream.fill('0');
  stream << std::hex << value;
  return stream.str();
}

}

FieldDictionary::VariableToString::~VariableToString() = default;

// Shares ownership of the converter, which must not be null because toString calls through it
// directly.
FieldDictionary::ProtobufToString::ProtobufToString(std::shared_ptr<VariableToString> converter)
  : converter_(std::move(converter))
{
}

FieldDictionary::ProtobufToString::~ProtobufToString() = default;

std::string FieldDictionary::ProtobufToString::toString(const google::protobuf::Message& message,
  const google::protobuf::FieldDescriptor& field, const kelCore::TextFormatter& formatter) const
{
  using google::protobuf::FieldDescriptor;
  const google::protobuf::Reflection& reflection = *message.GetReflection();
  // Lists are handled first because HasField may not be called on a repeated field.
  if (field.is_repeated())
  {
    // Text lists end every entry with ","; lists of other values have no display text.
    if (field.cpp_type() != FieldDescriptor::CPPTYPE_STRING)
      return std::string();
    std::string text;
    const int count = reflection.FieldSize(message, &field);
    // The entries "a" and "b" give "a,b,", and an empty list gives an empty text.
    for (int index = 0; index < count; ++index)
      text += reflection.GetRepeatedString(message, &field, index) + ",";
    return text;
  }
  // An unset field shows nothing, rather than the default value its getter would return.
  if (!reflection.HasField(message, &field))
    return std::string();
  // The casts name the exact overload to call. Protobuf's 64-bit types need not be the same types
  // as int64_t and uint64_t, and without a cast the call could be ambiguous.
  switch (field.cpp_type())
  {
  case FieldDescriptor::CPPTYPE_INT32:
    return converter_->text(static_cast<int>(reflection.GetInt32(message, &field)), formatter);
  case FieldDescriptor::CPPTYPE_INT64:
    return converter_->text(static_cast<int64_t>(reflection.GetInt64(message, &field)), formatter);
  case FieldDescriptor::CPPTYPE_UINT32:
    return converter_->text(static_cast<unsigned int>(reflection.GetUInt32(message, &field)), formatter);
  case FieldDescriptor::CPPTYPE_UINT64:
    return converter_->text(static_cast<uint64_t>(reflection.GetUInt64(message, &field)), formatter);
  case FieldDescriptor::CPPTYPE_DOUBLE:
    return converter_->text(reflection.GetDouble(message, &field), formatter);
  case FieldDescriptor::CPPTYPE_FLOAT:
    return converter_->text(reflection.GetFloat(message, &field), formatter);
  case FieldDescriptor::CPPTYPE_BOOL:
    return converter_->text(reflection.GetBool(message, &field), formatter);
  case FieldDescriptor::CPPTYPE_ENUM:
    return converter_->text(*reflection.GetEnum(message, &field), formatter);
  case FieldDescriptor::CPPTYPE_STRING:
    return converter_->text(reflection.GetString(message, &field), formatter);
  // A nested message has no text of its own and falls through to the empty result.
  case FieldDescriptor::CPPTYPE_MESSAGE:
    break;
  }
  return std::string();
}

std::string SimpleVariableToString::text(int value, const kelCore::TextFormatter& formatter) const
{
  // Calls the virtual int64_t overload, so a subclass that replaces that one changes the text of
  // an int too.
  return text(static_cast<int64_t>(value), formatter);
}

std::string SimpleVariableToString::text(int64_t value, const kelCore::TextFormatter&) const
{
  return std::to_string(value);
}

std::string SimpleVariableToString::text(unsigned int value, const kelCore::TextFormatter& formatter) const
{
  return text(static_cast<uint64_t>(value), formatter);
}

std::string SimpleVariableToString::text(uint64_t value, const kelCore::TextFormatter&) const
{
  return std::to_string(value);
}

std::string SimpleVariableToString::text(double value, const kelCore::TextFormatter& formatter) const
{
  return formatter.formatDouble(value);
}

std::string SimpleVariableToString::text(float value, const kelCore::TextFormatter& formatter) const
{
  // Goes straight to the formatter and not through text(double), so a subclass that overrides just
  // the double overload leaves floats as they are.
  return formatter.formatDouble(static_cast<double>(value));
}

std::string SimpleVariableToString::text(bool value, const kelCore::TextFormatter&) const
{
  return value ? "on" : "off";
}

std::string SimpleVariableToString::text(const google::protobuf::EnumValueDescriptor& value,
  const kelCore::TextFormatter&) const
{
  return value.name();
}

std::string SimpleVariableToString::text(const std::string& value, const kelCore::TextFormatter&) const
{
  return value;
}

std::string SimpleVariableToHex4String::text(int value, const kelCore::TextFormatter& formatter) const
{
  return text(static_cast<int64_t>(value), formatter);
}

std::string SimpleVariableToHex4String::text(int64_t value, const kelCore::TextFormatter&) const
{
  // A negative value has been sign-extended to 64 bits by now, so -1 is written as "0x" and
  // sixteen f digits.
  return hex4(static_cast<uint64_t>(value));
}

std::string SimpleVariableToHex4String::text(unsigned int value, const kelCore::TextFormatter& formatter) const
{
  return text(static_cast<uint64_t>(value), formatter);
}

std::string SimpleVariableToHex4String::text(uint64_t value, const kelCore::TextFormatter&) const
{
  return hex4(value);
}

// Replaces the unsigned int overload alone, the one ProtobufToString picks for uint32 fields.
// Other types keep their plain text.
std::string ColorToString::text(unsigned int value, const kelCore::TextFormatter& formatter) const
{
  return formatter.formatRGBA(value);
}

std::string DoubleToString::text(int value, const kelCore::TextFormatter& formatter) const
{
  // The cast leads to text(double), which this class leaves to its subclasses. Without it the call
  // would come back to this same overload.
  return text(static_cast<double>(value), formatter);
}

std::string DoubleToString::text(int64_t value, const kelCore::TextFormatter& formatter) const
{
  return text(static_cast<double>(value), formatter);
}

std::string DoubleToString::text(unsigned int value, const kelCore::TextFormatter& formatter) const
{
  return text(static_cast<double>(value), formatter);
}

std::string DoubleToString::text(uint64_t value, const kelCore::TextFormatter& formatter) const
{
  // Whole numbers above 2 to the power of 53 may be rounded here: 9007199254740993 becomes
  // 9007199254740992.
  return text(static_cast<double>(value), formatter);
}

std::string DoubleToString::text(float value, const kelCore::TextFormatter& formatter) const
{
  return text(static_cast<double>(value), formatter);
}

std::string DoubleToString::text(bool value, const kelCore::TextFormatter& formatter) const
{
  return text(value ? 1.0 : 0.0, formatter);
}

std::string DoubleToString::text(const google::protobuf::EnumValueDescriptor& value,
  const kelCore::TextFormatter& formatter) const
{
  // Uses the enumeration value's number, not its name or its position.
  return text(static_cast<double>(value.number()), formatter);
}

std::string DoubleToString::text(const std::string& value, const kelCore::TextFormatter& formatter) const
{
  // strtod reads as far as the text is a number: "12abc" gives 12, and "abc" gives 0 without an
  // error.
  return text(std::strtod(value.c_str(), nullptr), formatter);
}

std::string RadianToString::text(double value, const kelCore::TextFormatter& formatter) const
{
  return formatter.formatAngle(value, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE);
}

std::string LatitudeToString::text(double value, const kelCore::TextFormatter& formatter) const
{
  // DEG_SYM_NONE leaves out the degree sign, as for longitudes and plain angles.
  return formatter.formatLatitude(value, kelCore::DEG_SYM_NONE, false);
}

std::string LongitudeToString::text(double value, const kelCore::TextFormatter& formatter) const
{
  return formatter.formatLongitude(value, kelCore::DEG_SYM_NONE, false);
}

std::string MetersToString::text(double value, const kelCore::TextFormatter& formatter) const
{
  return formatter.formatDistance(value);
}

std::string TimeSinceRefYearToString::text(double value, const kelCore::TextFormatter& formatter) const
{
  return formatter.formatTime(value);
}

IdToString::IdToString(const kelData::DataStore* dataStore)
  : dataStore_(dataStore)
{
}

std::string IdToString::text(int, const kelCore::TextFormatter&) const
{
  return ERROR_TEXT;
}

std::string IdToString::text(int64_t, const kelCore::TextFormatter&) const
{
  return ERROR_TEXT;
}

std::string IdToString::text(unsigned int, const kelCore::TextFormatter&) const
{
  return ERROR_TEXT;
}

// The one overload that looks up a name, so an id has to come from a uint64 field; other field
// types end in the error text.
std::string IdToString::text(uint64_t value, const kelCore::TextFormatter& formatter) const
{
  // The cast picks the double overload, which returns ERROR_TEXT. This test comes before the one
  // for 0, so without a data store even id 0 gives "Error" and not "(None)".
  if (!dataStore_)
    return text(static_cast<double>(value), formatter);
  if (value == 0)
    return "(None)";
  return kelData::DataStoreHelpers::nameOrAliasFromId(value, dataStore_, false);
}

std::string IdToString::text(double, const kelCore::TextFormatter&) const
{
  return ERROR_TEXT;
}

std::string IdToString::text(float, const kelCore::TextFormatter&) const
{
  return ERROR_TEXT;
}

std::string IdToString::text(bool, const kelCore::TextFormatter&) const
{
  return ERROR_TEXT;
}

std::string IdToString::text(const google::protobuf::EnumValueDescriptor&, const kelCore::TextFormatter&) const
{
  return ERROR_TEXT;
}

std::string IdToString::text(const std::string&, const kelCore::TextFormatter&) const
{
  return ERROR_TEXT;
}

}
