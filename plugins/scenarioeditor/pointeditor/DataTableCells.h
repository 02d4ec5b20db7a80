#pragma once

#include <cstdint>
#include <string>
#include <QString>
#include <QVariant>
#include "utils/datatables/DataTableRow.h"
#include "utils/records/VariableType.h"

namespace kelCore
{
class UnitContextFormatter;
}

namespace QtSep
{

/**
 * The cells of one data-table column in the point editor's rows, by the column's storage type: their
 * display text and raw value, their comparison, and their setting from the user's text or from a raw
 * value. A row without a cell for the column holds no value ("NULL").
 */
namespace DataTableCells
{

/// The text that removes a cell, and that a missing cell shows.
inline constexpr char NULL_CELL[] = "NULL";

/// The cell's text: "NULL" without a cell, "Unknown" for UNKNOWN, "BLOB" for a blob, decimal numbers,
/// "NaN" and "Infinity"/"-Infinity" for floating values outside their range, else formatted; empty for
/// a code outside the storage types.
QString displayText(
  const DataTableRowT& row, uint64_t columnId, UTILS::VariableType_t type, const kelCore::UnitContextFormatter& formatter);
/// The cell's value in the form that setFromValue takes back; null without a cell and for UNKNOWN and BLOB.
QVariant rawValue(const DataTableRowT& row, uint64_t columnId, UTILS::VariableType_t type);
/// Whether the column's cells in the two rows differ: one missing, or values unequal (a NaN is unequal
/// to itself; texts and blobs by their bytes). Never for UNKNOWN or a code outside the storage types.
bool differ(const DataTableRowT& a, const DataTableRowT& b, uint64_t columnId, UTILS::VariableType_t type);
/// Whether the user may type into a column of the type.
bool isEditable(UTILS::VariableType_t type);

/**
 * Sets the cell from the user's text: exactly "NULL" removes it; numbers must parse in the column's
 * type (a leading "+" allowed; "NaN" and words beginning "Inf" or "-Inf" for floating types); a text is
 * stored without surrounding blanks. 0, with changed telling whether the row changed, or 1 with the row
 * unchanged (also for UNKNOWN and BLOB).
 */
int setFromText(DataTableRowT& row, uint64_t columnId, UTILS::VariableType_t type, const std::string& text, bool& changed);
/**
 * Sets the cell from a raw value: null removes it; a number must have the QVariant type of the column's
 * type (Int or UInt for UINT8 and UINT16, Int for INT8, INT16 and INT32, UInt for UINT32, ULongLong,
 * LongLong, Double for the floating types) and is cut to the type. UNKNOWN, STRING and BLOB columns take
 * nothing and answer 0. 0, or 1 with the row unchanged.
 */
int setFromValue(DataTableRowT& row, uint64_t columnId, UTILS::VariableType_t type, const QVariant& value);

}

}
