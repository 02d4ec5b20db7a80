#include "kelData/TableValue.h"

#include <array>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include "core/text/NumberUtils.h"

namespace kelData {

namespace {

static_assert(std::is_same_v<std::variant_alternative_t<VT_UINT8, TableValue>, uint8_t> &&
  std::is_same_v<std::variant_alternative_t<VT_INT64, TableValue>, int64_t> &&
  std::is_same_v<std::variant_alternative_t<VT_STRING, TableValue>, std::string> &&
  std::variant_size_v<TableValue> == VT_STRING + 1, "the value alternatives follow VariableType");

const char NAN_TO_INTEGER[] = "NaN has no integer value";
const char NOT_A_NUMBER[] = "Text is not a number";

/// An integer into integer type T, beyond its range the nearest limit.
template <class T, class S>
T clampInteger(S value)
{
  typedef std::numeric_limits<T> Limits;
  if constexpr (std::is_signed_v<S>)
  {
    if (value < 0)
    {
      if constexpr (std::is_unsigned_v<T>)
        return 0;
      else
        return static_cast<int64_t>(value) < static_cast<int64_t>(Limits::min()) ? Limits::min() : static_cast<T>(value);
    }
  }
  return static_cast<uint64_t>(value) > static_cast<uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(value);
}

/// A floating-point value (not NaN) into integer type T: the fraction is
/// dropped, beyond the range the nearest limit. The limits are compared as
/// doubles: the minimum and one above the maximum are powers of two, exact.
template <class T>
T clampReal(double value)
{
  typedef std::numeric_limits<T> Limits;
  const double low = static_cast<double>(Limits::min());
  const double pastHigh = 2.0 * static_cast<double>(Limits::max() / 2 + 1);
  if (value <= low)
    return Limits::min();
  if (value >= pastHigh)
    return Limits::max();
  return static_cast<T>(value);
}

/// A number into number type T by the conversion rules.
template <class T, class S>
TableStatus convertNumber(S value, T& out)
{
  if constexpr (std::is_integral_v<T>)
  {
    if constexpr (std::is_integral_v<S>)
      out = clampInteger<T>(value);
    else if (std::isnan(value))
      return TableStatus::error(NAN_TO_INTEGER);
    else
      out = clampReal<T>(value);
  }
  else if constexpr (std::is_same_v<T, float> && std::is_same_v<S, double>)
  {
    if (std::isfinite(value) && value > FLT_MAX)
      out = FLT_MAX;
    else if (std::isfinite(value) && value < -FLT_MAX)
      out = -FLT_MAX;
    else
      out = static_cast<float>(value);
  }
  else
    out = static_cast<T>(value);
  return TableStatus::success();
}

/// A number as text: decimal integers, shortest round-trip reals.
template <class S>
std::string numberText(S value)
{
  char buffer[64];
  std::to_chars_result result;
  if constexpr (std::is_integral_v<S>)
    result = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<std::conditional_t<std::is_signed_v<S>, int64_t, uint64_t>>(value));
  else
    result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

/// A text into number type T: as an integer when it is one (exact over the
/// whole 64-bit ranges), else as a real number.
template <class T>
TableStatus convertText(const std::string& text, T& out)
{
  if constexpr (std::is_integral_v<T>)
  {
    int64_t asSigned = 0;
    if (kelCore::isValidNumber(text, asSigned, true))
      return convertNumber(asSigned, out);
    uint64_t asUnsigned = 0;
    if (kelCore::isValidNumber(text, asUnsigned, true))
      return convertNumber(asUnsigned, out);
  }
  double real = 0.0;
  if (!kelCore::isValidNumber(text, real, true))
    return TableStatus::error(NOT_A_NUMBER);
  return convertNumber(real, out);
}

template <size_t Index>
TableStatus convertTo(const TableValue& value, TableValue& out)
{
  std::variant_alternative_t<Index, TableValue> converted{};
  TableStatus status = readTableValue(value, converted);
  if (status.isSuccess())
    out.emplace<Index>(std::move(converted));
  return status;
}

typedef TableStatus (*Converter)(const TableValue&, TableValue&);

template <size_t... Index>
constexpr std::array<Converter, sizeof...(Index)> makeConverters(std::index_sequence<Index...>)
{
  return {{&convertTo<Index>...}};
}

/// One converter per storage type, indexed by the type.
constexpr std::array<Converter, std::variant_size_v<TableValue>> CONVERTERS =
  makeConverters(std::make_index_sequence<std::variant_size_v<TableValue>>());

}

template <class T>
TableStatus readTableValue(const TableValue& value, T& out)
{
  return std::visit([&out](const auto& held) -> TableStatus {
    typedef std::decay_t<decltype(held)> Held;
    if constexpr (std::is_same_v<Held, T>)
    {
      out = held;
      return TableStatus::success();
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
      out = numberText(held);
      return TableStatus::success();
    }
    else if constexpr (std::is_same_v<Held, std::string>)
      return convertText(held, out);
    else
      return convertNumber(held, out);
  }, value);
}

template TableStatus readTableValue(const TableValue&, uint8_t&);
template TableStatus readTableValue(const TableValue&, int8_t&);
template TableStatus readTableValue(const TableValue&, uint16_t&);
template TableStatus readTableValue(const TableValue&, int16_t&);
template TableStatus readTableValue(const TableValue&, uint32_t&);
template TableStatus readTableValue(const TableValue&, int32_t&);
template TableStatus readTableValue(const TableValue&, uint64_t&);
template TableStatus readTableValue(const TableValue&, int64_t&);
template TableStatus readTableValue(const TableValue&, float&);
template TableStatus readTableValue(const TableValue&, double&);
template TableStatus readTableValue(const TableValue&, std::string&);

TableStatus convertTableValue(const TableValue& value, VariableType type, TableValue& out)
{
  if (!isValidVariableType(type))
    return TableStatus::error("Invalid variable type " + std::to_string(static_cast<int>(type)));
  return CONVERTERS[type](value, out);
}

}
