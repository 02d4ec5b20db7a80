#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/Units.h"
#include "core/time/Angle.h"
#include "core/time/UnitContext.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/DataSource.h"
#include "plugins/scenarioeditor/pointeditor/RowEdits.h"
#include "plugins/scenarioeditor/pointeditor/TimeKeyedRows.h"

namespace QtSep
{

/// What a number column holds: an angle (shown and typed in the display angle units, stored in radians)
/// or a distance (display distance units, metres); NONE for the other columns. A column's name carries
/// the units of its measure.
enum class Measure
{
  NONE,
  ANGLE,
  DISTANCE
};

/// The columns first to first + N - 1 of a source, which show the fields of its entries' point in
/// order, each of its measure; an entry holds the point as point, marked by hasPoint.
template <class Point, int N>
struct PointColumns
{
  struct Field
  {
    double Point::*value;
    Measure measure;
  };

  bool contains(int column) const { return column >= first && column < first + N; }
  /// NONE outside the columns.
  Measure measureOf(int column) const { return contains(column) ? fields[column - first].measure : Measure::NONE; }
  template <class Entry>
  double& field(Entry& entry, int column) const
  {
    return entry.point.*fields[column - first].value;
  }
  template <class Entry>
  double field(const Entry& entry, int column) const
  {
    return entry.point.*fields[column - first].value;
  }
  /// Gives the edited entry the loaded field of the column, and the loaded mark of the point.
  template <class Entry>
  void revert(Entry& edited, const Entry& loaded, int column) const
  {
    edited.hasPoint = loaded.hasPoint;
    field(edited, column) = field(loaded, column);
  }

  int first;
  Field fields[N];
};

/**
 * The base of the sources whose rows join several time-tagged lists of one entity by time
 * (TimeKeyedRows of EntryType): the entity, the rows, the dirty flag, the time column (column 0), the
 * row operations, the column names and the commit, shared. A source reads its lists, fills the first
 * row of an empty table and shows, compares, sets and reverts its other cells. Base is DataSource or a
 * DataSource with more shared cells.
 */
template <class EntryType, class Base = DataSource>
class TimeKeyedSource : public Base
{
public:
  using Entry = EntryType;
  using Role = DataSource::Role;

  void setUniqueId(uint64_t id, bool load) override
  {
    rows_.clear();
    if (load && id != 0)
      read_(id);
    rows_.keepLoaded();
    dirty_ = false;
    uniqueId_ = id;
  }

  uint64_t uniqueId() const override { return uniqueId_; }
  int rowCount() const override { return rows_.size(); }
  int columnCount() const override { return static_cast<int>(columnNames_.size()); }

  double time(int row) const override { return rows_.contains(row) ? rows_[row].edited.time : 0.0; }

  QVariant data(int row, int column, Role role) const override
  {
    if (!inTable_(row, column))
      return {};
    const Entry& entry = rows_[row].edited;
    if (column != TIME_COLUMN)
      return cellData_(entry, column, role);
    if (role != DataSource::DISPLAY)
      return entry.time;
    return QString::fromStdString(
      allowStatic_ && entry.time == STATIC_TIME ? std::string("Static") : formatter_.formatTime(entry.time));
  }

  std::string columnName(int column) const override
  {
    if (column < 0 || column >= columnCount())
      return {};
    switch (measureOf_(column))
    {
    case Measure::ANGLE:
      return columnNames_[column] + " (" + units_.angleUnits().abbreviation() + ")";
    case Measure::DISTANCE:
      return columnNames_[column] + " (" + units_.distanceUnits().abbreviation() + ")";
    default:
      return columnNames_[column];
    }
  }

  bool canDeleteRow() const override { return rows_.size() > 1; }
  bool isDirty() const override { return dirty_; }

  bool isDirty(int row, int column) const override
  {
    if (!inTable_(row, column))
      return false;
    const auto& pair = rows_[row];
    if (column == TIME_COLUMN)
      return !(std::fabs(pair.edited.time - pair.loaded.time) < Rows::TIME_TOLERANCE);
    return isCellDirty_(pair.edited, pair.loaded, column);
  }

  /// Writes the rows back through replaceEdited_ (the entries of toWrite_, written by write_); with
  /// reload, reads them back after the host took them.
  void commitChanges(bool reload) override
  {
    if (uniqueId_ == 0)
      return;
    beforeFlush_();
    if (this->replaceEdited_(
          rows_, uniqueId_, kind_, type_, [this](const Row& row) { return toWrite_(row); },
          [this](const std::vector<Entry>& entries) { return write_(entries); }) &&
        reload)
      setUniqueId(uniqueId_, true);
  }

  void deleteRows(const std::vector<int>& rows) override
  {
    if (RowEdits::eraseListed(rows_.rows(), rows))
      dirty_ = true;
  }

  int setData(int row, int column, const QVariant& value) override
  {
    if (!inTable_(row, column))
      return 1;
    Entry& entry = rows_[row].edited;
    if (column != TIME_COLUMN)
      return setCell_(entry, column, value);
    return this->setTextOrRaw_(
      value, [&](const auto& v) { return this->setTime_(v, allowStatic_, entry.time, dirty_); });
  }

  int revert(int row, int column) override
  {
    if (!isDirty(row, column))
      return 1;
    auto& pair = rows_[row];
    if (column == TIME_COLUMN)
      pair.edited.time = pair.loaded.time;
    else
      revertCell_(pair.edited, pair.loaded, column);
    if (!this->hasEdits_(rows_.loadedCount()))
      dirty_ = false;
    return 0;
  }

  bool isColumnEditable(int) const override { return true; }
  int moveRow(int from, int to) override { return RowEdits::move(rows_.rows(), from, to); }
  int getCopyDestination(int row) const override { return RowEdits::copyDestination(rowCount(), row); }

  void copyRow(int from, int to) override
  {
    dirty_ = true;
    if (rows_.empty())
    {
      auto row = std::make_unique<Row>(DOVeri::getEarliestTime(DOVeri::getObjectHost(uniqueId_)));
      fillFirstRow_(*row);
      row->added = true;
      rows_.rows().push_back(std::move(row));
      return;
    }
    auto copy = std::make_unique<Row>(rows_[RowEdits::copySource(rowCount(), from)]);
    copy->added = true;
    RowEdits::insertAt(rows_.rows(), to, std::move(copy));
  }

  bool isAddedRow(int row) const override { return rows_.contains(row) && rows_[row].added; }
  QWidget* widget() override { return nullptr; }
  int handleMouseEvent(PIGUI::PIMouseEventType_t, const PIGUI::PIMouseEvent&) override { return 0; }
  void applyUnitsChange() override {}

protected:
  using Rows = TimeKeyedRows<Entry>;
  using Row = typename Rows::Row;

  /// The time of a static row, which holds values for all times; only a source built with allowStatic
  /// takes it, shows it as "Static" and reads "static" or -1 as it.
  static constexpr double STATIC_TIME = -1.0;
  static constexpr int TIME_COLUMN = 0;

  /// The kind and the type name the entity in the warning of a refused commit ("beam", PI_OBJECT_BEAM).
  TimeKeyedSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units,
    std::vector<std::string> columnNames, const char* kind, DOVeri::PIScenarioObjectType_t type,
    bool allowStatic = false)
    : formatter_(formatter),
      units_(units),
      columnNames_(std::move(columnNames)),
      kind_(kind),
      type_(type),
      allowStatic_(allowStatic)
  {
  }

  /// Reads the entity's lists into the empty rows; the id is not 0.
  virtual void read_(uint64_t id) = 0;
  /// Fills the row that a copy adds to an empty table, made at the host's earliest time.
  virtual void fillFirstRow_(Row& row) const = 0;
  virtual Measure measureOf_(int column) const = 0;
  // The cells of the columns after the time, in a row of the table.
  virtual QVariant cellData_(const Entry& entry, int column, Role role) const = 0;
  virtual bool isCellDirty_(const Entry& edited, const Entry& loaded, int column) const = 0;
  virtual int setCell_(Entry& entry, int column, const QVariant& value) = 0;
  virtual void revertCell_(Entry& edited, const Entry& loaded, int column) = 0;
  /// Runs before a commit flushes the entity's data, for what the commit keeps as the host holds it.
  virtual void beforeFlush_() {}
  /// The entry that the commit writes for the row.
  virtual Entry toWrite_(const Row& row) const { return row.edited; }
  /// Writes the entries after the flush of the entity's data; false when the host refused one.
  virtual bool write_(const std::vector<Entry>& entries) const = 0;

  /// A number cell of the column's measure: null without the value, the value raw, or its display text.
  QVariant numberData_(bool hasValue, double value, int column, Role role) const
  {
    if (!hasValue)
      return {};
    if (role != DataSource::DISPLAY)
      return value;
    return QString::fromStdString(measureOf_(column) == Measure::DISTANCE
                                    ? formatter_.formatDistance(value)
                                    : formatter_.formatAngle(value, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE));
  }

  /// Angles compare modulo a turn, distances as numbers.
  bool isNumberDirty_(bool hasEdited, double edited, bool hasLoaded, double loaded, int column) const
  {
    if (measureOf_(column) == Measure::ANGLE)
      return !this->areAnglesEqual_(hasEdited, edited, hasLoaded, loaded);
    return !this->areEqual_(hasEdited, edited, hasLoaded, loaded);
  }

  /// The user's text in the display units of the column's measure, or a raw value in storage units.
  int setNumber_(const QVariant& value, double& number, bool& hasValue, int column)
  {
    if (value.userType() != QMetaType::QString)
      return this->setDouble_(value, number, hasValue, dirty_);
    const bool angle = measureOf_(column) == Measure::ANGLE;
    return this->setDouble_(value.toString().toStdString(), number, hasValue, dirty_,
      angle ? units_.angleUnits() : units_.distanceUnits(), angle ? kelCore::Units::RADIANS : kelCore::Units::METERS);
  }

  /// Whether the edited entry of any row passes the test.
  template <class Test>
  bool anyEdited_(Test test) const
  {
    for (const auto& row : rows_)
      if (test(row->edited))
        return true;
    return false;
  }

  // The cells of number columns that show point fields (see PointColumns).
  template <class Columns>
  QVariant pointData_(const Columns& columns, const Entry& entry, int column, Role role) const
  {
    return numberData_(entry.hasPoint, columns.field(entry, column), column, role);
  }
  template <class Columns>
  bool isPointDirty_(const Columns& columns, const Entry& edited, const Entry& loaded, int column) const
  {
    return isNumberDirty_(
      edited.hasPoint, columns.field(edited, column), loaded.hasPoint, columns.field(loaded, column), column);
  }
  template <class Columns>
  int setPoint_(const Columns& columns, Entry& entry, int column, const QVariant& value)
  {
    return setNumber_(value, columns.field(entry, column), entry.hasPoint, column);
  }

  const kelCore::UnitContextFormatter& formatter_;
  const kelCore::UnitContext& units_;
  uint64_t uniqueId_ = 0;
  Rows rows_;
  bool dirty_ = false;

private:
  bool inTable_(int row, int column) const { return rows_.contains(row) && column >= 0 && column < columnCount(); }

  const std::vector<std::string> columnNames_;
  const char* const kind_;
  const DOVeri::PIScenarioObjectType_t type_;
  const bool allowStatic_;
};

}
