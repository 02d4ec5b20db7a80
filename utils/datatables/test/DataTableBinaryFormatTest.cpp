/*
 * Checks the byte form of a table: a header with ids, names, types and units, and rows with a
 * time, an optional null mask and the cell values. Some tests compare the bytes with hand-written
 * ones, which pins the layout. Others write a table, read it into a second one and compare the
 * rows as text. The rest feed the readers cut, oversized or unsupported input, which has to end in
 * an error code and without a row added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/test/ValueText.h"

namespace
{

using Bytes = std::vector<unsigned char>;

std::string rowText(const DataTableRowT& row)
{
  std::string text = valueText(row.time) + ":";
  for (const auto& entry : row.cells)
  {
    std::string value;
    // The cell's type isn't known here, so each value type is tried and the one whose cast
    // succeeds supplies the text. A null cell matches none and shows as empty.
    forEachValueType([&](auto tag) {
      using T = typename decltype(tag)::type;
      if (auto* typed = dynamic_cast<const DataTableCellTyped<T>*>(entry.second))
        value = valueText(typed->value());
    });
    text += " " + std::to_string(entry.first) + "=" + value;
  }
  return text;
}

class CollectRows : public PerDataTableRowFunctor
{
public:
  bool operator()(const DataTableRowT& row) override
  {
    // Keeps a copy of the row, so the collected rows can be used after the walk is over.
    rows.push_back(row);
    return true;
  }
  std::vector<DataTableRowT> rows;
};

std::vector<DataTableRowT> allRows(const DataTable& table)
{
  CollectRows collect;
  // With -1.0 for both limits the walk covers the whole table; the byte total in expectRoundTrip
  // depends on that.
  table.forEachRow(-1.0, -1.0, &collect);
  return collect.rows;
}

std::vector<std::string> rowTexts(const DataTable& table)
{
  std::vector<std::string> texts;
  for (const DataTableRowT& row : allRows(table))
    texts.push_back(rowText(row));
  return texts;
}

/// A table with one column of each of the twelve types.
void addEveryType(DataTable& table)
{
  // Relies on the type numbers being consecutive. Two different units are spread over the columns,
  // so that a mix-up of units would be noticed.
  for (int type = UTILS::VT_UINT8; type <= UTILS::VT_BLOB; ++type)
  {
    unsigned long id = 0;
    ASSERT_EQ(0, table.addColumn("c" + std::to_string(type), static_cast<UTILS::VariableType_t>(type), id,
      type % 3 == 0 ? UTILS::CU_DEGREES : UTILS::CU_METERS));
  }
}

/// A row with a cell for each listed column, of that column's type, from `seed`.
DataTableRowT rowOfTypes(const DataTable& table, double time, const std::vector<unsigned long>& columns, int seed)
{
  DataTableRowT row;
  row.time = time;
  for (unsigned long id : columns)
    withValueType(table.getColumnStorageType(id), [&](auto tag) {
      using T = typename decltype(tag)::type;
      // The branches are chosen at compile time because no single assignment would compile for
      // blobs, texts and numbers alike. Numbers start as negative values, often with a fraction,
      // and are converted to the column's type: seed 1 gives -1.25 for column 0 and -2.25 for
      // column 1. The blob contains a zero byte, which must not end it.
      T value{};
      if constexpr (std::is_same_v<T, UTILS::Blob>)
        value = makeBlob({static_cast<unsigned char>(seed), 0, 0xFF});
      else if constexpr (std::is_same_v<T, std::string>)
        value = "text " + std::to_string(seed);
      else
        convertCellValue(-1.25 * seed - static_cast<double>(id), value);
      row.addCell(id, new DataTableCellTyped<T>(value));
    });
  return row;
}

/// Writes the header and every row, reads them into a new table and compares.
void expectRoundTrip(DataTable& table)
{
  Bytes header;
  unsigned long headerLength = 0;
  ASSERT_EQ(0, table.getBinaryFormatTableHeader(header, headerLength, false));
  // The vector starts empty, so its size is the number of bytes written. The separate count below
  // must agree without writing anything.
  ASSERT_EQ(header.size(), headerLength);
  unsigned long counted = 0;
  table.getBinaryFormatTableHeaderNumBytes(counted);
  EXPECT_EQ(headerLength, counted);

  unsigned long ownerId = 0;
  long tableId = 0;
  std::string name;
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  ASSERT_EQ(0, getTableHeaderFromBinaryFormat(header.data(), header.size(), &ownerId, &tableId, name, names, types, units));
  DataTable copy(ownerId, name, tableId, table.storageMode());
  for (size_t i = 0; i < names.size(); ++i)
  {
    unsigned long id = 0;
    // Columns are added in header order, which gives them the same ids as in the source. The cells
    // of a row carry no ids and are matched by order.
    ASSERT_EQ(0, copy.addColumn(names[i], types[i], id, units[i]));
  }
  std::vector<UTILS::VariableType_t> originalTypes;
  std::vector<UTILS::UnitType_t> originalUnits;
  table.getColumnStorageTypes(originalTypes);
  table.getColumnUnitTypes(originalUnits);
  EXPECT_EQ(originalTypes, types);
  EXPECT_EQ(originalUnits, units);
  EXPECT_EQ(table.ownerId(), ownerId);
  EXPECT_EQ(table.tableId(), tableId);
  EXPECT_EQ(table.name(), name);

  unsigned long rowBytes = 0;
  for (const DataTableRowT& row : allRows(table))
  {
    Bytes bytes;
    unsigned long length = 0;
    ASSERT_EQ(0, table.getBinaryFormatRow(row, bytes, length));
    ASSERT_EQ(bytes.size(), length);
    rowBytes += length;
    // The mask length comes from the source table. The copy may divide its columns into sub-tables
    // differently while it fills, so its own mask length wouldn't describe these bytes.
    ASSERT_EQ(0, copy.addRowFromBinaryFormat(table.getNullMaskLength(), bytes.data(), bytes.size()));
  }
  unsigned long rowCount = 0;
  // The total computed for the table must equal the sum of the rows as they were written, masks
  // included.
  EXPECT_EQ(rowBytes, table.getBinaryFormatAllRowsNumBytes(rowCount));
  EXPECT_EQ(table.getNumRows(), rowCount);
  EXPECT_EQ(rowTexts(table), rowTexts(copy));
}

TEST(DataTableBinaryFormat, EmptyTableHeaderIsOwnerTableNameAndCount)
{
  DataTable table(1, "T", 2, 0);
  Bytes header;
  unsigned long length = 0;
  EXPECT_EQ(0, table.getBinaryFormatTableHeader(header, length, false));
  // Eight bytes for the owner, eight for the table id, the name with its closing zero and eight
  // for the column count, highest byte first: 8 + 8 + 2 + 8 = 26.
  const Bytes expected = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 'T', 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(26u, length);
  EXPECT_EQ(expected, header);
  Bytes untouched = {7};
  // With true the length is computed and the vector stays as it is.
  EXPECT_EQ(0, table.getBinaryFormatTableHeader(untouched, length, true));
  EXPECT_EQ(Bytes{7}, untouched);
  EXPECT_EQ(26u, length);
}

TEST(DataTableBinaryFormat, UnitsWithoutANameAreWrittenAsUnknownAndReadBackAsUnit0)
{
  DataTable table(1, "T", 2, 0);
  unsigned long id = 0;
  table.addColumn("a", UTILS::VT_INT8, id, UTILS::CU_UNKNOWN);
  table.addColumn("b", UTILS::VT_INT8, id, UTILS::UnitType_t(9999));
  Bytes header;
  unsigned long length = 0;
  table.getBinaryFormatTableHeader(header, length, false);
  const std::string tail(header.end() - 16, header.end());
  // The units come last in the header. "Unknown" and its zero byte make 8 bytes, 16 for two
  // columns; the explicit length is needed because the text has zero bytes inside.
  EXPECT_EQ(std::string("Unknown\0Unknown\0", 16), tail);

  header.resize(header.size() - 16);
  // Puts other spellings in place of the two unit names. Copying 8 characters takes the closing
  // zero along.
  for (const char* text : {"UNKNOWN", "unKnown"})
    header.insert(header.end(), text, text + 8);
  unsigned long ownerId = 0;
  long tableId = 0;
  std::string name;
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  EXPECT_EQ(0, getTableHeaderFromBinaryFormat(header.data(), header.size(), &ownerId, &tableId, name, names, types, units));
  EXPECT_EQ((std::vector<UTILS::UnitType_t>{UTILS::CU_UNKNOWN, UTILS::CU_UNKNOWN}), units);
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), names);
}

TEST(DataTableBinaryFormat, HeaderWithoutColumnsLeavesTheVectorsAsTheyWere)
{
  DataTable table(3, "none", 4, 1);
  Bytes header;
  unsigned long length = 0;
  table.getBinaryFormatTableHeader(header, length, false);
  unsigned long ownerId = 0;
  long tableId = 0;
  std::string name;
  std::vector<std::string> names = {"kept"};
  std::vector<UTILS::VariableType_t> types = {UTILS::VT_BLOB};
  std::vector<UTILS::UnitType_t> units = {UTILS::CU_DEGREES};
  // With a column count of 0 the three vectors aren't even cleared, so a caller who reuses them
  // would still see old entries.
  EXPECT_EQ(0, getTableHeaderFromBinaryFormat(header.data(), header.size(), &ownerId, &tableId, name, names, types, units));
  EXPECT_EQ(3u, ownerId);
  EXPECT_EQ(4, tableId);
  EXPECT_EQ("none", name);
  EXPECT_EQ(std::vector<std::string>{"kept"}, names);
  EXPECT_EQ(1u, types.size());
  EXPECT_EQ(1u, units.size());
  // A missing buffer and a missing id output are argument errors, distinct from the code for a
  // buffer that ends too early.
  EXPECT_EQ(DT_INVALID_ARGUMENT, getTableHeaderFromBinaryFormat(nullptr, 0, &ownerId, &tableId, name, names, types, units));
  EXPECT_EQ(DT_INVALID_ARGUMENT, getTableHeaderFromBinaryFormat(header.data(), header.size(), nullptr, &tableId, name, names, types, units));
  EXPECT_EQ(DT_INVALID_ARGUMENT, getTableHeaderFromBinaryFormat(header.data(), header.size(), &ownerId, nullptr, name, names, types, units));
}

TEST(DataTableBinaryFormat, OneSubTableWritesRowsWithoutMask)
{
  DataTable table(1, "T", 2, 0);
  unsigned long id = 0;
  table.addColumn("a", UTILS::VT_INT16, id);
  table.addColumn("b", UTILS::VT_STRING, id);
  DataTableRowT row;
  row.time = 1.0;
  row.addCell(0, new DataTableCellTyped<short>(0x1234));
  row.addCell(1, new DataTableCellTyped<std::string>("hi"));
  row.addCell(5, new DataTableCellTyped<short>(7));  // beyond the columns: ignored
  Bytes bytes;
  unsigned long length = 0;
  EXPECT_EQ(0, table.getBinaryFormatRow(row, bytes, length));
  // The time 1.0 as a double with the highest byte first, then the short in two bytes and the text
  // with its closing zero: 8 + 2 + 3 = 13. With one sub-table there is no mask between time and
  // values.
  const Bytes expected = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 'h', 'i', 0};
  EXPECT_EQ(expected, bytes);
  EXPECT_EQ(13u, length);
  EXPECT_EQ(0u, table.getNullMaskLength());
}

TEST(DataTableBinaryFormat, TwoSubTablesOfNineColumnsWriteATwoByteMask)
{
  DataTable table(1, "T", 2, 0);
  unsigned long id = 0;
  table.addColumn("c0", UTILS::VT_UINT8, id);
  DataTableRowT first;
  first.time = 1.0;
  first.addCell(0, new DataTableCellTyped<unsigned char>(1));
  // Columns added once a row exists go into another sub-table, so the row has to come before the
  // loop. The eight new columns share one, which makes two in total.
  table.addRow(&first);
  for (int i = 1; i < 9; ++i)
    table.addColumn("c" + std::to_string(i), UTILS::VT_UINT8, id);
  EXPECT_EQ(2u, table.subTables().size());
  // One bit for each column: nine bits need two bytes.
  EXPECT_EQ(2u, table.getNullMaskLength());
  DataTableRowT row;
  row.time = 2.0;
  row.addCell(0, new DataTableCellTyped<unsigned char>(5));
  row.addCell(8, new DataTableCellTyped<unsigned char>(6));
  Bytes bytes;
  unsigned long length = 0;
  table.getBinaryFormatRow(row, bytes, length);
  // The mask follows the time. A set bit marks a cell that is present, counted from the lowest
  // bit: column 0 is bit 0 of the first byte and column 8 bit 0 of the second. Absent cells take
  // no bytes, so just 5 and 6 follow.
  const Bytes expected = {0x40, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x01, 5, 6};
  EXPECT_EQ(expected, bytes);

  EXPECT_EQ(0, table.addRowFromBinaryFormat(2, bytes.data(), bytes.size()));
  DataTableRowT read;
  EXPECT_EQ(0, table.getRow(2.0, read));
  EXPECT_EQ("2: 0=5 8=6", rowText(read));
  // One byte can't describe nine columns, so the length is refused.
  EXPECT_EQ(DT_INVALID_NULL_MASK_SIZE, table.addRowFromBinaryFormat(1, bytes.data(), bytes.size()));
}

TEST(DataTableBinaryFormat, RowsOfEveryTypeReadBackIdentical)
{
  for (unsigned char mode = 0; mode < 3; ++mode)
  {
    DataTable single(7, "all types", 9, mode);
    addEveryType(single);
    std::vector<unsigned long> all;
    for (unsigned long id = 0; id < 12; ++id)
      all.push_back(id);
    for (int i = 0; i < 4; ++i)
    {
      // The times fall from 10 to 7, so each row arrives before those already held.
      const DataTableRowT row = rowOfTypes(single, 10.0 - i, all, i + 1);
      ASSERT_EQ(0, single.addRow(&row));
    }
    // Rows that fill the same columns keep the table in one sub-table, which covers the form
    // without a mask.
    ASSERT_EQ(1u, single.subTables().size());
    expectRoundTrip(single);

    DataTable split(7, "split", 9, mode);
    addEveryType(split);
    // Rows with different sets of columns make the table split, so this half covers rows with a
    // mask. The second and third sets complement each other, and the last row needs all the
    // columns again.
    const std::vector<std::vector<unsigned long>> parts = {all, {0, 3, 11}, {1, 2, 4, 5, 6, 7, 8, 9, 10}, {11}, all};
    for (size_t i = 0; i < parts.size(); ++i)
    {
      const DataTableRowT row = rowOfTypes(split, 1.0 + i, parts[i], static_cast<int>(i) + 5);
      ASSERT_EQ(0, split.addRow(&row));
    }
    ASSERT_GT(split.subTables().size(), 1u);
    expectRoundTrip(split);
  }
}

TEST(DataTableBinaryFormat, ReadersAnswerInsteadOfRunningPastTheBuffer)
{
  DataTable table(1, "bounds", 2, 0);
  addEveryType(table);
  std::vector<unsigned long> all;
  for (unsigned long id = 0; id < 12; ++id)
    all.push_back(id);
  const DataTableRowT row = rowOfTypes(table, 3.0, all, 4);
  Bytes bytes;
  unsigned long length = 0;
  table.getBinaryFormatRow(row, bytes, length);
  // Cuts the row at each possible length, inside numbers, inside the text and inside the blob.
  // Each of them must be refused.
  for (size_t cut = 0; cut < bytes.size(); ++cut)
  {
    const Bytes truncated(bytes.begin(), bytes.begin() + cut);
    EXPECT_EQ(DT_INVALID_BUFFER, table.addRowFromBinaryFormat(0, truncated.data(), truncated.size())) << cut;
  }
  EXPECT_EQ(DT_INVALID_BUFFER, table.addRowFromBinaryFormat(0, nullptr, 0));
  // Not even the fields that were complete may have left a row behind.
  EXPECT_TRUE(table.empty());

  Bytes header;
  table.getBinaryFormatTableHeader(header, length, false);
  // Starts at 1 because the data pointer of an empty vector may be null, which is answered with
  // the argument error instead.
  for (size_t cut = 1; cut < header.size(); ++cut)
  {
    const Bytes truncated(header.begin(), header.begin() + cut);
    unsigned long ownerId = 0;
    long tableId = 0;
    std::string name;
    std::vector<std::string> names;
    std::vector<UTILS::VariableType_t> types;
    std::vector<UTILS::UnitType_t> units;
    EXPECT_EQ(DT_INVALID_BUFFER,
      getTableHeaderFromBinaryFormat(truncated.data(), truncated.size(), &ownerId, &tableId, name, names, types, units)) << cut;
    EXPECT_TRUE(names.empty());
  }
}

TEST(DataTableBinaryFormat, HugeColumnCountIsBoundedByTheBytesLeft)
{
  // The count field reads 0x10 followed by seven zero bytes, which is 2 to the power of 60, with
  // four bytes left after it. The reader has to hold the count against the remaining bytes before
  // it makes room for that many columns.
  Bytes header = {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 'T', 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 'a', 0, 'b', 0};
  unsigned long ownerId = 0;
  long tableId = 0;
  std::string name;
  std::vector<std::string> names;
  std::vector<UTILS::VariableType_t> types;
  std::vector<UTILS::UnitType_t> units;
  EXPECT_EQ(DT_INVALID_BUFFER, getTableHeaderFromBinaryFormat(header.data(), header.size(), &ownerId, &tableId, name, names, types, units));
  // The header says owner 1, so the 0 shows that a failed read doesn't hand out the ids it has
  // already passed.
  EXPECT_EQ(0u, ownerId);
}

TEST(DataTableBinaryFormat, ColumnWithoutByteFormWritesAnErrorAndAddsNoRow)
{
  DataTable table(1, "T", 2, 0);
  unsigned long id = 0;
  table.addColumn("a", UTILS::VT_INT32, id);
  table.addColumn("none", UTILS::VT_UNKNOWN, id);
  // Time 1.0, the int 5 and four more bytes. A column of unknown type has no width to read them
  // by, so the row is dropped even though its first cell was complete.
  const Bytes bytes = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4};
  // Captures the error text so that it can be compared; the capture ends when the text is fetched.
  testing::internal::CaptureStderr();
  EXPECT_EQ(DT_UNRECOGNIZED_STORAGE_TYPE, table.addRowFromBinaryFormat(0, bytes.data(), bytes.size()));
  EXPECT_EQ("ERROR:  unhandled storage type.\n", testing::internal::GetCapturedStderr());
  EXPECT_TRUE(table.empty());
}

TEST(DataTableBinaryFormat, TextWithAZeroByteKeepsItsFieldLength)
{
  // The length is given because the text would otherwise end at its inner zero byte.
  DataTableCellTyped<std::string> cell(std::string("ab\0cd", 5));
  Bytes bytes = {9, 9};
  unsigned int position = 1;
  cell.getBinaryFormatValue(position, bytes);
  // The field takes the full length and a closing zero, 5 + 1 bytes, and the position moves from 1
  // to 7. The vector grows as needed, and the byte before the start stays 9.
  EXPECT_EQ(7u, position);
  // The characters after the inner zero are written as zeros, so the field keeps its size but "cd"
  // is lost, and reading gives "ab".
  EXPECT_EQ((Bytes{9, 'a', 'b', 0, 0, 0, 0}), bytes);
  DataTableCellTyped<std::string> read;
  EXPECT_TRUE(read.getValueFromBinaryFormat(bytes.data() + 1, 6));
  EXPECT_EQ("ab", read.value());
}

}
