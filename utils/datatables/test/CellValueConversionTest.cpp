#include <gtest/gtest.h>

#include <string>

#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DoubleBufferDataVectors.h"
#include "utils/datatables/SequentialDataDeque.h"
#include "utils/datatables/TimeDeque.h"
#include "utils/datatables/TimeIndexDBContainer.h"
#include "utils/datatables/test/ValueText.h"

namespace
{

// One value of each type, and what it becomes in each type, in the types' order:
// unsigned char, signed char, unsigned short, short, unsigned int, int, unsigned long, long, float,
// double, std::string, UTILS::Blob.
template <class T>
T sample();
template <> unsigned char sample() { return 200; }
template <> signed char sample() { return -5; }
template <> unsigned short sample() { return 65535; }
template <> short sample() { return -2; }
template <> unsigned int sample() { return 4294967295u; }
template <> int sample() { return 16777217; }
template <> unsigned long sample() { return 18446744073709551615ul; }
template <> long sample() { return 4294967297l; }
template <> float sample() { return -1.5f; }
template <> double sample() { return 300.7; }
template <> std::string sample() { return "300"; }
template <> UTILS::Blob sample() { return makeBlob({1, 2, 3, 4, 5, 6, 7, 8}); }

const char* const MATRIX[12][12] = {
  {"200", "-56", "200", "200", "200", "200", "200", "200", "200", "200", "\"200\"", "[c8]"},
  {"251", "-5", "65531", "-5", "4294967291", "-5", "18446744073709551611", "-5", "-5", "-5", "\"-5\"", "[fb]"},
  {"255", "-1", "65535", "-1", "65535", "65535", "65535", "65535", "65535", "65535", "\"65535\"", "[ff ff]"},
  {"254", "-2", "65534", "-2", "4294967294", "-2", "18446744073709551614", "-2", "-2", "-2", "\"-2\"", "[fe ff]"},
  {"255", "-1", "65535", "-1", "4294967295", "-1", "4294967295", "4294967295", "4294967296", "4294967295",
    "\"4294967295\"", "[ff ff ff ff]"},
  {"1", "1", "1", "1", "16777217", "16777217", "16777217", "16777217", "16777216", "16777217", "\"16777217\"",
    "[01 00 00 01]"},
  {"255", "-1", "65535", "-1", "4294967295", "-1", "18446744073709551615", "-1", "1.8446744073709552e+19",
    "1.8446744073709552e+19", "\"18446744073709551615\"", "[ff ff ff ff ff ff ff ff]"},
  {"1", "1", "1", "1", "1", "1", "4294967297", "4294967297", "4294967296", "4294967297", "\"4294967297\"",
    "[01 00 00 00 01 00 00 00]"},
  {"255", "-1", "65535", "-1", "4294967295", "-1", "18446744073709551615", "-1", "-1.5", "-1.5", "\"-1.500000\"",
    "[00 00 c0 bf]"},
  {"44", "44", "300", "300", "300", "300", "300", "300", "300.70001220703125", "300.69999999999999",
    "\"300.700000\"", "[33 33 33 33 33 cb 72 40]"},
  {"44", "44", "300", "300", "300", "300", "300", "300", "300", "300", "\"300\"", "[33 30 30]"},
  {"1", "1", "513", "513", "67305985", "67305985", "578437695752307201", "578437695752307201",
    "1.5399896144395581e-36", "5.447603722011605e-270", "\"blob\"", "[01 02 03 04 05 06 07 08]"},
};

template <class S, class D>
std::string expected()
{
  return MATRIX[valueTypeIndex<S>()][valueTypeIndex<D>()];
}

/// Calls check<S, D>() for each of the 144 pairs.
template <class Check>
void forEachPair(Check&& check)
{
  forEachValueType([&](auto source) {
    forEachValueType([&](auto destination) { check(source, destination); });
  });
}

TEST(CellValueConversion, CellReadsGiveTheMatrixForEveryPair)
{
  forEachPair([](auto source, auto destination) {
    using S = typename decltype(source)::type;
    using D = typename decltype(destination)::type;
    const DataTableCellTyped<S> cell(sample<S>());
    D value{};
    EXPECT_EQ(0, cell.getValue(value));
    EXPECT_EQ((expected<S, D>()), valueText(value)) << valueTypeIndex<S>() << " to " << valueTypeIndex<D>();
  });
}

TEST(CellValueConversion, CellWritesGiveTheMatrixForEveryPair)
{
  forEachPair([](auto source, auto destination) {
    using S = typename decltype(source)::type;
    using D = typename decltype(destination)::type;
    DataTableCellTyped<D> cell;
    EXPECT_EQ(0, cell.setValue(sample<S>()));
    EXPECT_EQ((expected<S, D>()), valueText(cell.value())) << valueTypeIndex<S>() << " to " << valueTypeIndex<D>();
  });
}

/// Inserts a value of S into a column of D and reads it back as D; stores S and reads it as D.
template <class Index, template <class> class Storage>
void checkStorage()
{
  forEachPair([](auto source, auto destination) {
    using S = typename decltype(source)::type;
    using D = typename decltype(destination)::type;
    Index index;
    SubTableRowIter row;
    index.findOrAddTime(1.0, row);
    Storage<D> into;
    ASSERT_EQ(0, into.insert(false, row, sample<S>()));
    D inserted{};
    ASSERT_EQ(0, into.getValue(row, inserted));
    EXPECT_EQ((expected<S, D>()), valueText(inserted)) << "insert " << valueTypeIndex<S>() << " to " << valueTypeIndex<D>();
    Storage<S> from;
    ASSERT_EQ(0, from.insert(false, row, sample<S>()));
    D read{};
    ASSERT_EQ(0, from.getValue(row, read));
    EXPECT_EQ((expected<S, D>()), valueText(read)) << "read " << valueTypeIndex<S>() << " as " << valueTypeIndex<D>();
  });
}

template <class T>
using DequeIndexedVectors = DoubleBufferDataVectors<T, TimeIndexDBDeque::Iter>;
template <class T>
using MapIndexedVectors = DoubleBufferDataVectors<T, TimeIndexDBMap::Iter>;

TEST(CellValueConversion, SequentialStorageInsertsAndReadsGiveTheMatrix)
{
  checkStorage<TimeDeque, SequentialDataDeque>();
}

TEST(CellValueConversion, DoubleBufferedStorageInsertsAndReadsGiveTheMatrix)
{
  checkStorage<TimeIndexDBDeque, DequeIndexedVectors>();
  checkStorage<TimeIndexDBMap, MapIndexedVectors>();
}

}
