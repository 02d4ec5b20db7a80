#include "utils/VariableType.h"

namespace UTILS
{

const char* getVariableTypeString(VariableType_t type)
{
  static const char* const NAMES[] = {"UNKNOWN", "UINT8",   "INT8",    "UINT16",  "INT16",  "UINT32", "INT32",
                                      "UINT64",  "INT64",   "FLOAT32", "FLOAT64", "STRING", "BLOB"};
  if (type < VT_UNKNOWN || type > VT_BLOB)
    return "Unknown Variable Type";
  return NAMES[type];
}

}
