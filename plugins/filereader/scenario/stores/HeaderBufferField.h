#pragma once

#include <cstdint>
#include <vector>
#include "utils/datatables/DataTableCellTyped.h"

namespace headerBuffer
{

/// Appends one header field in the data-table cells' byte form (big-endian numbers, a text and
/// its zero byte) at `size`, the buffer holding exactly the bytes so far; counts only when
/// `buffer` is null.
template <class T>
void writeField(const T& value, std::vector<unsigned char>* buffer, uint64_t& size)
{
  const DataTableCellTyped<T> cell(value);
  if (buffer != nullptr)
  {
    unsigned int position = static_cast<unsigned int>(size);
    cell.getBinaryFormatValue(position, *buffer);
  }
  size += cell.getBinaryFormatSize();
}

}
