#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "utils/datatables/Blob.h"

// The conversion of a value between the twelve value types of the data tables
// (unsigned char, signed char, unsigned short, short, unsigned int, int,
// unsigned long, long, float, double, std::string, UTILS::Blob). Cells,
// sequential and double-buffered column storage all convert through
// convertCellValue, so every pair of types has one rule:
// - integer to integer keeps the two's-complement bits (sign or zero
//   extension when widening, the low bits when narrowing);
// - integer to floating point rounds to nearest, floating point to floating
//   point rounds to nearest;
// - floating point to integer truncates toward zero into a signed 32-bit
//   (8-, 16-bit and int results) or 64-bit (unsigned int and long results)
//   intermediate whose low bits form the result; NaN and values that do not
//   fit the intermediate give its most negative value; unsigned long results
//   take values of 2^63 and above through a reduction by 2^63. No value is
//   ever cast outside its target's range;
// - numbers become text with convertValToString (8-bit values as decimal
//   ints) and Blobs hold a number's bytes in host order;
// - text becomes an 8-bit integer through strtol (low 8 bits), a wider
//   integer through convertStringToVal, a floating value through the words
//   nan/inf/infinity or convertStringToVal, and a Blob through its bytes;
// - a Blob becomes a number from its first bytes when it holds enough of
//   them (else 0) and the text "blob".
// No conversion reports a failure.

namespace UTILS
{

/// Replaces `*text` with the decimal text of the value: integers plainly, floating
/// values in fixed notation with six decimals (a float is widened first). The
/// decimal point is always '.'.
template <class T>
void convertValToString(const T& value, std::string* text);

/// Extracts one value of T from the text as a classic-locale stream does: leading
/// white space skipped, the rest after the number ignored, 0 for no number, the
/// nearest limit beyond the range; an empty or blank text leaves `*value` unchanged.
template <class T>
void convertStringToVal(const std::string& text, T* value);

}

namespace DataTableConversion
{

template <class T>
constexpr bool isInteger = std::is_integral_v<T>;
template <class T>
constexpr bool isFloating = std::is_floating_point_v<T>;
template <class T>
constexpr bool isNumber = isInteger<T> || isFloating<T>;
template <class T>
constexpr bool isText = std::is_same_v<T, std::string>;
template <class T>
constexpr bool isBlob = std::is_same_v<T, UTILS::Blob>;

/// Truncation toward zero into the signed integer I; NaN and values outside I's range give I's minimum.
template <class I, class F>
I truncateToSigned(F value)
{
  constexpr F lowest = static_cast<F>(std::numeric_limits<I>::min());  // -2^(n-1), exact
  constexpr F limit = -lowest;                                          // 2^(n-1), exact
  const F truncated = std::trunc(value);
  if (truncated >= lowest && truncated < limit)
    return static_cast<I>(truncated);
  return std::numeric_limits<I>::min();
}

/// Floating point to integer, by the intermediate each destination type uses.
template <class D, class F>
D floatingToInteger(F value)
{
  if constexpr (std::is_same_v<D, unsigned long>)
  {
    constexpr F twoTo63 = static_cast<F>(9223372036854775808.0);
    if (value >= twoTo63)
      return static_cast<unsigned long>(truncateToSigned<int64_t>(value - twoTo63)) ^ (1UL << 63);
    return static_cast<unsigned long>(truncateToSigned<int64_t>(value));
  }
  else if constexpr (std::is_same_v<D, unsigned int> || std::is_same_v<D, long>)
    return static_cast<D>(truncateToSigned<int64_t>(value));
  else
    return static_cast<D>(truncateToSigned<int32_t>(value));
}

}

/// The column storages' conversion between numbers, and from numbers and text
/// to Blobs, text to floating point, Blob to Blob and text to text.
template <class S, class D>
void cellValueCast(const S& source, D& destination)
{
  using namespace DataTableConversion;
  if constexpr (isNumber<S> && isNumber<D>)
  {
    if constexpr (isFloating<S> && isInteger<D>)
      destination = floatingToInteger<D>(source);
    else
      destination = static_cast<D>(source);
  }
  else if constexpr ((isNumber<S> || isText<S>) && isBlob<D>)
  {
    UTILS::Blob bytes;
    if constexpr (isText<S>)
      bytes.set(static_cast<unsigned int>(source.size()), reinterpret_cast<const unsigned char*>(source.data()));
    else
      bytes.set(sizeof(S), reinterpret_cast<const unsigned char*>(&source));
    destination.set(bytes.size, bytes.data.get());
  }
  else if constexpr (isText<S> && isFloating<D>)
  {
    std::string lower(source);
    for (char& c : lower)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "nan")
      destination = std::numeric_limits<D>::quiet_NaN();
    else if (lower == "infinity" || lower == "inf")
      destination = std::numeric_limits<D>::infinity();
    else if (lower == "-infinity" || lower == "-inf")
      destination = -std::numeric_limits<D>::infinity();
    else
      UTILS::convertStringToVal(source, &destination);
  }
  else if constexpr (isBlob<S> && isBlob<D>)
  {
    UTILS::Blob copy(source);
    destination.set(copy.size, copy.data.get());
  }
  else if constexpr (isText<S> && isText<D>)
  {
    std::string copy(source);
    destination.swap(copy);
  }
  else
    static_assert(isNumber<S> && !isNumber<S>, "no cellValueCast for this pair");
}

/// The conversion matrix: `destination` becomes `source` converted to D, for
/// every pair of the twelve value types.
template <class S, class D>
void convertCellValue(const S& source, D& destination)
{
  using namespace DataTableConversion;
  if constexpr (isNumber<S> && isNumber<D>)
    cellValueCast(source, destination);
  else if constexpr (isNumber<S> && isText<D>)
  {
    if constexpr (sizeof(S) == 1)
      UTILS::convertValToString(static_cast<int>(source), &destination);
    else
      UTILS::convertValToString(source, &destination);
  }
  else if constexpr (isText<S> && isInteger<D>)
  {
    if constexpr (sizeof(D) == 1)
      destination = static_cast<D>(std::strtol(source.c_str(), nullptr, 10));
    else
      UTILS::convertStringToVal(source, &destination);
  }
  else if constexpr (isBlob<S> && isNumber<D>)
  {
    if (source.size >= sizeof(D))
      std::memcpy(&destination, source.data.get(), sizeof(D));
    else
      destination = D(0);
  }
  else if constexpr (isBlob<S> && isText<D>)
    destination = "blob";
  else
    cellValueCast(source, destination);
}
