#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

namespace UTILS
{

/// The storage type of a data table column. The values cross the plug-in
/// boundary as 32-bit integers and never change.
enum VariableType_t : int32_t
{
  VT_UNKNOWN = 0,
  VT_UINT8 = 1,
  VT_INT8 = 2,
  VT_UINT16 = 3,
  VT_INT16 = 4,
  VT_UINT32 = 5,
  VT_INT32 = 6,
  VT_UINT64 = 7,
  VT_INT64 = 8,
  VT_FLOAT32 = 9,
  VT_FLOAT64 = 10,
  VT_STRING = 11,
  VT_BLOB = 12
};

/// The type's name ("UINT8", "FLOAT64", ...); "Unknown Variable Type" for a value outside the enumeration.
const char* getVariableTypeString(VariableType_t type);
/// The type whose name is exactly the text ("UINT8" gives VT_UINT8); VT_UNKNOWN for any other text.
VariableType_t getVariableType(const std::string& name);

/// The bytes one value of a fixed-size type takes (1 for UINT8 ... 8 for FLOAT64); 0 for the types
/// whose values vary in size (STRING, BLOB) and for VT_UNKNOWN or a value outside the enumeration.
size_t getSizeOf(VariableType_t type);
/// Whether every value of the type takes the same number of bytes: the integer and floating types.
bool isFixedStorageType(VariableType_t type);
/// Whether every type of the list is a fixed storage type; true for an empty list.
bool allFixedStorageTypes(const std::vector<VariableType_t>& types);
/// Whether the two lists hold the same types in the same order.
bool storageTypesTheSame(const std::vector<VariableType_t>& first, const std::vector<VariableType_t>& second);

}
