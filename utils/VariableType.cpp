/*
 * Converts variable types to names and back through one table indexed by the enum value.
 */
#include "utils/VariableType.h"

namespace UTILS
{

namespace
{

// Must keep the enum's order, since the type value is the index.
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
  for (int type = VT_UINT8; type <= VT_BLOB; ++type)
    if (name == NAMES[type])
      return static_cast<VariableType_t>(type);
  return VT_UNKNOWN;
}

}
