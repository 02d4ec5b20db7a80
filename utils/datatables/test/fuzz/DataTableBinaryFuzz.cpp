// Any bytes given to the binary readers of the data tables: a table header,
// then rows (each preceded by a two-byte length), read into a table made from
// that header; and the bytes as one row of a fixed table of all twelve types.
// Every call must answer with a result code.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "utils/datatables/DataTable.h"

namespace
{

void readRows(DataTable& table, const uint8_t* data, size_t size)
{
  while (size >= 2)
  {
    const size_t length = std::min<size_t>(size - 2, (static_cast<size_t>(data[0]) << 8) | data[1]);
    table.addRowFromBinaryFormat(table.getNullMaskLength(), data + 2, length);
    data += 2 + length;
    size -= 2 + length;
  }
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  unsigned long ownerId = 0;
  long tableId = 0;
  std::string name;
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  if (size > 0 && getTableHeaderFromBinaryFormat(data, size, &ownerId, &tableId, name, names, types, units) == 0)
  {
    DataTable table(ownerId, name, tableId, static_cast<unsigned char>(size % 3));
    for (size_t i = 0; i < names.size(); ++i)
    {
      unsigned long id = 0;
      table.addColumn(names[i], types[i], id, units[i]);
    }
    unsigned long headerLength = 0;
    table.getBinaryFormatTableHeaderNumBytes(headerLength);
    if (headerLength <= size)
      readRows(table, data + headerLength, size - headerLength);
  }

  for (unsigned int maskLength : {0u, 2u})
  {
    DataTable fixed(1, "fixed", 1, static_cast<unsigned char>(maskLength / 2));
    unsigned long id = 0;
    for (int type = UTILS::VT_UINT8; type <= UTILS::VT_BLOB; ++type)
      fixed.addColumn("c" + std::to_string(type), static_cast<UTILS::VariableType_t>(type), id);
    fixed.addRowFromBinaryFormat(maskLength, data, size);
    fixed.getNumRows();
  }
  return 0;
}
