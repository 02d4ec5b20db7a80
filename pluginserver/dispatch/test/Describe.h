#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <type_traits>

namespace PIServerTest
{

/// The address as text ("0x1f00"), or "null".
inline std::string address(const void* pointer)
{
  if (!pointer)
    return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%p", pointer);
  return text;
}

/**
 * One argument of a recorded operation as text: numbers and enumerations as
 * numbers (doubles in their shortest exact form), truth values as "true" and
 * "false", strings quoted, pointers as addresses and any other object by
 * reference as "&" and its address.
 */
template <typename T>
std::string describe(const T& value)
{
  if constexpr (std::is_same_v<T, bool>)
    return value ? "true" : "false";
  else if constexpr (std::is_enum_v<T>)
    return std::to_string(static_cast<long long>(value));
  else if constexpr (std::is_floating_point_v<T>)
  {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
  }
  else if constexpr (std::is_arithmetic_v<T>)
    return std::to_string(value);
  else if constexpr (std::is_same_v<T, std::string>)
    return "\"" + value + "\"";
  else if constexpr (std::is_pointer_v<T>)
    return address(reinterpret_cast<const void*>(value));
  else
    return "&" + address(&value);
}

}
