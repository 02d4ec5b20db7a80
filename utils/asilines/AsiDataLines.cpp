/*
 * Writes category data, generic data and data table lines, and makes the text of table rows. For a
 * row, getRowString joins the texts that getCellString makes for the columns, and
 * saveASIDataTableRow puts keyword, id and time before the joined text. Header lists of unequal
 * length, an empty row keyword and an empty row time are reported on the standard error stream; a
 * cell that cannot be printed becomes the null text and shows in the result code instead.
 */
#include "utils/asilines/AsiDataLines.h"

#include <algorithm>
#include <iostream>
#include <numeric>
#include <type_traits>

#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/ValueTypes.h"
#include "utils/asilines/AsiFieldText.h"
#include "core/text/StringUtils.h"
#include "utils/text/StringConversion.h"

using namespace AsiField;

namespace
{

/// Scientific notation outside these magnitudes.
constexpr double UPPER_FIXED_LIMIT = 1e15;
constexpr double LOWER_FIXED_LIMIT = 1e-15;

// Without alwaysQuote, abc stays bare, a b is quoted as it is, and a"b is escaped and then quoted.
std::string textCell(const std::string& value, bool alwaysQuote)
{
  const bool escape = value.find_first_of("\n\"\\") != std::string::npos;
  if (!alwaysQuote && !escape && value.find(' ') == std::string::npos)
    return value;
  // A cell keeps its quotes and line feeds through escapes of its own, which the reader undoes after the
  // tokenizer has given back the field.
  return doubleQuoted(escape ? kelCore::StringUtils::addEscapeSlashes(value, true) : value);
}

}

void saveASICategoryData(std::ostream& out, uint64_t id, const std::string& name, const std::string& value,
  const double& time, kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  if (name.empty() || value.empty() || sep.empty())
    return;
  std::string timeText;
  if (timeField(time, format, referenceYear, "Category Data", timeText))
    out << "CategoryData" << sep << id << sep << timeText << sep << quoted(name) << sep << quoted(value) << std::endl;
}

void saveASIGenericData(std::ostream& out, uint64_t id, const std::string& key, const std::string& value,
  double time, double expiryTime, kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  std::string timeText;
  if (!timeField(time, format, referenceYear, "Generic Data", timeText))
    return;
  // Key and value come before the time here, while CategoryData puts the time first. The expiry
  // time is a plain number and does not go through the time format.
  out << "GenericData" << sep << id << sep << quoted(key) << sep << quoted(value) << sep << timeText << sep
      << defaultNumber(expiryTime) << std::endl;
}

void saveASIDataTableHeader(std::ostream& out, uint64_t ownerId, uint64_t tableId, const std::string& tableName,
  const std::vector<std::string>& columnNames, const std::vector<UTILS::VariableType_t>& storageTypes,
  const std::vector<UTILS::UnitType_t>& unitTypes, const std::string& sep)
{
  // A table without a name is still a table whose rows follow: only a table without columns has no header.
  if (columnNames.empty())
    return;
  // Checked before any output, so a mismatch writes neither line. The loop below relies on equal
  // lengths when it indexes storageTypes.
  if (storageTypes.size() != columnNames.size())
  {
    std::cerr << "ERROR:  number of columns != number of storage types\n";
    return;
  }
  out << "DataTable" << sep << ownerId << sep << tableId << sep << quoted(tableName) << sep;
  for (size_t i = 0; i < columnNames.size(); ++i)
    out << quoted(columnNames[i]) << sep << UTILS::getVariableTypeString(storageTypes[i]) << sep;
  out << "\n";

  if (unitTypes.empty())
    return;
  // The DataTable line is already written by now, so a mismatch drops the units line alone.
  if (unitTypes.size() != columnNames.size())
  {
    std::cerr << "ERROR:  number of columns != number of unit types\n";
    return;
  }
  out << "DataTableUnits" << sep << tableId << sep;
  for (UTILS::UnitType_t unit : unitTypes)
  {
    const char* name = UTILS::unitsGetTypeString(unit);
    // The null test must precede the read of the first character. "Unknown" fills the place of a
    // missing name, which keeps units and columns in step.
    out << quoted(name != nullptr && *name != '\0' ? name : "Unknown") << sep;
  }
  out << "\n";
}

void saveASIDataTableRow(const std::string& keyword, std::ostream& out, uint64_t id, double time,
  const std::string& rowText, kelCore::TimeFormat format, int referenceYear, const std::string& sep)
{
  const std::string timeText = getOutputTimeString(time, format, referenceYear, "Data Table Row");
  if (timeText.empty())
  {
    std::cerr << "ERROR:  Unable to obtain time string.\n";
    return;
  }
  // Tested after the time, so when both are empty the time error is the one reported.
  if (keyword.empty())
  {
    std::cerr << "ERROR:  ASI keyword not specified.\n";
    return;
  }
  // rowText goes in unchanged: its fields must already be quoted and joined with the same
  // separator.
  out << keyword << sep << id << sep << quoted(timeText) << sep << rowText << sep << "\n";
}

bool getCellString(const DataTableCell* cell, std::string& text, unsigned int width, unsigned int precision,
  bool zeroPadding, bool alwaysQuote, bool scale, double factor)
{
  bool printable = false;
  forEachValueType([&](auto tag) {
    using T = typename decltype(tag)::type;
    // The return ends the call for one type only, so the flag makes the remaining types do nothing
    // after a match. A dynamic_cast of a null pointer gives null, so a null cell matches no type
    // and the result stays false.
    if (printable || dynamic_cast<const DataTableCellTyped<T>*>(cell) == nullptr)
      return;
    printable = true;
    if constexpr (std::is_floating_point_v<T>)
    {
      double value = 0.0;
      cell->getValue(value);
      // Scaling reaches floating-point cells only: with factor 2, a double 1.5 is formatted as 3,
      // while an integer 3 stays 3.
      if (scale)
        value *= factor;
      text = UTILS::buildFormatStr("", value, width, precision, "", zeroPadding,
        UPPER_FIXED_LIMIT, LOWER_FIXED_LIMIT);
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
      std::string value;
      cell->getValue(value);
      text = textCell(value, alwaysQuote);
    }
    else
      cell->getValue(text);
  });
  return printable;
}

int getRowString(const std::vector<uint64_t>& columnIds, const DataTableRowT& row, std::string& text,
  const std::string& sep, const std::string& nullText, unsigned int width, unsigned int precision,
  bool zeroPadding, bool alwaysQuote, bool scale, double factor)
{
  // Cleared before the empty-list test, so a result of 2 comes with an empty text and not with the
  // previous row.
  text.clear();
  if (columnIds.empty())
    return 2;
  int result = 0;
  for (size_t i = 0; i < columnIds.size(); ++i)
  {
    // Separators go between cells only; saveASIDataTableRow adds the one after the last.
    if (i > 0)
      text += sep;
    std::string cell;
    if (getCellString(row.cellOf(columnIds[i]), cell, width, precision, zeroPadding, alwaysQuote, scale, factor))
      text += cell;
    else
    {
      text += nullText;
      // A gap is recorded but does not end the loop, so later columns keep their places: a, no
      // cell, c with null text "-" and separator "," gives a,-,c.
      result = 1;
    }
  }
  return result;
}

int getRowString(size_t count, const DataTableRowT& row, std::string& text, const std::string& sep,
  const std::string& nullText, unsigned int width, unsigned int precision, bool zeroPadding, bool alwaysQuote,
  bool scale, double factor)
{
  std::vector<uint64_t> columnIds(count);
  // A count of 3 gives the ids 0, 1, 2; a count of 0 gives an empty list and so the result 2.
  std::iota(columnIds.begin(), columnIds.end(), 0);
  return getRowString(columnIds, row, text, sep, nullText, width, precision, zeroPadding, alwaysQuote, scale, factor);
}
