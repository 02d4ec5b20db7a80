#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/time/TimeFormatter.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/records/VariableType.h"
#include "utils/units/Units.h"

// The lines of an ASI file that any entity carries (category data, generic
// data, data tables), and the text of one data-table row. Every writer takes
// the output stream first and the separator last.

/// One "CategoryData" line (flushed): id, quoted time, quoted name and quoted value; nothing when the
/// name, the value or the separator is empty.
void saveASICategoryData(std::ostream& out, uint64_t id, const std::string& name, const std::string& value,
  const double& time, kelCore::TimeFormat format, int referenceYear, const std::string& sep);

/// One "GenericData" line (flushed): id, quoted key, quoted value (line feeds and carriage returns as blanks),
/// quoted time and the expiry time in the default number form.
void saveASIGenericData(std::ostream& out, uint64_t id, const std::string& key, const std::string& value,
  double time, double expiryTime, kelCore::TimeFormat format, int referenceYear, const std::string& sep);

/// The "DataTable" line (owner, table, quoted name, then each column's quoted name and storage type) and, when
/// units are given, the "DataTableUnits" line; every field followed by the separator. Nothing for no columns
/// (an empty name is written as an empty quoted field); lists of another length than the names give an error
/// on the standard error stream.
void saveASIDataTableHeader(std::ostream& out, uint64_t ownerId, uint64_t tableId, const std::string& tableName,
  const std::vector<std::string>& columnNames, const std::vector<UTILS::VariableType_t>& storageTypes,
  const std::vector<UTILS::UnitType_t>& unitTypes, const std::string& sep);

/// One row line: keyword, id, quoted time and the row text, each followed by the separator. An empty time
/// text or keyword gives its error on the standard error stream instead.
void saveASIDataTableRow(const std::string& keyword, std::ostream& out, uint64_t id, double time,
  const std::string& rowText, kelCore::TimeFormat format, int referenceYear, const std::string& sep);

/// The text of one cell into `text`: floating-point cells (times the factor when `scale` is set) with the
/// number formatter at the width and precision; integer and blob cells in their own text; text cells bare
/// unless `alwaysQuote` is set or they hold a blank, line feed, double quote or back slash, and then as
/// AsiField::doubleQuoted writes them, escaped first when they hold one of the last three. False, the text unchanged, for a null cell or any other kind.
bool getCellString(const DataTableCell* cell, std::string& text, unsigned int width, unsigned int precision,
  bool zeroPadding, bool alwaysQuote, bool scale, double factor);

/// The texts of the row's cells of the listed columns, in the list's order, joined by the separator into
/// `text`, each as `getCellString` makes it. A column without a printable cell gives the null text. Returns 0 when every column
/// had a cell, 1 when one had none, 2 for an empty list.
int getRowString(const std::vector<uint64_t>& columnIds, const DataTableRowT& row, std::string& text,
  const std::string& sep, const std::string& nullText, unsigned int width, unsigned int precision,
  bool zeroPadding, bool alwaysQuote, bool scale, double factor);
/// The same for the columns 0 to count - 1.
int getRowString(size_t count, const DataTableRowT& row, std::string& text, const std::string& sep,
  const std::string& nullText, unsigned int width, unsigned int precision, bool zeroPadding, bool alwaysQuote,
  bool scale, double factor);
