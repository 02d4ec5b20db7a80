/*
 * Pairs a time index with a value storage and checks that the two stay in step. The index turns a
 * time into a row iterator, or directly into a position and a bin, and the storage resolves that
 * iterator to the place of its value. A time therefore has to be in the index before its value can
 * be inserted, and values go in without leaving a gap. The typed tests run once for each of three
 * pairings; the plain tests after them cover what belongs to one class, such as bin swaps, cell
 * reuse and dropping the oldest values.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "utils/datatables/DoubleBufferDataVectors.h"
#include "utils/datatables/SequentialDataDeque.h"
#include "utils/datatables/SetCellValueT.h"
#include "utils/datatables/TimeDeque.h"
#include "utils/datatables/TimeIndexDBContainer.h"
#include "utils/datatables/test/ValueText.h"

// The two column storages on the cases their row resolution, byte counts and
// bins decide: the same checks over a sequential storage beside a TimeDeque
// and double-buffered storages beside both index forms.

namespace
{

// Ties an index to the storage that understands its row iterators. The storage is passed as a
// template of one parameter, so that a test can ask for a store of whatever value type it needs.
template <class Index, template <class> class Storage>
struct Kind
{
  using TimeIndex = Index;
  template <class T>
  using Store = Storage<T>;
};

// Fixes the iterator type, which leaves the single parameter that Kind expects of a storage.
template <class T>
using DequeVectors = DoubleBufferDataVectors<T, TimeIndexDBDeque::Iter>;
template <class T>
using MapVectors = DoubleBufferDataVectors<T, TimeIndexDBMap::Iter>;

// Googletest builds a new fixture for each test, so the index starts without rows.
template <class K>
class ColumnStorage : public testing::Test
{
protected:
  using Index = typename K::TimeIndex;
  template <class T>
  using Store = typename K::template Store<T>;

  /// Adds the time and inserts the value for the new row.
  template <class T, class V>
  SubTableRowIter add(Store<T>& store, double time, const V& value)
  {
    SubTableRowIter row;
    // The time must be new to the index. These are EXPECT checks because the ASSERT forms return
    // without a value and can't be used in a function that returns a row.
    EXPECT_TRUE(index.findOrAddTime(time, row));
    // With false the value is added for a new row; with true, as used further down, it replaces
    // the value the row already has.
    EXPECT_EQ(0, store.insert(false, row, value));
    return row;
  }

  Index index;
};

using Kinds = testing::Types<Kind<TimeDeque, SequentialDataDeque>, Kind<TimeIndexDBDeque, DequeVectors>,
  Kind<TimeIndexDBMap, MapVectors>>;
TYPED_TEST_SUITE(ColumnStorage, Kinds);

TYPED_TEST(ColumnStorage, RowsThatDoNotResolveAnswerTheirCodes)
{
  typename TestFixture::template Store<double> store;
  const SubTableRowIter row = this->add(store, 1.0, 2.5);
  double value = 7.0;
  // A row iterator built without an index has nothing to resolve, which is answered differently
  // from an iterator of the wrong type or one at the end.
  const SubTableRowIter none;
  EXPECT_EQ(DT_UNEXPECTED_NULL, store.getValue(none, value));
  EXPECT_EQ(DT_UNEXPECTED_NULL, store.insert(true, none, 1.0));
  EXPECT_EQ(0u, store.getBinaryFormatNumBytesST(none));
  TimeDeque otherKind;
  TimeIndexDBMap otherForm;
  SubTableRowIter foreign;
  if (dynamic_cast<const TimeDequeIter*>(row.iter()) != nullptr)
    otherForm.findOrAddTime(1.0, foreign);
  else
    otherKind.findOrAddTime(1.0, foreign);
  // A row of the map form is tried against one of the deque form instead. Both belong to
  // double-buffered indexes, yet the storage must still tell their iterator types apart.
  if (dynamic_cast<const TimeIndexDBMap::Iter*>(row.iter()) != nullptr)
  {
    TimeIndexDBDeque dequeForm;
    dequeForm.findOrAddTime(1.0, foreign);
  }
  EXPECT_EQ(DT_ITERATOR_TYPE_MISMATCH, store.getValue(foreign, value));
  EXPECT_EQ(DT_UNEXPECTED_NULL, store.getCellValueAndTime(none, nullptr));
  // The end position has the right iterator type but stands for no row.
  EXPECT_EQ(DT_INVALID_ITERATOR, store.getValue(this->index.end(), value));
  EXPECT_EQ(DT_INVALID_ITERATOR, store.deleteCell(this->index.end()));
  // None of the failed reads above may touch the caller's variable.
  EXPECT_EQ(7.0, value);
  EXPECT_EQ(DT_INVALID_FUNCTOR, store.getCellValueAndTime(row, nullptr));
  TimeValueFunctor base;
  // The functor's own answer becomes the result of the call; the base class answers 1.
  EXPECT_EQ(1, store.getCellValueAndTime(row, &base));
  // The cast selects the overload that takes a cell. Both the row and the cell are null here, and
  // the code for the cell shows that it is checked first.
  EXPECT_EQ(DT_INVALID_CELL, store.insert(false, none, static_cast<const DataTableCell*>(nullptr)));
}

TYPED_TEST(ColumnStorage, AFoundOrAddedRowGivesThePositionItsIteratorResolvesTo)
{
  typename TestFixture::template Store<double> store;
  // Appended, before the first, between two, and times already held.
  const std::vector<std::pair<double, bool>> cases = {{3.0, true}, {1.0, true}, {2.0, true}, {2.0, false}, {5.0, true},
    {1.0, false}, {4.0, true}};
  for (const auto& [time, added] : cases)
  {
    SubTableRowIter row;
    // 99 and 9 match no position or bin in this test, so an output that was left unwritten would
    // show up.
    unsigned long index = 99;
    signed char bin = 9;
    EXPECT_EQ(added, this->index.findOrAddTime(time, &row, index, bin)) << time;
    // Found again without a row iterator to fill: the same position.
    BaseColumnDataContainer::Position again;
    EXPECT_FALSE(this->index.findOrAddTime(time, nullptr, again.index, again.bin));
    EXPECT_EQ(index, again.index);
    EXPECT_EQ(bin, again.bin);
    BaseColumnDataContainer::Position resolved;
    // The row has no value yet when it is new, and locate still resolves it: it answers where the
    // value belongs, not whether one is there.
    ASSERT_EQ(0, store.locate(row, resolved)) << time;
    EXPECT_EQ(resolved.index, index) << time;
    EXPECT_EQ(resolved.bin, bin) << time;
    EXPECT_EQ(time, row.getTime());
    // Values go in for new rows only. A second insert for a time already held would shift the
    // values against their rows.
    if (added)
    {
      EXPECT_EQ(0, store.insert(false, row, time));
    }
  }
}

TYPED_TEST(ColumnStorage, ARowFoundAtOrBeforeATimeGivesItsTimeAndThePositionItsIteratorResolvesTo)
{
  typename TestFixture::template Store<double> store;
  for (double time : {2.0, 4.0, 6.0})
    this->add(store, time, time);
  // Before the first row, at rows, between them, after the last, and back again.
  const std::vector<std::pair<double, double>> cases = {{1.0, -1.0}, {2.0, 2.0}, {3.0, 2.0}, {4.0, 4.0}, {7.0, 6.0},
    {4.5, 4.0}, {2.0, 2.0}};
  for (const auto& [time, expected] : cases)
  {
    SubTableRowIter row;
    double rowTime = -1.0;
    unsigned long index = 99;
    signed char bin = 9;
    // The time 4.5, for example, lies between the rows 4.0 and 6.0 and must give 4.0, while 1.0
    // lies before the first row and finds nothing.
    const bool found = this->index.findTimeAtOrBeforeGivenTime(time, &row, rowTime, index, bin);
    EXPECT_EQ(expected >= 0.0, found) << time;
    if (!found)
      continue;
    EXPECT_EQ(expected, rowTime) << time;
    EXPECT_EQ(expected, row.getTime()) << time;
    BaseColumnDataContainer::Position resolved;
    ASSERT_EQ(0, store.locate(row, resolved)) << time;
    EXPECT_EQ(resolved.index, index) << time;
    EXPECT_EQ(resolved.bin, bin) << time;
    double value = 0.0;
    EXPECT_EQ(0, store.getValue(row, value));
    EXPECT_EQ(expected, value);
    // Without a row iterator to fill, the same time and position.
    double alone = -1.0;
    BaseColumnDataContainer::Position place;
    EXPECT_TRUE(this->index.findTimeAtOrBeforeGivenTime(time, nullptr, alone, place.index, place.bin));
    EXPECT_EQ(expected, alone);
    EXPECT_EQ(index, place.index);
    EXPECT_EQ(bin, place.bin);
  }
}

TEST(TimeIndexDBContainer, ARowOfTheOldBinGivesItsBinAndIndex)
{
  TimeIndexDBMap index;
  SubTableRowIter row;
  unsigned long position = 0;
  signed char bin = 0;
  index.findOrAddTime(1.0, row);
  index.findOrAddTime(2.0, row);
  // The rows 1.0 and 2.0 move to the old bin, number 0, and keep their indexes 0 and 1. Rows added
  // from now on go to bin 1.
  index.swapBins();
  EXPECT_FALSE(index.findOrAddTime(2.0, &row, position, bin));
  EXPECT_EQ(0, bin);
  EXPECT_EQ(1u, position);
  // Indexes count within a bin, so the first row after the swap starts at 0 again. A position is
  // therefore ambiguous without its bin.
  EXPECT_TRUE(index.findOrAddTime(3.0, &row, position, bin));
  EXPECT_EQ(1, bin);
  EXPECT_EQ(0u, position);
  // The old bin's row is the latest at or before a time between the bins' rows.
  double rowTime = 0.0;
  EXPECT_TRUE(index.findTimeAtOrBeforeGivenTime(2.5, &row, rowTime, position, bin));
  EXPECT_EQ(2.0, rowTime);
  EXPECT_EQ(0, bin);
  EXPECT_EQ(1u, position);
  // Both bins have a row before 3.5, and the later of the two, 3.0, wins over 2.0.
  EXPECT_TRUE(index.findTimeAtOrBeforeGivenTime(3.5, &row, rowTime, position, bin));
  EXPECT_EQ(3.0, rowTime);
  EXPECT_EQ(1, bin);
  EXPECT_EQ(0u, position);
}

TYPED_TEST(ColumnStorage, ARowWithoutValueAnswersRowIndexNotFound)
{
  typename TestFixture::template Store<std::string> store;
  SubTableRowIter row;
  // The time goes into the index alone, so the row resolves to a position at which the storage
  // holds nothing.
  this->index.findOrAddTime(1.0, row);
  std::string value = "kept";
  EXPECT_EQ(DT_ROW_INDEX_NOT_FOUND, store.getValue(row, value));
  EXPECT_EQ("kept", value);
  // Replacing needs an existing value; it must not fall back to adding one.
  EXPECT_EQ(DT_ROW_INDEX_NOT_FOUND, store.insert(true, row, std::string("x")));
  EXPECT_EQ(0u, store.size());
  EXPECT_EQ(0u, store.getNumberOfBytesDueToData());
  DataTableRowT target;
  EXPECT_EQ(DT_ROW_INDEX_NOT_FOUND, store.addCellValueToDataRow(3, row, target));
  EXPECT_TRUE(target.cells.empty());
}

TYPED_TEST(ColumnStorage, AnInsertPastTheEndChangesNothing)
{
  typename TestFixture::template Store<int> store;
  SubTableRowIter first;
  SubTableRowIter second;
  this->index.findOrAddTime(1.0, first);
  this->index.findOrAddTime(2.0, second);
  // The second row has position 1 while the storage is empty. Accepting the value would leave
  // position 0 without one, so it is refused and the size and byte count stay at 0.
  EXPECT_EQ(DT_ROW_INDEX_NOT_FOUND, store.insert(false, second, 5));
  EXPECT_EQ(0u, store.size());
  EXPECT_EQ(0u, store.getNumberOfBytesDueToData());
}

TYPED_TEST(ColumnStorage, ByteCountsFollowEveryChange)
{
  typename TestFixture::template Store<std::string> texts;
  const SubTableRowIter first = this->add(texts, 1.0, std::string("hello"));
  // A text counts its characters and one closing zero byte: 6 for "hello", 3 for "hi" and 1 for an
  // empty text.
  EXPECT_EQ(6u, texts.getNumberOfBytesDueToData());
  EXPECT_EQ(0, texts.insert(true, first, std::string("hi")));
  EXPECT_EQ(3u, texts.getNumberOfBytesDueToData());
  const SubTableRowIter second = this->add(texts, 2.0, std::string(""));
  EXPECT_EQ(4u, texts.getNumberOfBytesDueToData());
  EXPECT_EQ(1u, texts.getBinaryFormatNumBytesST(second));
  const SubTableRowIter third = this->add(texts, 3.0, makeBlob({1, 2}));
  // The blob is stored as the text "blob", which takes 5 bytes on top of the 4 already counted.
  EXPECT_EQ(9u, texts.getNumberOfBytesDueToData());
  std::string value;
  texts.getValue(third, value);
  EXPECT_EQ("blob", value);
  EXPECT_EQ(0, texts.deleteCell(third));
  EXPECT_EQ(4u, texts.getNumberOfBytesDueToData());
  EXPECT_EQ(DT_ROW_INDEX_NOT_FOUND, texts.getValue(third, value));

  typename TestFixture::template Store<UTILS::Blob> blobs;
  SubTableRowIter row;
  // The new store is empty, so its first row needs position 0. Without the flush, time 1.0 would
  // still be held and add would fail its check.
  this->index.flush();
  row = this->add(blobs, 1.0, makeBlob({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // A blob counts four bytes more than its content: 10 + 4 here, and 4 for an empty one.
  EXPECT_EQ(14u, blobs.getNumberOfBytesDueToData());
  EXPECT_EQ(0, blobs.insert(true, row, UTILS::Blob()));
  EXPECT_EQ(4u, blobs.getNumberOfBytesDueToData());
  EXPECT_EQ(4u, blobs.getBinaryFormatNumBytesST(row));
  this->add(blobs, 2.0, 1.5);
  // The double goes in as its eight bytes, so it counts 8 + 4 = 12 beside the 4 of the empty blob.
  EXPECT_EQ(16u, blobs.getNumberOfBytesDueToData());

  typename TestFixture::template Store<int> numbers;
  this->index.flush();
  row = this->add(numbers, 1.0, std::string(""));
  int number = -1;
  numbers.getValue(row, number);
  EXPECT_EQ(0, number);
  EXPECT_EQ(0, numbers.insert(true, row, std::string("  ")));
  numbers.getValue(row, number);
  EXPECT_EQ(0, number);
  // 1e10 is beyond the range of int and must come out as the smallest int. That is written as a
  // subtraction below because 2147483648 is no int literal.
  EXPECT_EQ(0, numbers.insert(true, row, 1e10));
  numbers.getValue(row, number);
  EXPECT_EQ(-2147483647 - 1, number);
  // One int is held after three writes to the same row, and its four bytes don't depend on the
  // value.
  EXPECT_EQ(4u, numbers.getNumberOfBytesDueToData());
  numbers.flush();
  EXPECT_TRUE(numbers.empty());
  EXPECT_EQ(0u, numbers.getNumberOfBytesDueToData());
}

TYPED_TEST(ColumnStorage, CellsGoInAsTheStoredTypeAndComeOutAsTheirOwnType)
{
  typename TestFixture::template Store<unsigned char> store;
  SubTableRowIter row;
  this->index.findOrAddTime(1.0, row);
  const DataTableCellTyped<std::string> text("300");
  // The text is converted to the stored type on the way in: 300 doesn't fit an unsigned char and
  // wraps to 300 - 256 = 44.
  EXPECT_EQ(0, store.insert(false, row, &text));
  DataTableRowT target;
  // The target already has a cell of another type under id 4 and a null cell under id 2. Both must
  // be replaced by a cell of the stored type, with no further cell added.
  target.addCell(4, new DataTableCellTyped<int>(9));
  target.addCell(2, nullptr);
  EXPECT_EQ(0, store.addCellValueToDataRow(4, row, target));
  EXPECT_EQ(0, store.addCellValueToDataRow(2, row, target));
  ASSERT_EQ(2u, target.cells.size());
  for (const auto& entry : target.cells)
  {
    const auto* cell = dynamic_cast<const DataTableCellTyped<unsigned char>*>(entry.second);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(44, cell->value());
  }
}

/// Hands back the first string it is given.
class TextFunctor : public TimeValueFunctor
{
public:
  int operator()(const double& time, const std::string& value) override
  {
    // A later call would overwrite the text of an earlier one; the test makes a single call.
    seen = valueText(time) + " " + value;
    return 0;
  }
  std::string seen;
};

TYPED_TEST(ColumnStorage, FunctorsSeeTheRowTimeAndTheStoredValue)
{
  typename TestFixture::template Store<std::string> store;
  // The literal stands for two backslashes in a row, and both must reach the functor, with neither
  // taken as an escape.
  const SubTableRowIter row = this->add(store, 2.5, std::string("a\\\\b"));
  TextFunctor functor;
  EXPECT_EQ(0, store.getCellValueAndTime(row, &functor));
  EXPECT_EQ("2.5 a\\\\b", functor.seen);
}

TEST(SetCellValueT, FilesValuesInIdOrderAndReusesCellsOfTheSameType)
{
  DataTableRowT row;
  setCellValueT(row.cells, 2ul, 2.0);
  setCellValueT(row.cells, 7ul, 7.0);
  setCellValueT(row.cells, 5ul, 5.0);
  setCellValueT(row.cells, 9ul, 9.0);
  // After the four insertions the ids stand as 2, 5, 7, 9, so slot 2 belongs to id 7. The pointer
  // is kept to show that the next write changes the value inside the same cell.
  const DataTableCell* seven = row.cells[2].second;
  setCellValueT(row.cells, 7ul, 70.0);
  ASSERT_EQ(4u, row.cells.size());
  EXPECT_EQ(seven, row.cells[2].second);
  double value = 0;
  row.getCell(7, value);
  EXPECT_EQ(70.0, value);
  row.addCell(3, new DataTableCellTyped<int>(3));
  // An int cell can't take a double in place, so a cell of the new type takes over. Five cells
  // afterwards, not six, show that id 3 wasn't filed twice.
  setCellValueT(row.cells, 3ul, 3.5);
  ASSERT_EQ(5u, row.cells.size());
  EXPECT_NE(nullptr, dynamic_cast<DataTableCellTyped<double>*>(row.cells[1].second));
  // A null cell has no type to reuse and gets a new cell on the first write; the second text then
  // finds a string cell.
  row.addCell(4, nullptr);
  setCellValueT(row.cells, 4ul, std::string("a\\\\b"));
  std::string text;
  row.getCell(4, text);
  EXPECT_EQ("a\\\\b", text);
  setCellValueT(row.cells, 4ul, std::string("c\\\\d"));
  row.getCell(4, text);
  EXPECT_EQ("c\\\\d", text);
}

TEST(SequentialDataDeque, InsertsAtThePositionAndLimitsFromTheFront)
{
  TimeDeque times;
  SequentialDataDeque<int> store;
  SubTableRowIter row;
  for (int t : {3, 1, 2})
  {
    // Time 3 takes position 0, then time 1 goes before it at 0 and time 2 between them at 1. The
    // values move along and end up as 10, 20, 30.
    times.findOrAddTime(t, row);
    store.insert(false, row, t * 10);
  }
  std::vector<int> values;
  for (SubTableRowIter r = times.begin(); r.isValid(); ++r)
  {
    int value = 0;
    store.getValue(r, value);
    values.push_back(value);
  }
  EXPECT_EQ((std::vector<int>{10, 20, 30}), values);
  // The argument is the number of values to drop from the front, not the number to keep: 0 drops
  // none, 2 of 3 leaves one, and 5 is more than are left and empties the store.
  store.timeSequentialLimitData(0);
  EXPECT_EQ(3u, store.size());
  store.timeSequentialLimitData(2);
  EXPECT_EQ(1u, store.size());
  EXPECT_EQ(4u, store.getNumberOfBytesDueToData());
  store.timeSequentialLimitData(5);
  EXPECT_TRUE(store.empty());
  EXPECT_EQ(0u, store.getNumberOfBytesDueToData());
  // A sequential storage has no bins; the two calls just have to return.
  store.doubleBufferFlush(0);
  store.doubleBufferSwapOldNew();
}

TEST(DoubleBufferDataVectors, BinsSwapWithTheirByteCounts)
{
  TimeIndexDBDeque index;
  DoubleBufferDataVectors<double, TimeIndexDBDeque::Iter> store;
  EXPECT_TRUE(store.empty());
  SubTableRowIter row;
  for (double t : {1.0, 2.0, 3.0})
  {
    index.findOrAddTime(t, row);
    store.insert(false, row, t);
  }
  EXPECT_EQ(24u, store.getNumberOfBytesDueToData());
  // Only 0 and 1 name a bin. Other numbers must leave the three values alone.
  store.doubleBufferFlush(2);
  store.doubleBufferFlush(-1);
  EXPECT_EQ(3u, store.size());
  // Bin 0 is still empty at this point, so clearing it before the swap loses nothing.
  store.doubleBufferFlush(0);
  store.doubleBufferSwapOldNew();
  // Storage and index swap together. If one lagged behind, the bin of a row iterator would point
  // at the wrong values.
  index.swapBins();
  EXPECT_EQ(24u, store.getNumberOfBytesDueToData());
  index.findTime(3.0, row);
  double value = 0.0;
  EXPECT_EQ(0, store.getValue(row, value));
  EXPECT_EQ(3.0, value);
  index.findOrAddTime(4.0, row);
  store.insert(false, row, 4.0);
  EXPECT_EQ(32u, store.getNumberOfBytesDueToData());
  // Three doubles lie in bin 0 and one in bin 1, 24 and 8 bytes. Clearing bin 1 takes away just
  // the 8.
  store.doubleBufferFlush(1);
  EXPECT_EQ(24u, store.getNumberOfBytesDueToData());
  store.flush();
  EXPECT_TRUE(store.empty());
  EXPECT_EQ(0u, store.getNumberOfBytesDueToData());
  store.timeSequentialLimitData(1);
}

TEST(DoubleBufferDataVectors, ResolversReportIteratorAndIndex)
{
  TimeIndexDBDeque index;
  DoubleBufferDataVectors<float, TimeIndexDBDeque::Iter> store;
  SubTableRowIter row;
  index.findOrAddTime(1.0, row);
  TimeIndexDBDeque::Iter* iter = reinterpret_cast<TimeIndexDBDeque::Iter*>(1);
  unsigned long position = 99;
  signed char bin = 9;
  // The row has no value, yet position and bin are filled in along with the error code. The
  // variant without the check, called next, answers 0 for the same row.
  EXPECT_EQ(DT_ROW_INDEX_NOT_FOUND, store.getIterAndCheckIndices_(row, &iter, position, bin));
  EXPECT_EQ(0u, position);
  EXPECT_EQ(1, bin);
  EXPECT_EQ(0, store.getIterAndIndices_(row, &iter, position, bin));
  TimeDeque times;
  SubTableRowIter sequential;
  times.findOrAddTime(1.0, sequential);
  // On a row of another kind the iterator output is set to null, so a caller can't go on with the
  // one from the call before.
  EXPECT_EQ(DT_ITERATOR_TYPE_MISMATCH, store.getIterAndIndices_(sequential, &iter, position, bin));
  EXPECT_EQ(nullptr, iter);
  EXPECT_EQ(DT_UNEXPECTED_NULL, store.getIterAndIndices_(SubTableRowIter(), &iter, position, bin));
}

}
