#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include <QObject>
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/CoordinateSystem.h"
#include "pluginapi/PIPlatformPoint.h"
#include "plugins/scenarioeditor/pointeditor/DataSource.h"
#include "plugins/scenarioeditor/pointeditor/FenceSelectionWidget.h"

namespace kelCore
{
class UnitContext;
class UnitContextFormatter;
}

namespace QtSep
{

/**
 * A platform's time-space positions as 13 columns: the time, the position, the heading calculated from
 * the row before, the orientation, the speed calculated from the row before, the speed and the
 * velocity. The points stay stored in latitude, longitude and altitude; each cell is converted on
 * demand into the coordinate system and the units of the unit context, and typed text is read in the
 * same. The whole time line is read, points before 0 and the static point (-1) included. Its control is
 * the fence selection, which picks rows by a box dragged on the globe. A commit
 * replaces the platform's points with the rows in one call; when the host refuses them, the points as
 * loaded are written back instead and the edits stay. A velocity or an orientation that the host worked
 * out from the positions, and that the user typed nothing into, is written unset, so that the host works
 * it out again from the rows' new neighbours and marks it worked out; one the file gave, or the user
 * typed, even as it was shown, is written as it stands. Its cells tell that it was worked out, and a null value set
 * into them leaves the point without it, so that a copy of the platform pasted as null cells has it worked out again.
 * Where the user typed some angles of an orientation the host worked out, the others are written as the scene draws
 * them at the fix, so that only what was typed changes. A point without angles (the host holds none with Generate
 * Orientation off) shows them unset; an angle typed at it is given with the others as the scene draws such a point,
 * level and heading north, and a speed typed there goes north. A row inserted with Add leaves its velocity and
 * orientation to the host but for what the user types into it.
 */
class PlatformDataSource : public QObject, public DataSource
{
  Q_OBJECT
  Q_INTERFACES(QtSep::DataSource)

public:
  /// The columns; 1 to 3, 5 to 7 and 10 to 12 are named by the coordinate system.
  enum Column : int
  {
    TIME = 0,
    POSITION_1,
    POSITION_2,
    POSITION_3,
    CALC_HEADING,
    ORIENTATION_1,
    ORIENTATION_2,
    ORIENTATION_3,
    CALC_SPEED,
    SPEED,
    VELOCITY_1,
    VELOCITY_2,
    VELOCITY_3
  };

  PlatformDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units);
  ~PlatformDataSource() override;

  /// Names the columns after the system; the rows stay. A system outside 1 to 8 leaves no columns.
  void setCoordinateSystem(kelCore::CoordinateSystem system);

  void setUniqueId(uint64_t id, bool load) override;
  uint64_t uniqueId() const override { return uniqueId_; }
  int rowCount() const override { return static_cast<int>(entries_.size()); }
  int columnCount() const override { return static_cast<int>(columnNames_.size()); }
  double time(int row) const override;
  QVariant data(int row, int column, Role role) const override;
  /// The angles of an orientation, and the speed and velocity, that the host worked out from the positions.
  bool isWorkedOut(int row, int column) const override;
  std::string columnName(int column) const override;
  /// Two or more rows without a static one, or the single static row.
  bool isValid() const override;
  bool canDeleteRow() const override { return entries_.size() > 1; }
  bool isDirty() const override { return dirty_; }
  bool isDirty(int row, int column) const override;
  void commitChanges(bool reload) override;
  void deleteRows(const std::vector<int>& rows) override;
  int setData(int row, int column, const QVariant& value) override;
  int revert(int row, int column) override;
  bool isColumnEditable(int column) const override;
  int moveRow(int from, int to) override;
  int getCopyDestination(int row) const override;
  void copyRow(int from, int to) override;
  bool isAddedRow(int row) const override;
  QWidget* widget() override { return fence_.get(); }
  int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event) override
  {
    return fence_->handleMouseEvent(type, event) ? 1 : 0;
  }
  /// Follows the unit context's coordinate system; units are read on every call anyway.
  void applyUnitsChange() override;

signals:
  /// The times of the points that a fence selection picked, in ascending order.
  void selectedTimes(std::vector<double> times);

private:
  struct Entry
  {
    Entry(const DOVeri::PIPlatformPoint& point, bool velocityCalculated, bool orientationCalculated)
      : loaded(point), current(point), velocityCalculated(velocityCalculated),
        orientationCalculated(orientationCalculated)
    {
    }
    /// Whether the host is to work the row's velocity out from the positions: it did so for the loaded
    /// point, and no velocity was typed since.
    bool derivesVelocity() const;
    /// The same for the row's orientation: no angle of it was typed since.
    bool derivesOrientation() const;
    /// The point to write: the current one, its velocity and orientation unset where the host is to work
    /// them out, and the angles not typed of an orientation it worked out as drawn.
    DOVeri::PIPlatformPoint written() const;
    /// Whether a value was typed into the column since the point was loaded or made.
    bool typed(int column) const { return (typedColumns & (1u << column)) != 0; }

    DOVeri::PIPlatformPoint loaded;
    DOVeri::PIPlatformPoint current;
    /// Whether the host worked the loaded point's velocity out from the positions.
    bool velocityCalculated;
    /// Whether the host worked the loaded point's orientation out from the positions.
    bool orientationCalculated;
    /// The orientation the scene draws at the loaded point, read when an angle of it is typed.
    DOVeri::PIPoint drawnOrientation = loaded.orientation;
    /// The columns typed into since the point was loaded or made, a bit each; a revert clears its column's.
    unsigned typedColumns = 0;
    bool added = false;
  };

  bool inTable_(int row) const { return row >= 0 && row < rowCount(); }
  bool inColumns_(int column) const { return column >= 0 && column < columnCount(); }
  bool isLla_() const { return system_ == kelCore::COORD_SYS_LLA; }
  /// The stored point in the shown coordinate system.
  kelCore::Coordinate toShown_(const DOVeri::PIPlatformPoint& point) const;
  /// Position, orientation and velocity of a coordinate of the shown system into the stored point; angles the point
  /// does not hold stay unset.
  void fromShown_(const kelCore::Coordinate& shown, DOVeri::PIPlatformPoint& point) const;
  /// The orientation the scene draws at the fix where it interpolates the platform: the angles at the end of the
  /// leg into it, or at the start of the leg out of a first fix. Elsewhere the angles the fix holds, level where it
  /// holds none.
  DOVeri::PIPoint drawnOrientation_(const DOVeri::PIPlatformPoint& fix) const;
  /// The velocity from the row before to the row (east, north, up); zero for row 0.
  kelCore::Vec3 calculatedVelocity_(int row) const;
  /// Marks the column typed into at the row; in an earth-centred system the three angles are one orientation, so
  /// text typed into one of them marks all three.
  void markTyped_(Entry& entry, int column, bool text) const;
  /// Reads the user's text for the column into the coordinate; 1 with the coordinate unchanged.
  int setText_(kelCore::Coordinate& shown, const DOVeri::PIPoint& orientation, int column, const std::string& text) const;
  /// Writes the rows' points after a flush of the platform's points; false when the host refused one.
  template <class Rows>
  bool write_(const Rows& rows) const;

  const kelCore::UnitContextFormatter& formatter_;
  const kelCore::UnitContext& units_;
  uint64_t uniqueId_ = 0;
  std::vector<std::string> columnNames_;
  std::deque<Entry> entries_;
  /// The rows as loaded, deleted rows included: what a refused commit writes back.
  std::vector<Entry> kept_;
  bool dirty_ = false;
  kelCore::CoordinateSystem system_ = kelCore::COORD_SYS_NONE;
  kelCore::CoordinateConverter converter_;
  double eciReferenceTime_ = 0.0;
  std::unique_ptr<FenceSelectionWidget> fence_;
};

}
