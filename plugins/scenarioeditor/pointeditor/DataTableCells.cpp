/*
 * Shows, copies, compares and edits one cell of a data table row, whose type is known only at run
 * time. visitCellType turns the storage type into a C++ type and calls a generic lambda with it,
 * and each public function that touches a value puts its work in such a lambda. A null cell is one
 * that the row does not have, so clearing means removing it. Two pairs have to stay in step:
 * displayText with setFromText for text, and rawValue with setFromValue for raw values.
 */
#include "plugins/scenarioeditor/pointeditor/DataTableCells.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/UnitContextFormatter.h"
#include "utils/datatables/Blob.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/SetCellValueT.h"

namespace QtSep::DataTableCells
{
namespace
{

// An empty tag that hands a type to a lambda as an argument, without building a value of that
// type.
template <class T>
struct CellType
{
  using type = T;
};

/// Calls visit with the cell type of the storage type; false, without a call, for UNKNOWN and codes
/// outside the storage types.
template <class Visit>
bool visitCellType(UTILS::VariableType_t type, Visit&& visit)
{
  // The visitor is compiled for every type listed here, so code that does not fit one of them has
  // to stand behind if constexpr in the lambda.
  switch (type)
  {
  case UTILS::VT_UINT8:
    visit(CellType<unsigned char>{});
    return true;
  case UTILS::VT_INT8:
    visit(CellType<signed char>{});
    return true;
  case UTILS::VT_UINT16:
    visit(CellType<unsigned short>{});
    return true;
  case UTILS::VT_INT16:
    visit(CellType<short>{});
    return true;
  case UTILS::VT_UINT32:
    visit(CellType<unsigned int>{});
    return true;
  case UTILS::VT_INT32:
    visit(CellType<int>{});
    return true;
  case UTILS::VT_UINT64:
    visit(CellType<unsigned long>{});
    return true;
  case UTILS::VT_INT64:
    visit(CellType<long>{});
    return true;
  case UTILS::VT_FLOAT32:
    visit(CellType<float>{});
    return true;
  case UTILS::VT_FLOAT64:
    visit(CellType<double>{});
    return true;
  case UTILS::VT_STRING:
    visit(CellType<std::string>{});
    return true;
  case UTILS::VT_BLOB:
    visit(CellType<UTILS::Blob>{});
    return true;
  default:
    return false;
  }
}

template <class T>
constexpr bool isText = std::is_same_v<T, std::string>;
template <class T>
constexpr bool isBlob = std::is_same_v<T, UTILS::Blob>;

// The value starts out zero or empty, and that is what comes back if getValue leaves it untouched.
template <class T>
T valueOf(const DataTableCell& cell)
{
  T value{};
  cell.getValue(value);
  return value;
}

// Compares contents, not pointers. The sizes come first because they bound the memcmp, and an
// empty blob is settled without touching its data pointer.
bool sameBytes(const UTILS::Blob& a, const UTILS::Blob& b)
{
  return a.size == b.size && (a.size == 0 || std::memcmp(a.data.get(), b.data.get(), a.size) == 0);
}

// The words for the special values are ones that parseFloat reads back, so a displayed cell can be
// entered again as it stands.
template <class T>
std::string floatText(T value, const kelCore::UnitContextFormatter& formatter)
{
  if (std::isnan(value))
    return "NaN";
  // Nothing but an infinity exceeds the largest finite value. NaN has to be handled before this,
  // since it fails every such comparison and would reach formatDouble.
  if (std::fabs(value) > std::numeric_limits<T>::max())
    return value < 0 ? "-Infinity" : "Infinity";
  return formatter.formatDouble(static_cast<double>(value));
}

// The prefix tests take both the short and the long word: "inf" and "Infinity" match on three
// letters, "-Infinity" on four characters. A text shorter than the prefix, even an empty one, is
// no problem for substr from position 0.
template <class T>
bool parseFloat(const std::string& text, T& value)
{
  if (kelCore::caseCompare(text, "nan") == 0)
    value = std::numeric_limits<T>::quiet_NaN();
  else if (kelCore::caseCompare(text.substr(0, 3), "inf") == 0)
    value = std::numeric_limits<T>::infinity();
  else if (kelCore::caseCompare(text.substr(0, 4), "-inf") == 0)
    value = -std::numeric_limits<T>::infinity();
  else
    return kelCore::isValidNumber(text, value, true);
  return true;
}

/// The QVariant type that a raw value of the cell type must have.
template <class T>
bool hasRawType(int type)
{
  if constexpr (std::is_same_v<T, unsigned char> || std::is_same_v<T, unsigned short>)
    return type == QMetaType::Int || type == QMetaType::UInt;
  else if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, short> || std::is_same_v<T, int>)
    return type == QMetaType::Int;
  else if constexpr (std::is_same_v<T, unsigned int>)
    return type == QMetaType::UInt;
  else if constexpr (std::is_same_v<T, unsigned long>)
    return type == QMetaType::ULongLong;
  else if constexpr (std::is_same_v<T, long>)
    return type == QMetaType::LongLong;
  else
    return type == QMetaType::Double;
}

// Call this only after hasRawType has accepted the value: the QVariant conversions give 0 when
// they fail, which could not be told from a real zero.
template <class T>
T fromRaw(const QVariant& value)
{
  if constexpr (std::is_same_v<T, unsigned char> || std::is_same_v<T, unsigned short> || std::is_same_v<T, unsigned int>)
    return static_cast<T>(value.toUInt());
  else if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, short> || std::is_same_v<T, int>)
    return static_cast<T>(value.toInt());
  else if constexpr (std::is_same_v<T, unsigned long>)
    return static_cast<T>(value.toULongLong());
  else if constexpr (std::is_same_v<T, long>)
    return static_cast<T>(value.toLongLong());
  else
    return static_cast<T>(value.toDouble());
}

}

QString displayText(
  const DataTableRowT& row, uint64_t columnId, UTILS::VariableType_t type, const kelCore::UnitContextFormatter& formatter)
{
  const DataTableCell* cell = row.cellOf(columnId);
  // The missing cell is tested before the type, so a null cell of unknown type still shows the
  // null text.
  if (cell == nullptr)
    return NULL_CELL;
  if (type == UTILS::VT_UNKNOWN)
    return "Unknown";
  QString text;
  // The last branch gives digits for the 8-bit types too: an unsigned char of 65 promotes to int
  // and shows as "65", not as a letter.
  visitCellType(type, [&](auto tag) {
    using T = typename decltype(tag)::type;
    if constexpr (isText<T>)
      text = QString::fromStdString(valueOf<T>(*cell));
    else if constexpr (isBlob<T>)
      text = "BLOB";
    else if constexpr (std::is_floating_point_v<T>)
      text = QString::fromStdString(floatText(valueOf<T>(*cell), formatter));
    else
      text = QString::number(valueOf<T>(*cell));
  });
  return text;
}

// Gives each number the QVariant type that hasRawType asks for: 8-bit and 16-bit integers become
// int, and a float becomes a double. Change the two together, or a copied number would be refused
// when it is set again. A blob has no raw form and gives a null QVariant, as a missing cell does.
QVariant rawValue(const DataTableRowT& row, uint64_t columnId, UTILS::VariableType_t type)
{
  const DataTableCell* cell = row.cellOf(columnId);
  if (cell == nullptr)
    return {};
  QVariant value;
  visitCellType(type, [&](auto tag) {
    using T = typename decltype(tag)::type;
    if constexpr (isText<T>)
      value = QString::fromStdString(valueOf<T>(*cell));
    else if constexpr (std::is_floating_point_v<T>)
      value = static_cast<double>(valueOf<T>(*cell));
    else if constexpr (std::is_same_v<T, unsigned int>)
      value = static_cast<uint>(valueOf<T>(*cell));
    else if constexpr (std::is_same_v<T, unsigned long>)
      value = static_cast<qulonglong>(valueOf<T>(*cell));
    else if constexpr (std::is_same_v<T, long>)
      value = static_cast<qlonglong>(valueOf<T>(*cell));
    else if constexpr (!isBlob<T>)
      value = static_cast<int>(valueOf<T>(*cell));
  });
  return value;
}

bool differ(const DataTableRowT& a, const DataTableRowT& b, uint64_t columnId, UTILS::VariableType_t type)
{
  const DataTableCell* cellA = a.cellOf(columnId);
  const DataTableCell* cellB = b.cellOf(columnId);
  // Two missing cells are equal, and a missing one differs from any present one, even from a zero
  // or an empty string.
  if (cellA == nullptr || cellB == nullptr)
    return (cellA == nullptr) != (cellB == nullptr);
  bool different = false;
  visitCellType(type, [&](auto tag) {
    using T = typename decltype(tag)::type;
    // Blobs are compared by their bytes. The other types use their own operator, so floating-point
    // cells have no tolerance here: the smallest change counts.
    if constexpr (isBlob<T>)
      different = !sameBytes(valueOf<T>(*cellA), valueOf<T>(*cellB));
    else
      different = valueOf<T>(*cellA) != valueOf<T>(*cellB);
  });
  return different;
}

bool isEditable(UTILS::VariableType_t type)
{
  // A blob has no text to edit, as displayText shows the same word for each one, and an unknown
  // type gives no way to parse.
  return type != UTILS::VT_UNKNOWN && type != UTILS::VT_BLOB;
}

int setFromText(DataTableRowT& row, uint64_t columnId, UTILS::VariableType_t type, const std::string& text, bool& changed)
{
  if (text == NULL_CELL)
  {
    // This has to be read before the removal, after which it would be false every time. Clearing a
    // cell that is already null thus succeeds without reporting a change.
    changed = row.cellOf(columnId) != nullptr;
    row.removeCell(columnId);
    return 0;
  }
  bool stored = false;
  visitCellType(type, [&](auto tag) {
    using T = typename decltype(tag)::type;
    if constexpr (isText<T>)
    {
      // Outer white space is dropped, so a typed "  abc " is stored as "abc".
      setCellValueT(row.cells, columnId, kelCore::StringUtils::trim(text, kelCore::STR_WHITE_SPACE_CHARS));
      stored = true;
    }
    else if constexpr (!isBlob<T>)
    {
      T parsed{};
      if constexpr (std::is_floating_point_v<T>)
        stored = parseFloat(text, parsed);
      else
        stored = kelCore::isValidNumber(text, parsed, true);
      // The row is touched only after a successful parse, so refused text leaves the old cell in
      // place.
      if (stored)
        setCellValueT(row.cells, columnId, parsed);
    }
  });
  // Blobs and unknown types end here as well, since no branch above stores anything for them.
  // changed keeps the caller's value on a refusal.
  if (!stored)
    return 1;
  // Set even when the parsed value equals the old one.
  changed = true;
  return 0;
}

int setFromValue(DataTableRowT& row, uint64_t columnId, UTILS::VariableType_t type, const QVariant& value)
{
  if (value.isNull())
  {
    row.removeCell(columnId);
    return 0;
  }
  bool accepted = true;
  visitCellType(type, [&](auto tag) {
    using T = typename decltype(tag)::type;
    if constexpr (!isText<T> && !isBlob<T>)
    {
      // The type is checked before the conversion, so that a double pasted into an integer column
      // is refused, not rounded.
      accepted = hasRawType<T>(value.userType());
      if (accepted)
        setCellValueT(row.cells, columnId, fromRaw<T>(value));
    }
  });
  return accepted ? 0 : 1;
}

}
