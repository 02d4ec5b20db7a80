#pragma once

#include <string>
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIPlatformPoint.h"
#include "pluginapi/ZADezuriServices.h"

namespace PluginClient::Interfaces
{

/**
 * The contract of the live-logging service (LIVE_LOGGING_SERVICE_NAME) that
 * the file writer provides; the host's live-logging client hands it to the
 * data API's live-logging requests. The host sets the file, the overwrite,
 * interval, date and halt and start times in that order, then starts the
 * logging; start and stop answer ZADezuri::PIRecording_t values.
 *
 * While the scenario runs live the host's data calls echo every change they
 * make to the store here: each echo takes the host's current scenario time
 * first and the values as the plug-in gave them; no result is read. A service
 * overrides the echoes it records; the others do nothing.
 */
class LiveLoggingInterface : public ZADezuri::BindableInterface
{
public:
  /// The file name as stored.
  virtual std::string filename() const = 0;
  virtual void setFilename(const std::string& filename) = 0;
  virtual bool forceOverwrite() const = 0;
  virtual void setForceOverwrite(bool overwrite) = 0;
  /// Writes whether a new file is started every interval, and the interval in seconds.
  virtual void interval(bool& useInterval, double& seconds) const = 0;
  /// Starts a new file every interval seconds when use is true.
  virtual void setInterval(bool use, double seconds) = 0;
  virtual bool organizeByDate() const = 0;
  virtual void setOrganizeByDate(bool organize) = 0;
  /// The scenario time at which logging starts later; -1 for none.
  virtual double startTime() const = 0;
  /// The scenario time at which logging starts.
  virtual void setStartTime(double seconds) = 0;
  /// The scenario time at which logging halts; -1 for none.
  virtual double haltTime() const = 0;
  /// The scenario time at which logging halts; -1 for none.
  virtual void setHaltTime(double seconds) = 0;
  /// Starts logging at the current scenario time.
  virtual int startLogging(double currentTime) = 0;
  virtual int stopLogging() = 0;

  /// What a flush asks of the recorded entity.
  enum FlushType
  {
    FLUSH_NONRECURSIVE = 0, ///< a flush of the entity's data of any type but the recursive one
    FLUSH_REMAPPED = 1,      ///< a newly announced platform mapped onto an entity already held
    FLUSH_RECURSIVE = 2      ///< a flush of the entity and of the entities it hosts
  };

  // Entities: the time, the new id, then the host id where the kind has a host, as the creation call got them.
  virtual void createPlatform(double, unsigned long, const DOVeri::PIPlatformHeader*, const DOVeri::PIPlatformPoint*) {}
  /// The flag is the beam's first on/off state; likewise for a gate.
  virtual void createBeam(double, unsigned long, unsigned long, const DOVeri::PIBeamHeader*,
                          const DOVeri::PIBeamPoint*, bool)
  {
  }
  virtual void createGate(double, unsigned long, unsigned long, const DOVeri::PIGateHeader*,
                          const DOVeri::PIGatePoint*, bool)
  {
  }
  virtual void createLob(double, unsigned long, unsigned long, const DOVeri::PILobHeader*) {}
  /// The last argument is the laser's original id.
  virtual void createLaser(double, unsigned long, unsigned long, const DOVeri::PILaserHeader*, unsigned long) {}
  virtual void createCustomRendering(double, unsigned long, unsigned long, const DOVeri::PICustomRenderingHeader*) {}

  // Points: the time, the entity id, then the point, or its data time and value.
  virtual void addDataPoint(double, unsigned long, const DOVeri::PIPlatformPoint*) {}
  virtual void addDataPoint(double, unsigned long, const DOVeri::PIBeamPoint*) {}
  virtual void addDataPoint(double, unsigned long, const DOVeri::PIGatePoint*) {}
  virtual void addDataPoint(double, unsigned long, const DOVeri::PILobPoint*) {}
  virtual void addLaserOriDataPoint(double, unsigned long, const DOVeri::PILaserPoint*) {}
  virtual void addLaserMaxRangeDataPoint(double, unsigned long, double, double) {}
  virtual void addLaserWidthDataPoint(double, unsigned long, double, int) {}
  virtual void addLaserOffsetDataPoint(double, unsigned long, const DOVeri::PILaserOffset*) {}
  virtual void addLobDrawStyle(double, unsigned long, const DOVeri::PILobDrawStyle*) {}

  // Category and generic data, data tables
  virtual void addCategoryData(double, unsigned long, const DOVeri::PICategoryDataPoint*) {}
  virtual void createGenericData(double, unsigned long, const DOVeri::PIGenericDataPoint*) {}
  /// The time, the new table id, its owner and its name.
  virtual void addDataTable(double, long, unsigned long, const std::string&) {}
  /// The time, the table id, the caller's column-id pointer (may be null), the name, storage type and unit.
  virtual void addDataTableColumn(double, long, long*, const std::string&, UTILS::VariableType_t, UTILS::UnitType_t)
  {
  }
  virtual void addDataTableRow(double, long, const DataTableRowT*) {}
  virtual void removeDataTable(double, long) {}

  // Projectors
  /// The time, the new id, the host id and the name.
  virtual void addProjector(double, unsigned long, unsigned long, const std::string&) {}
  virtual void removeProjector(double, unsigned long) {}
  /// The time, the id, the data time and the field of view in degrees.
  virtual void addProjectorFOV(double, unsigned long, const double&, double) {}
  virtual void addProjectorOnOff(double, unsigned long, const double&, bool) {}
  virtual void setProjectorRasterFilename(double, unsigned long, const std::string&) {}

  // Removal, flushes and properties over time
  /// The flag forces the removal in live mode.
  virtual void removePlatformBeamOrGate(double, unsigned long, bool) {}
  virtual void flushEntityData(double, unsigned long, FlushType) {}
  /// The time, the id, the value and the data time it holds from; likewise colour and target.
  virtual void setStatus(double, unsigned long, DOVeri::PIVisibilityStatus_t, double) {}
  virtual void setColor(double, unsigned long, unsigned int, double) {}
  virtual void setTarget(double, unsigned long, unsigned long, double) {}
};

}
