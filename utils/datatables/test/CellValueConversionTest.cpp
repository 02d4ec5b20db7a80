#include <gtest/gtest.h>

#include <string>
#include <vector>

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

/// What a sample of S becomes as D, as text, or the failing call's status.
using Conversion = std::string (*)();

std::string failed(int status)
{
  return "status " + std::to_string(status);
}

/// Reads a cell of S as D.
struct CellRead
{
  template <class S, class D>
  static std::string convert()
  {
    const DataTableCellTyped<S> cell(sample<S>());
    D value{};
    const int status = cell.getValue(value);
    return status == 0 ? valueText(value) : failed(status);
  }
};

/// Writes S into a cell of D.
struct CellWrite
{
  template <class S, class D>
  static std::string convert()
  {
    DataTableCellTyped<D> cell;
    const int status = cell.setValue(sample<S>());
    return status == 0 ? valueText(cell.value()) : failed(status);
  }
};

/// Inserts S into a column of D and reads it back as D.
template <class Index, template <class> class Storage>
struct StorageInsert
{
  template <class S, class D>
  static std::string convert()
  {
    Index index;
    SubTableRowIter row;
    index.findOrAddTime(1.0, row);
    Storage<D> into;
    if (const int status = into.insert(false, row, sample<S>()))
      return failed(status);
    D inserted{};
    const int status = into.getValue(row, inserted);
    return status == 0 ? valueText(inserted) : failed(status);
  }
};

/// Stores S in a column of S and reads it as D.
template <class Index, template <class> class Storage>
struct StorageRead
{
  template <class S, class D>
  static std::string convert()
  {
    Index index;
    SubTableRowIter row;
    index.findOrAddTime(1.0, row);
    Storage<S> from;
    if (const int status = from.insert(false, row, sample<S>()))
      return failed(status);
    D read{};
    const int status = from.getValue(row, read);
    return status == 0 ? valueText(read) : failed(status);
  }
};

/// The conversion of each of the 144 pairs, in the matrix's order. Each pair's
/// work is a function of its own, taken by address, so that the compiler keeps
/// the 144 of them apart instead of inlining them all into one body.
template <class Kind>
std::vector<Conversion> conversions()
{
  std::vector<Conversion> all;
  forEachValueType([&](auto source) {
    forEachValueType([&](auto destination) {
      all.push_back(&Kind::template convert<typename decltype(source)::type, typename decltype(destination)::type>);
    });
  });
  return all;
}

template <class Kind>
void expectTheMatrix(const char* what)
{
  const std::vector<Conversion> all = conversions<Kind>();
  ASSERT_EQ(144u, all.size());
  for (int source = 0; source < 12; ++source)
  {
    for (int destination = 0; destination < 12; ++destination)
      EXPECT_EQ(MATRIX[source][destination], all[source * 12 + destination]())
        << what << " " << source << " to " << destination;
  }
}

TEST(CellValueConversion, CellReadsGiveTheMatrixForEveryPair)
{
  expectTheMatrix<CellRead>("read");
}

TEST(CellValueConversion, CellWritesGiveTheMatrixForEveryPair)
{
  expectTheMatrix<CellWrite>("write");
}

template <class T>
using DequeIndexedVectors = DoubleBufferDataVectors<T, TimeIndexDBDeque::Iter>;
template <class T>
using MapIndexedVectors = DoubleBufferDataVectors<T, TimeIndexDBMap::Iter>;

TEST(CellValueConversion, SequentialStorageInsertsAndReadsGiveTheMatrix)
{
  expectTheMatrix<StorageInsert<TimeDeque, SequentialDataDeque>>("insert");
  expectTheMatrix<StorageRead<TimeDeque, SequentialDataDeque>>("read");
}

TEST(CellValueConversion, DoubleBufferedStorageInsertsAndReadsGiveTheMatrix)
{
  expectTheMatrix<StorageInsert<TimeIndexDBDeque, DequeIndexedVectors>>("insert through the deque index");
  expectTheMatrix<StorageRead<TimeIndexDBDeque, DequeIndexedVectors>>("read through the deque index");
  expectTheMatrix<StorageInsert<TimeIndexDBMap, MapIndexedVectors>>("insert through the map index");
  expectTheMatrix<StorageRead<TimeIndexDBMap, MapIndexedVectors>>("read through the map index");
}

}
