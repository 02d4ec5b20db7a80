// The cells of data-table columns of every storage type: their texts and raw values, their comparison
// and their setting from typed text and raw values, refusals leaving the row as it was.

#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "plugins/scenarioeditor/pointeditor/DataTableCells.h"
#include "utils/datatables/Blob.h"
#include "utils/datatables/SetCellValueT.h"

namespace
{

namespace Cells = QtSep::DataTableCells;

// The neighbours sit at COLUMN - 1 and COLUMN + 1, here 2 and 4. The id is unsigned, so it must
// stay at least 1 or the lower neighbour would wrap around.
constexpr uint64_t COLUMN = 3;

// Casts without a check, since the tests also pass codes such as 0 and 13, for which no typed text
// is accepted.
UTILS::VariableType_t type(int code)
{
  return UTILS::VariableType_t(code);
}

/// A row with a cell in the column before and after the one under test, so that a change there shows.
DataTableRowT neighbours()
{
  // COLUMN itself gets no cell, so the cell under test starts without a value.
  DataTableRowT row;
  row.time = 4.0;
  setCellValueT(row.cells, COLUMN - 1, 1.0);
  setCellValueT(row.cells, COLUMN + 1, std::string("next"));
  return row;
}

// Gives the texts of columns 2, 3 and 4 in that order, so index 1 is the cell under test. The
// neighbours are read with fixed codes, 10 for the number and 11 for the text.
std::vector<std::string> texts(const DataTableRowT& row, int code, const kelCore::UnitContextFormatter& formatter)
{
  std::vector<std::string> shown;
  for (uint64_t column = COLUMN - 1; column <= COLUMN + 1; ++column)
    shown.push_back(Cells::displayText(row, column, column == COLUMN ? type(code) : type(column < COLUMN ? 10 : 11),
      formatter).toStdString());
  return shown;
}

class DataTableCellsTest : public ::testing::Test
{
protected:
  // The formatter is built from the adapter's address, so the adapter is declared first and
  // outlives it.
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
};

TEST_F(DataTableCellsTest, TypedTextFollowsTheColumnType)
{
  struct Case
  {
    int code;
    std::string text;
    bool accepted;
    std::string display;  // the cell's text after an accepted text
  };
  // Many integer texts sit on or just past a limit: 255 fits code 1 and 256 does not. "NULL" in
  // capitals stands for no value, while "null" is refused by code 1 and is plain text for code 11.
  const std::vector<Case> cases{
    {1, "255", true, "255"},
    {1, "+12", true, "12"},
    {1, "256", false, ""},
    {1, "-1", false, ""},
    {1, "null", false, ""},
    {1, "NULL", true, "NULL"},
    {2, "-128", true, "-128"},
    {2, "128", false, ""},
    {3, "65535", true, "65535"},
    {3, "65536", false, ""},
    {4, "-32768", true, "-32768"},
    {5, "4294967295", true, "4294967295"},
    {5, "-1", false, ""},
    {6, "-2147483648", true, "-2147483648"},
    {6, "1.5", false, ""},
    {7, "18446744073709551615", true, "18446744073709551615"},
    {8, "-9223372036854775808", true, "-9223372036854775808"},
    {8, "9223372036854775808", false, ""},
    {9, "1e39", false, ""},
    {9, "-inf", true, "-Infinity"},
    {9, "NaN", true, "NaN"},
    {10, "nan", true, "NaN"},
    {10, "INF", true, "Infinity"},
    {10, "Infinity", true, "Infinity"},
    {10, "infinite", true, "Infinity"},
    {10, "-inf", true, "-Infinity"},
    {10, "+2.5", true, formatter.formatDouble(2.5)},
    {10, " 2.5", false, ""},
    {10, "two", false, ""},
    {10, "", false, ""},
    {11, "  abc\t", true, "abc"},
    {11, "   ", true, ""},
    {11, "null", true, "null"},
    {11, "", true, ""},
    {12, "01", false, ""},
    {0, "1", false, ""},
    {13, "1", false, ""},
  };
  for (const Case& c : cases)
  {
    DataTableRowT row = neighbours();
    const std::vector<std::string> before = texts(row, c.code, formatter);
    bool changed = false;
    EXPECT_EQ(c.accepted ? 0 : 1, Cells::setFromText(row, COLUMN, type(c.code), c.text, changed)) << c.code << c.text;
    std::vector<std::string> expected = before;
    if (c.accepted)
      expected[1] = c.display;
    EXPECT_EQ(expected, texts(row, c.code, formatter)) << c.code << c.text;
    // The cell starts without a value, so "NULL" is accepted but changes nothing. The empty text
    // of code 11 does count as a change, because a cell holding "" is not the same as no cell.
    EXPECT_EQ(c.accepted && c.text != Cells::NULL_CELL, changed) << c.code << c.text;
    EXPECT_EQ(c.accepted && c.text != Cells::NULL_CELL, Cells::differ(row, neighbours(), COLUMN, type(c.code)))
      << c.code << c.text;
  }
}

TEST_F(DataTableCellsTest, RawValuesNeedTheColumnsQVariantType)
{
  struct Case
  {
    int code;
    QVariant value;
    int result;
    QVariant raw;  // the raw value afterwards
  };
  // A value of an accepted QVariant type that is too large wraps: 300 becomes 300 - 256 = 44 for
  // code 1, and 70000 becomes 70000 - 65536 = 4464 for code 3. Codes 11, 12 and 0 return 0 yet
  // have no raw value afterwards.
  const std::vector<Case> cases{
    {1, QVariant(300), 0, QVariant(44)},
    {1, QVariant(7u), 0, QVariant(7)},
    {1, QVariant(2.0), 1, QVariant()},
    {2, QVariant(-3), 0, QVariant(-3)},
    {2, QVariant(5u), 1, QVariant()},
    {3, QVariant(70000u), 0, QVariant(4464)},
    {4, QVariant(-5), 0, QVariant(-5)},
    {5, QVariant(5), 1, QVariant()},
    {5, QVariant(5u), 0, QVariant(5u)},
    {6, QVariant(-6), 0, QVariant(-6)},
    {7, QVariant(qulonglong(9)), 0, QVariant(qulonglong(9))},
    {7, QVariant(9u), 1, QVariant()},
    {8, QVariant(qlonglong(-9)), 0, QVariant(qlonglong(-9))},
    {8, QVariant(-9), 1, QVariant()},
    {9, QVariant(0.5), 0, QVariant(0.5)},
    {9, QVariant(1.0f), 1, QVariant()},
    {10, QVariant(0.25), 0, QVariant(0.25)},
    {10, QVariant(QString("1")), 1, QVariant()},
    {11, QVariant(3), 0, QVariant()},
    {12, QVariant(3), 0, QVariant()},
    {0, QVariant(3), 0, QVariant()},
  };
  for (const Case& c : cases)
  {
    DataTableRowT row = neighbours();
    EXPECT_EQ(c.result, Cells::setFromValue(row, COLUMN, type(c.code), c.value)) << c.code;
    const QVariant raw = Cells::rawValue(row, COLUMN, type(c.code));
    EXPECT_EQ(c.raw, raw) << c.code;
    // QVariant compares numbers of different types by value, so 5 and 5u can pass as equal. The
    // type needs its own check.
    EXPECT_EQ(c.raw.userType(), raw.userType()) << c.code;
    EXPECT_EQ(QVariant(1.0), Cells::rawValue(row, COLUMN - 1, type(10))) << c.code;
  }
  DataTableRowT row = neighbours();
  // An invalid QVariant takes the cell away: the 1.0 that stood here shows as "NULL" afterwards.
  EXPECT_EQ(0, Cells::setFromValue(row, COLUMN - 1, type(10), QVariant()));
  EXPECT_EQ("NULL", Cells::displayText(row, COLUMN - 1, type(10), formatter));
}

TEST_F(DataTableCellsTest, TextsBlobsAndNotANumberCompareAsTheyAre)
{
  DataTableRowT a = neighbours();
  DataTableRowT b = neighbours();
  UTILS::Blob blob;
  const unsigned char bytes[] = {1, 2, 3};
  blob.set(3, bytes);
  setCellValueT(a.cells, COLUMN, blob);
  EXPECT_TRUE(Cells::differ(a, b, COLUMN, type(12)));
  setCellValueT(b.cells, COLUMN, blob);
  EXPECT_FALSE(Cells::differ(a, b, COLUMN, type(12)));
  EXPECT_EQ("BLOB", Cells::displayText(a, COLUMN, type(12), formatter));
  EXPECT_FALSE(Cells::rawValue(a, COLUMN, type(12)).isValid());
  EXPECT_FALSE(Cells::isEditable(type(12)));
  EXPECT_FALSE(Cells::isEditable(type(0)));
  EXPECT_TRUE(Cells::isEditable(type(11)));
  // The first two of the same three bytes, so the blobs differ in length alone. The cell in a must
  // not follow this reuse of the variable.
  blob.set(2, bytes);
  setCellValueT(b.cells, COLUMN, blob);
  EXPECT_TRUE(Cells::differ(a, b, COLUMN, type(12)));

  EXPECT_EQ("Unknown", Cells::displayText(a, COLUMN, type(0), formatter));
  EXPECT_FALSE(Cells::differ(a, b, COLUMN, type(0)));
  EXPECT_EQ("", Cells::displayText(a, COLUMN, type(13), formatter));

  setCellValueT(a.cells, COLUMN, NAN);
  setCellValueT(b.cells, COLUMN, NAN);
  // NaN is unequal to itself, so two cells that both hold it count as different. Code that asks
  // for differences must expect this for a cell nobody changed.
  EXPECT_TRUE(Cells::differ(a, b, COLUMN, type(9)));
  EXPECT_FALSE(Cells::differ(a, b, COLUMN - 1, type(10)));
  // The cell holds a double, but code 9 reads it as a float, whose range ends near 3.4e38.
  setCellValueT(a.cells, COLUMN, 1e300);
  EXPECT_EQ("Infinity", Cells::displayText(a, COLUMN, type(9), formatter));
  EXPECT_EQ("next", Cells::displayText(a, COLUMN + 1, type(11), formatter));
}

}
