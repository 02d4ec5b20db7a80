/*
 * Turns the texts of preference rules into field values and back, with one converter class for
 * each kind of value. isValidValueString judges a text, fromString makes a QVariant from it, and
 * toString writes a QVariant as text. fromString has no way to report a failure, so a text's
 * validity has to be asked for separately. The integer and double converters add just a check and
 * inherit the base conversions, which keep the value as text. The coordinate-system and
 * enumeration converters also use the message and tag stack, with which QtProtobuf maps between an
 * entry's position and its number.
 */
#include "plugins/common/prefsdictionary/ToRuleString.h"

#include <cmath>
#include <QCoreApplication>
#include <QString>
#include "core/geodesy/CoordinateSystem.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "plugins/common/prefsdictionary/EnumDictionary.h"
#include "plugins/common/prefsdictionary/QtProtobuf.h"
#include "utils/text/StringConversion.h"

namespace Orvane::Dictionary
{

namespace
{


std::string utf8(const QVariant& value)
{
  return value.toString().toStdString();
}

/// The system's number, with anything outside NED to GTP read as ENU.
kelCore::CoordinateSystem knownSystem(int number)
{
  // The test treats NED to GTP as one contiguous run of enumerators, both ends included. A system
  // added outside that run would come back as ENU.
  if (number < kelCore::COORD_SYS_NED || number > kelCore::COORD_SYS_GTP)
    return kelCore::COORD_SYS_ENU;
  return static_cast<kelCore::CoordinateSystem>(number);
}

// Swaps the byte order, so 0x11223344 becomes 0x44332211. Applying it twice gives the first value
// back, which lets ColorToRuleString use it in both directions.
uint32_t reverseBytes(uint32_t value)
{
  return (value >> 24) | ((value >> 8) & 0x0000ff00u) | ((value << 8) & 0x00ff0000u) | (value << 24);
}

}

FieldDictionary::RuleStringConverter::~RuleStringConverter() = default;

bool FieldDictionary::RuleStringConverter::isValidValueString(const std::string& text)
{
  // The value is read up to the first NUL, so a text that starts with one has no value.
  return !text.empty() && text[0] != '\0';
}

std::string FieldDictionary::RuleStringConverter::toString(const QVariant& value, const google::protobuf::Message*,
  const std::deque<int>&)
{
  return utf8(value);
}

QVariant FieldDictionary::RuleStringConverter::fromString(const std::string& text, const google::protobuf::Message*,
  const std::deque<int>&)
{
  // c_str() makes the reading stop at the first NUL, which is the rule isValidValueString relies
  // on.
  return QVariant(QString::fromUtf8(text.c_str()));
}

bool StringToRuleString::isValidValueString(const std::string&)
{
  return true;
}

std::string StringToRuleString::toString(const QVariant& value, const google::protobuf::Message*,
  const std::deque<int>&)
{
  return utf8(value);
}

QVariant StringToRuleString::fromString(const std::string& text, const google::protobuf::Message*,
  const std::deque<int>&)
{
  // Passing the length keeps NUL characters inside the text, where the base conversion would stop
  // at the first one.
  return QVariant(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

bool EmptyToRuleString::isValidValueString(const std::string&)
{
  return true;
}

std::string EmptyToRuleString::toString(const QVariant&, const google::protobuf::Message*, const std::deque<int>&)
{
  // One blank rather than an empty string, so the written value still has a character in it.
  return " ";
}

QVariant EmptyToRuleString::fromString(const std::string&, const google::protobuf::Message*, const std::deque<int>&)
{
  return QVariant();
}

// Checks the text and drops the parsed number. The inherited fromString then stores the text
// itself, so "+5" is kept as "+5" and not as 5.
bool UintToRuleString::isValidValueString(const std::string& text)
{
  uint32_t value = 0;
  return kelCore::isValidNumber(text, value, true);
}

bool IntToRuleString::isValidValueString(const std::string& text)
{
  int32_t value = 0;
  return kelCore::isValidNumber(text, value, true);
}

LimitedIntToRuleString::LimitedIntToRuleString(int minimum, int maximum)
  : minimum_(minimum),
    maximum_(maximum)
{
}

bool LimitedIntToRuleString::isValidValueString(const std::string& text)
{
  int32_t value = 0;
  // The bounds are compared after a successful parse, so the starting 0 is not mistaken for a
  // value that was read. With bounds 1 and 10, "1" and "10" pass and "0" and "11" fail.
  return kelCore::isValidNumber(text, value, true) && value >= minimum_ && value <= maximum_;
}

bool DoubleToRuleString::isValidValueString(const std::string& text)
{
  double value = 0;
  return kelCore::isValidNumber(text, value, true);
}

bool BoolToRuleString::isValidValueString(const std::string& text)
{
  return !text.empty() && (kelCore::caseCompare(text, "yes") == 0 || kelCore::caseCompare(text, "no") == 0);
}

std::string BoolToRuleString::toString(const QVariant& value, const google::protobuf::Message*,
  const std::deque<int>&)
{
  return value.toBool() ? "yes" : "no";
}

QVariant BoolToRuleString::fromString(const std::string& text, const google::protobuf::Message*,
  const std::deque<int>&)
{
  // Whatever is not "yes" becomes false, so a misspelt text reads the same as "no" unless
  // isValidValueString has refused it first.
  return QVariant(kelCore::caseCompare(text, "yes") == 0);
}

bool LobClampToRuleString::isValidValueString(const std::string& text)
{
  // An exact comparison of the text, not of a number: "01" and "+1" are refused.
  return text == "0" || text == "1";
}

std::string LobClampToRuleString::toString(const QVariant& value, const google::protobuf::Message*,
  const std::deque<int>&)
{
  return value.toBool() ? "1" : "0";
}

QVariant LobClampToRuleString::fromString(const std::string& text, const google::protobuf::Message*,
  const std::deque<int>&)
{
  return QVariant(text == "1");
}

// The bounds apply to reading, while digits is the least number of digits written and cuts nothing
// off.
HexToRuleString::HexToRuleString(unsigned int minimum, unsigned int maximum, int digits)
  : minimum_(minimum),
    maximum_(maximum),
    digits_(digits)
{
}

// Shared by isValidValueString and fromString so that both apply the same bounds.
bool HexToRuleString::read_(const std::string& text, uint32_t& value) const
{
  return kelCore::isValidHexNumber(text, value, false) && value >= minimum_ && value <= maximum_;
}

bool HexToRuleString::isValidValueString(const std::string& text)
{
  uint32_t value = 0;
  return read_(text, value);
}

std::string HexToRuleString::toString(const QVariant& value, const google::protobuf::Message*,
  const std::deque<int>&)
{
  // With digits_ at 4, the value 255 is written as "0x00ff"; base 16 gives lowercase letters.
  return QCoreApplication::translate("HexToRuleString", "0x%1")
    .arg(static_cast<qlonglong>(value.toInt()), digits_, 16, QChar('0'))
    .toStdString();
}

QVariant HexToRuleString::fromString(const std::string& text, const google::protobuf::Message*,
  const std::deque<int>&)
{
  uint32_t value = 0;
  // An unreadable or out-of-bounds text becomes a signed 0, even where 0 lies below minimum_.
  if (!read_(text, value))
    return QVariant(0);
  return QVariant(static_cast<unsigned int>(value));
}

bool DegreesToRuleString::isValidValueString(const std::string& text)
{
  double value = 0;
  // The limit is in degrees, before conversion to radians, and inclusive: "-360" and "360" pass,
  // "360.5" does not.
  return !text.empty() && kelCore::isValidNumber(text, value, true) && std::fabs(value) <= 360.0;
}

std::string DegreesToRuleString::toString(const QVariant& value, const google::protobuf::Message*,
  const std::deque<int>&)
{
  // QString's default number format keeps six significant digits. One radian is written as
  // 57.2958, so reading it back gives a close value, not the identical one.
  return QString("%1").arg(value.toDouble() * kelCore::RAD2DEG).toStdString();
}

QVariant DegreesToRuleString::fromString(const std::string& text, const google::protobuf::Message*,
  const std::deque<int>&)
{
  // QVariant's own text conversion does the parsing and gives 0 for a text that is no number,
  // which ends up as an angle of 0.
  return QVariant(QVariant(QString::fromUtf8(text.c_str())).toDouble() * kelCore::DEG2RAD);
}

bool ColorToRuleString::isValidValueString(const std::string& text)
{
  uint32_t value = 0;
  return !text.empty() && kelCore::isValidHexNumber(text, value, false);
}

std::string ColorToRuleString::toString(const QVariant& value, const google::protobuf::Message*,
  const std::deque<int>&)
{
  // The field value 0x11223344 is written from 0x44332211, so alpha comes first in the text and
  // red last.
  return UTILS::stringConvertHexToString(reverseBytes(value.toUInt()), 8);
}

QVariant ColorToRuleString::fromString(const std::string& text, const google::protobuf::Message*,
  const std::deque<int>&)
{
  return QVariant(static_cast<unsigned int>(reverseBytes(UTILS::stringConvertHexToUInt(text))));
}

bool CoordinateSystemToRuleString::isValidValueString(const std::string& text)
{
  kelCore::CoordinateSystem system = kelCore::COORD_SYS_NONE;
  return !text.empty() && kelCore::coordinateSystemFromString(text, system) == 0;
}

std::string CoordinateSystemToRuleString::toString(const QVariant& value, const google::protobuf::Message* message,
  const std::deque<int>& tagStack)
{
  const int number = QtProtobuf::getEnumValue(message, tagStack, value.toInt());
  // -1 means that the position has no enumeration entry. It must be caught before knownSystem,
  // which would turn it into ENU.
  if (number == -1)
    return std::string();
  return kelCore::coordinateSystemToString(knownSystem(number));
}

QVariant CoordinateSystemToRuleString::fromString(const std::string& text, const google::protobuf::Message* message,
  const std::deque<int>& tagStack)
{
  kelCore::CoordinateSystem system = kelCore::COORD_SYS_LLA;
  kelCore::coordinateSystemFromString(text, system);
  // The field value is the entry's position in the enumeration, not its number. knownSystem limits
  // the system to NED to GTP before the position is looked up.
  return QVariant(QtProtobuf::getEnumIndex(message, tagStack, knownSystem(system)));
}

EnumToRuleString::EnumToRuleString(std::shared_ptr<EnumDictionary> dictionary)
  : dictionary_(std::move(dictionary))
{
}

bool EnumToRuleString::isValidValueString(const std::string& text)
{
  // A missing dictionary accepts no text, which matches the empty text that toString gives in that
  // case.
  return dictionary_ && dictionary_->foundRuleString(text);
}

std::string EnumToRuleString::toString(const QVariant& value, const google::protobuf::Message* message,
  const std::deque<int>& tagStack)
{
  if (!dictionary_)
    return std::string();
  const int number = QtProtobuf::getEnumValue(message, tagStack, value.toInt());
  if (number == -1)
    return std::string();
  return dictionary_->getRuleString(number);
}

QVariant EnumToRuleString::fromString(const std::string& text, const google::protobuf::Message* message,
  const std::deque<int>& tagStack)
{
  // Without a dictionary there is no number to look up, so the text itself becomes the value.
  if (!dictionary_)
    return QVariant(QString::fromUtf8(text.c_str()));
  // A text the dictionary doesn't know yields the dictionary's default value, and so the position
  // of that default.
  return QVariant(QtProtobuf::getEnumIndex(message, tagStack, dictionary_->getEnumValue(text)));
}

}
