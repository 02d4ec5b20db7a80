#pragma once

#include <cstdio>
#include <string>
#include <type_traits>

#include "utils/datatables/Blob.h"
#include "utils/datatables/ValueTypes.h"

// Test helpers: a value of any of the twelve value types as text that tells
// equal values apart exactly (floating values with 17 significant digits,
// texts quoted, Blobs as hexadecimal bytes), and the position of a type in
// the types' order.

template <class T>
std::string valueText(const T& value)
{
  if constexpr (std::is_same_v<T, std::string>)
    return "\"" + value + "\"";
  else if constexpr (std::is_same_v<T, UTILS::Blob>)
  {
    std::string text = "[";
    for (unsigned int i = 0; i < value.size; ++i)
    {
      char byte[4];
      std::snprintf(byte, sizeof(byte), i == 0 ? "%02x" : " %02x", value.data[i]);
      text += byte;
    }
    return text + "]";
  }
  else if constexpr (std::is_floating_point_v<T>)
  {
    char text[40];
    std::snprintf(text, sizeof(text), "%.17g", static_cast<double>(value));
    return text;
  }
  else if constexpr (std::is_signed_v<T>)
    return std::to_string(static_cast<long>(value));
  else
    return std::to_string(static_cast<unsigned long>(value));
}

/// A Blob of the given bytes.
inline UTILS::Blob makeBlob(std::initializer_list<unsigned char> bytes)
{
  UTILS::Blob blob;
  const std::basic_string<unsigned char> data(bytes);
  blob.set(static_cast<unsigned int>(data.size()), data.data());
  return blob;
}

/// The position of T among the twelve value types (0 for unsigned char).
template <class T>
int valueTypeIndex()
{
  int index = -1;
  int position = 0;
  forEachValueType([&](auto tag) {
    if (std::is_same_v<typename decltype(tag)::type, T>)
      index = position;
    ++position;
  });
  return index;
}
