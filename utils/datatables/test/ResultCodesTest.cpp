/*
 * Fixes the message text of each result code from 0 to 34 and the empty text for codes outside
 * that range.
 */
#include <gtest/gtest.h>

#include "utils/datatables/ResultCodes.h"

namespace
{

TEST(ResultCodes, EveryCodeHasItsMessage)
{
  // The position in the array is the code, so a message inserted in the middle shifts the codes
  // after it. A new code at the end also needs the loop bound below raised.
  const char* const messages[] = {"", "Unknown error", "Invalid argument", "Column name not found",
    "Column name already in use by table", "Column name empty", "Column index not found",
    "Subtable column index not found", "Row index not found", "Unable to obtain subtable",
    "Unable to obtain state at time", "Table has no columns", "Given table name is empty",
    "Table name already in use by owner", "Table not found", "Table list not found",
    "Return type does not match column type", "Cell type does not match column type",
    "Unable to add a column to a populated subtable", "Unrecognized storage type", "Iterator type mismatch",
    "Invalid bin index", "Column not found in row", "Unexpected NULL", "Invalid iterator",
    "Invalid row array argument", "Invalid time range argument(s)", "Invalid functor argument",
    "Invalid cell argument", "Invalid row argument", "Invalid buffer argument", "Invalid null mask size argument",
    "Invalid table pointer argument", "Invalid column pointer argument", "Owner not found"};
  for (int code = 0; code <= 34; ++code)
    EXPECT_EQ(messages[code], getErrorMessage(code)) << code;
}

TEST(ResultCodes, CodesOutsideTheTableHaveTheEmptyMessage)
{
  // 35 is the first value past the last code and has to move when a code is added.
  for (int code : {35, -1, 1000})
    EXPECT_EQ("", getErrorMessage(code)) << code;
}

}
