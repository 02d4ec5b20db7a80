/*
 * Writes host data tables and blob cells through the table manager and the blob wrapper, then
 * reads the closed file back and checks its bytes. The fixture supplies a plugin host with two
 * platforms, in which the tests create the tables the manager looks up by id. Entering a table
 * under a key fills in its column ids, and rows are then written with that key and those ids, so
 * the header has to come before the rows. The reading helper turns a dataset into raw rows plus
 * member offsets.
 */
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/hdf5/scenario/CellWrappers.h"
#include "plugins/filewriter/hdf5/scenario/DataTables.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "pluginapi/DOVeriDataTables.h"
#include "testing/NotifyCapture.h"
#include "testing/PluginDataHost.h"
#include "testing/ScratchDirectory.h"
#include "utils/datatables/Blob.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

/// The rows of a dataset read back with the block reader, as bytes.
struct Stored
{
  // The array flag selects the reader for datasets whose entries are plain arrays. Those have no
  // members, so the offsets stay empty and only row() can be used on them; get() would throw from
  // at().
  Stored(const hdf5test::ReadFile& file, const std::string& name, bool array = false)
  {
    std::unique_ptr<HDF5BufferedRead> reader(array ? new HDF5ArrayBufferedRead : new HDF5BufferedRead);
    const hid_t dataSet = file.open("Tables/" + name);
    const hid_t type = H5Dget_type(dataSet);
    if (H5Tget_class(type) == H5T_COMPOUND)
    {
      for (int m = 0; m < H5Tget_nmembers(type); ++m)
        offsets.push_back(H5Tget_member_offset(type, static_cast<unsigned>(m)));
    }
    H5Tclose(type);
    // An ASSERT cannot be used in a constructor because it returns from the function, so a failed
    // open is only recorded here.
    EXPECT_TRUE(reader->Open(dataSet)) << name;
    rowSize = static_cast<size_t>(reader->GetSizeOfEntry());
    bytes.resize(rowSize * static_cast<size_t>(reader->GetNumberOfEntries()));
    rows = static_cast<size_t>(reader->GetData(bytes.data(), reader->GetNumberOfEntries()));
  }
  template <typename T>
  T get(size_t row, size_t member) const
  {
    // Copied out bytewise because a member may lie at an address not aligned for T. T must have
    // the width of the stored member.
    T value;
    std::memcpy(&value, bytes.data() + row * rowSize + offsets.at(member), sizeof(T));
    return value;
  }
  std::vector<unsigned char> row(size_t r) const
  {
    return {bytes.begin() + static_cast<long>(r * rowSize), bytes.begin() + static_cast<long>((r + 1) * rowSize)};
  }

  std::vector<size_t> offsets;
  std::vector<unsigned char> bytes;
  size_t rowSize = 0;
  size_t rows = 0;
};

/// A host table of the owner with the columns; returns its id.
DataTableId_t hostTable(uint64_t owner, const std::string& name, const std::vector<std::string>& columns,
  const std::vector<UTILS::VariableType_t>& types)
{
  DataTableId_t id = 0;
  EXPECT_EQ(DOVeri::addDataTable(owner, name, &columns, &types, &id), 1);
  return id;
}

// T fixes the type of the cell and not that of the column: passing 2.75 makes a double cell even
// for an integer column, which is how the conversion is exercised.
template <typename T>
void addCell(DataTableRowT& row, uint64_t column, const T& value)
{
  row.addCell(column, new DataTableCellTyped<T>(value));
}

UTILS::Blob blob(const std::vector<unsigned char>& bytes)
{
  UTILS::Blob result;
  result.set(static_cast<unsigned int>(bytes.size()), bytes.data());
  return result;
}

// Members are initialized in the order declared, so the scratch directory has to precede the path,
// and the host has to precede the two platforms.
class DataTables : public ::testing::Test
{
protected:
  kelTest::PluginDataHost host;
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("tables.h5");
  const uint64_t owner = host.platform("Owner");
  const uint64_t other = host.platform("Other");
};

}

// Four host tables end up in three file tables: both "Radar" tables share Table 0, the swapped
// columns make Table 1 and the table without columns makes Table 2.
TEST_F(DataTables, HostTablesOfOneLayoutShareADataTable)
{
  const std::vector<UTILS::VariableType_t> types = {UTILS::VT_INT32, UTILS::VT_STRING};
  const DataTableId_t first = hostTable(owner, "Radar", {"Mode", "Label"}, types);
  const DataTableId_t second = hostTable(other, "Radar", {"Mode", "Label"}, types);
  const DataTableId_t reordered = hostTable(other, "Reordered", {"Label", "Mode"}, {UTILS::VT_STRING, UTILS::VT_INT32});
  const DataTableId_t empty = hostTable(owner, "Empty", {}, {});
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    PUHDF5::StringTable strings(group);
    PUHDF5::DataTableManager manager(group, &strings);
    std::vector<uint64_t> firstIds, secondIds, reorderedIds, emptyIds;
    manager.writeDataTableHeader(owner, static_cast<uint64_t>(first), 10, "Radar", firstIds);
    manager.writeDataTableHeader(other, static_cast<uint64_t>(second), 11, "Radar", secondIds);
    manager.writeDataTableHeader(other, static_cast<uint64_t>(reordered), 12, "Reordered", reorderedIds);
    manager.writeDataTableHeader(owner, static_cast<uint64_t>(empty), 13, "Empty", emptyIds);
    EXPECT_EQ(firstIds.size(), 2u);
    // A key entered before changes nothing, the ids included.
    std::vector<uint64_t> again = {42};
    manager.writeDataTableHeader(owner, static_cast<uint64_t>(first), 10, "Radar", again);
    EXPECT_EQ(again, std::vector<uint64_t>{42});

    DataTableRowT row;
    row.time = 1.5;
    addCell(row, firstIds[0], 2.75);
    addCell(row, firstIds[1], std::string("Search"));
    // The result counts the rows of the shared file table and not those of the key: key 10 gives
    // 1, then key 11 gives 2. An unknown key gives 0 and writes nothing.
    EXPECT_EQ(manager.writeDataTableRow(10, firstIds, row), 1);
    DataTableRowT missing;
    missing.time = 2.5;
    addCell(missing, secondIds[0], -7);
    EXPECT_EQ(manager.writeDataTableRow(11, secondIds, missing), 2);
    EXPECT_EQ(manager.writeDataTableRow(99, firstIds, row), 0);
    DataTableRowT bare;
    bare.time = 3.0;
    EXPECT_EQ(manager.writeDataTableRow(13, emptyIds, bare), 1);
  }
  const hdf5test::ReadFile read(path);
  HDF5VariableStringBufferedRead textReader;
  ASSERT_TRUE(textReader.Open(read.open("Tables/Strings")));
  std::vector<std::string> texts;
  ASSERT_TRUE(textReader.GetData(texts, textReader.GetNumberOfEntries()));

  const Stored header(read, "Table 0 Header");
  // One header row per host table, while both name entries hold the same index because equal texts
  // are pooled.
  ASSERT_EQ(header.rows, 2u);
  EXPECT_EQ(header.get<uint64_t>(0, 0), owner);
  EXPECT_EQ(header.get<uint64_t>(1, 0), other);
  EXPECT_EQ(header.get<uint32_t>(0, 1), header.get<uint32_t>(1, 1));
  EXPECT_EQ(texts.at(header.get<uint32_t>(0, 1)), "Radar");
  const Stored data(read, "Table 0");
  ASSERT_EQ(data.rows, 2u);
  // The stored row number starts at 0, one below the count returned when the row was written.
  EXPECT_EQ(data.get<uint64_t>(0, 0), 0u);
  EXPECT_EQ(data.get<double>(0, 1), 1.5);
  // A signed 32-bit column holding 2.75 stores 2.
  EXPECT_EQ(data.get<int32_t>(0, 2), 2);
  EXPECT_EQ(texts.at(data.get<uint32_t>(0, 3)), "Search");
  EXPECT_EQ(data.get<uint64_t>(1, 0), 1u);
  EXPECT_EQ(data.get<int32_t>(1, 2), -7);
  // A missing text is the pooled empty text, not row 0, and is flagged missing.
  EXPECT_NE(data.get<uint32_t>(1, 3), 0u);
  EXPECT_EQ(texts.at(data.get<uint32_t>(1, 3)), "");
  const Stored flags(read, "Table 0 Valid Flags", true);
  ASSERT_EQ(flags.rows, 2u);
  // One bit per member, from the highest bit down, with the two leading members included. All four
  // present give 1111 0000, and the missing label clears the fourth bit, giving 1110 0000.
  EXPECT_EQ(flags.row(0)[0], 0xF0);
  EXPECT_EQ(flags.row(1)[0], 0xE0);
  // The other order makes a table of its own; a table without columns has the two leading members.
  EXPECT_TRUE(read.exists("Tables/Table 1 Header"));
  // The reordered table was entered but never got a row, so only its header exists.
  EXPECT_FALSE(read.exists("Tables/Table 1"));
  const Stored bare(read, "Table 2");
  EXPECT_EQ(bare.offsets.size(), 2u);
  // The two leading members are described as columns too.
  EXPECT_EQ(Stored(read, "Table 2 Columns").rows, 2u);
  EXPECT_FALSE(read.exists("Tables/Table 2 Valid Flags"));
}

// Each variant departs from the base in exactly one property, so a layout comparison that ignored
// that property would merge the two and change the header counts.
TEST_F(DataTables, HostTablesDifferingInOneColumnNameTypeOrUnitGetTablesOfTheirOwn)
{
  const std::vector<std::string> names = {"Mode", "Range"};
  const std::vector<UTILS::VariableType_t> types = {UTILS::VT_INT32, UTILS::VT_FLOAT64};
  const DataTableId_t base = hostTable(owner, "Base", names, types);
  const DataTableId_t renamed = hostTable(owner, "Renamed", {"Mode", "Distance"}, types);
  const DataTableId_t retyped = hostTable(owner, "Retyped", names, {UTILS::VT_INT32, UTILS::VT_FLOAT32});
  const DataTableId_t inFeet = hostTable(owner, "In feet", names, types);
  // One unit per column in column order, so feet applies to "Range".
  const std::vector<UTILS::UnitType_t> feet = {UTILS::UnitType_t(0), UTILS::CU_FEET};
  ASSERT_EQ(DOVeri::setDataTableColumnUnits(inFeet, &feet), 1);
  const DataTableId_t same = hostTable(other, "Same", names, types);
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    PUHDF5::StringTable strings(group);
    PUHDF5::DataTableManager manager(group, &strings);
    // Each table needs a fresh key, since a key entered before is ignored. File tables are
    // numbered as new layouts appear: base 0, renamed 1, retyped 2, feet 3, and the last one joins
    // 0.
    uint64_t key = 20;
    for (const DataTableId_t table : {base, renamed, retyped, inFeet, same})
    {
      std::vector<uint64_t> ids;
      manager.writeDataTableHeader(owner, static_cast<uint64_t>(table), key++, "Table", ids);
    }
  }
  const hdf5test::ReadFile read(path);
  EXPECT_EQ(Stored(read, "Table 0 Header").rows, 2u) << "the base table and the one of the same layout";
  for (const char* table : {"Table 1 Header", "Table 2 Header", "Table 3 Header"})
    EXPECT_EQ(Stored(read, table).rows, 1u) << table;
  EXPECT_FALSE(read.exists("Tables/Table 4 Header"));
}

// The host's data API keeps blob columns as numbers, so the blob wrapper is driven directly.
TEST(CellWrapperCompoundBlob, BlobArrayRowsStayWithTheirDataRows)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("blobs.h5");
  std::vector<uint32_t> lengths;
  std::vector<bool> present;
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    int rowLength = 0;
    const HDF5Conversion member(H5T_NATIVE_UINT, UTILS::VT_BLOB, 0u, &rowLength, nullptr);
    // Holds a single data row consisting of the blob's length only; the blob's bytes go to the
    // array dataset.
    char row[4] = {};
    PUHDF5::CellWrapperCompoundBlob wrapper(row, &member, "Table 0", 0, group);
    // Missing, empty (counted as missing while the array has no row), five bytes, missing, nine bytes.
    const std::vector<std::vector<unsigned char>> blobs = {{}, {}, {1, 2, 3, 4, 5}, {}, {9, 8, 7, 6, 5, 4, 3, 2, 1}};
    for (size_t r = 0; r < blobs.size(); ++r)
    {
      DataTableRowT cells;
      // Rows 0 and 3 get no cell at all, whereas row 1 gets a cell with an empty blob. The results
      // differ accordingly: both store length 0, but only the cell that exists is reported as
      // present.
      if (r != 0 && r != 3)
        addCell(cells, 4, blob(blobs[r]));
      present.push_back(wrapper.getCell(cells, 4));
      uint32_t length = 0;
      // Each call overwrites the same row buffer, so the length is copied out before the next one.
      std::memcpy(&length, row, sizeof(length));
      lengths.push_back(length);
    }
  }
  EXPECT_EQ(lengths, (std::vector<uint32_t>{0, 0, 5, 0, 9}));
  EXPECT_EQ(present, (std::vector<bool>{false, true, true, false, true}));
  const hdf5test::ReadFile read(path);
  const Stored array(read, "Table 0 Blob 0", true);
  // Five array rows for five data rows: the rows before the first blob with content are there as
  // well, so a data row's number also finds its blob.
  ASSERT_EQ(array.rows, 5u);
  // The width is that of the longest blob. The five-byte blob therefore comes back with four zeros
  // behind it, and only the stored length tells where it ends.
  ASSERT_EQ(array.rowSize, 9u);
  const std::vector<unsigned char> zeros(9, 0);
  EXPECT_EQ(array.row(0), zeros);
  EXPECT_EQ(array.row(1), zeros);
  EXPECT_EQ(array.row(2), (std::vector<unsigned char>{1, 2, 3, 4, 5, 0, 0, 0, 0}));
  EXPECT_EQ(array.row(3), zeros);
  EXPECT_EQ(array.row(4), (std::vector<unsigned char>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
}
