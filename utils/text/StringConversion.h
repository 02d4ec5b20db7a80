#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace UTILS
{

// Conversions between text and numbers, and small helpers for file names,
// quotes and random names. The text parsers are lenient: each first tries a
// strict parse of the whole text (kelCore::isValidNumber, '+' allowed; the
// double and 32-bit readers take a short plain decimal at once, through the
// field readers' plain numbers of utils/time/TextFields.h, to the same value) and
// otherwise reads the leading number the way the C library's readers do, so
// bad input yields 0 or a clamped value and never fails. Nothing here depends
// on the process locale: the decimal point is always '.'.

/// True when the text is "1", "true", "on" or "yes" in any case; nothing is trimmed.
bool stringIsTrueToken(const std::string& text);
/// Exactly the negation of stringIsTrueToken (the empty text is a false token).
bool stringIsFalseToken(const std::string& text);

/// The whole text as a double when it is one; else an infinity token ("-1.#INF", "-INF", "-inf", "1.#INF", "INF", "inf"); else the leading number in any form of the C library's reader, 0 when there is none.
double stringConvertToDouble(const std::string& text);
/// As stringConvertToDouble, within the float range: a leading number beyond the largest float gives an infinity.
float stringConvertToFloat(const std::string& text);
/// The whole text as a 16-bit integer when it is one; else its leading base-10 integer clamped to -32768..32767, 0 when there is none.
int16_t stringConvertToShort(const std::string& text);
/// The whole text as an unsigned 16-bit integer when it is one; else its leading base-10 integer, 65535 when that is negative or above 65535.
uint16_t stringConvertToUShort(const std::string& text);
/// The whole text as a 32-bit integer when it is one; else its leading base-10 integer clamped to -2147483648..2147483647, 0 when there is none.
int32_t stringConvertToInt(const std::string& text);
/// The whole text as an unsigned 32-bit integer when it is one; else its leading base-10 integer, 4294967295 when that is negative or above 4294967295.
uint32_t stringConvertToUInt(const std::string& text);
/// The whole text as a 64-bit integer when it is one; else its leading base-10 integer, saturated at the 64-bit limits.
int64_t stringConvertToLongLong(const std::string& text);
/// The whole text as an unsigned 64-bit integer when it is one; else its leading base-10 integer as the C library's strtoull reads it (a leading '-' negates modulo 2^64).
uint64_t stringConvertToULongLong(const std::string& text);
/// The leading hexadecimal number (white space skipped, optional '+', optional "0x"/"0X"); 0 when there is none or it is negative, 4294967295 when it exceeds 32 bits.
uint32_t stringConvertHexToUInt(const std::string& text);

/// "on" for true, "off" for false.
std::string stringConvertToString(bool value);
/// Plain base-10 text of the value.
std::string stringConvertToString(int16_t value);
/// Plain base-10 text of the value.
std::string stringConvertToString(uint16_t value);
/// Plain base-10 text of the value.
std::string stringConvertToString(int32_t value);
/// Plain base-10 text of the value.
std::string stringConvertToString(uint32_t value);
/// Plain base-10 text of the value.
std::string stringConvertToString(int64_t value);
/// Plain base-10 text of the value.
std::string stringConvertToString(uint64_t value);
/// Fixed notation with 6 decimals (1.5 gives "1.500000").
std::string stringConvertToString(float value);
/// Fixed notation with `precision` decimals (6 when it exceeds 15); with `stripZeros` through removeTrailingZeros(text, false).
std::string stringConvertToString(double value, unsigned int precision, bool stripZeros);

/// "0x" and the value in lower-case hexadecimal digits, padded with '0' to at least `width` digits.
std::string stringConvertHexToString(uint32_t value, unsigned int width);

/// Fixed notation with 8 decimals, then removeTrailingZeros(text, keepPoint).
std::string formatDouble(double value, bool keepPoint);
/// Appends formatDouble(value, keepPoint) to the text without a string of its own: the writers of scenario
/// files append millions of numbers to their lines.
void appendFormattedDouble(std::string& text, double value, bool keepPoint);
/// As formatDouble(value, keepPoint), first turning radians into degrees when `toDegrees` is set.
std::string formatDouble(bool toDegrees, double value, bool keepPoint);

/// A text with a '.' loses its trailing zeros, and then the point itself unless `keepPoint`; any other text is unchanged.
std::string removeTrailingZeros(const std::string& text, bool keepPoint);

/// kelCore::buildString with the same arguments: prefix, value in fixed or scientific notation by the limits, suffix.
std::string buildFormatStr(const std::string& prefix, double value, unsigned int width, unsigned int precision,
  const std::string& suffix, bool zeroPadding, double upperLimit, double lowerLimit);

/// Only the spaces that would pad the text to `width` characters ("" when it is already that long).
std::string addSpaces(const std::string& text, int width);

/// The name up to the last '.' of its file part (after its last '/' or '\'); a file part without '.' leaves the name unchanged.
std::string removeExtension(const std::string& name);
/// Sets *output to removeExtension of the name followed by `extension` (given with its point); an empty name or a null output changes nothing.
void changeExtension(std::string* output, const std::string& name, const std::string& extension);
/// changeExtension of directory + "/" + name (the name alone for an empty directory); "" when the extension is empty.
std::string genFilename(const std::string& directory, const std::string& name, const std::string& extension);
/// True when the names are equal byte for byte once '\' is turned into '/' and surrounding white space is removed.
bool compareFileNames(const std::string& first, const std::string& second);
/// True when any entry of the list matches the name by compareFileNames.
bool compareFileName2List(const std::vector<std::string>& names, const std::string& name);

/// Removes one pair of matching outer quotes (' or ") from a text of at least 2 characters; otherwise unchanged.
std::string removeOneLayerOfQuotes(const std::string& text);
/// Removes one layer of quotes from every element in place.
void removeOneLayerOfQuotes(std::vector<std::string>& texts);

/// A text of `length` letters and digits drawn by the C library's rand() after srand(seed): the same seed and length
/// give the same text. Reseeds the process-wide generator, so it is not safe alongside other users of rand().
std::string generateRandomString(unsigned int length, uint32_t seed);

}
