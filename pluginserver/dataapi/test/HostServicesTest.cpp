// What the data calls use of the host's services: the unit contexts (the time format plug-ins read and
// set, the label units of new entities), the main view that a new origin centres, the viewports that go
// with a deleted scenario and the observer of data-table units.

#include <gtest/gtest.h>
#include <osg/MatrixTransform>
#include <osgEarth/Viewpoint>
#include "kelVis/EyePosition.h"
#include "kelVis/NullEyePositionManager.h"
#include "kelVis/View.h"
#include "pluginserver/dataapi/DataTableUnitsChangeObserver.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"

namespace
{

constexpr double DEGREES_PER_RADIAN = 180.0 / M_PI;

class HostServicesTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  UTILS::UnitContext& context(const char* name) { return *units.getOrCreateContext(name); }

  UTILS::UnitRegistry units;
};

TEST_F(HostServicesTest, TheTimeFormatIsTheHudContexts)
{
  EXPECT_EQ(kelCore::TIMEFORMAT_ORDINAL, api.clockGetTimeFormat()) << "without a unit registry";
  api.clockSetTimeFormat(kelCore::TIMEFORMAT_MINUTES);  // nothing to set

  api.setUnitRegistry(&units);
  context("HUD").setTimeFormat(kelCore::TIMEFORMAT_DTG);
  EXPECT_EQ(kelCore::TIMEFORMAT_DTG, api.clockGetTimeFormat());
  api.clockSetTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, context("HUD").timeFormat());
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, api.clockGetTimeFormat());
}

TEST_F(HostServicesTest, NewEntitiesTakeTheLabelUnitsOfTheEntityDefaults)
{
  api.setUnitRegistry(&units);
  UTILS::UnitContext& defaults = context("Entity Defaults");
  units.setGlobalMirror(&defaults, false);
  defaults.setCoordinateSystem(kelCore::COORD_SYS_ECEF);
  defaults.setVerticalDatum(kelCore::VERTDATUM_MSL);
  defaults.setMagneticVariance(kelCore::MAGVAR_WMM);
  defaults.setGeodeticUnits(UTILS::CU_DEGREES_MINUTES);
  defaults.setDistanceUnits(UTILS::CU_KILOMETERS);
  defaults.setAltitudeUnits(UTILS::CU_FEET);
  defaults.setAngleUnits(UTILS::CU_DEGREES);
  defaults.setSpeedUnits(UTILS::CU_KNOTS);
  defaults.setGeodeticPrecision(5);
  defaults.setDistancePrecision(6);
  defaults.setAltitudePrecision(7);
  defaults.setAnglePrecision(8);
  defaults.setSpeedPrecision(9);
  defaults.setTimePrecision(1);
  defaults.setGenericPrecision(4);

  const uint64_t id = platform("labelled");
  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t lob = api.createLobGroup(id, &lobHeader);
  for (const uint64_t entity : {id, lob})
  {
    kelData::DataStore::Transaction txn;
    const kelData::LabelPrefs& labels = store.commonPrefs(entity, &txn)->labelprefs();
    EXPECT_EQ(kelData::ECEF, labels.coordinatesystem());
    EXPECT_EQ(kelData::VD_MSL, labels.verticaldatum());
    EXPECT_EQ(kelData::MV_WMM, labels.magneticvariance());
    EXPECT_EQ(kelData::GEODETIC_DEGREES_MINUTES, labels.geodeticunits());
    EXPECT_EQ(kelData::UNITS_KILOMETERS, labels.distanceunits());
    EXPECT_EQ(kelData::UNITS_FEET, labels.altitudeunits());
    EXPECT_EQ(kelData::UNITS_DEGREES, labels.angleunits());
    EXPECT_EQ(kelData::UNITS_KNOTS, labels.speedunits());
    EXPECT_EQ(5, labels.geodeticprecision());
    EXPECT_EQ(6, labels.distanceprecision());
    EXPECT_EQ(7, labels.altitudeprecision());
    EXPECT_EQ(8, labels.angleprecision());
    EXPECT_EQ(9, labels.speedprecision());
    EXPECT_EQ(1, labels.timeprecision());
    EXPECT_EQ(4, labels.precision());
  }
}

TEST_F(HostServicesTest, WithoutAUnitRegistryTheLabelUnitsStayUnset)
{
  const uint64_t id = platform("plain");
  kelData::DataStore::Transaction txn;
  const kelData::LabelPrefs& labels = store.commonPrefs(id, &txn)->labelprefs();
  EXPECT_FALSE(labels.has_distanceunits());
  EXPECT_FALSE(labels.has_coordinatesystem());
  EXPECT_FALSE(labels.has_precision());
}

/// An eye-position manager that holds one saved eye position.
class OneEyePosition : public kelVis::NullEyePositionManager
{
public:
  void getEyePositions(std::vector<kelVis::EyePosition*>& eyePositions) const override
  {
    eyePositions.assign(1, saved.get());
  }
  osg::ref_ptr<kelVis::EyePosition> saved = new kelVis::EyePosition("saved");
};

class OriginCentringTest : public HostServicesTest
{
protected:
  OriginCentringTest()
  {
    view->lookAt(10.0, 20.0, 0.0, 30.0, -45.0, 1.0e6, 0.0);
    api.setMainView(view.get());
    api.setEyePositionManager(std::make_shared<kelVis::NullEyePositionManager>());
  }

  /// The latitude and longitude the view looks at, in degrees.
  std::pair<double, double> focus() const
  {
    const osgEarth::Viewpoint now = view->getViewpoint();
    return {now.focalPoint()->y(), now.focalPoint()->x()};
  }

  osg::ref_ptr<kelVis::View> view = new kelVis::View;
};

TEST_F(OriginCentringTest, ANewOriginIsLookedAtFromTheSameHeadingPitchAndRange)
{
  osg::ref_ptr<osg::MatrixTransform> node = new osg::MatrixTransform;
  view->tetherCamera(node, view->getViewpoint(), 0.0);
  api.setOriginLLA(0.5, 0.25, 100.0);
  EXPECT_EQ(nullptr, view->getCameraTether()) << "the camera is untethered first";
  const osgEarth::Viewpoint now = view->getViewpoint();
  EXPECT_NEAR(0.5 * DEGREES_PER_RADIAN, now.focalPoint()->y(), 1e-9);
  EXPECT_NEAR(0.25 * DEGREES_PER_RADIAN, now.focalPoint()->x(), 1e-9);
  EXPECT_NEAR(100.0, now.focalPoint()->z(), 1e-9);
  EXPECT_NEAR(30.0, now.heading()->as(osgEarth::Units::DEGREES), 1e-9);
  EXPECT_NEAR(-45.0, now.pitch()->as(osgEarth::Units::DEGREES), 1e-9);
  EXPECT_NEAR(1.0e6, now.range()->as(osgEarth::Units::METERS), 1e-6);

  api.setLatitudeOrigin(-0.1);
  EXPECT_NEAR(-0.1 * DEGREES_PER_RADIAN, focus().first, 1e-9);
  EXPECT_NEAR(0.25 * DEGREES_PER_RADIAN, focus().second, 1e-9) << "with the stored longitude";
  api.setLongitudeOrigin(0.2);
  EXPECT_NEAR(0.2 * DEGREES_PER_RADIAN, focus().second, 1e-9);
  api.setAltitudeOrigin(50.0);
  EXPECT_NEAR(50.0, view->getViewpoint().focalPoint()->z(), 1e-9);
}

TEST_F(OriginCentringTest, TheViewStaysWithSavedEyePositionsWithoutAManagerOrForTheTangentPlane)
{
  api.setTangentPlaneOffsets(100.0, 200.0, 0.5);
  EXPECT_NEAR(10.0, focus().first, 1e-9);

  api.setEyePositionManager(std::make_shared<OneEyePosition>());
  api.setOriginLLA(0.5, 0.25, 100.0);
  EXPECT_NEAR(10.0, focus().first, 1e-9);

  api.setEyePositionManager(nullptr);
  api.setOriginLLA(0.5, 0.25, 100.0);
  EXPECT_NEAR(10.0, focus().first, 1e-9);
  EXPECT_DOUBLE_EQ(0.5, api.getLatitudeOrigin()) << "the origin is stored all the same";
}

TEST_F(OriginCentringTest, ADestroyedViewIsNoLongerMoved)
{
  view = nullptr;
  api.setOriginLLA(0.5, 0.25, 100.0);
  EXPECT_DOUBLE_EQ(0.25, api.getLongitudeOrigin());
}

TEST_F(HostServicesTest, DeletingTheScenarioDeletesEveryViewportUnlessTurnedOff)
{
  PIServerTest::RecordingApiContext context;
  api.setPluginApi(&context);
  api.deleteScenario();
  ASSERT_EQ(1u, context.log.operations().size());
  EXPECT_EQ("deleteAllViewports", context.log.operations()[0].name);

  api.setDeleteAllViewportsOnDeleteScenario(false);
  scenario.initScenario("again.asi", false, 0, DOVeri::PINetworkProtocol_t(0), "");
  api.deleteScenario();
  EXPECT_EQ(1u, context.log.operations().size());
}

/// Keeps the columns whose units changed.
class UnitsLog : public PIServer::DataTableUnitsChangeObserver
{
public:
  void onUnitsChange(long tableId, long columnId) override { changes.emplace_back(tableId, columnId); }
  std::vector<std::pair<long, long>> changes;
};

TEST_F(HostServicesTest, TheUnitsObserverHearsOfEveryColumnWhoseUnitChanged)
{
  UnitsLog log;
  api.setDTUnitsChangeObserver(&log);
  const std::vector<std::string> names{"Range", "Speed", "Depth"};
  const std::vector<UTILS::VariableType_t> types(3, UTILS::VariableType_t(10));
  long table = 0;
  ASSERT_EQ(1, api.addDataTable(0, "Units", &names, &types, &table));
  const std::vector<UTILS::UnitType_t> units{UTILS::CU_KILOMETERS, UTILS::UnitType_t(0), UTILS::CU_FEET};
  EXPECT_EQ(1, api.setDataTableColumnUnits(table, &units));
  EXPECT_EQ((std::vector<std::pair<long, long>>{{table, 0}, {table, 2}}), log.changes)
    << "an unchanged unit is not announced";
  EXPECT_EQ(1, api.setDataTableColumnUnits(table, &units));
  EXPECT_EQ(2u, log.changes.size());
}

}
