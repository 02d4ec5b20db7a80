#pragma once

#include <memory>
#include <string>
#include "plugins/common/prefsdictionary/FieldDictionary.h"

namespace Orvane::Dictionary
{

class EnumDictionary;

// The rule-string converters: which texts a preference rule accepts for a
// field, and how they turn into field values and back. Each is shared by
// every field of its kind and holds nothing but its construction values.

/// Any text, the empty one included, as a text value.
class StringToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
  std::string toString(const QVariant& value, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
  QVariant fromString(const std::string& text, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
};

/// A keyword without a value: any text, written as one blank, read as no value.
class EmptyToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
  std::string toString(const QVariant& value, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
  QVariant fromString(const std::string& text, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
};

/// A whole unsigned decimal 32-bit integer, "+" allowed.
class UintToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
};

/// A whole signed decimal 32-bit integer, "+" allowed.
class IntToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
};

/// A whole signed decimal 32-bit integer within inclusive bounds.
class LimitedIntToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  LimitedIntToRuleString(int minimum, int maximum);
  bool isValidValueString(const std::string& text) override;

private:
  int minimum_;
  int maximum_;
};

/// A whole finite decimal floating-point number, "+" allowed.
class DoubleToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
};

/// "yes" or "no" in any letter case, as a bool value.
class BoolToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
  std::string toString(const QVariant& value, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
  QVariant fromString(const std::string& text, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
};

/// The line-of-bearing clamping switch: "1" or "0", as a bool value.
class LobClampToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
  std::string toString(const QVariant& value, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
  QVariant fromString(const std::string& text, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
};

/// A hexadecimal number within inclusive bounds, written "0x" and zero-padded lowercase digits.
class HexToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  HexToRuleString(unsigned int minimum, unsigned int maximum, int digits);
  bool isValidValueString(const std::string& text) override;
  std::string toString(const QVariant& value, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
  QVariant fromString(const std::string& text, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;

private:
  /// Whether the text is a hexadecimal number within the bounds, and then its value.
  bool read_(const std::string& text, uint32_t& value) const;

  unsigned int minimum_;
  unsigned int maximum_;
  int digits_;
};

/// Angles held in radians and written in degrees, at most 360 in magnitude.
class DegreesToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
  std::string toString(const QVariant& value, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
  QVariant fromString(const std::string& text, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
};

/// Colours held as 0xRRGGBBAA and written with their bytes reversed, "0x" and eight digits.
class ColorToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
  std::string toString(const QVariant& value, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
  QVariant fromString(const std::string& text, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
};

/// Coordinate-system names, as the position of the system in the field's enumeration.
class CoordinateSystemToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  bool isValidValueString(const std::string& text) override;
  std::string toString(const QVariant& value, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
  QVariant fromString(const std::string& text, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
};

/// The rule strings of an enum dictionary, as the position of the value in the field's enumeration.
class EnumToRuleString : public FieldDictionary::RuleStringConverter
{
public:
  /// The dictionary may be empty: then nothing is acceptable.
  explicit EnumToRuleString(std::shared_ptr<EnumDictionary> dictionary);
  bool isValidValueString(const std::string& text) override;
  std::string toString(const QVariant& value, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;
  QVariant fromString(const std::string& text, const google::protobuf::Message* message,
    const std::deque<int>& tagStack) override;

private:
  std::shared_ptr<EnumDictionary> dictionary_;
};

}
