#include "plugins/scenarioeditor/pointeditor/BeamDataSource.h"

#include <cfloat>
#include <cmath>
#include <QVariantList>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/Units.h"
#include "core/time/Angle.h"
#include "core/time/UnitContext.h"
#include "core/time/UnitContextFormatter.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "plugins/scenarioeditor/pointeditor/RowEdits.h"

namespace QtSep
{
namespace
{

enum Column : int
{
  TIME = 0,
  AZIMUTH,
  ELEVATION,
  LENGTH,
  COLOR,
  STATE,
  TARGET
};

/// The length of a beam's first point.
constexpr double FIRST_LENGTH = 1000.0;

UpdatesSource::UpdateColumn updateColumn(int column)
{
  return static_cast<UpdatesSource::UpdateColumn>(column - COLOR);
}

}

void BeamDataSource::Pair::setPoint(const DOVeri::PIBeamPoint& point)
{
  loaded.point = edited.point = point;
  loaded.hasPoint = edited.hasPoint = true;
}

BeamDataSource::BeamDataSource(const kelCore::UnitContextFormatter& formatter, const kelCore::UnitContext& units)
  : formatter_(formatter),
    units_(units),
    columnNames_{"Time", "Azimuth", "Elevation", "Length", "Color (RGBA)", "State", "Target"}
{
}

BeamDataSource::~BeamDataSource() = default;

void BeamDataSource::setUniqueId(uint64_t id, bool load)
{
  rows_.clear();
  if (load && id != 0)
  {
    DOVeri::PIBeamHeader header("UNKNOWN");
    DOVeri::getHeader(id, &header);
    targetBeam_ = header.beamType == DOVeri::PI_BEAMTYPE_TARGET;
    // Every commit replaces all of the beam's data, so the whole time line is read, before 0 included.
    const double first = -DBL_MAX;
    const double last = DBL_MAX;
    if (!targetBeam_)
    {
      std::vector<DOVeri::PIBeamPoint> points;
      DOVeri::getDataPoints(id, first, last, &points);
      for (const DOVeri::PIBeamPoint& point : points)
        rows_.getOrCreate(point.time).setPoint(point);
    }
    readUpdates_(rows_, id, first, last);
  }
  rows_.keepLoaded();
  dirty_ = false;
  uniqueId_ = id;
}

double BeamDataSource::time(int row) const
{
  return rows_.contains(row) ? rows_[row].edited.time : 0.0;
}

QVariant BeamDataSource::data(int row, int column, Role role) const
{
  if (!rows_.contains(row) || column < 0 || column >= columnCount())
    return {};
  const Entry& entry = rows_[row].edited;
  const bool display = role == DISPLAY;
  switch (column)
  {
  case TIME:
    return display ? QVariant(QString::fromStdString(formatter_.formatTime(entry.time))) : QVariant(entry.time);
  case COLOR:
  case STATE:
    return updateData_(entry.updates, updateColumn(column), role);
  case TARGET:
    if (display)
      return updateData_(entry.updates, TARGET_UPDATE, role);
    if (!entry.updates.hasTarget)
      return QVariantList{QString(EMPTY_CELL), QVariant()};
    return QVariantList{QString::fromStdString(entry.updates.target == 0
                                                 ? std::string("None")
                                                 : nameFromId_(entry.updates.target, DOVeri::PI_OBJECT_PLATFORM)),
      QVariant(static_cast<qulonglong>(entry.updates.target))};
  default:
    break;
  }
  if (!entry.hasPoint)
    return {};
  const double value = pointField_(entry, column);
  if (!display)
    return value;
  if (column == LENGTH)
    return QString::fromStdString(formatter_.formatDistance(value));
  return QString::fromStdString(formatter_.formatAngle(value, kelCore::EXTENTS_UNCHANGED, kelCore::DEG_SYM_NONE));
}

std::string BeamDataSource::columnName(int column) const
{
  if (column < 0 || column >= columnCount())
    return {};
  if (column == AZIMUTH || column == ELEVATION)
    return columnNames_[column] + " (" + units_.angleUnits().abbreviation() + ")";
  if (column == LENGTH)
    return columnNames_[column] + " (" + units_.distanceUnits().abbreviation() + ")";
  return columnNames_[column];
}

bool BeamDataSource::isValid() const
{
  bool content = false;
  bool on = false;
  for (const auto& row : rows_)
  {
    const Entry& edited = row->edited;
    content = content || (targetBeam_ ? edited.updates.hasTarget && edited.updates.target != 0 : edited.hasPoint);
    on = on || (edited.updates.hasState && edited.updates.state);
  }
  return content && on;
}

bool BeamDataSource::isDirty(int row, int column) const
{
  if (!rows_.contains(row))
    return false;
  const Entry& edited = rows_[row].edited;
  const Entry& loaded = rows_[row].loaded;
  switch (column)
  {
  case TIME:
    return !(std::fabs(edited.time - loaded.time) < TimeKeyedRows<Pair>::TIME_TOLERANCE);
  case AZIMUTH:
  case ELEVATION:
    return !areAnglesEqual_(edited.hasPoint, pointField_(edited, column), loaded.hasPoint, pointField_(loaded, column));
  case LENGTH:
    return !areEqual_(edited.hasPoint, edited.point.length, loaded.hasPoint, loaded.point.length);
  case COLOR:
  case STATE:
  case TARGET:
    return isUpdateDirty_(edited.updates, loaded.updates, updateColumn(column));
  default:
    return false;
  }
}

void BeamDataSource::commitChanges(bool reload)
{
  if (uniqueId_ == 0)
    return;
  if (replaceEdited_(rows_, uniqueId_, "beam", DOVeri::PI_OBJECT_BEAM, [](const Pair& row) { return row.edited; },
        [this](const std::vector<Entry>& entries) { return writePointsAndUpdates_(uniqueId_, entries); }) &&
      reload)
    setUniqueId(uniqueId_, true);
}

void BeamDataSource::deleteRows(const std::vector<int>& rows)
{
  if (RowEdits::eraseListed(rows_.rows(), rows))
    dirty_ = true;
}

int BeamDataSource::setData(int row, int column, const QVariant& value)
{
  if (!rows_.contains(row) || column < 0 || column >= columnCount())
    return 1;
  Entry& entry = rows_[row].edited;
  const bool text = value.userType() == QMetaType::QString;
  const std::string typed = text ? value.toString().toStdString() : std::string();
  switch (column)
  {
  case TIME:
    return text ? setTime_(typed, false, entry.time, dirty_) : setTime_(value, false, entry.time, dirty_);
  case AZIMUTH:
  case ELEVATION:
  case LENGTH:
  {
    const bool angle = column != LENGTH;
    return text ? setDouble_(typed, pointField_(entry, column), entry.hasPoint, dirty_,
                    angle ? units_.angleUnits() : units_.distanceUnits(),
                    angle ? kelCore::Units::RADIANS : kelCore::Units::METERS)
                : setDouble_(value, pointField_(entry, column), entry.hasPoint, dirty_);
  }
  default:
    return setUpdate_(entry.updates, updateColumn(column), value, dirty_);
  }
}

int BeamDataSource::revert(int row, int column)
{
  if (!isDirty(row, column))
    return 1;
  Entry& edited = rows_[row].edited;
  const Entry& loaded = rows_[row].loaded;
  switch (column)
  {
  case TIME:
    edited.time = loaded.time;
    break;
  case AZIMUTH:
  case ELEVATION:
  case LENGTH:
    edited.hasPoint = loaded.hasPoint;
    pointField_(edited, column) = pointField_(loaded, column);
    break;
  default:
    revertUpdate_(edited.updates, loaded.updates, updateColumn(column));
    break;
  }
  if (!anyCellDirty_())
    dirty_ = false;
  return 0;
}

bool BeamDataSource::isColumnEditable(int column) const
{
  return !(targetBeam_ && (column == AZIMUTH || column == ELEVATION || column == LENGTH));
}

int BeamDataSource::moveRow(int from, int to)
{
  return RowEdits::move(rows_.rows(), from, to);
}

int BeamDataSource::getCopyDestination(int row) const
{
  return RowEdits::copyDestination(rowCount(), row);
}

void BeamDataSource::copyRow(int from, int to)
{
  dirty_ = true;
  if (rows_.empty())
  {
    const double time = DOVeri::getEarliestTime(DOVeri::getObjectHost(uniqueId_));
    auto row = std::make_unique<Pair>(time);
    if (targetBeam_)
      row->loaded.updates.hasTarget = row->edited.updates.hasTarget = true;
    else
      row->setPoint(DOVeri::PIBeamPoint(time, 0.0, 0.0, FIRST_LENGTH));
    row->added = true;
    rows_.rows().push_back(std::move(row));
    return;
  }
  auto copy = std::make_unique<Pair>(rows_[RowEdits::copySource(rowCount(), from)]);
  copy->added = true;
  RowEdits::insertAt(rows_.rows(), to, std::move(copy));
}

bool BeamDataSource::isAddedRow(int row) const
{
  return rows_.contains(row) && rows_[row].added;
}

double& BeamDataSource::pointField_(Entry& entry, int column)
{
  switch (column)
  {
  case AZIMUTH:
    return entry.point.azimuth;
  case ELEVATION:
    return entry.point.elevation;
  default:
    return entry.point.length;
  }
}

double BeamDataSource::pointField_(const Entry& entry, int column)
{
  return pointField_(const_cast<Entry&>(entry), column);
}

}
