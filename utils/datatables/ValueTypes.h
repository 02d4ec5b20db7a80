#pragma once

#include <string>

#include "utils/datatables/Blob.h"
#include "utils/records/VariableType.h"

// The twelve value types of the data tables in their one order, and the
// dispatch from a column's UTILS::VariableType_t to its C++ type.

/// A value of no size standing for the type T in a dispatch.
template <class T>
struct ValueTypeTag
{
  using type = T;
};

/// Calls `function(ValueTypeTag<T>())` for the type T that the variable type
/// names (1 UINT8 to 12 BLOB) and returns true; false for any other value.
template <class Function>
bool withValueType(UTILS::VariableType_t type, Function&& function)
{
  switch (type)
  {
  case UTILS::VT_UINT8: function(ValueTypeTag<unsigned char>()); return true;
  case UTILS::VT_INT8: function(ValueTypeTag<signed char>()); return true;
  case UTILS::VT_UINT16: function(ValueTypeTag<unsigned short>()); return true;
  case UTILS::VT_INT16: function(ValueTypeTag<short>()); return true;
  case UTILS::VT_UINT32: function(ValueTypeTag<unsigned int>()); return true;
  case UTILS::VT_INT32: function(ValueTypeTag<int>()); return true;
  case UTILS::VT_UINT64: function(ValueTypeTag<unsigned long>()); return true;
  case UTILS::VT_INT64: function(ValueTypeTag<long>()); return true;
  case UTILS::VT_FLOAT32: function(ValueTypeTag<float>()); return true;
  case UTILS::VT_FLOAT64: function(ValueTypeTag<double>()); return true;
  case UTILS::VT_STRING: function(ValueTypeTag<std::string>()); return true;
  case UTILS::VT_BLOB: function(ValueTypeTag<UTILS::Blob>()); return true;
  default: return false;
  }
}

/// Calls `function(ValueTypeTag<T>())` for each of the twelve types, in their order.
template <class Function>
void forEachValueType(Function&& function)
{
  for (int type = UTILS::VT_UINT8; type <= UTILS::VT_BLOB; ++type)
    withValueType(static_cast<UTILS::VariableType_t>(type), function);
}

/// The size of a value in its byte form, which is also what it counts in a
/// storage's bytes due to data: the type's width for a number, the length plus
/// 1 for a text, the size plus 4 for a Blob.
template <class T>
unsigned long countedSize(const T& value)
{
  if constexpr (std::is_same_v<T, std::string>)
    return value.size() + 1;
  else if constexpr (std::is_same_v<T, UTILS::Blob>)
    return static_cast<unsigned long>(value.size) + 4;
  else
    return sizeof(T);
}
