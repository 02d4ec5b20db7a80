#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <QVariant>
#include <QtPlugin>
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIMouseEvent.h"

class QWidget;

namespace kelCore
{
class Units;
}

namespace QtSep
{

/// The display of a cell without a value; given to a text setter, it clears the field.
inline constexpr char EMPTY_CELL[] = "--";

/**
 * One entity's editable data of one kind as a table of time-tagged rows. A source keeps a local copy of
 * the entity's data, holds every edit there and writes the copy back to the host only on commitChanges.
 * Column 0 is the row's time (seconds since the scenario reference year, -1 for a static row). Each
 * loaded row keeps its loaded values beside its edited ones; a cell is dirty when the two differ.
 *
 * The protected helpers parse the user's text and raw values, compare optional values for the dirty
 * test and name referenced entities. Every setter returns 0 on success and 1 on refusal; a refusal
 * changes none of its outputs, and a success always sets the dirty output.
 */
class DataSource
{
public:
  /// The view of a cell that data returns.
  enum Role
  {
    DISPLAY = 0, ///< text in the current formats and display units; null when the cell holds no value
    RAW = 1      ///< the value in the form setData accepts back, in storage units; null without a value
  };

  virtual ~DataSource() {}

  /// Drops all rows and edits and takes the entity; with load, reads its data from the host.
  virtual void setUniqueId(uint64_t id, bool load) = 0;
  virtual uint64_t uniqueId() const = 0;
  virtual int rowCount() const = 0;
  virtual int columnCount() const = 0;
  /// The row's time; 0 outside the table.
  virtual double time(int row) const = 0;
  /// The cell under the role; an invalid QVariant outside the table.
  virtual QVariant data(int row, int column, Role role) const = 0;
  /// Whether the host worked the cell's value out from the entity's other data, where neither a file nor a feed nor
  /// the user gave it; false outside the table.
  virtual bool isWorkedOut(int /*row*/, int /*column*/) const { return false; }
  virtual std::string columnName(int column) const = 0;
  /// Whether the rows may be committed as they stand.
  virtual bool isValid() const = 0;
  virtual bool canDeleteRow() const = 0;
  virtual bool isDirty() const = 0;
  /// Whether the cell's edited value differs from its loaded one; false outside the table.
  virtual bool isDirty(int row, int column) const = 0;
  /// Writes the rows to the host; with reload, reads them back so that the source is clean.
  virtual void commitChanges(bool reload) = 0;
  /// Removes the rows, given as distinct indexes in ascending order.
  virtual void deleteRows(const std::vector<int>& rows) = 0;
  /// Sets one cell from the user's text (a QString) or a raw value; 0, or 1 with the row unchanged.
  virtual int setData(int row, int column, const QVariant& value) = 0;
  /// Restores a dirty cell's loaded value; 0, or nonzero for a clean cell.
  virtual int revert(int row, int column) = 0;
  virtual bool isColumnEditable(int column) const = 0;
  /// Moves the row so that it stands before the row that was at index to; 1 when from equals to.
  virtual int moveRow(int from, int to) = 0;
  /// The index that a copy of the row will take.
  virtual int getCopyDestination(int row) const = 0;
  /// Inserts at index to a copy of the row at from (the last row for a from outside the table).
  virtual void copyRow(int from, int to) = 0;
  virtual bool isAddedRow(int row) const = 0;
  /// The source's own control, owned by the source; null when it has none.
  virtual QWidget* widget() = 0;
  /// A mouse event in the host's view; nonzero when the source consumed it.
  virtual int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) = 0;
  /// The display units or time format changed.
  virtual void applyUnitsChange() = 0;

protected:
  // The user's text: "--" clears the field, other text must parse.
  int setDouble_(const std::string& text, double& value, bool& hasValue, bool& dirty, const kelCore::Units& fromUnits,
    const kelCore::Units& toUnits) const;
  int setColor_(const std::string& text, uint32_t& color, bool& hasValue, bool& dirty) const;
  int setBoolean_(const std::string& text, bool& flag, bool& hasValue, bool& dirty) const;
  int setInteger_(const std::string& text, int32_t& number, bool& hasValue, bool& dirty) const;
  /// "0" is a present value without a target; other text names a platform.
  int setTarget_(const std::string& text, uint64_t& id, bool& hasValue, bool& dirty) const;

  // Raw values: a null QVariant clears the field, other values must have the setter's type.
  int setDouble_(const QVariant& value, double& output, bool& hasValue, bool& dirty) const;
  int setColor_(const QVariant& value, uint32_t& output, bool& hasValue, bool& dirty) const;
  int setBoolean_(const QVariant& value, bool& output, bool& hasValue, bool& dirty) const;
  int setInteger_(const QVariant& value, int32_t& output, bool& hasValue, bool& dirty) const;
  int setTarget_(const QVariant& value, uint64_t& output, bool& hasValue, bool& dirty) const;

  /// Sets a field from setData's value through set, a call of one of the setter pairs above: with the
  /// user's text when the value is a QString, with the raw value otherwise.
  template <class Set>
  static int setTextOrRaw_(const QVariant& value, Set set)
  {
    if (value.userType() == QMetaType::QString)
      return set(value.toString().toStdString());
    return set(value);
  }

  /// An edited time in any registered time format; with allowStatic, "static" or -1 give the static time -1.
  int setTime_(const std::string& text, bool allowStatic, double& time, bool& dirty) const;
  /// A raw time (a Double); a negative time becomes -1 with allowStatic and is refused without it.
  int setTime_(const QVariant& value, bool allowStatic, double& time, bool& dirty) const;

  /// A colour cell: eight hexadecimal digits, raw the colour; null without the value.
  QVariant colorData_(bool hasColor, uint32_t color, Role role) const;
  /// An on/off cell: "On" or "Off", raw the state; null without the value.
  QVariant stateData_(bool hasState, bool state, Role role) const;

  // Equality of optional values: two absent values are equal, an absent and a present one are not.
  bool areEqual_(bool hasA, double a, bool hasB, double b) const;
  bool areAnglesEqual_(bool hasA, double a, bool hasB, double b) const;
  bool areEqual_(bool hasA, uint32_t a, bool hasB, uint32_t b) const;
  bool areEqual_(bool hasA, uint64_t a, bool hasB, uint64_t b) const;
  bool areEqual_(bool hasA, bool a, bool hasB, bool b) const;

  /// The name in the entity's header (a platform's callsign); "N/A" for a failed header or another type.
  std::string nameFromId_(uint64_t id, DOVeri::PIScenarioObjectType_t type) const;
  /// The entity's alias when the host shows aliases for it and it has one; otherwise nameFromId_.
  std::string nameOrAliasFromId_(uint64_t id, DOVeri::PIScenarioObjectType_t type) const;

  /// Whether the rows differ from the loadedRows of the last load: a dirty cell, an added row, or fewer
  /// loaded rows left (one deleted). A revert clears the dirty flag only when they do not, so that rows
  /// added or deleted still reach Apply and the questions that guard unapplied edits.
  bool hasEdits_(size_t loadedRows) const;

  /**
   * Replaces the entity's data in the host with the rows' edited entries (made from each row by
   * toWrite) through write. When the host refuses them the rows put its data as loaded back, the
   * edits stay in the table to be mended, and a warning names the entity, of the kind named by kind
   * ("beam", "gate" ...). Answers whether the host took the edits.
   */
  template <class Rows, class ToWrite, class Write>
  bool replaceEdited_(const Rows& rows, uint64_t id, const char* kind, DOVeri::PIScenarioObjectType_t type,
    ToWrite toWrite, Write write) const
  {
    std::vector<typename Rows::Entry> edited;
    for (const auto& row : rows)
      edited.push_back(toWrite(*row));
    if (rows.replaceInHost(id, edited, write))
      return true;
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "The " << kind << " " << nameFromId_(id, type)
                                                << " refused its edited data; its data as loaded was kept.\n";
    return false;
  }
};

}

Q_DECLARE_INTERFACE(QtSep::DataSource, "DataSource")
