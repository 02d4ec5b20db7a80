/*
 * Turns one line of table data into a row of typed cells. executeStage1 checks the line as a
 * whole, finds the table through the scenario and takes the column types from it; addCell_ then
 * converts one value token at a time. A failed check of the line leaves row_ without time or
 * cells, while a bad value costs only its own cell. The Table must therefore have its column types
 * before its rows are read.
 */
#include "plugins/filereader/asi/TableRow.h"

#include <limits>
#include <type_traits>
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "plugins/filereader/asi/Table.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/ValueTypes.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"

namespace AsiInterface
{

namespace
{

/// The name of a column type in the warning about a value that does not read as it.
template <typename T>
const char* typeWord()
{
  if constexpr (std::is_same_v<T, unsigned char>)
    return "uint8";
  else if constexpr (std::is_same_v<T, signed char>)
    return "int8";
  else if constexpr (std::is_same_v<T, unsigned short>)
    return "uint16";
  else if constexpr (std::is_same_v<T, short>)
    return "int16";
  else if constexpr (std::is_same_v<T, unsigned int>)
    return "uint32";
  else if constexpr (std::is_same_v<T, int>)
    return "int32";
  else if constexpr (std::is_same_v<T, unsigned long>)
    return "uint64";
  else if constexpr (std::is_same_v<T, long>)
    return "int64";
  else
    return "double";
}

/// Reads a floating-point value, also the words NaN, Infinity, Inf, -Infinity and -Inf in any case.
template <typename T>
bool readFloating(const std::string& token, T& value)
{
  // The words are tried only when the number reader has refused the token.
  if (kelCore::isValidNumber(token, value, true))
    return true;
  if (kelCore::caseCompare(token, "NaN") == 0)
    value = std::numeric_limits<T>::quiet_NaN();
  else if (kelCore::caseCompare(token, "Infinity") == 0 || kelCore::caseCompare(token, "Inf") == 0)
    value = std::numeric_limits<T>::infinity();
  else if (kelCore::caseCompare(token, "-Infinity") == 0 || kelCore::caseCompare(token, "-Inf") == 0)
    value = -std::numeric_limits<T>::infinity();
  else
  {
    value = 0;
    return false;
  }
  return true;
}

}

TableRow::TableRow(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_DATATABLEROW),
    scenario_(std::move(scenario))
{
}

// The tokens are the keyword, the table's id, the time and then the values, so the value of column
// 0 is tokens[3].
void TableRow::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (tokens.size() < 4)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Need at least 3 arguments");
    return;
  }
  double time = 0.0;
  if (parseTimeString_(tokens[2], scenario_->referenceYear(), 0, true, time))
    return;
  uint64_t tableId = 0;
  if (!kelCore::isValidNumber(tokens[1], tableId, true))
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting positive number for Table ID");
    return;
  }
  // table_ is set from here on, even if the line is refused below for its number of values.
  table_ = scenario_->getTable(tableId);
  if (table_ == nullptr)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Could not find specified table");
    return;
  }
  // One copy of the types serves both the count and the conversion, so a change of the table's
  // columns meanwhile cannot make the two disagree.
  std::vector<UTILS::VariableType_t> types;
  table_->types(types);
  // The 3 stands for keyword, id and time: a table with 2 columns needs exactly 5 tokens, and a
  // column without a value still needs its NULL.
  if (tokens.size() != types.size() + 3)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "The command DataTableRow specifies the wrong number of values");
    return;
  }
  row_.time = time;
  for (size_t position = 0; position < types.size(); ++position)
  {
    // A NULL adds no cell, whatever the column's type. The position is passed on, so later cells
    // keep their columns: with values 5, NULL, 7 the cells are at positions 0 and 2.
    if (tokens[position + 3] != ASI_DATATABLENULL)
      addCell_(std::string(tokens[position + 3]), types[position], position);
  }
}

void TableRow::addCell_(const std::string& token, UTILS::VariableType_t type, size_t position)
{
  // withValueType turns the run-time type into a tag whose C++ type picks the branch when
  // compiling. A type that is neither text nor arithmetic matches no branch and adds no cell.
  withValueType(type,
                [&](auto tag)
                {
                  using T = typename decltype(tag)::type;
                  // A text comes with its quotes, back slashes and line feeds escaped, as the writer puts them.
                  if constexpr (std::is_same_v<T, std::string>)
                    row_.addCell(position,
                      new DataTableCellTyped<std::string>(kelCore::StringUtils::removeEscapeSlashes(token)));
                  else if constexpr (std::is_arithmetic_v<T>)
                  {
                    T value = 0;
                    bool read = false;
                    if constexpr (std::is_floating_point_v<T>)
                      read = readFloating(token, value);
                    else
                      read = kelCore::isValidNumber(token, value, true);
                    if (!read)
                    {
                      // Makes the cell 0 whatever a failed read has left in value.
                      value = 0;
                      // Positions start at 0 but the message counts columns from 1: a bad value at
                      // position 2 is reported for column 3.
                      setMessage(ZADezuri::NOTIFY_WARN, std::string("Invalid ") + typeWord<T>() +
                                                          " specified for column " + std::to_string(position + 1));
                    }
                    row_.addCell(position, new DataTableCellTyped<T>(value));
                  }
                });
}

}
