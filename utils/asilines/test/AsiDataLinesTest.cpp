/*
 * Checks the category, generic and data table lines, and the text of single table cells, against
 * exact strings. The row tests build their rows with makeRow, and one of them renders through
 * rowText, which holds the usual format settings in one place. Where a call must be refused, a
 * StreamCapture made before it collects the message from the standard error stream. The last test
 * goes the other way, splitting a written line into tokens and undoing the escapes to get the
 * first text back.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/text/LineTokenizer.h"
#include "core/text/StringUtils.h"
#include "testing/StreamCapture.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/asilines/AsiDataLines.h"
#include "utils/asilines/test/AsiTimeFormat.h"

namespace
{
using kelTest::SECS;

/// A row at time 5 with the given cells.
DataTableRowT makeRow(std::initializer_list<std::pair<uint64_t, DataTableCell*>> cells)
{
  DataTableRowT row;
  row.time = 5.0;
  // The ids are the columns, so a test makes a gap by skipping one.
  for (const auto& cell : cells)
    row.addCell(cell.first, cell.second);
  return row;
}

std::string rowText(const std::vector<uint64_t>& ids, const DataTableRowT& row, int* result = nullptr)
{
  // The old content shows whether the call replaces the text: an empty id list must turn it into
  // "".
  std::string text = "old";
  // Width 11 with 7 decimals writes 1.5 as "1.5000000", nine characters, behind two blanks. "NULL"
  // stands in for a missing cell.
  const int code = getRowString(ids, row, text, " ", "NULL", 11, 7, false, true, false, 1.0);
  if (result != nullptr)
    *result = code;
  return text;
}
}

TEST(AsiDataLinesTest, CategoryDataLines)
{
  std::ostringstream out;
  saveASICategoryData(out, 4, "Platform Type", "Missile", -1.0, SECS, 2024, " ");
  saveASICategoryData(out, 4, "Affiliation", "Friend", 12.5, SECS, 2024, " ");
  // This call and the next two each lack one text, the category, the value or the separator, and
  // none of them may write a line.
  saveASICategoryData(out, 4, "", "Missile", 0.0, SECS, 2024, " ");
  saveASICategoryData(out, 4, "Platform Type", "", 0.0, SECS, 2024, " ");
  saveASICategoryData(out, 4, "Platform Type", "Missile", 0.0, SECS, 2024, "");
  EXPECT_EQ("CategoryData 4 \"-1\" \"Platform Type\" \"Missile\"\n"
            "CategoryData 4 \"12.5\" \"Affiliation\" \"Friend\"\n",
    out.str());
}

TEST(AsiDataLinesTest, GenericDataLineKeepsOneLine)
{
  std::ostringstream out;
  // Line breaks in the value become blanks, since a raw one would split the record over several
  // lines.
  saveASIGenericData(out, 2, "Note", "two\nlines\r", 3.0, -1.0, SECS, 2024, " ");
  // The last number has six significant digits, so 1234567 is written as 1.23457e+06.
  saveASIGenericData(out, 2, "Note", "x", 3.0, 1234567.0, SECS, 2024, " ");
  EXPECT_EQ("GenericData 2 \"Note\" \"two lines \" \"3\" -1\n"
            "GenericData 2 \"Note\" \"x\" \"3\" 1.23457e+06\n",
    out.str());
}

TEST(AsiDataLinesTest, DataTableHeaderAndUnits)
{
  std::ostringstream out;
  // The units go on a line of their own that carries the table id 7 but not the first id, 1. The
  // next two calls pass no units and get no such line.
  saveASIDataTableHeader(out, 1, 7, "Fuel", {"Mass", "Label"}, {UTILS::VT_FLOAT64, UTILS::VT_STRING},
    {UTILS::CU_METERS, UTILS::CU_UNKNOWN}, " ");
  saveASIDataTableHeader(out, 1, 8, "No units", {"Count"}, {UTILS::VT_UINT8}, {}, " ");
  saveASIDataTableHeader(out, 1, 9, "", {"Depth"}, {UTILS::VT_INT32}, {}, " ");
  EXPECT_EQ("DataTable 1 7 \"Fuel\" \"Mass\" FLOAT64 \"Label\" STRING \n"
            "DataTableUnits 7 \"Meters\" \"Unknown\" \n"
            "DataTable 1 8 \"No units\" \"Count\" UINT8 \n"
            "DataTable 1 9 \"\" \"Depth\" INT32 \n",
    out.str());
}

TEST(AsiDataLinesTest, DataTableHeaderRefusals)
{
  kelTest::StreamCapture errors;
  std::ostringstream out;
  // A table without columns is dropped silently, with or without a name. The single message
  // expected below comes from the third call, which has two columns but one type.
  saveASIDataTableHeader(out, 1, 7, "Fuel", {}, {}, {}, " ");
  saveASIDataTableHeader(out, 1, 7, "", {}, {}, {}, " ");
  saveASIDataTableHeader(out, 1, 7, "Fuel", {"Mass", "Label"}, {UTILS::VT_FLOAT64}, {}, " ");
  EXPECT_EQ("", out.str());
  EXPECT_EQ("ERROR:  number of columns != number of storage types\n", errors.text());
  // A wrong number of units is refused less strictly than a wrong number of types: the message
  // appears, but the header line is still written and only the units line is missing.
  saveASIDataTableHeader(out, 1, 7, "Fuel", {"Mass"}, {UTILS::VT_FLOAT64}, {UTILS::CU_METERS, UTILS::CU_METERS}, " ");
  EXPECT_EQ("DataTable 1 7 \"Fuel\" \"Mass\" FLOAT64 \n", out.str());
  // The capture keeps what it has collected, so the earlier message is expected again in front of
  // the new one.
  EXPECT_EQ("ERROR:  number of columns != number of storage types\nERROR:  number of columns != number of unit types\n",
    errors.text());
}

TEST(AsiDataLinesTest, DataTableRowLine)
{
  kelTest::StreamCapture errors;
  std::ostringstream out;
  saveASIDataTableRow("DataTableRow", out, 7, 2.5, "1 NULL \"a\"", SECS, 2024, " ");
  saveASIDataTableRow("", out, 7, 2.5, "1", SECS, 2024, " ");
  EXPECT_EQ("DataTableRow 7 \"2.5\" 1 NULL \"a\" \n", out.str());
  EXPECT_EQ("ERROR:  ASI keyword not specified.\n", errors.text());
}

TEST(AsiDataLinesTest, RowStringCellTexts)
{
  // Column 1 is left out on purpose to get a "NULL". The unsigned char must be written as the
  // number 200, not as a character.
  const DataTableRowT row = makeRow({{0, new DataTableCellTyped<double>(1.5)},
    {2, new DataTableCellTyped<std::string>("a b")}, {3, new DataTableCellTyped<std::string>("say \"hi\"")},
    {4, new DataTableCellTyped<unsigned char>(200)}, {5, new DataTableCellTyped<long>(-7)},
    {6, new DataTableCellTyped<UTILS::Blob>()}, {7, new DataTableCellTyped<float>(0.25f)},
    {8, new DataTableCellTyped<std::string>("plain")}});
  // Starts at a value that none of the three calls below is expected to return.
  int result = -1;
  EXPECT_EQ("  1.5000000 NULL \"a b\" \"say \\\"hi\\\"\" 200 -7 blob   0.2500000 \"plain\"",
    rowText({0, 1, 2, 3, 4, 5, 6, 7, 8}, row, &result));
  // The code is 1 when a requested column has no cell, 0 when all were found and 2 when no columns
  // were requested.
  EXPECT_EQ(1, result);
  // The cells follow the order of the id list, not that of the row.
  EXPECT_EQ("\"plain\" 200", rowText({8, 4}, row, &result));
  EXPECT_EQ(0, result);
  EXPECT_EQ("", rowText({}, row, &result));
  EXPECT_EQ(2, result);

  std::string bare;
  // With quoting off, "plain" stays bare, but the text with a blank still gets its quotes. Scaling
  // is on, so 1.5 times 2 gives 3.
  getRowString({8, 2, 0}, row, bare, ",", "NULL", 11, 7, false, false, true, 2.0);
  EXPECT_EQ("plain,\"a b\",  3.0000000", bare);
}

TEST(AsiDataLinesTest, RowStringByColumnCount)
{
  const DataTableRowT row = makeRow({{0, new DataTableCellTyped<int>(4)}, {2, new DataTableCellTyped<int>(6)}});
  std::string text;
  // A column count of 3 stands for the ids 0, 1 and 2.
  EXPECT_EQ(1, getRowString(3, row, text, " ", "NULL", 11, 7, false, true, false, 1.0));
  EXPECT_EQ("4 NULL 6", text);
}

TEST(AsiDataLinesTest, CellStringOfOneCell)
{
  // The cells are allocated in the table and deleted at the end of each pass. The width of 11 is a
  // minimum: 1e16 takes 13 characters and is not cut.
  const struct
  {
    const DataTableCell* cell;
    const char* text;
  } cases[] = {
    {new DataTableCellTyped<double>(1.5), "  1.5000000"},
    {new DataTableCellTyped<double>(-2.0), " -2.0000000"},
    {new DataTableCellTyped<double>(1e16), "1.0000000e+16"},
    {new DataTableCellTyped<std::string>("abc"), "\"abc\""},
    {new DataTableCellTyped<std::string>("two\nlines"), "\"two\\0xAlines\""},
    {new DataTableCellTyped<std::string>("C:\\dir"), "\"C:\\\\dir\""},
    {new DataTableCellTyped<std::string>("say \"hi\""), "\"say \\\"hi\\\"\""},
    {new DataTableCellTyped<std::string>(" lead"), "\" lead\""},
    {new DataTableCellTyped<int16_t>(-12), "-12"},
  };
  for (const auto& c : cases)
  {
    std::string text = "old";
    // EXPECT does not leave the loop, so the delete below is reached even after a mismatch.
    EXPECT_TRUE(getCellString(c.cell, text, 11, 7, false, true, false, 1.0)) << c.text;
    EXPECT_EQ(c.text, text);
    delete c.cell;
  }

  std::string untouched = "old";
  // A null cell returns false and must leave the text as it was.
  EXPECT_FALSE(getCellString(nullptr, untouched, 11, 7, false, true, false, 1.0));
  EXPECT_EQ("old", untouched);
  const DataTableCellTyped<std::string> bare("abc");
  EXPECT_TRUE(getCellString(&bare, untouched, 11, 7, false, false, false, 1.0));
  EXPECT_EQ("abc", untouched);
  const DataTableCellTyped<double> scaled(0.5);
  // 0.5 times 3 is 1.50, filled with zeros to width 6 as "001.50".
  EXPECT_TRUE(getCellString(&scaled, untouched, 6, 2, true, false, true, 3.0));
  EXPECT_EQ("001.50", untouched);
}

TEST(AsiDataLinesTest, TextCellReadsBackAsTheText)
{
  // The reader takes the cell's token as the tokenizer gives it and undoes the cell's escapes.
  for (const std::string value : {"abc", "", "say \"hi\"", "\"", "it's", "two\nlines", "C:\\dir\\", "even\\\\",
         "odd\\\\\\", "\\", "\\\"", "end\\\n"})
  {
    const DataTableCellTyped<std::string> cell(value);
    std::string text;
    ASSERT_TRUE(getCellString(&cell, text, 11, 7, false, true, false, 1.0)) << value;
    std::vector<std::string> tokens;
    // The 2 after the cell shows that the tokenizer found the cell's closing quote. A value ending
    // in a backslash could otherwise hide that quote and swallow the rest of the line.
    kelCore::tokenizeLine("DataTableRow 100 0 " + text + " 2", tokens);
    // This has to be an ASSERT, because the checks below read tokens 3 and 4.
    ASSERT_EQ(5u, tokens.size()) << value << " written " << text;
    EXPECT_EQ(value, kelCore::StringUtils::removeEscapeSlashes(tokens[3])) << value << " written " << text;
    EXPECT_EQ("2", tokens[4]);
  }
}
