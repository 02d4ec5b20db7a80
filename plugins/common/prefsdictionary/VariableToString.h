#pragma once

#include <string>
#include "plugins/common/prefsdictionary/FieldDictionary.h"

namespace Orvane::Dictionary
{

// The value-to-text converters of the fields' display texts.

/// Plain text of every value: decimal integers, the formatter's doubles, "on"/"off", enumeration value names, texts.
class SimpleVariableToString : public FieldDictionary::VariableToString
{
public:
  std::string text(int value, const kelCore::TextFormatter& formatter) const override;
  std::string text(int64_t value, const kelCore::TextFormatter& formatter) const override;
  std::string text(unsigned int value, const kelCore::TextFormatter& formatter) const override;
  std::string text(uint64_t value, const kelCore::TextFormatter& formatter) const override;
  std::string text(double value, const kelCore::TextFormatter& formatter) const override;
  std::string text(float value, const kelCore::TextFormatter& formatter) const override;
  std::string text(bool value, const kelCore::TextFormatter& formatter) const override;
  std::string text(const google::protobuf::EnumValueDescriptor& value,
    const kelCore::TextFormatter& formatter) const override;
  std::string text(const std::string& value, const kelCore::TextFormatter& formatter) const override;
};

/// Integers as "0x" and at least four lowercase hexadecimal digits (stipple patterns).
class SimpleVariableToHex4String : public SimpleVariableToString
{
public:
  using SimpleVariableToString::text;
  std::string text(int value, const kelCore::TextFormatter& formatter) const override;
  std::string text(int64_t value, const kelCore::TextFormatter& formatter) const override;
  std::string text(unsigned int value, const kelCore::TextFormatter& formatter) const override;
  std::string text(uint64_t value, const kelCore::TextFormatter& formatter) const override;
};

/// Colours (0xRRGGBBAA) through the formatter's formatRGBA.
class ColorToString : public SimpleVariableToString
{
public:
  using SimpleVariableToString::text;
  std::string text(unsigned int value, const kelCore::TextFormatter& formatter) const override;
};

/// Every value turned into a double (texts as strtod reads them) and formatted by the subclass.
class DoubleToString : public FieldDictionary::VariableToString
{
public:
  std::string text(int value, const kelCore::TextFormatter& formatter) const override;
  std::string text(int64_t value, const kelCore::TextFormatter& formatter) const override;
  std::string text(unsigned int value, const kelCore::TextFormatter& formatter) const override;
  std::string text(uint64_t value, const kelCore::TextFormatter& formatter) const override;
  std::string text(float value, const kelCore::TextFormatter& formatter) const override;
  std::string text(bool value, const kelCore::TextFormatter& formatter) const override;
  std::string text(const google::protobuf::EnumValueDescriptor& value,
    const kelCore::TextFormatter& formatter) const override;
  std::string text(const std::string& value, const kelCore::TextFormatter& formatter) const override;
  using FieldDictionary::VariableToString::text;
};

/// Angles in radians, in the formatter's angle units, neither wrapped nor with a degree sign.
class RadianToString : public DoubleToString
{
public:
  using DoubleToString::text;
  std::string text(double value, const kelCore::TextFormatter& formatter) const override;
};

/// Latitudes in radians, in the formatter's geodetic units.
class LatitudeToString : public DoubleToString
{
public:
  using DoubleToString::text;
  std::string text(double value, const kelCore::TextFormatter& formatter) const override;
};

/// Longitudes in radians, in the formatter's geodetic units.
class LongitudeToString : public DoubleToString
{
public:
  using DoubleToString::text;
  std::string text(double value, const kelCore::TextFormatter& formatter) const override;
};

/// Distances in metres, in the formatter's distance units.
class MetersToString : public DoubleToString
{
public:
  using DoubleToString::text;
  std::string text(double value, const kelCore::TextFormatter& formatter) const override;
};

/// Seconds since the start of the reference year, as the formatter's time stamps.
class TimeSinceRefYearToString : public DoubleToString
{
public:
  using DoubleToString::text;
  std::string text(double value, const kelCore::TextFormatter& formatter) const override;
};

/// Entity ids as the entity's name or alias in the data store; "(None)" for 0, "Error" for any other value type.
class IdToString : public FieldDictionary::VariableToString
{
public:
  /// The data store is not owned and must outlive the converter; null gives "Error" for every id.
  explicit IdToString(const kelData::DataStore* dataStore);

  std::string text(int value, const kelCore::TextFormatter& formatter) const override;
  std::string text(int64_t value, const kelCore::TextFormatter& formatter) const override;
  std::string text(unsigned int value, const kelCore::TextFormatter& formatter) const override;
  std::string text(uint64_t value, const kelCore::TextFormatter& formatter) const override;
  std::string text(double value, const kelCore::TextFormatter& formatter) const override;
  std::string text(float value, const kelCore::TextFormatter& formatter) const override;
  std::string text(bool value, const kelCore::TextFormatter& formatter) const override;
  std::string text(const google::protobuf::EnumValueDescriptor& value,
    const kelCore::TextFormatter& formatter) const override;
  std::string text(const std::string& value, const kelCore::TextFormatter& formatter) const override;

private:
  const kelData::DataStore* dataStore_;
};

}
