/*
 * Supplies what the table sources share: cell setters, comparison of optional values, display
 * forms and entity names. The setters for optional fields come down to two templates, setFromText
 * and setFromVariant, and differ in the parser or the QVariant type they hand over; setTime_
 * stands apart because a time has no presence flag. Clearing a field drops its flag alone, so the
 * comparisons look at the flags before the values. hasEdits_ works the other way round and asks
 * the derived class, through its virtual methods, whether anything still differs from the last
 * load.
 */
#include "plugins/scenarioeditor/pointeditor/DataSource.h"

#include <cmath>
#include "core/geodesy/Units.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PIORVANEEntityDisplay.h"
#include "utils/text/StringConversion.h"

namespace QtSep
{
namespace
{

// The tolerance is absolute, whatever the size of the values: 5.0 and 5.0000005 are equal, 5.0 and
// 5.00001 are not.
constexpr double VALUE_TOLERANCE = 1e-6;
constexpr double STATIC_TIME = -1.0;

/// Stores a parsed text value, or clears the field for the empty-cell text.
template <typename T, typename Parse>
int setFromText(const std::string& text, T& value, bool& hasValue, bool& dirty, Parse parse)
{
  if (text == EMPTY_CELL)
  {
    // The old value stays behind the cleared flag, so a reader has to test hasValue first.
    hasValue = false;
    dirty = true;
    return 0;
  }
  // Parsing goes into a local, so that whatever a failed parse leaves there cannot reach the
  // field.
  T parsed{};
  if (!parse(text, parsed))
    return 1;
  value = parsed;
  hasValue = true;
  dirty = true;
  return 0;
}

/// Stores a raw value of the required type, or clears the field for a null QVariant.
template <typename T>
int setFromVariant(const QVariant& value, QMetaType::Type required, T& output, bool& hasValue, bool& dirty)
{
  // This has to precede the type test, which an empty QVariant, having no type, would fail.
  if (value.isNull())
  {
    hasValue = false;
    dirty = true;
    return 0;
  }
  // The type must match exactly: an Int 5 is refused for a Double field. value<T>() gives a
  // default T where it cannot convert, so without this test a wrong type could be stored as zero.
  if (value.userType() != required)
    return 1;
  output = value.value<T>();
  hasValue = true;
  dirty = true;
  return 0;
}

// The values are compared only when both are present; what a cleared field still holds has no say
// in the result.
template <typename T, typename Equal>
bool optionalsEqual(bool hasA, const T& a, bool hasB, const T& b, Equal equal)
{
  if (hasA != hasB)
    return false;
  return !hasA || equal(a, b);
}

// The member pointer fixes the header type as well as the field, so one template serves every
// header struct used below. The name is returned as a copy because the header is a local.
template <typename Header, typename Field>
std::string headerName(uint64_t id, Field Header::*field)
{
  Header header;
  if (DOVeri::getHeader(id, &header) != 0)
    return "N/A";
  return header.*field;
}

}

int DataSource::setDouble_(const std::string& text, double& value, bool& hasValue, bool& dirty,
  const kelCore::Units& fromUnits, const kelCore::Units& toUnits) const
{
  return setFromText(text, value, hasValue, dirty, [&](const std::string& number, double& parsed) {
    double typed = 0.0;
    if (!kelCore::isValidNumber(number, typed, true))
      return false;
    parsed = fromUnits.convertTo(toUnits, typed);
    return true;
  });
}

int DataSource::setColor_(const std::string& text, uint32_t& color, bool& hasValue, bool& dirty) const
{
  return setFromText(text, color, hasValue, dirty, [](const std::string& hex, uint32_t& parsed) {
    parsed = UTILS::stringConvertHexToUInt(hex);
    return true;
  });
}

int DataSource::setBoolean_(const std::string& text, bool& flag, bool& hasValue, bool& dirty) const
{
  return setFromText(text, flag, hasValue, dirty, [](const std::string& token, bool& parsed) {
    parsed = UTILS::stringIsTrueToken(token);
    return true;
  });
}

int DataSource::setInteger_(const std::string& text, int32_t& number, bool& hasValue, bool& dirty) const
{
  return setFromText(text, number, hasValue, dirty,
    [](const std::string& digits, int32_t& parsed) { return kelCore::isValidNumber(digits, parsed, true); });
}

int DataSource::setTarget_(const std::string& text, uint64_t& id, bool& hasValue, bool& dirty) const
{
  return setFromText(text, id, hasValue, dirty, [](const std::string& name, uint64_t& parsed) {
    // An id of 0 also stands for a name that was not found, so "0" needs its own test: it stores 0
    // and succeeds, while an unknown name gives 0 too and is refused.
    parsed = name == "0" ? 0 : DOVeri::findPlatform(name);
    return name == "0" || parsed != 0;
  });
}

int DataSource::setDouble_(const QVariant& value, double& output, bool& hasValue, bool& dirty) const
{
  return setFromVariant(value, QMetaType::Double, output, hasValue, dirty);
}

int DataSource::setColor_(const QVariant& value, uint32_t& output, bool& hasValue, bool& dirty) const
{
  return setFromVariant(value, QMetaType::UInt, output, hasValue, dirty);
}

int DataSource::setBoolean_(const QVariant& value, bool& output, bool& hasValue, bool& dirty) const
{
  return setFromVariant(value, QMetaType::Bool, output, hasValue, dirty);
}

int DataSource::setInteger_(const QVariant& value, int32_t& output, bool& hasValue, bool& dirty) const
{
  return setFromVariant(value, QMetaType::Int, output, hasValue, dirty);
}

int DataSource::setTarget_(const QVariant& value, uint64_t& output, bool& hasValue, bool& dirty) const
{
  return setFromVariant(value, QMetaType::ULongLong, output, hasValue, dirty);
}

int DataSource::setTime_(const std::string& text, bool allowStatic, double& time, bool& dirty) const
{
  if (allowStatic)
  {
    double number = 0.0;
    // Only the number -1 or the word in any letter case is static; a text such as "-2" goes on to
    // the time formats.
    if ((kelCore::isValidNumber(text, number, true) && number == STATIC_TIME) || kelCore::lowerCase(text) == "static")
    {
      time = STATIC_TIME;
      dirty = true;
      return 0;
    }
  }
  const kelCore::TimeFormatterRegistry formats(false);
  kelCore::TimeStamp stamp;
  if (formats.fromString(text, stamp, DOVeri::getReferenceYear()) != 0)
    return 1;
  // Parsing and offset use the same reference year, which puts the result on the same scale as the
  // times of the loaded rows.
  time = stamp.secondsSinceRefYear(DOVeri::getReferenceYear()).toDouble();
  dirty = true;
  return 0;
}

int DataSource::setTime_(const QVariant& value, bool allowStatic, double& time, bool& dirty) const
{
  if (value.userType() != QMetaType::Double)
    return 1;
  const double seconds = value.toDouble();
  // A time that is not a number is no time: it would sort nowhere and reach the host as such.
  if (std::isnan(seconds) || (seconds < 0.0 && !allowStatic))
    return 1;
  // All negative times collapse into the one static value: -37.5 is stored as -1.
  time = seconds < 0.0 ? STATIC_TIME : seconds;
  dirty = true;
  return 0;
}

QVariant DataSource::colorData_(bool hasColor, uint32_t color, Role role) const
{
  if (!hasColor)
    return {};
  // The raw form is made a uint because the raw setColor_ accepts nothing but a UInt, so a copied
  // colour can be set again.
  return role == DISPLAY ? QVariant(QString::fromStdString(UTILS::stringConvertHexToString(color, 8)))
                         : QVariant(static_cast<uint>(color));
}

QVariant DataSource::stateData_(bool hasState, bool state, Role role) const
{
  if (!hasState)
    return {};
  return role == DISPLAY ? QVariant(QString(state ? "On" : "Off")) : QVariant(state);
}

bool DataSource::areEqual_(bool hasA, double a, bool hasB, double b) const
{
  // NaN is within the tolerance of nothing, itself included, so two present NaN values compare as
  // different.
  return optionalsEqual(hasA, a, hasB, b, [](double x, double y) { return std::fabs(x - y) < VALUE_TOLERANCE; });
}

bool DataSource::areAnglesEqual_(bool hasA, double a, bool hasB, double b) const
{
  return optionalsEqual(
    hasA, a, hasB, b, [](double x, double y) { return kelCore::areAnglesEqual(x, y, VALUE_TOLERANCE); });
}

// This and the two overloads below compare exactly. An int32_t matches none of the four areEqual_
// overloads, and its conversions to them rank alike, so a call with one is ambiguous without a
// cast.
bool DataSource::areEqual_(bool hasA, uint32_t a, bool hasB, uint32_t b) const
{
  return optionalsEqual(hasA, a, hasB, b, [](uint32_t x, uint32_t y) { return x == y; });
}

bool DataSource::areEqual_(bool hasA, uint64_t a, bool hasB, uint64_t b) const
{
  return optionalsEqual(hasA, a, hasB, b, [](uint64_t x, uint64_t y) { return x == y; });
}

bool DataSource::areEqual_(bool hasA, bool a, bool hasB, bool b) const
{
  return optionalsEqual(hasA, a, hasB, b, [](bool x, bool y) { return x == y; });
}

std::string DataSource::nameFromId_(uint64_t id, DOVeri::PIScenarioObjectType_t type) const
{
  switch (type)
  {
  case DOVeri::PI_OBJECT_PLATFORM:
    return headerName(id, &DOVeri::PIPlatformHeader::callsign);
  case DOVeri::PI_OBJECT_BEAM:
    return headerName(id, &DOVeri::PIBeamHeader::description);
  case DOVeri::PI_OBJECT_GATE:
    return headerName(id, &DOVeri::PIGateHeader::description);
  case DOVeri::PI_OBJECT_LASER:
    return headerName(id, &DOVeri::PILaserHeader::name);
  case DOVeri::PI_OBJECT_LOB:
    return headerName(id, &DOVeri::PILobHeader::description);
  case DOVeri::PI_OBJECT_PROJECTOR:
    return headerName(id, &DOVeri::PIProjectorHeader::name);
  case DOVeri::PI_OBJECT_CUSTOM_RENDERING:
    return headerName(id, &DOVeri::PICustomRenderingHeader::description);
  default:
    return "N/A";
  }
}

std::string DataSource::nameOrAliasFromId_(uint64_t id, DOVeri::PIScenarioObjectType_t type) const
{
  if (PIORVANE::getUseAlias(id))
  {
    const std::string alias = DOVeri::getObjectAlias(id);
    if (!alias.empty())
      return alias;
  }
  return nameFromId_(id, type);
}

// An added row ends the search at once, so rowsLeft counts loaded rows only: with 5 loaded and 1
// deleted, 4 clean rows give 4 < 5 and the answer is true. Were added rows counted, one deletion
// and one addition would cancel out. The order of the rows is not compared.
bool DataSource::hasEdits_(size_t loadedRows) const
{
  size_t rowsLeft = 0;
  for (int row = 0; row < rowCount(); ++row)
  {
    if (isAddedRow(row))
      return true;
    ++rowsLeft;
    for (int column = 0; column < columnCount(); ++column)
      if (isDirty(row, column))
        return true;
  }
  return rowsLeft < loadedRows;
}

}
