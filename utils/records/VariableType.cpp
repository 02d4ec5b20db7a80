/*
 * Maps column storage types to names, back again and to byte sizes; one name table serves both
 * directions, and the fixed-storage checks rest on the size lookup.
 */
#include "utils/records/VariableType.h"
#include <algorithm>

namespace UTILS
{

namespace
{

// Indexed by enum value, so the order must match VariableType_t: NAMES[9] is "FLOAT32".
const char* const NAMES[] = {"UNKNOWN", "UINT8",   "INT8",    "UINT16",  "INT16",  "UINT32", "INT32",
                             "UINT64",  "INT64",   "FLOAT32", "FLOAT64", "STRING", "BLOB"};

}

const char* getVariableTypeString(VariableType_t type)
{
  if (type < VT_UNKNOWN || type > VT_BLOB)
    return "Unknown Variable Type";
  return NAMES[type];
}

VariableType_t getVariableType(const std::string& name)
{
  // Starts past VT_UNKNOWN; the text "UNKNOWN" reaches the final return with the same result.
  for (int type = VT_UINT8; type <= VT_BLOB; ++type)
    if (name == NAMES[type])
      return static_cast<VariableType_t>(type);
  return VT_UNKNOWN;
}

size_t getSizeOf(VariableType_t type)
{
  switch (type)
  {
  case VT_UINT8:
  case VT_INT8:
    return 1;
  case VT_UINT16:
  case VT_INT16:
    return 2;
  case VT_UINT32:
  case VT_INT32:
  case VT_FLOAT32:
    return 4;
  case VT_UINT64:
  case VT_INT64:
  case VT_FLOAT64:
    return 8;
  // Zero doubles as the mark for "not fixed" that isFixedStorageType tests.
  default:
    return 0;
  }
}

bool isFixedStorageType(VariableType_t type)
{
  return getSizeOf(type) != 0;
}

bool allFixedStorageTypes(const std::vector<VariableType_t>& types)
{
  return std::all_of(types.begin(), types.end(), isFixedStorageType);
}

bool storageTypesTheSame(const std::vector<VariableType_t>& first, const std::vector<VariableType_t>& second)
{
  return first == second;
}

}
