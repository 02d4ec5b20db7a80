/*
 * Feeds cells and rows small inputs whose outcome is known by hand and compares the whole result,
 * so conversions, failures and edge values are pinned exactly. The cell tests go through setValue,
 * getValue and the binary forms; the row tests hand raw cells to a row and check lookup, copying
 * and visiting. Several cases start from a non-default value, so that a call which leaves the cell
 * alone can be told from one which stores zero. The last test passes cells between threads, with
 * helpers that number live cells and then look for overwritten values or shared addresses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/PerColumnFunctor.h"
#include "utils/datatables/test/ValueText.h"

namespace
{

using Bytes = std::vector<unsigned char>;

// Type is part of equality: 1.5f and 1.5 are the same number, yet the cells differ. A null
// argument gives false rather than a crash, so callers may pass the result of a failed lookup.
TEST(DataTableCell, EqualsNeedsTheSameTypeAndAnEqualValue)
{
  DataTableCellTyped<float> floatCell(1.5f);
  DataTableCellTyped<double> doubleCell(1.5);
  EXPECT_FALSE(floatCell.equals(&doubleCell));
  DataTableCellTyped<int> seven(7);
  DataTableCellTyped<int> otherSeven(7);
  EXPECT_TRUE(seven.equals(&otherSeven));
  EXPECT_FALSE(seven.equals(nullptr));
  // Values compare as the double operator == does, not by address or by bits. A NaN cell therefore
  // differs even from itself, which an early return for the same pointer would break, while 0.0
  // and -0.0 are equal although their sign bits differ.
  DataTableCellTyped<double> nan(std::numeric_limits<double>::quiet_NaN());
  DataTableCellTyped<double> otherNan(std::numeric_limits<double>::quiet_NaN());
  EXPECT_FALSE(nan.equals(&otherNan));
  EXPECT_FALSE(nan.equals(&nan));
  DataTableCellTyped<double> plusZero(0.0);
  DataTableCellTyped<double> minusZero(-0.0);
  EXPECT_TRUE(plusZero.equals(&minusZero));
  DataTableCellTyped<UTILS::Blob> emptyBlob;
  DataTableCellTyped<UTILS::Blob> otherEmptyBlob;
  EXPECT_TRUE(emptyBlob.equals(&otherEmptyBlob));
  DataTableCellTyped<UTILS::Blob> bytes(makeBlob({1, 2}));
  DataTableCellTyped<UTILS::Blob> sameBytes(makeBlob({1, 2}));
  DataTableCellTyped<UTILS::Blob> otherBytes(makeBlob({1, 3}));
  EXPECT_TRUE(bytes.equals(&sameBytes));
  EXPECT_FALSE(bytes.equals(&otherBytes));
  EXPECT_FALSE(bytes.equals(&emptyBlob));
  DataTableCellTyped<std::string> text("a");
  DataTableCellTyped<std::string> textWithBlank("a ");
  EXPECT_FALSE(text.equals(&textWithBlank));
}

TEST(DataTableCell, TextGivenToACellIsUnescapedFirst)
{
  DataTableCellTyped<std::string> text;
  // An escaped back slash, then a quotation mark that no escape precedes.
  text.setValue(std::string("\\\\\""));
  EXPECT_EQ("\\\"", text.value());
  // The cell receives C:\\0xA1\\data with doubled back slashes and must take each pair as one back
  // slash before it looks further. Otherwise the second back slash and the 0xA1 behind it could be
  // taken for an escaped byte.
  text.setValue(std::string("C:\\\\0xA1\\\\data \\\"quoted\\\""));
  EXPECT_EQ("C:\\0xA1\\data \"quoted\"", text.value());
  // A text cell keeps a hexadecimal escape as the four characters it was given; the blob cell
  // below turns the same form into a byte, so x\0xA becomes 78 0a.
  text.setValue(std::string("\\0xa"));
  EXPECT_EQ("\\0xa", text.value());
  std::string out;
  text.getValue(out);
  EXPECT_EQ("\\0xa", out);

  DataTableCellTyped<UTILS::Blob> blob;
  blob.setValue(std::string("x\\0xA"));
  EXPECT_EQ("[78 0a]", valueText(blob.value()));
  // Empty text replaces the two bytes held before with a blob of size zero; it does not count as a
  // failed conversion that keeps the old value.
  blob.setValue(std::string(""));
  EXPECT_EQ(0u, blob.value().size);
}

TEST(DataTableCell, EightBitCellsReadTextAsNumbers)
{
  // The text is read as a whole number and then cut to eight bits: 300 - 256 = 44, and -1 wraps to
  // 255. Text without a number stores 0. Taking the first character instead would give 51 for
  // "300".
  const struct
  {
    const char* text;
    int expected;
  } cases[] = {{"300", 44}, {"-1", 255}, {"abc", 0}};
  for (const auto& c : cases)
  {
    // Starting from 9, which is no expected result, shows that even "abc" overwrites the cell.
    DataTableCellTyped<unsigned char> cell(9);
    cell.setValue(std::string(c.text));
    EXPECT_EQ(c.expected, cell.value()) << c.text;
  }
  // Writing goes the same way: 44 must come out as two digits, not as the comma that has this
  // character code.
  DataTableCellTyped<unsigned char> cell(44);
  std::string text;
  cell.getValue(text);
  EXPECT_EQ("44", text);
}

TEST(DataTableCell, FloatingCellsTakeTheWordsInAnyCase)
{
  DataTableCellTyped<double> cell(1.0);
  cell.setValue(std::string("NaN"));
  EXPECT_TRUE(std::isnan(cell.value()));
  cell.setValue(std::string("INF"));
  EXPECT_EQ(std::numeric_limits<double>::infinity(), cell.value());
  cell.setValue(std::string("-Infinity"));
  EXPECT_EQ(-std::numeric_limits<double>::infinity(), cell.value());
  // A leading minus is accepted before the words but a plus is not. The cell held minus infinity
  // until here, so 0.0 shows that unreadable text resets the value instead of keeping it.
  cell.setValue(std::string("+inf"));
  EXPECT_EQ(0.0, cell.value());
}

TEST(DataTableCell, BlobsAndTextsMeetAsTheWordBlob)
{
  DataTableCellTyped<std::string> text;
  text.setValue(makeBlob({1, 2, 3}));
  EXPECT_EQ("blob", text.value());
  DataTableCellTyped<UTILS::Blob> blob(makeBlob({1}));
  std::string out;
  blob.getValue(out);
  EXPECT_EQ("blob", out);
  // A number cell needs at least as many bytes as its type has. Three bytes are too few for an int
  // and store 0 over the 5; of five bytes the first four are used, lowest byte first, giving 1,
  // and the trailing 9 is ignored. This order is the reverse of the one in the binary form.
  DataTableCellTyped<int> number(5);
  number.setValue(makeBlob({1, 2, 3}));
  EXPECT_EQ(0, number.value());
  number.setValue(makeBlob({1, 0, 0, 0, 9}));
  EXPECT_EQ(1, number.value());
}

TEST(DataTableCell, ByteFormsAreBigEndianAndSized)
{
  Bytes bytes;
  unsigned int position = 0;
  DataTableCellTyped<short>(0x1234).getBinaryFormatValue(position, bytes);
  EXPECT_EQ((Bytes{0x12, 0x34}), bytes);
  EXPECT_EQ(2u, position);

  // Writing starts at the given position and ends the vector right behind the value: 3 kept bytes
  // plus 4 for the int make 7, and the other 13 of the 20 are dropped. A caller can append values
  // one after another but cannot patch one in the middle without losing the rest.
  bytes.assign(20, 0xAA);
  position = 3;
  DataTableCellTyped<int>(-2).getBinaryFormatValue(position, bytes);
  EXPECT_EQ(7u, bytes.size());
  EXPECT_EQ(7u, position);
  EXPECT_EQ((Bytes{0xAA, 0xAA, 0xAA, 0xFF, 0xFF, 0xFF, 0xFE}), bytes);

  // Text takes one byte more than its characters and a blob four more than its data, so even empty
  // values occupy space: one zero byte and four. The sizes below follow from this, 3 + 1 = 4 and
  // 10 + 4 = 14.
  bytes.clear();
  position = 0;
  DataTableCellTyped<std::string>("").getBinaryFormatValue(position, bytes);
  EXPECT_EQ(Bytes{0}, bytes);
  bytes.clear();
  position = 0;
  DataTableCellTyped<UTILS::Blob>().getBinaryFormatValue(position, bytes);
  EXPECT_EQ((Bytes{0, 0, 0, 0}), bytes);
  bytes.clear();
  position = 0;
  // For 1.0 the IEEE 754 exponent field is 1023, or 0x3FF, and the fraction is zero, which gives
  // 3F F0 and six zero bytes.
  DataTableCellTyped<double>(1.0).getBinaryFormatValue(position, bytes);
  EXPECT_EQ((Bytes{0x3F, 0xF0, 0, 0, 0, 0, 0, 0}), bytes);
  EXPECT_EQ(4u, DataTableCellTyped<std::string>("abc").getBinaryFormatSize());
  EXPECT_EQ(14u, DataTableCellTyped<UTILS::Blob>(makeBlob({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})).getBinaryFormatSize());
}

TEST(DataTableCell, ByteFormsReadBackTheirValue)
{
  // The zero in the middle would cut the data short if it were handled as a C string.
  const UTILS::Blob source = makeBlob({5, 0, 7});
  Bytes bytes;
  unsigned int position = 0;
  DataTableCellTyped<UTILS::Blob>(source).getBinaryFormatValue(position, bytes);
  DataTableCellTyped<UTILS::Blob> blob(makeBlob({1}));
  EXPECT_TRUE(blob.getValueFromBinaryFormat(bytes.data(), bytes.size()));
  EXPECT_EQ("[05 00 07]", valueText(blob.value()));
  // A refused read must leave the cell as it was. The form is 4 + 3 = 7 bytes long, so with 6 the
  // announced data does not fit, and the three bytes read earlier stay.
  EXPECT_FALSE(blob.getValueFromBinaryFormat(nullptr, 100));
  EXPECT_FALSE(blob.getValueFromBinaryFormat(bytes.data(), bytes.size() - 1));
  EXPECT_EQ("[05 00 07]", valueText(blob.value()));

  DataTableCellTyped<long> number(3);
  // Eight bytes are the full width of the value, -2 in two's complement. With 7 the read fails and
  // the 3 remains.
  const Bytes eight = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE};
  EXPECT_FALSE(number.getValueFromBinaryFormat(eight.data(), 7));
  EXPECT_EQ(3, number.value());
  EXPECT_TRUE(number.getValueFromBinaryFormat(eight.data(), 8));
  EXPECT_EQ(-2, number.value());
}

TEST(DataTableCell, CopiesAreDeep)
{
  DataTableCellTyped<UTILS::Blob> blob(makeBlob({1, 2}));
  std::unique_ptr<DataTableCell> copy(blob.createCopy());
  auto* typed = dynamic_cast<DataTableCellTyped<UTILS::Blob>*>(copy.get());
  ASSERT_NE(nullptr, typed);
  // Equal bytes at different addresses: changing or freeing one cell's data cannot reach the
  // other's.
  EXPECT_NE(blob.value().data.get(), typed->value().data.get());
  EXPECT_TRUE(blob.equals(copy.get()));
  // The source is a temporary that is gone after this statement, so the copy has to stand on its
  // own.
  std::unique_ptr<DataTableCell> emptyCopy(DataTableCellTyped<UTILS::Blob>().createCopy());
  EXPECT_EQ(0u, dynamic_cast<DataTableCellTyped<UTILS::Blob>*>(emptyCopy.get())->value().size);
}

TEST(DataTableRow, KeepsOneCellPerColumnInIdOrder)
{
  DataTableRowT row;
  row.addCell(5, new DataTableCellTyped<int>(5));
  row.addCell(2, new DataTableCellTyped<int>(2));
  row.addCell(9, new DataTableCellTyped<int>(9));
  // Adding to an id that is already present replaces its cell, even by one of another type; the
  // row stays at three cells and column 5 now reads 5.5.
  row.addCell(5, new DataTableCellTyped<double>(5.5));
  ASSERT_EQ(3u, row.cells.size());
  EXPECT_EQ(2u, row.cells[0].first);
  EXPECT_EQ(5u, row.cells[1].first);
  EXPECT_EQ(9u, row.cells[2].first);
  double value = 0.0;
  EXPECT_EQ(0, row.getCell(5, value));
  EXPECT_EQ(5.5, value);
  // A failed lookup leaves the output argument alone, so the -1 survives.
  int untouched = -1;
  EXPECT_EQ(DT_COLUMN_NOT_IN_ROW, row.getCell(3, untouched));
  EXPECT_EQ(-1, untouched);
  // A null cell still takes up its column, which is why the error changes from a missing column to
  // an unexpected null. It also counts below: columns 2, 3, 5 and 9 less column 9 make three, and
  // removing the unknown 42 changes nothing.
  row.addCell(3, nullptr);
  EXPECT_EQ(DT_UNEXPECTED_NULL, row.getCell(3, untouched));
  row.removeCell(9);
  row.removeCell(42);
  EXPECT_EQ(3u, row.cells.size());
  DataTableRowT empty;
  EXPECT_EQ(DT_COLUMN_NOT_IN_ROW, empty.getCell(0, untouched));
  EXPECT_EQ(0.0, empty.time);
}

TEST(DataTableRow, CopiesSkipNullCellsAndSelfAssignmentKeepsTheRow)
{
  DataTableRowT row;
  row.time = 4.0;
  row.addCell(1, new DataTableCellTyped<std::string>("a"));
  row.addCell(2, nullptr);
  const DataTableRowT copy(row);
  EXPECT_EQ(4.0, copy.time);
  ASSERT_EQ(1u, copy.cells.size());
  EXPECT_NE(row.cells[0].second, copy.cells[0].second);
  DataTableRowT& same = row;
  // An ordinary copy would skip the null cell and leave one entry, or read cells already released.
  // Two entries afterwards show that assigning a row to itself does nothing.
  row = same;
  EXPECT_EQ(2u, row.cells.size());
  std::string text;
  EXPECT_EQ(0, row.getCell(1, text));
  EXPECT_EQ("a", text);
  DataTableRowT assigned;
  // Column 7 must vanish: assignment replaces the old cells instead of merging them.
  assigned.addCell(7, new DataTableCellTyped<int>(1));
  assigned = copy;
  ASSERT_EQ(1u, assigned.cells.size());
  EXPECT_EQ(1u, assigned.cells[0].first);
}

/// Records the ids it is called with and removes the cells named in `removing` on its first call.
class ColumnRecorder : public PerColumnFunctor
{
public:
  void handle(DataTableRowT* row, unsigned int columnId) override
  {
    // An empty `ids` marks the first call, so the removal has to come before the push below.
    if (ids.empty())
      for (const unsigned int id : removing)
        row->removeCell(id);
    ids.push_back(columnId);
  }
  std::vector<unsigned int> removing;
  std::vector<unsigned int> ids;
};

TEST(DataTableRow, VisitsEachCellsColumnOnceInIdOrder)
{
  DataTableRowT row;
  row.addCell(9, new DataTableCellTyped<int>(1));
  row.addCell(2, new DataTableCellTyped<int>(2));
  // A column with a null cell is visited too.
  row.addCell(5, nullptr);
  ColumnRecorder recorder;
  forEachColumnId(row, recorder);
  EXPECT_EQ((std::vector<unsigned int>{2, 5, 9}), recorder.ids);

  // Cells removed during the walk leave it over the ids the row had at its start.
  ColumnRecorder remover;
  // The call for column 2 removes all three cells, its own included, and 5 and 9 are still
  // visited. A functor therefore cannot rely on the cell of its column being there.
  remover.removing = {2, 5, 9};
  forEachColumnId(row, remover);
  EXPECT_EQ((std::vector<unsigned int>{2, 5, 9}), remover.ids);
  EXPECT_TRUE(row.cells.empty());

  ColumnRecorder none;
  forEachColumnId(row, none);
  EXPECT_TRUE(none.ids.empty());
}

}

namespace
{

/// `count` live cells of T, each holding its own position as value.
template <class T>
std::vector<std::unique_ptr<DataTableCell>> numberedCells(int count)
{
  std::vector<std::unique_ptr<DataTableCell>> cells;
  for (int i = 0; i < count; ++i)
    cells.emplace_back(new DataTableCellTyped<T>(static_cast<T>(i)));
  return cells;
}

// Checks that live cells do not overlap. Had two of them shared memory, the later value would have
// overwritten the earlier one; the set of addresses catches the same fault directly. A failed
// ASSERT_EQ leaves only this helper, not the calling test.
template <class T>
void expectNumbered(const std::vector<std::unique_ptr<DataTableCell>>& cells)
{
  std::set<const DataTableCell*> places;
  for (size_t i = 0; i < cells.size(); ++i)
  {
    T value{};
    cells[i]->getValue(value);
    ASSERT_EQ(static_cast<T>(i), value);
    places.insert(cells[i].get());
  }
  EXPECT_EQ(cells.size(), places.size());
}

}

TEST(DataTableCell, CellsFreedOnAnotherThreadLeaveLiveCellsTheirOwnMemory)
{
  // More cells than a thread keeps freed, made on one thread, freed on another, then made again here.
  std::vector<std::unique_ptr<DataTableCell>> made;
  // Nothing locks `made`; joining each thread before the next use of the vector is what keeps the
  // accesses in order.
  std::thread maker([&made] { made = numberedCells<double>(3000); });
  maker.join();
  expectNumbered<double>(made);
  // These cells stay alive through all the freeing and remaking below, and the final check shows
  // that none of it wrote into them.
  std::vector<std::unique_ptr<DataTableCell>> kept = numberedCells<long>(10);
  std::thread freer([&made] { made.clear(); });
  freer.join();
  std::vector<std::unique_ptr<DataTableCell>> again = numberedCells<double>(3000);
  expectNumbered<double>(again);
  // This time the cells are freed on the thread that made them, so the next 2000 can come from
  // memory it has just given back.
  again.clear();
  again = numberedCells<double>(2000);
  expectNumbered<double>(again);
  expectNumbered<long>(kept);
}
