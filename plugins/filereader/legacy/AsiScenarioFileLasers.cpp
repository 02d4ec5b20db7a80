// The laser pass of the legacy import: every laser under the platform its host name names, with the
// rows of its attribute table inside the time window and its category data.

#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriNotify.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCell.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/scenario/LaserStoreUD.h"
#include "plugins/filereader/scenario/LaserUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "core/time/TimeStamp.h"

namespace
{

/// The cell's value, or the fallback when it cannot give one of that type.
template <typename T>
T cellValue(const DataTableCell* cell, T fallback)
{
  // getValue writes into a copy, and on failure the fallback itself is returned, so nothing a
  // failed read may have left in value gets out.
  T value = fallback;
  if (!cell || cell->getValue(value) != 0)
    return fallback;
  return value;
}

/// Sends each row of a laser's attribute table inside the time window (rows of a negative time always).
class TransmitLaserDataPointFunctor : public PerDataTableRowFunctor
{
public:
  // Keeps the pointers without owning them, so the model, bounds and laser must outlive the walk
  // over the rows.
  TransmitLaserDataPointFunctor(uint64_t hostId, const ScenarioUD* model, const kelCore::TimeStamp* lowerBound,
    const kelCore::TimeStamp* upperBound, const LaserUD* laser)
    : hostId_(hostId), model_(model), lowerBound_(lowerBound), upperBound_(upperBound), laser_(laser)
  {
  }

  bool operator()(const DataTableRowT& row) override
  {
    if (!laser_)
      return true;
    const double t = row.time;
    if (t >= 0.0)
    {
      // Row times are seconds from the model's reference year and must become a full time stamp to
      // be compared. Both bounds are inclusive: with a window of 100 to 200, rows at 100 and 200
      // pass and one at 201 is skipped.
      const kelCore::TimeStamp stamp(model_->dataFormat.referenceYear, kelCore::Seconds(t));
      if ((upperBound_ && stamp > *upperBound_) || (lowerBound_ && stamp < *lowerBound_))
        return true;
    }
    // Angles and coordinates arrive in separate cells, so each point is gathered over the whole
    // row and sent once after the loop. A part without a cell stays 0: a row with only an
    // elevation of 30 sends (0, 30, 0).
    DOVeri::PILaserPoint orientation(t, 0.0, 0.0, 0.0);
    DOVeri::PILaserOffset offset(t, 0.0, 0.0, 0.0);
    bool hasOrientation = false;
    bool hasOffset = false;
    const Laser& l = *laser_;
    // Each cell is matched by column id to one role, the first that fits. A colour cell has its
    // four bytes reversed on the way, so 0x11223344 is sent as 0x44332211, and an unreadable one
    // gives 0xFFFFFFFF.
    for (const auto& cell : row.cells)
    {
      const uint64_t column = cell.first;
      // Guards the comparisons below: a role whose column id is unset as NO_COLUMN would otherwise
      // match this cell.
      if (column == Laser::NO_COLUMN)
        continue;
      // A cell that cannot be read counts as 0 and hides the laser from this time on.
      if (column == l.onColumnId)
        DOVeri::setStatus(hostId_,
          cellValue<unsigned char>(cell.second, 0) != 0 ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN, t);
      else if (column == l.ori1ColumnId || column == l.ori2ColumnId || column == l.ori3ColumnId)
      {
        double& angle = column == l.ori1ColumnId   ? orientation.azimuth
                        : column == l.ori2ColumnId ? orientation.elevation
                                                   : orientation.roll;
        angle = cellValue<double>(cell.second, 0.0);
        hasOrientation = true;
      }
      else if (column == l.maxRangeColumnId)
        DOVeri::addLaserMaxRangeDataPoint(hostId_, t, cellValue<double>(cell.second, 0.0));
      else if (column == l.widthColumnId)
        DOVeri::addLaserWidthDataPoint(hostId_, t, cellValue<int>(cell.second, 1));
      else if (column == l.colorColumnId)
        DOVeri::setColor(hostId_, __builtin_bswap32(cellValue<unsigned int>(cell.second, 0xFFFFFFFFu)), t);
      else if (column == l.posXColumnId || column == l.posYColumnId || column == l.posZColumnId)
      {
        double& coordinate = column == l.posXColumnId ? offset.x : column == l.posYColumnId ? offset.y : offset.z;
        coordinate = cellValue<double>(cell.second, 0.0);
        hasOffset = true;
      }
    }
    // Sent only if the row had an angle cell, so a row that changes just the colour or width does
    // not reset the orientation to zero.
    if (hasOrientation)
      DOVeri::addLaserOriDataPoint(hostId_, &orientation);
    if (hasOffset)
      DOVeri::addLaserOffsetDataPoint(hostId_, &offset);
    return true;
  }

private:
  uint64_t hostId_;
  const ScenarioUD* model_;
  const kelCore::TimeStamp* lowerBound_;
  const kelCore::TimeStamp* upperBound_;
  const LaserUD* laser_;
};

}

void AsiScenarioFile::transmitLaserData_(const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound)
{
  if (!scenario_)
    return;
  for (const auto& entry : scenario_->laserStore().lasers())
  {
    if (printer_ && printer_->incrementTransmits())
      return;
    const auto* laser = dynamic_cast<const LaserUD*>(entry.second.get());
    // The table supplies every data point, so a laser without one is not created at all.
    if (!laser || !laser->dataTable())
      continue;
    // The platform is looked up in the host by name, not through the id mapping used for beams and
    // gates, so it must exist there under that name.
    const uint64_t platform = DOVeri::findPlatform(laser->getHostName());
    if (platform == 0)
    {
      ZADezuri::notify("Unable to find laser host.\n", ZADezuri::NOTIFY_ERROR);
      continue;
    }
    // A laser that already has a host id is reused, and the rows below are added to it.
    uint64_t hostId = getPluginId_(laser->getLaserID());
    if (hostId == 0)
    {
      const double* origin = laser->getRefLLA();
      const DOVeri::PILaserHeader header(laser->getLaserName(),
        DOVeri::PICoordReferenceFrame(convertCoordinateSystemFlag(laser->getCoordSystem()), DOVeri::PIPoint(origin),
          DOVeri::PI_VERTDATA_WGS84, 0.0, DOVeri::PI_MAGVAR_TRUE, 0.0, 0.0, 0.0, 0.0, 0.0),
        laser->getAzElBodyFlag());
      hostId = DOVeri::createLaser(platform, &header, laser->getOriginalID());
      if (hostId == 0)
      {
        ZADezuri::notify("Unable to create laser.\n", ZADezuri::NOTIFY_ERROR);
        continue;
      }
      // Must come before the category data, which is passed the laser and not its host id.
      rememberHostId_(*laser, hostId);
    }
    TransmitLaserDataPointFunctor rows(hostId, scenario_.get(), lowerBound, upperBound, laser);
    // Both limits are open so that the functor sees every row. It applies the window itself, which
    // lets it keep the rows of negative time.
    laser->dataTable()->forEachRow(-1.0, -1.0, &rows);
    transmitCategoryData_(laser, &scenario_->categoryManager, lowerBound, upperBound);
  }
}
