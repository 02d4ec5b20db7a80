#include "utils/text/StringConversion.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "utils/text/CLocale.h"
#include "utils/time/TextFields.h"

namespace UTILS
{

namespace
{

/// The characters of generated random names: a to z, A to Z, then 1 to 9 and 0.
constexpr char alphanumeric[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
constexpr unsigned int ALPHANUMERIC_COUNT = sizeof(alphanumeric) - 1;

/// The infinities spelled by the floating-point tokens other programs write; false for any other text.
bool infinityToken(const std::string& text, double& value)
{
  if (text == "-1.#INF" || text == "-INF" || text == "-inf")
  {
    value = -std::numeric_limits<double>::infinity();
    return true;
  }
  if (text == "1.#INF" || text == "INF" || text == "inf")
  {
    value = std::numeric_limits<double>::infinity();
    return true;
  }
  return false;
}

/// The leading base-10 integer (white space skipped, optional sign), read at 64 bits and saturated there; 0 when there is none.
long long leadingNumber(const std::string& text)
{
  return strtoll_l(text.c_str(), nullptr, 10, cLocale());
}

/// Strict parse, else the leading number clamped to the range of T.
template <typename T>
T signedConversion(const std::string& text)
{
  T value = 0;
  if (kelCore::isValidNumber(text, value, true))
    return value;
  const long long leading = leadingNumber(text);
  if (leading > std::numeric_limits<T>::max())
    return std::numeric_limits<T>::max();
  if (leading < std::numeric_limits<T>::min())
    return std::numeric_limits<T>::min();
  return static_cast<T>(leading);
}

/// Strict parse, else the leading number; a negative one or one beyond the range of T gives the largest T.
template <typename T>
T unsignedConversion(const std::string& text)
{
  T value = 0;
  if (kelCore::isValidNumber(text, value, true))
    return value;
  const long long leading = leadingNumber(text);
  if (leading < 0 || static_cast<unsigned long long>(leading) > std::numeric_limits<T>::max())
    return std::numeric_limits<T>::max();
  return static_cast<T>(leading);
}

template <typename T>
std::string integerText(T value)
{
  char buffer[24];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, written.ptr);
}

/// The value in fixed notation with the given number of decimals.
std::string fixedText(double value, unsigned int decimals)
{
  // Every decimal of a double's exact value lies within the first 1074; more decimals would only be zeros.
  constexpr unsigned int MAX_DECIMALS = 1074;
  // The sign, every digit of the largest double, the point and the decimals, on the stack: the conversion
  // depends on no locale and builds no stream, since scenario files print millions of numbers.
  char buffer[DBL_MAX_10_EXP + 3 + MAX_DECIMALS];
  const std::to_chars_result end = kelCore::toFixedChars(buffer, buffer + sizeof buffer, value,
    static_cast<int>(std::min(decimals, MAX_DECIMALS)));
  return std::string(buffer, end.ptr);
}

bool isHexDigit(char c)
{
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// '\' turned into '/', surrounding white space removed.
std::string normalisedFileName(std::string name)
{
  for (char& c : name)
  {
    if (c == '\\')
      c = '/';
  }
  return kelCore::StringUtils::trim(name, kelCore::STR_WHITE_SPACE_CHARS);
}

}

bool stringIsTrueToken(const std::string& text)
{
  return kelCore::stringIsTrueToken(text);
}

bool stringIsFalseToken(const std::string& text)
{
  return !stringIsTrueToken(text);
}

double stringConvertToDouble(const std::string& text)
{
  double value = 0.0;
  if (readPlainReal(text, value) || kelCore::isValidNumber(text, value, true) || infinityToken(text, value))
    return value;
  return strtod_l(text.c_str(), nullptr, cLocale());
}

float stringConvertToFloat(const std::string& text)
{
  float value = 0.0f;
  if (kelCore::isValidNumber(text, value, true))
    return value;
  double wide = 0.0;
  if (!infinityToken(text, wide))
    wide = strtod_l(text.c_str(), nullptr, cLocale());
  if (wide > FLT_MAX)
    return std::numeric_limits<float>::infinity();
  if (wide < -FLT_MAX)
    return -std::numeric_limits<float>::infinity();
  return static_cast<float>(wide);
}

int16_t stringConvertToShort(const std::string& text)
{
  return signedConversion<int16_t>(text);
}

uint16_t stringConvertToUShort(const std::string& text)
{
  return unsignedConversion<uint16_t>(text);
}

int32_t stringConvertToInt(const std::string& text)
{
  int32_t value = 0;
  return readPlainInteger(text, value) ? value : signedConversion<int32_t>(text);
}

uint32_t stringConvertToUInt(const std::string& text)
{
  return unsignedConversion<uint32_t>(text);
}

int64_t stringConvertToLongLong(const std::string& text)
{
  int64_t value = 0;
  if (kelCore::isValidNumber(text, value, true))
    return value;
  return leadingNumber(text);
}

uint64_t stringConvertToULongLong(const std::string& text)
{
  uint64_t value = 0;
  if (kelCore::isValidNumber(text, value, true))
    return value;
  return strtoull_l(text.c_str(), nullptr, 10, cLocale());
}

uint32_t stringConvertHexToUInt(const std::string& text)
{
  const char* p = text.c_str();
  while (kelCore::isCSpace(*p))
    ++p;
  if (*p == '+')
    ++p;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && isHexDigit(p[2]))
    p += 2;
  const char* end = p;
  while (isHexDigit(*end))
    ++end;
  uint32_t value = 0;
  if (std::from_chars(p, end, value, 16).ec == std::errc::result_out_of_range)
    return std::numeric_limits<uint32_t>::max();
  return value;
}

std::string stringConvertToString(bool value)
{
  return value ? "on" : "off";
}

std::string stringConvertToString(int16_t value)
{
  return integerText(value);
}

std::string stringConvertToString(uint16_t value)
{
  return integerText(value);
}

std::string stringConvertToString(int32_t value)
{
  return integerText(value);
}

std::string stringConvertToString(uint32_t value)
{
  return integerText(value);
}

std::string stringConvertToString(int64_t value)
{
  return integerText(value);
}

std::string stringConvertToString(uint64_t value)
{
  return integerText(value);
}

std::string stringConvertToString(float value)
{
  return fixedText(static_cast<double>(value), 6);
}

std::string stringConvertToString(double value, unsigned int precision, bool stripZeros)
{
  const std::string text = fixedText(value, precision <= 15 ? precision : 6);
  return stripZeros ? removeTrailingZeros(text, false) : text;
}

std::string stringConvertHexToString(uint32_t value, unsigned int width)
{
  static constexpr char DIGITS[] = "0123456789abcdef";
  char reversed[8];
  size_t count = 0;
  do
  {
    reversed[count++] = DIGITS[value & 0xfu];
    value >>= 4;
  } while (value != 0);

  std::string text("0x");
  if (width > count)
    text.append(width - count, '0');
  while (count > 0)
    text.push_back(reversed[--count]);
  return text;
}

std::string formatDouble(double value, bool keepPoint)
{
  std::string text;
  appendFormattedDouble(text, value, keepPoint);
  return text;
}

void appendFormattedDouble(std::string& text, double value, bool keepPoint)
{
  constexpr int DECIMALS = 8;
  // The sign, every digit of the largest double, the point and the decimals.
  char buffer[DBL_MAX_10_EXP + 4 + DECIMALS];
  char* end = kelCore::toFixedChars(buffer, buffer + sizeof buffer, value, DECIMALS).ptr;
  // As removeTrailingZeros: only a text with a point (not "inf" or "nan") loses zeros. A number's point stands
  // before its decimals, the last DECIMALS characters.
  if (end - buffer > DECIMALS && end[-DECIMALS - 1] == '.')
  {
    while (end[-1] == '0')
      --end;
    if (end[-1] == '.' && !keepPoint)
      --end;
  }
  text.append(buffer, static_cast<size_t>(end - buffer));
}

std::string formatDouble(bool toDegrees, double value, bool keepPoint)
{
  return formatDouble(toDegrees ? value * kelCore::RAD2DEG : value, keepPoint);
}

std::string removeTrailingZeros(const std::string& text, bool keepPoint)
{
  if (text.find('.') == std::string::npos)
    return text;
  const size_t last = text.find_last_not_of('0');
  if (text[last] == '.' && !keepPoint)
    return text.substr(0, last);
  return text.substr(0, last + 1);
}

std::string buildFormatStr(const std::string& prefix, double value, unsigned int width, unsigned int precision,
  const std::string& suffix, bool zeroPadding, double upperLimit, double lowerLimit)
{
  return kelCore::buildString(prefix, value, width, precision, suffix, zeroPadding, upperLimit, lowerLimit);
}

std::string addSpaces(const std::string& text, int width)
{
  const long long count = static_cast<long long>(width) - static_cast<long long>(text.size());
  return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string();
}

std::string removeExtension(const std::string& name)
{
  // A dot of a folder starts no extension: "/data.d/run" has none.
  const size_t dot = name.rfind('.');
  const size_t fileStart = name.find_last_of("/\\");
  if (dot == std::string::npos || (fileStart != std::string::npos && dot < fileStart))
    return name;
  return name.substr(0, dot);
}

void changeExtension(std::string* output, const std::string& name, const std::string& extension)
{
  if (output == nullptr || name.empty())
    return;
  *output = removeExtension(name) + extension;
}

std::string genFilename(const std::string& directory, const std::string& name, const std::string& extension)
{
  if (extension.empty())
    return "";
  std::string result;
  changeExtension(&result, directory.empty() ? name : directory + "/" + name, extension);
  return result;
}

bool compareFileNames(const std::string& first, const std::string& second)
{
  return normalisedFileName(first) == normalisedFileName(second);
}

bool compareFileName2List(const std::vector<std::string>& names, const std::string& name)
{
  for (const std::string& entry : names)
  {
    if (compareFileNames(entry, name))
      return true;
  }
  return false;
}

std::string removeOneLayerOfQuotes(const std::string& text)
{
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    return text.substr(1, text.size() - 2);
  return text;
}

void removeOneLayerOfQuotes(std::vector<std::string>& texts)
{
  for (std::string& text : texts)
    text = removeOneLayerOfQuotes(text);
}

std::string generateRandomString(unsigned int length, uint32_t seed)
{
  srand(seed);
  std::string text;
  text.reserve(length);
  for (unsigned int i = 0; i < length; ++i)
    text.push_back(alphanumeric[static_cast<unsigned int>(rand()) % ALPHANUMERIC_COUNT]);
  return text;
}

}
