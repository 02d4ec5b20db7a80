#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace kelCore
{

// Strict tests and conversions of text into numbers. A text ends at its first NUL
// character (isValidUnsignedDecimal refuses a NUL instead). The whole text must be the number: leading white space, trailing
// characters and empty texts are refused. Conversions never depend on the process
// locale: the decimal point is always '.'. Every conversion writes 0 to its output on
// failure (except the prefix test of isValidHexNumber, see there) and returns false.

/// True when the text has the syntax of a decimal real number (optional surrounding white space and '+' by the flags).
bool stringIsRealNumber(std::string_view text, bool allowWhiteSpace, bool allowPlus);

/// True when the text has the syntax of a decimal integer (no '-' with `unsignedOnly`; white space and '+' by the flags).
bool stringIsIntegerNumber(std::string_view text, bool unsignedOnly, bool allowWhiteSpace, bool allowPlus);

/// True when the text is "1", or "true", "on" or "yes" in any case; nothing is trimmed.
bool stringIsTrueToken(std::string_view text);

/// Converts a whole decimal unsigned 32-bit integer; '+' only with `allowPlus`.
bool isValidNumber(std::string_view text, uint32_t& value, bool allowPlus);
/// Converts a whole decimal signed 32-bit integer; '+' only with `allowPlus`.
bool isValidNumber(std::string_view text, int32_t& value, bool allowPlus);
/// Converts a whole decimal unsigned 16-bit integer; '+' only with `allowPlus`.
bool isValidNumber(std::string_view text, uint16_t& value, bool allowPlus);
/// Converts a whole decimal signed 16-bit integer; '+' only with `allowPlus`.
bool isValidNumber(std::string_view text, int16_t& value, bool allowPlus);
/// Converts a whole decimal unsigned 8-bit integer; '+' only with `allowPlus`.
bool isValidNumber(std::string_view text, uint8_t& value, bool allowPlus);
/// Converts a whole decimal signed 8-bit integer; '+' only with `allowPlus`.
bool isValidNumber(std::string_view text, int8_t& value, bool allowPlus);
/// Converts a whole decimal unsigned 64-bit integer; '+' only with `allowPlus`.
bool isValidNumber(std::string_view text, uint64_t& value, bool allowPlus);
/// Converts a whole decimal signed 64-bit integer; '+' only with `allowPlus`.
bool isValidNumber(std::string_view text, int64_t& value, bool allowPlus);
/// Converts a whole finite decimal floating-point number (no "inf", "nan" or hexadecimal forms); '+' only with `allowPlus`.
bool isValidNumber(std::string_view text, double& value, bool allowPlus);
/// As the double form, then refuses values beyond the largest finite float.
bool isValidNumber(std::string_view text, float& value, bool allowPlus);
/// Converts a whole text of decimal digits with at most one point, between two digits, as the double form
/// converts it; no sign, exponent, white space or NUL. Refuses a value beyond the double range.
bool isValidUnsignedDecimal(std::string_view text, double& value);

/// Converts a whole hexadecimal unsigned 32-bit number ("0x" optional, required with `requirePrefix`; a missing prefix leaves `value` unchanged).
bool isValidHexNumber(std::string_view text, uint32_t& value, bool requirePrefix);
/// Converts a whole hexadecimal number of at most FFFF.
bool isValidHexNumber(std::string_view text, uint16_t& value, bool requirePrefix);
/// Converts a whole hexadecimal number of at most FF.
bool isValidHexNumber(std::string_view text, uint8_t& value, bool requirePrefix);
/// Converts a whole hexadecimal number of at most 7FFFFFFF (never negative).
bool isValidHexNumber(std::string_view text, int32_t& value, bool requirePrefix);
/// Converts a whole hexadecimal number of at most 7FFF (never negative).
bool isValidHexNumber(std::string_view text, int16_t& value, bool requirePrefix);
/// Converts a whole hexadecimal number of at most 7F (never negative).
bool isValidHexNumber(std::string_view text, int8_t& value, bool requirePrefix);


/// Writes the value in fixed notation with `precision` decimals into [first, last) exactly as
/// std::to_chars(first, last, value, std::chars_format::fixed, precision) does (correctly rounded, a '-' for
/// every negative value, "inf" and "nan"). Up to 15 decimals it takes the digits from the scaled value in
/// integer arithmetic wherever the rounding of the scaled value is certain, which is several times faster:
/// scenario files print millions of numbers.
std::to_chars_result toFixedChars(char* first, char* last, double value, int precision);

}
