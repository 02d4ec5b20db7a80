// While the scenario's clock runs live, every change the data calls make is echoed to the bound
// live-logging service with the current time first; nothing is echoed otherwise, nor what was refused.

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include "pluginserver/dataapi/DiscnManager.h"
#include "kelData/DataTableManager.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/server/LiveLoggingManager.h"
#include "pluginserver/server/ServiceManager.h"
#include "pluginserver/server/test/NullLiveLogging.h"
#include "testing/NotifyCapture.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

namespace
{

using Echoes = std::vector<std::string>;

/// Joins the values with blanks.
template <class... Values>
std::string line(const char* name, const Values&... values)
{
  // The stream's default formatting makes 100.0 print as 100 and true as 1. Expected lines go
  // through the same function, so a test may write 100 where the API passes a double. With no
  // values the result is the bare name.
  std::ostringstream out;
  out << name;
  ((out << ' ' << values), ...);
  return out.str();
}

/// The live-logging service, keeping each echo as its name and values.
class RecordingLiveLogging : public PIServerTest::NullLiveLogging, public ZADezuri::Service
{
public:
  // This call carries no time, so its echo is the bare name, unlike the others, which begin with
  // the time they were given.
  int stopLogging() override
  {
    echoes.push_back("stopLogging");
    return 0;
  }

  // Like the other creation echoes, this keeps the id, one telling header field and the time of
  // the first point. Header and point are read without a check, so both must be non-null.
  void createPlatform(double t, unsigned long id, const DOVeri::PIPlatformHeader* h,
                      const DOVeri::PIPlatformPoint* p) override
  {
    echoes.push_back(line("createPlatform", t, id, h->callsign, p->time));
  }
  // The on flag prints as 1 or 0. The host follows the entity's own id, so an exchange of the two
  // ids shows up in the comparison.
  void createBeam(double t, unsigned long id, unsigned long host, const DOVeri::PIBeamHeader* h,
                  const DOVeri::PIBeamPoint* p, bool on) override
  {
    echoes.push_back(line("createBeam", t, id, host, h->description, p->time, on));
  }
  void createGate(double t, unsigned long id, unsigned long host, const DOVeri::PIGateHeader* h,
                  const DOVeri::PIGatePoint* p, bool on) override
  {
    echoes.push_back(line("createGate", t, id, host, h->description, p->time, on));
  }
  void createLob(double t, unsigned long id, unsigned long host, const DOVeri::PILobHeader* h) override
  {
    echoes.push_back(line("createLob", t, id, host, h->description));
  }
  void createLaser(double t, unsigned long id, unsigned long host, const DOVeri::PILaserHeader* h,
                   unsigned long original) override
  {
    echoes.push_back(line("createLaser", t, id, host, h->name, original));
  }
  void createCustomRendering(double t, unsigned long id, unsigned long host,
                             const DOVeri::PICustomRenderingHeader* h) override
  {
    echoes.push_back(line("createCustomRendering", t, id, host, h->renderer));
  }
  // The overloads of addDataPoint share one name, so each records a word for its point type
  // instead. The echo thereby shows which overload the API chose.
  void addDataPoint(double t, unsigned long id, const DOVeri::PIPlatformPoint* p) override
  {
    echoes.push_back(line("platformPoint", t, id, p->time));
  }
  void addDataPoint(double t, unsigned long id, const DOVeri::PIBeamPoint* p) override
  {
    echoes.push_back(line("beamPoint", t, id, p->time));
  }
  void addDataPoint(double t, unsigned long id, const DOVeri::PIGatePoint* p) override
  {
    echoes.push_back(line("gatePoint", t, id, p->time));
  }
  void addDataPoint(double t, unsigned long id, const DOVeri::PILobPoint* p) override
  {
    echoes.push_back(line("lobPoint", t, id, p->time));
  }
  void addLaserOriDataPoint(double t, unsigned long id, const DOVeri::PILaserPoint* p) override
  {
    echoes.push_back(line("addLaserOriDataPoint", t, id, p->time));
  }
  // Two times are recorded: first the current time at which the change is logged, then the data
  // time the caller gave for the value.
  void addLaserMaxRangeDataPoint(double t, unsigned long id, double time, double maxRange) override
  {
    echoes.push_back(line("addLaserMaxRangeDataPoint", t, id, time, maxRange));
  }
  void addLaserWidthDataPoint(double t, unsigned long id, double time, int width) override
  {
    echoes.push_back(line("addLaserWidthDataPoint", t, id, time, width));
  }
  void addLaserOffsetDataPoint(double t, unsigned long id, const DOVeri::PILaserOffset* o) override
  {
    echoes.push_back(line("addLaserOffsetDataPoint", t, id, o->time));
  }
  void addLobDrawStyle(double t, unsigned long id, const DOVeri::PILobDrawStyle* s) override
  {
    echoes.push_back(line("addLobDrawStyle", t, id, s->time));
  }
  void addCategoryData(double t, unsigned long id, const DOVeri::PICategoryDataPoint* p) override
  {
    // Throws before anything is recorded, so a failed category value leaves no echo behind. The
    // brackets further down make leading and trailing blanks of the category name visible, as in
    // "[ Side ]".
    if (categoryFails)
      throw std::runtime_error("log unavailable");
    echoes.push_back(line("addCategoryData", t, id, p->time, "[" + p->category + "]"));
  }
  void createGenericData(double t, unsigned long id, const DOVeri::PIGenericDataPoint* p) override
  {
    echoes.push_back(line("createGenericData", t, id, p->time, p->tag));
  }
  void addDataTable(double t, long table, unsigned long owner, const std::string& name) override
  {
    echoes.push_back(line("addDataTable", t, table, owner, name));
  }
  // The column id comes by pointer and may be null, which is recorded as the word null. That
  // separates columns made along with their table from columns added later, whose id is passed.
  void addDataTableColumn(double t, long table, long* column, const std::string& name, UTILS::VariableType_t type,
                          UTILS::UnitType_t unit) override
  {
    echoes.push_back(line("addDataTableColumn", t, table, column ? std::to_string(*column) : "null", name,
                          int(type), int(unit)));
  }
  void addDataTableRow(double t, long table, const DataTableRowT* row) override
  {
    // Cells are written as column=value in the order the row holds them. Calling line() with an
    // empty name gives a leading blank, which substr(1) removes: 7.5 in column 0 becomes " 0=7.5",
    // where std::to_string would have written 7.500000.
    std::string cells;
    for (const auto& [column, cell] : row->cells)
    {
      double value = 0.0;
      cell->getValue(value);
      cells += " " + std::to_string(column) + "=" + line("", value).substr(1);
    }
    echoes.push_back(line("addDataTableRow", t, table, row->time) + cells);
  }
  void removeDataTable(double t, long table) override { echoes.push_back(line("removeDataTable", t, table)); }
  void addProjector(double t, unsigned long id, unsigned long host, const std::string& name) override
  {
    echoes.push_back(line("addProjector", t, id, host, name));
  }
  void removeProjector(double t, unsigned long id) override { echoes.push_back(line("removeProjector", t, id)); }
  void addProjectorFOV(double t, unsigned long id, const double& time, double fov) override
  {
    echoes.push_back(line("addProjectorFOV", t, id, time, fov));
  }
  void addProjectorOnOff(double t, unsigned long id, const double& time, bool on) override
  {
    echoes.push_back(line("addProjectorOnOff", t, id, time, on));
  }
  void setProjectorRasterFilename(double t, unsigned long id, const std::string& file) override
  {
    echoes.push_back(line("setProjectorRasterFilename", t, id, file));
  }
  void removePlatformBeamOrGate(double t, unsigned long id, bool force) override
  {
    echoes.push_back(line("removePlatformBeamOrGate", t, id, force));
  }
  // The flush type is kept as a number, which lets a test see how the kinds of flush that the data
  // calls offer are mapped to those of the log.
  void flushEntityData(double t, unsigned long id, FlushType type) override
  {
    echoes.push_back(line("flushEntityData", t, id, int(type)));
  }
  // As in the colour and target echoes below, the first time is when the change is logged and the
  // last one is the time passed with the change itself, which may be negative.
  void setStatus(double t, unsigned long id, DOVeri::PIVisibilityStatus_t status, double time) override
  {
    echoes.push_back(line("setStatus", t, id, int(status), time));
  }
  void setColor(double t, unsigned long id, unsigned int colour, double time) override
  {
    echoes.push_back(line("setColor", t, id, colour, time));
  }
  void setTarget(double t, unsigned long id, unsigned long target, double time) override
  {
    echoes.push_back(line("setTarget", t, id, target, time));
  }

  // The object is both the registered service and the interface it offers, so it hands out itself.
  // It must therefore outlive every use made through the registry.
  ZADezuri::BindableInterface* getInterface() override { return this; }
  std::string getName() const override { return PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME; }

  Echoes echoes;
  /// Whether category values fail to reach the log.
  bool categoryFails = false;
};

/// The data API with a bound live-logging service and the clock running live at 100 s.
class LiveLoggingEchoTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  // Sets up all that an echo needs: a registered service, a manager that can reach it, and a
  // running clock. Creating the host platform under these conditions is itself echoed, so the list
  // is cleared last and each test begins with an empty one.
  LiveLoggingEchoTest()
  {
    registry.registerService(&logging);
    api.setLiveLoggingManager(&manager);
    scenario.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
    scenario.setTime(100.0);
    host = platform("host", 100.0);
    logging.echoes.clear();
  }
  ~LiveLoggingEchoTest() override { registry.unregisterService(&logging); }

  RecordingLiveLogging logging;
  PIServer::ServiceManager registry;
  // The manager is built from the registry, so it has to be declared after it. Members are
  // destroyed in reverse order, which means the manager also goes before the registry and the
  // registry before the service.
  PIServer::LiveLoggingManager manager{registry};
  uint64_t host = 0;
};

TEST_F(LiveLoggingEchoTest, NewEntitiesAreEchoedAfterTheyAreStored)
{
  const DOVeri::PIBeamHeader beamHeader("radar");
  // Each first point has a time other than the clock's 100, so the current time and the point's
  // time cannot be confused in the echoes.
  const DOVeri::PIBeamPoint beamPoint(101.0, 0.1, 0.2, 1000.0);
  const uint64_t beam = api.createBeam(host, &beamHeader, &beamPoint, true);
  const DOVeri::PIGateHeader gateHeader("range gate");
  DOVeri::PIGatePoint gatePoint;
  gatePoint.time = 102.0;
  gatePoint.width = gatePoint.height = 0.1;
  gatePoint.minRange = 10.0;
  gatePoint.maxRange = 20.0;
  gatePoint.azimuth = gatePoint.elevation = 0.0;
  // The gate hangs on the beam and not on the platform, so its echo must name the beam as host. It
  // is created switched off, which gives the final 0.
  const uint64_t gate = api.createGate(beam, &gateHeader, &gatePoint, false);
  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t lob = api.createLobGroup(host, &lobHeader);
  DOVeri::PILaserHeader laserHeader;
  laserHeader.name = "pointer";
  // The 44 is simply handed on: it has to reach the log as the last value of the laser's echo.
  const uint64_t laser = api.createLaser(host, &laserHeader, 44);
  const DOVeri::PIProjectorHeader projectorHeader("lamp");
  const uint64_t projector = api.createProjector(host, &projectorHeader);
  DOVeri::PICustomRenderingHeader renderingHeader;
  renderingHeader.renderer = "sketch";
  // This rendering is created with 0 in place of a host id, and the echo carries the same 0.
  const uint64_t rendering = api.createCustomRendering(0, &renderingHeader);
  unsigned long older = 0;
  // The second way to create a projector finds its host by name and returns the new id through the
  // pointer. Its echo must look the same as that of createProjector.
  ASSERT_EQ(1, api.addProjector("torch", "host", &older));

  const DOVeri::PIPlatformHeader platformHeader("second");
  const DOVeri::PIPlatformPoint platformPoint(103.0, DOVeri::PIPoint(0.5, 0.25, 10.0));
  const uint64_t second = api.createPlatform(&platformHeader, &platformPoint);

  // The echoes are expected in the order of the calls. As whole lists are compared, an extra
  // platformPoint, beamPoint or gatePoint line for a first point would fail the test.
  const Echoes expected{line("createBeam", 100, beam, host, "radar", 101, 1),
                        line("createGate", 100, gate, beam, "range gate", 102, 0),
                        line("createLob", 100, lob, host, "bearings"),
                        line("createLaser", 100, laser, host, "pointer", 44),
                        line("addProjector", 100, projector, host, "lamp"),
                        line("createCustomRendering", 100, rendering, 0, "sketch"),
                        line("addProjector", 100, older, host, "torch"),
                        line("createPlatform", 100, second, "second", 103)};
  EXPECT_EQ(expected, logging.echoes) << "the first points of new entities are stored without their own echo";
}

TEST_F(LiveLoggingEchoTest, AcceptedPointsAreEchoedAsTheCallerGaveThem)
{
  const DOVeri::PIBeamHeader beamHeader("radar");
  const DOVeri::PIBeamPoint first(100.0, 0.1, 0.2, 1000.0);
  const uint64_t beam = api.createBeam(host, &beamHeader, &first, true);
  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t lob = api.createLobGroup(host, &lobHeader);
  DOVeri::PILaserHeader laserHeader;
  const uint64_t laser = api.createLaser(host, &laserHeader, 0);
  const DOVeri::PIProjectorHeader projectorHeader("lamp");
  const uint64_t projector = api.createProjector(host, &projectorHeader);
  // The creations above were echoed as well; clearing the list here leaves only the points that
  // follow.
  logging.echoes.clear();

  const DOVeri::PIPlatformPoint platformPoint(105.0, DOVeri::PIPoint(0.5, 0.25, 1000.0), DOVeri::PI_INVALID_POINT,
                                              DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
                                              DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  EXPECT_EQ(0, api.addDataPoint(host, &platformPoint));
  // The negative time must reach the log as -1, exactly as the caller gave it, and not as a time
  // worked out while storing the point.
  const DOVeri::PIBeamPoint beamPoint(-1.0, 0.1, 0.2, 1000.0);
  EXPECT_EQ(0, api.addDataPoint(beam, &beamPoint));
  const DOVeri::PILobPoint lobPoint(106.0, 0.3, 0.1, 500.0);
  EXPECT_EQ(0, api.addDataPoint(lob, &lobPoint));
  const DOVeri::PILaserPoint laserPoint(107.0, 0.1, 0.2, 0.0);
  EXPECT_EQ(0, api.addLaserOriDataPoint(laser, &laserPoint));
  EXPECT_EQ(0, api.addLaserMaxRangeDataPoint(laser, 108.0, 2500.0));
  EXPECT_EQ(0, api.addLaserWidthDataPoint(laser, 108.0, 3));
  const DOVeri::PILaserOffset offset(109.0, 1.0, 2.0, 3.0);
  EXPECT_EQ(0, api.addLaserOffsetDataPoint(laser, &offset));
  // The projector calls report success with 1, whereas the point calls above report it with 0.
  // Mixing up the two conventions would turn an accepted change into a refused one.
  EXPECT_EQ(1, api.addProjectorFOV(projector, 110.0, 45.0));
  EXPECT_EQ(1, api.addProjectorOnOff(projector, 111.0, true));
  EXPECT_EQ(1, api.setProjectorRasterFileName(projector, "map.png"));

  const Echoes expected{line("platformPoint", 100, host, 105),
                        line("beamPoint", 100, beam, -1),
                        line("lobPoint", 100, lob, 106),
                        line("addLaserOriDataPoint", 100, laser, 107),
                        line("addLaserMaxRangeDataPoint", 100, laser, 108, 2500),
                        line("addLaserWidthDataPoint", 100, laser, 108, 3),
                        line("addLaserOffsetDataPoint", 100, laser, 109),
                        line("addProjectorFOV", 100, projector, 110, 45),
                        line("addProjectorOnOff", 100, projector, 111, 1),
                        line("setProjectorRasterFilename", 100, projector, "map.png")};
  EXPECT_EQ(expected, logging.echoes);
}

TEST_F(LiveLoggingEchoTest, StatesColoursTargetsAndCategoryAndGenericDataAreEchoedWhenWritten)
{
  const DOVeri::PIBeamHeader beamHeader("radar");
  const DOVeri::PIBeamPoint first(100.0, 0.1, 0.2, 1000.0);
  const uint64_t beam = api.createBeam(host, &beamHeader, &first, true);
  const uint64_t target = platform("target", 100.0);
  logging.echoes.clear();

  api.setStatus(beam, DOVeri::PI_STATUS_HIDDEN, 120.0);
  // Only the first call appears in the expected list, with its time of 120. The echo thus depends
  // on a value having been written and not on the call having been made.
  api.setStatus(beam, DOVeri::PI_STATUS_HIDDEN, 121.0);  // the same state again: not written
  // The time of -1 is echoed unchanged, as is the colour, which is printed as a decimal number on
  // both sides of the comparison.
  api.setColor(beam, 0xC02040FFu, -1.0);
  api.setTarget(beam, target, 122.0);
  // The blanks around the name are deliberate test data: the log must receive the category as the
  // caller spelled it, blanks included.
  const DOVeri::PICategoryDataPoint category(123.0, " Side ", "Blue");
  EXPECT_EQ(0, api.addCategoryData(host, &category));
  const DOVeri::PIGenericDataPoint generic(-1.0, -1.0, "Note", "text");
  EXPECT_EQ(0, api.createGenericData(host, &generic));

  const Echoes expected{line("setStatus", 100, beam, 0, 120),
                        line("setColor", 100, beam, 0xC02040FFu, -1),
                        line("setTarget", 100, beam, target, 122),
                        line("addCategoryData", 100, host, 123, "[ Side ]"),
                        line("createGenericData", 100, host, -1, "Note")};
  EXPECT_EQ(expected, logging.echoes);
}

TEST_F(LiveLoggingEchoTest, ACategoryValueTheLogRefusesIsReportedAndStaysStored)
{
  logging.categoryFails = true;
  // The capture has to exist before the call, since the notice is written while the call runs.
  kelTest::NotifyCapture capture;
  const DOVeri::PICategoryDataPoint category(123.0, "Side", "Blue");
  // The call still returns 0, its value for success: a failure in the log does not undo the change
  // or reach the caller as an exception.
  EXPECT_EQ(0, api.addCategoryData(host, &category));
  EXPECT_NE(std::string::npos, capture.text().find("The following std exception was raised during addCategoryData "
                                                   "execution: Live Logging:"));
  EXPECT_NE(std::string::npos, capture.text().find("\t log unavailable"));
  std::vector<DOVeri::PICategoryDataPoint> stored;
  EXPECT_EQ(1, api.retrieveAllCategoryData(host, &stored));
}

TEST_F(LiveLoggingEchoTest, DataTablesColumnsRowsAndDrawStylesAreEchoed)
{
  const std::vector<std::string> names{"Speed", "Depth"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VariableType_t(10), UTILS::VariableType_t(10)};
  long table = 0;
  ASSERT_EQ(1, api.addDataTable(host, "Sensors", &names, &types, &table));
  long column = -1;
  // The table has two columns already, so this one becomes the third. Its id is returned through
  // the pointer and must appear in the echo, along with the unit 20. Success is 0 here, but 1 for
  // the calls that add a table or a row.
  ASSERT_EQ(0, api.addDataTableColumn(table, &column, "Heat", UTILS::VariableType_t(10), UTILS::UnitType_t(20)));
  DataTableRowT row;
  row.time = 130.0;
  row.addCell(0, new DataTableCellTyped<double>(7.5));
  ASSERT_EQ(1, api.addDataTableRow(table, &row));
  // The call is given no length, so the array needs a value for each column of the table: three by
  // now, for Speed, Depth and Heat. The echo shows them as columns 0, 1 and 2.
  const double dense[] = {1.0, 2.0, 3.0};
  ASSERT_EQ(1, api.addDataTableRowArrayToNullLessTable(table, 131.0, dense));
  EXPECT_EQ(1, api.removeDataTable(table));

  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t lob = api.createLobGroup(host, &lobHeader);
  DOVeri::PILobDrawStyle style;
  style.time = 132.0;
  EXPECT_EQ(0, api.addLobGroupDrawStyle(lob, &style));

  // A single addDataTable call gives one echo for the table and one for each of its columns, the
  // latter with a null id and unit 0. The cells are appended outside line() because they are not
  // separate values but finished text.
  const Echoes expected{line("addDataTable", 100, table, host, "Sensors"),
                        line("addDataTableColumn", 100, table, "null", "Speed", 10, 0),
                        line("addDataTableColumn", 100, table, "null", "Depth", 10, 0),
                        line("addDataTableColumn", 100, table, column, "Heat", 10, 20),
                        line("addDataTableRow", 100, table, 130) + " 0=7.5",
                        line("addDataTableRow", 100, table, 131) + " 0=1 1=2 2=3",
                        line("removeDataTable", 100, table),
                        line("createLob", 100, lob, host, "bearings"),
                        line("addLobDrawStyle", 100, lob, 132)};
  EXPECT_EQ(expected, logging.echoes);
}

TEST_F(LiveLoggingEchoTest, ATableWhoseColumnFailsIsRemovedInTheLogToo)
{
  // The repeated name makes the second column fail after the table and its first column have
  // already been made and echoed, so there is something to take back.
  const std::vector<std::string> names{"Same", "Same"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VariableType_t(10), UTILS::VariableType_t(10)};
  long table = -1;
  EXPECT_EQ(0, api.addDataTable(host, "Twice", &names, &types, &table));
  // The first echo is read by index below, so an empty list must end the test here.
  ASSERT_FALSE(logging.echoes.empty());
  // The call failed, so the table's id is taken from the first echo and not from the returned
  // value. Its text starts with the name, the time and the id, which are read in that order.
  std::istringstream first(logging.echoes[0]);
  std::string name;
  double time = 0.0;
  long made = -1;
  first >> name >> time >> made;
  // The refused second column has no echo. The removal must follow, or a log played in order would
  // keep a table that the store, as checked below, no longer holds.
  const Echoes expected{line("addDataTable", 100, made, host, "Twice"),
                        line("addDataTableColumn", 100, made, "null", "Same", 10, 0),
                        line("removeDataTable", 100, made)};
  EXPECT_EQ(expected, logging.echoes);
  EXPECT_EQ(nullptr, store.dataTableManager().findTable(host, "Twice"));
}

TEST_F(LiveLoggingEchoTest, RemovalsFlushesAndTheEndOfTheLiveScenarioAreEchoed)
{
  const DOVeri::PIProjectorHeader projectorHeader("lamp");
  const uint64_t projector = api.createProjector(host, &projectorHeader);
  logging.echoes.clear();

  // The first two kinds of flush both reach the log as 0 and the recursive one as 2, so the log
  // does not distinguish FLUSH_DATA from FLUSH_TSPI.
  EXPECT_EQ(0, api.flushEntityData(host, DOVeri::FLUSH_DATA));
  EXPECT_EQ(0, api.flushEntityData(host, DOVeri::FLUSH_TSPI));
  EXPECT_EQ(0, api.flushEntityData(host, DOVeri::FLUSH_RECURSIVE));
  // The projector is removed while its host still exists, which gives it an echo of its own.
  // Removing the host afterwards adds just one line, whose final 1 is the force flag.
  EXPECT_EQ(1, api.removeProjector(projector));
  api.removeEntity(host, true);
  scenario.mode = 2;
  // Switching to stepping takes the clock out of real time. That ends live mode in the scenario
  // and is echoed as stopLogging, after the removals that were made while the clock still ran
  // live.
  api.clockSetMode(DOVeri::PI_CLOCKMODE_STEP, -1.0);
  EXPECT_FALSE(scenario.inLiveMode()) << "a clock that stopped running in real time ends the live scenario";

  const Echoes expected{line("flushEntityData", 100, host, 0),
                        line("flushEntityData", 100, host, 0),
                        line("flushEntityData", 100, host, 2),
                        line("removeProjector", 100, projector),
                        line("removePlatformBeamOrGate", 100, host, 1),
                        "stopLogging"};
  EXPECT_EQ(expected, logging.echoes);
}

TEST_F(LiveLoggingEchoTest, DeletingTheScenarioStopsLogging)
{
  api.deleteScenario();
  // The whole list is compared, so deleting the scenario must not echo the removal of the host
  // platform it contained, and logging must be stopped exactly once.
  EXPECT_EQ(Echoes{"stopLogging"}, logging.echoes);
}

TEST_F(LiveLoggingEchoTest, BatchesOfPlatformPointsEchoEachStoredPointInTheCallersOrder)
{
  const DOVeri::PIPlatformHeader header("second");
  const DOVeri::PIPlatformPoint start(100.0, DOVeri::PIPoint(0.5, 0.25, 10.0));
  const uint64_t second = api.createPlatform(&header, &start);
  logging.echoes.clear();
  // Builds points that differ only in time, so the time alone identifies each one in the echoes.
  const auto at = [](double time) { return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.5, 0.25, 10.0)); };
  // The scenario refuses the middle point. The batch then reports 1, but the points on either side
  // are stored and echoed: 106 first and then 104, with no sorting by time.
  const std::vector<DOVeri::PIPlatformPoint> points{at(106.0), at(scenario.rejectedTime), at(104.0)};
  EXPECT_EQ(1, api.addDataPoints(host, &points));
  // Pairs for two platforms are interleaved on purpose. Echoes grouped by platform would put 101
  // before 107, whereas the expected list keeps 103, 107, 101. All are accepted, so the call
  // returns 0.
  const std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> pairs{
    {second, at(103.0)}, {host, at(107.0)}, {second, at(101.0)}};
  EXPECT_EQ(0, api.addDataPoints(&pairs));
  const Echoes expected{line("platformPoint", 100, host, 106), line("platformPoint", 100, host, 104),
                        line("platformPoint", 100, second, 103), line("platformPoint", 100, host, 107),
                        line("platformPoint", 100, second, 101)};
  EXPECT_EQ(expected, logging.echoes);
}

TEST_F(LiveLoggingEchoTest, RefusedChangesAreNotEchoed)
{
  const DOVeri::PIBeamPoint invalid;
  const uint64_t missing = 999;
  EXPECT_EQ(1, api.addDataPoint(missing, &invalid));
  // The host is a platform and not a laser, so both laser calls are refused although the id
  // exists. The call before them is refused for an id that the store does not hold.
  EXPECT_EQ(1, api.addLaserWidthDataPoint(host, 108.0, 3));
  EXPECT_EQ(1, api.addLaserMaxRangeDataPoint(host, 108.0, 2500.0));
  // Refusal is 0 for this call and for the table row below, but 1 for the point calls around them.
  EXPECT_EQ(0, api.addProjectorFOV(missing, 110.0, 45.0));
  DataTableRowT row;
  row.time = scenario.rejectedTime;
  EXPECT_EQ(0, api.addDataTableRow(0, &row));
  const DOVeri::PIPlatformPoint rejected(scenario.rejectedTime, DOVeri::PIPoint(0.5, 0.25, 10.0));
  EXPECT_EQ(1, api.addDataPoint(host, &rejected));
  // One comparison at the end covers all of the calls, because any echo from any of them would
  // leave the list non-empty.
  EXPECT_EQ(Echoes{}, logging.echoes);
}

/// Maps every callsign to one platform.
class EveryCallsign : public PIServer::DiscnManager
{
public:
  explicit EveryCallsign(uint64_t id) : id_(id) {}
  int loadDiscnFile(const std::string&) override { return 1; }
  // The callsign is ignored, so with this manager set every platform creation lands on the one id
  // given to the constructor.
  uint64_t getId(const std::string&) override { return id_; }

private:
  uint64_t id_;
};

TEST_F(LiveLoggingEchoTest, APlatformMappedToOneHeldIsEchoedAsAFlushOfThatPlatform)
{
  EveryCallsign discn(host);
  api.setDiscnManager(&discn);
  const DOVeri::PIPlatformHeader header("alias");
  const DOVeri::PIPlatformPoint point(140.0, DOVeri::PIPoint(0.5, 0.25, 10.0));
  EXPECT_EQ(host, api.createPlatform(&header, &point));
  // The flush type is 1 here, unlike the 0 and 2 that flushEntityData gives. The full comparison
  // also shows that neither a createPlatform nor a platformPoint line is logged for the new point
  // at 140.
  EXPECT_EQ(Echoes{line("flushEntityData", 100, host, 1)}, logging.echoes);
}

TEST_F(LiveLoggingEchoTest, NothingIsEchoedUnlessTheClockRunsLiveAndAServiceIsBound)
{
  // Each part of this test takes away one condition for an echo and puts it back before the next.
  // Creating a platform is the probe, since it is echoed when all the conditions hold.
  scenario.clock()->setMode(kelCore::Clock::MODE_STEP);
  platform("stepped");
  EXPECT_EQ(Echoes{}, logging.echoes) << "a clock that does not run live";

  scenario.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
  registry.unregisterService(&logging);
  platform("unbound");
  EXPECT_EQ(Echoes{}, logging.echoes) << "no service bound";
  // With the service bound again, the missing manager is the only thing that can silence the last
  // platform. It also means that the destructor unregisters a service that is really registered.
  registry.registerService(&logging);

  api.setLiveLoggingManager(nullptr);
  platform("no manager");
  EXPECT_EQ(Echoes{}, logging.echoes);
}

}
