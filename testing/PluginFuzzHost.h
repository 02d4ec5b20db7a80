#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/PIBase.h"
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/NullDoVeri.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/server/PluginClientData.h"

/**
 * The host that the fuzz targets of plug-in code meet: the plug-in server's real dispatcher in front of a
 * scenario stand-in. The stand-in answers a reference year and the scenario's coordinate frame, creates
 * every entity and data table it is asked for under a new id, keeps the platforms' points and the tables'
 * columns, and takes every other write. Like the host, it refuses (answers id 0 to) an entity on a host
 * that cannot hold its kind. A create on a host it never made, and a write to an entity or a table it
 * never made (the scenario, id 0, included), end the run: a plug-in must never send them.
 */
namespace kelTest
{

/// The scenario data of the stand-in.
class ScenarioStandIn : public PIServer::NullDoVeri
{
public:
  /// The frame answered for the scenario: an origin off the equator with tangent-plane offsets and an
  /// inertial reference time, so that every coordinate system differs from the others.
  static DOVeri::PICoordReferenceFrame frame();

  /// Forgets every entity and table.
  void clear();
  /// Counts the creates and refusals from now on and refuses the creates from the count on; -1 refuses none.
  void refuseCreatesFrom(int count)
  {
    refuseFrom_ = count;
    creates_ = 0;
    refusals_ = 0;
  }
  /// The number of creates asked for since the last clear or refuseCreatesFrom, refused ones included.
  int creates() const { return creates_; }
  /// The number of creates refused since then.
  int refusals() const { return refusals_; }

  int getReferenceYear() override { return 2024; }
  int getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame* frame) override;
  double getLatitudeOrigin() override { return frame().originLLA.x; }
  double getLongitudeOrigin() override { return frame().originLLA.y; }
  double getAltitudeOrigin() override { return frame().originLLA.z; }

  unsigned long createPlatform(DOVeri::PIPlatformHeader const* header, DOVeri::PIPlatformPoint const* point) override;
  unsigned long createBeam(unsigned long host, DOVeri::PIBeamHeader const*, DOVeri::PIBeamPoint const*, bool) override;
  unsigned long createGate(unsigned long host, DOVeri::PIGateHeader const*, DOVeri::PIGatePoint const*, bool) override;
  unsigned long createLobGroup(unsigned long host, DOVeri::PILobHeader const*) override;
  unsigned long createLaser(unsigned long host, DOVeri::PILaserHeader const*, unsigned long) override;
  unsigned long createProjector(unsigned long host, DOVeri::PIProjectorHeader const*) override;
  unsigned long createCustomRendering(unsigned long host, DOVeri::PICustomRenderingHeader const*) override;
  DOVeri::PIScenarioObjectType_t getObjectType(unsigned long id) override;
  unsigned long getObjectHost(unsigned long id) override;

  using PIServer::NullDoVeri::addDataPoints;
  using PIServer::NullDoVeri::getDataPoints;
  int addDataPoint(unsigned long id, DOVeri::PIPlatformPoint const* point) override;
  int addDataPoints(unsigned long id, std::vector<DOVeri::PIPlatformPoint> const* points) override;
  int getDataPoints(unsigned long id, double begin, double end, std::vector<DOVeri::PIPlatformPoint>* points,
    DOVeri::PICoordReferenceFrame const& frame) override;
  int flushEntityData(unsigned long id, DOVeri::FlushType type) override;
  int addDataPoint(unsigned long id, DOVeri::PIBeamPoint const*) override { return written_(id); }
  int addDataPoint(unsigned long id, DOVeri::PIGatePoint const*) override { return written_(id); }
  int addDataPoint(unsigned long id, DOVeri::PILobPoint const*) override { return written_(id); }
  int addLaserOriDataPoint(unsigned long id, DOVeri::PILaserPoint const*) override { return written_(id); }
  int addLaserMaxRangeDataPoint(unsigned long id, double, double) override { return written_(id); }
  int addLaserWidthDataPoint(unsigned long id, double, int) override { return written_(id); }
  int addLaserOffsetDataPoint(unsigned long id, DOVeri::PILaserOffset const*) override { return written_(id); }
  int addLobGroupDrawStyle(unsigned long id, DOVeri::PILobDrawStyle const*) override { return written_(id); }
  int addProjectorFOV(unsigned long id, double, double) override { return written_(id); }
  int addProjectorOnOff(unsigned long id, double, bool) override { return written_(id); }
  int createGenericData(unsigned long id, DOVeri::PIGenericDataPoint const*) override { return written_(id); }
  int deleteGenericData(unsigned long id, std::string const&) override { return written_(id); }
  int addCategoryData(unsigned long id, DOVeri::PICategoryDataPoint const*) override { return written_(id); }
  int removeCategoryData(unsigned long id, DOVeri::PICategoryDataPoint const*) override { return written_(id); }
  void setStatus(unsigned long id, DOVeri::PIVisibilityStatus_t, double) override { written_(id); }
  void setColor(unsigned long id, unsigned int, double) override { written_(id); }
  void setTarget(unsigned long id, unsigned long, double) override { written_(id); }

  // The table calls answer 1 for success.
  int addDataTable(unsigned long owner, std::string const& name, std::vector<std::string> const* names,
    std::vector<UTILS::VariableType_t> const* types, long* table) override;
  int findDataTable(unsigned long owner, std::string const& name, long* table) override;
  int getAllDataTableIDs(unsigned long owner, std::vector<long>* tables) override;
  std::string getDataTableName(long table) override;
  int getDataTableColumns(long table, std::vector<long>* columns) override;
  int removeDataTable(long table) override;
  int setDataTableColumnUnits(long table, std::vector<UTILS::UnitType_t> const* units) override;
  int getDataTableColumnName(long table, long column, std::string* name) override;
  int getDataTableColumnUnits(long table, long column, UTILS::UnitType_t* units) override;
  int getDataTableColumnStorageType(long table, long column, UTILS::VariableType_t* type) override;
  int addDataTableRow(long table, DataTableRowT const* row) override;

private:
  struct Entity
  {
    DOVeri::PIScenarioObjectType_t type;
    unsigned long host;
    std::vector<DOVeri::PIPlatformPoint> points;
  };
  struct Column
  {
    std::string name;
    UTILS::VariableType_t type;
    UTILS::UnitType_t units;
  };
  struct Table
  {
    unsigned long owner;
    std::string name;
    std::vector<Column> columns;
  };

  /// A new entity of the kind on the host, or 0 when the create is refused; a host never made ends the run.
  unsigned long create_(DOVeri::PIScenarioObjectType_t type, unsigned long host);
  /// 0 for a write to an entity made here; any other write ends the run.
  int written_(unsigned long id) const;
  /// The table made here; any other ends the run.
  Table& table_(long table);

  std::map<unsigned long, Entity> entities_;
  std::map<long, Table> tables_;
  unsigned long lastId_ = 0;
  long lastTable_ = 0;
  int creates_ = 0;
  int refusals_ = 0;
  int refuseFrom_ = -1;
};

/// Binds the client library to the dispatcher over the stand-in for the process's lifetime.
class PluginFuzzHost : public Functor__
{
public:
  PluginFuzzHost();
  ~PluginFuzzHost() override;
  PluginFuzzHost(const PluginFuzzHost&) = delete;
  PluginFuzzHost& operator=(const PluginFuzzHost&) = delete;

  /// The one host of the process, made at the first call.
  static PluginFuzzHost& instance();

  ScenarioStandIn& scenario() { return *scenario_; }

  void* operator()(void* context, PIServerFunctions_t code, void* record) override;
  void* Call(void* context, PIServerFunctions_t code, void* record) override;

private:
  std::shared_ptr<ScenarioStandIn> scenario_;
  PIServer::PluginApiContext context_{nullptr};
  std::unique_ptr<PIServer::Demarshall> dispatcher_;
  PluginClientData plugin_{"plugin.so"};
};

}
