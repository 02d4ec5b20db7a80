/*
 * Converts values to and from text, independent of the locale. Each parseValue() overload returns
 * false for text it cannot read and then leaves out unchanged. Numbers pass through parseNumber()
 * and formatNumber(), whose shortest form reads back as the same value.
 */
#include <osgEarth/StringUtils>

#include <charconv>
#include <cmath>

namespace osgEarth {

namespace Util {

std::string trim(const std::string& text)
{
  const char* blanks = " \t\r\n";
  const std::string::size_type first = text.find_first_not_of(blanks);
  // Without this return, text of blanks alone would make substr() throw.
  if (first == std::string::npos)
    return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string toLower(const std::string& text)
{
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}

namespace {

// Reads the whole trimmed text as a number; a leading '+' is allowed, floating values must be finite.
template<class T> bool parseNumber(const std::string& text, T& out)
{
  std::string s = Util::trim(text);
  if (!s.empty() && s[0] == '+')
    s.erase(0, 1);
  // from_chars takes no '+', so one was cut above; a second, as in "++5", is refused, and so is a
  // minus sign for unsigned types.
  if (s.empty() || s[0] == '+' || (s[0] == '-' && std::is_unsigned<T>::value))
    return false;
  T value{};
  const std::from_chars_result result = std::from_chars(s.data(), s.data() + s.size(), value);
  // Stopping early means trailing text, as in "12px"; a number too large for T sets an error code
  // instead.
  if (result.ec != std::errc() || result.ptr != s.data() + s.size())
    return false;
  // from_chars accepts "inf" and "nan", so they are refused here.
  if constexpr (std::is_floating_point<T>::value)
    if (!std::isfinite(value))
      return false;
  out = value;
  return true;
}

template<class T> std::string formatNumber(T value)
{
  char buffer[64];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // to_chars writes no terminator, so the end pointer gives the length.
  return std::string(buffer, result.ptr);
}

}

bool parseValue(const std::string& text, std::string& out)
{
  out = text;
  return true;
}

bool parseValue(const std::string& text, bool& out)
{
  const std::string s = Util::toLower(Util::trim(text));
  if (s == "true" || s == "yes" || s == "on" || s == "1")
    out = true;
  else if (s == "false" || s == "no" || s == "off" || s == "0")
    out = false;
  else
    return false;
  return true;
}

bool parseValue(const std::string& text, int& out) { return parseNumber(text, out); }
bool parseValue(const std::string& text, unsigned& out) { return parseNumber(text, out); }
bool parseValue(const std::string& text, float& out) { return parseNumber(text, out); }
bool parseValue(const std::string& text, double& out) { return parseNumber(text, out); }

std::string formatValue(const std::string& value) { return value; }
// Without this overload a string literal would convert to bool and come out as "true". The pointer
// must not be null.
std::string formatValue(const char* value) { return value; }
std::string formatValue(bool value) { return value ? "true" : "false"; }
std::string formatValue(int value) { return formatNumber(value); }
std::string formatValue(unsigned value) { return formatNumber(value); }
std::string formatValue(float value) { return formatNumber(value); }
std::string formatValue(double value) { return formatNumber(value); }

}
