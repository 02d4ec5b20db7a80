#pragma once

namespace kelData {

/// The storage type of a data-table column. The numbers are fixed: callers
/// translate their own type numbers to and from these, and the variant of a
/// table value holds its alternatives in this order (see TableValue.h).
enum VariableType : int
{
  VT_UINT8 = 0,   ///< unsigned 8-bit integer
  VT_INT8 = 1,    ///< signed 8-bit integer
  VT_UINT16 = 2,  ///< unsigned 16-bit integer
  VT_INT16 = 3,   ///< signed 16-bit integer
  VT_UINT32 = 4,  ///< unsigned 32-bit integer
  VT_INT32 = 5,   ///< signed 32-bit integer
  VT_UINT64 = 6,  ///< unsigned 64-bit integer
  VT_INT64 = 7,   ///< signed 64-bit integer
  VT_FLOAT = 8,   ///< 32-bit floating point
  VT_DOUBLE = 9,  ///< 64-bit floating point
  VT_STRING = 10  ///< text
};

/// Whether `type` is one of the storage types 0 to 10.
constexpr bool isValidVariableType(int type) { return type >= VT_UINT8 && type <= VT_STRING; }

}
