#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include "kelData/TableStatus.h"
#include "kelData/VariableType.h"

namespace kelData {

/// One cell value of a data table. The index of the held alternative is its
/// VariableType: 0 uint8_t, 1 int8_t, 2 uint16_t, 3 int16_t, 4 uint32_t,
/// 5 int32_t, 6 uint64_t, 7 int64_t, 8 float, 9 double, 10 std::string.
typedef std::variant<uint8_t, int8_t, uint16_t, int16_t, uint32_t, int32_t, uint64_t, int64_t, float, double,
  std::string> TableValue;

// Conversions between the value types. A table converts every value it stores
// to its column's type, and readers may ask for a value as any of the eleven
// types; both go through these rules:
// - A value of the requested type is copied unchanged.
// - Into an integer type: a value beyond the type's range becomes the nearest
//   limit of the type (300 read as uint8_t is 255, -1 is 0); a floating-point
//   value loses its fraction towards zero first (-2.7 becomes -2); infinities
//   become the limits; NaN is refused.
// - Into float: the nearest float; finite values beyond the float range become
//   the largest float of that sign; infinities and NaN stay what they are.
//   Into double: the nearest double.
// - Into text: integers in decimal; float and double values in the shortest
//   text that reads back to the same value ("0.1", "1e+20", "-0", "inf", "nan").
// - From text: the whole text must be a decimal number with an optional sign,
//   '.' as the decimal point whatever the locale, no surrounding blanks, an
//   exponent allowed ("+12", "-3.5", "2e3"); it then converts as the number it
//   denotes, by the rules above. Any other text is refused, also "inf" and "nan".
// A refused conversion is an error status and leaves the output unchanged.

/// The storage type of the value that `value` holds.
inline VariableType variableTypeOf(const TableValue& value) { return static_cast<VariableType>(value.index()); }

/// Reads `value` as T (one of the eleven value types) by the rules above.
template <class T>
TableStatus readTableValue(const TableValue& value, T& out);

/// Converts `value` to the storage type `type` into `out`; an error for a
/// refused conversion or a type outside 0 to 10.
TableStatus convertTableValue(const TableValue& value, VariableType type, TableValue& out);

}
