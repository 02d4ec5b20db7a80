#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osg/ref_ptr>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/ClockImpl.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/StatsTimer.h"
#include "utils/TimeString.h"
#include "extensions/labelcontent/labels/EntityLabelCallback.h"
#include "extensions/labelcontent/labels/test/RecordingInterpreter.h"

namespace {

using Orvane::LabelContent::EntityLabelCallback;

/// Opens the formatting operations of the label to the tests.
class LabelProbe : public EntityLabelCallback
{
public:
  using EntityLabelCallback::EntityLabelCallback;
  using EntityLabelCallback::addLine_;
  using EntityLabelCallback::convert_;
  using EntityLabelCallback::printGenericData_;
  using EntityLabelCallback::printLate_;
  using EntityLabelCallback::printOrientation_;
  using EntityLabelCallback::printVelocity_;
  using EntityLabelCallback::printPosition_;
  using EntityLabelCallback::updateUnits_;
};

class EntityLabelCallbackTest : public ::testing::Test
{
protected:
  EntityLabelCallbackTest()
    : formatter_(&units_), timer_(nullptr, "LabelContent")
  {
    kelData::DataStore::Transaction txn;
    platform_ = store_.addPlatform(&txn)->id();
    txn.commit();
    label_ = new LabelProbe(platform_, {store_, clock_, nullptr}, formatter_, units_, nullptr, &interpreter_, timer_);
  }

  kelData::LabelPrefs labelPrefs(kelData::CoordinateSystem system) const
  {
    kelData::LabelPrefs prefs;
    prefs.set_coordinatesystem(system);
    return prefs;
  }

  static kelData::DisplayFields fields(bool x, bool y, bool z)
  {
    kelData::DisplayFields shown;
    shown.set_xlat(x);
    shown.set_ylon(y);
    shown.set_zalt(z);
    return shown;
  }

  kelData::MemoryDataStore store_;
  kelCore::ClockImpl clock_;
  kelCore::UnitContextAdapter units_;
  kelCore::UnitContextFormatter formatter_;
  kelVis::StatsTimer timer_;
  RecordingInterpreter interpreter_;
  kelData::ObjectId platform_ = 0;
  osg::ref_ptr<LabelProbe> label_;
};

TEST_F(EntityLabelCallbackTest, PositionLineNamesTheAxesOfTheLabelsSystem)
{
  struct Case
  {
    kelData::CoordinateSystem system;
    kelCore::CoordinateSystem coordinateSystem;
    bool x, y, z;
    kelData::VerticalDatum datum;
    std::string line;
  };
  const std::vector<Case> cases = {
    {kelData::NED, kelCore::COORD_SYS_NED, false, false, true, kelData::VD_WGS84, "Z(D): 3.00 m"},
    {kelData::NED, kelCore::COORD_SYS_NED, true, true, true, kelData::VD_WGS84, "X(N): 1.00 Y(E): 2.00 Z(D): 3.00 m"},
    {kelData::NWU, kelCore::COORD_SYS_NWU, false, true, false, kelData::VD_WGS84, "Y(W): 2.00 m"},
    {kelData::ECEF, kelCore::COORD_SYS_ECEF, true, true, true, kelData::VD_WGS84, "ECEF X: 1.00 Y: 2.00 Z: 3.00 m"},
    {kelData::ECEF, kelCore::COORD_SYS_ECEF, false, true, false, kelData::VD_WGS84, "ECEF  Y: 2.00 m"},
    {kelData::XEAST, kelCore::COORD_SYS_XEAST, false, false, true, kelData::VD_USER, "TP  Z(U): 3.00 m U"},
    {kelData::ECI, kelCore::COORD_SYS_ECI, false, false, true, kelData::VD_USER, "ECI  Z: 3.00 m"},
    {kelData::GTP, kelCore::COORD_SYS_GTP, true, false, false, kelData::VD_USER, "GTP X: 1.00 m"},
    {kelData::ENU, kelCore::COORD_SYS_ENU, false, false, false, kelData::VD_WGS84, ""},
  };
  for (const Case& c : cases)
  {
    kelData::LabelPrefs prefs = labelPrefs(c.system);
    prefs.set_verticaldatum(c.datum);
    label_->updateUnits_(prefs);
    const kelCore::Coordinate coordinate(c.coordinateSystem, kelCore::Vec3(1.0, 2.0, 3.0));
    EXPECT_EQ(c.line, label_->printPosition_(prefs, fields(c.x, c.y, c.z), coordinate)) << c.line;
  }
}

TEST_F(EntityLabelCallbackTest, GeodeticPositionEndsWithTheDatumAndTerrainMarks)
{
  kelData::LabelPrefs prefs = labelPrefs(kelData::LLA);
  prefs.set_altitudeunits(kelData::UNITS_FEET);
  const kelCore::Coordinate coordinate(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.1, 0.2, 0.3048));
  struct Case { kelData::VerticalDatum datum; bool terrain; std::string end; };
  for (const Case& c : std::vector<Case>{{kelData::VD_WGS84, false, "1.00 ft"}, {kelData::VD_MSL, false, "1.00 ft MSL"},
    {kelData::VD_MSL, true, "1.00 ft MSL HAT"}, {kelData::VD_USER, false, "1.00 ft U"}})
  {
    prefs.set_verticaldatum(c.datum);
    prefs.set_applyheightaboveterrain(c.terrain);
    label_->updateUnits_(prefs);
    EXPECT_EQ(c.end, label_->printPosition_(prefs, fields(false, false, true), coordinate));
  }
  const std::string full = label_->printPosition_(prefs, fields(true, true, true), coordinate);
  EXPECT_EQ(formatter_.formatLatitude(0.1, kelCore::DEG_SYM_UTF8, false) + " " +
    formatter_.formatLongitude(0.2, kelCore::DEG_SYM_UTF8, false) + " 1.00 ft U", full);
  EXPECT_NE(std::string::npos, full.find("\xc2\xb0")) << full;
}

TEST_F(EntityLabelCallbackTest, LateValueSwitchesFormAtAMinuteAndAnHour)
{
  const kelData::LabelPrefs prefs = labelPrefs(kelData::LLA);
  kelData::DisplayFields shown;
  shown.set_late(true);
  struct Case { double late; kelCore::TimeFormat format; };
  for (const Case& c : std::vector<Case>{{0.0, kelCore::TIMEFORMAT_SECONDS}, {59.9, kelCore::TIMEFORMAT_SECONDS},
    {60.0, kelCore::TIMEFORMAT_MINUTES}, {3599.0, kelCore::TIMEFORMAT_MINUTES}, {3600.0, kelCore::TIMEFORMAT_HOURS}})
  {
    EXPECT_EQ("Late: " + UTILS::printTimeString(c.late, store_.referenceYear(), c.format, 2, false, false,
      UTILS::NUMERIC_BASE_DECIMAL), label_->printLate_(prefs, shown, c.late)) << c.late;
  }
  EXPECT_EQ("Late: N/A", label_->printLate_(prefs, shown, -0.5));
  EXPECT_EQ("Late: N/A", label_->printLate_(prefs, shown, std::nan("")));
  EXPECT_EQ("", label_->printLate_(prefs, kelData::DisplayFields(), 5.0));
}

TEST_F(EntityLabelCallbackTest, OrientationLabelsFollowTheSystemAndTheNorthReference)
{
  struct Case { kelData::CoordinateSystem system; kelData::MagneticVariance variance; std::string yawLabel; };
  const kelCore::Coordinate coordinate(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.5, 0.2, 0.0), kelCore::Vec3(1.0, 0.1, 0.2));
  kelData::DisplayFields yaw;
  yaw.set_yaw(true);
  for (const Case& c : std::vector<Case>{{kelData::ECEF, kelData::MV_WMM, "Psi: "}, {kelData::ECI, kelData::MV_USER, "Psi: "},
    {kelData::LLA, kelData::MV_WMM, "YM: "}, {kelData::LLA, kelData::MV_USER, "YU: "}, {kelData::NED, kelData::MV_TRUE, "Y: "}})
  {
    kelData::LabelPrefs prefs = labelPrefs(c.system);
    prefs.set_magneticvariance(c.variance);
    label_->updateUnits_(prefs);
    const std::string line = label_->printOrientation_(prefs, yaw, 0.0, coordinate, 1.0);
    EXPECT_EQ(0u, line.find(c.yawLabel)) << line;
    EXPECT_EQ(" rad", line.substr(line.size() - 4)) << line;
  }
  kelData::DisplayFields late;
  late.set_late(true);
  const kelData::LabelPrefs prefs = labelPrefs(kelData::LLA);
  EXPECT_EQ(label_->printLate_(prefs, late, 2.0), label_->printOrientation_(prefs, late, 0.0, coordinate, 2.0))
    << "the late part alone carries no angle unit";
}

TEST_F(EntityLabelCallbackTest, VelocityLineSpacesItsPrefixAndLacksMachWithoutAConverter)
{
  const kelCore::Coordinate coordinate(kelCore::COORD_SYS_ECEF, kelCore::Vec3(), kelCore::Vec3(),
    kelCore::Vec3(4.0, 5.0, 6.0));
  kelData::LabelPrefs prefs = labelPrefs(kelData::ECEF);
  label_->updateUnits_(prefs);
  kelData::DisplayFields vy;
  vy.set_displayvy(true);
  EXPECT_EQ("ECEF   Vy: " + formatter_.formatSpeed(5.0) + " m/sec", label_->printVelocity_(prefs, vy, coordinate, coordinate));
  kelData::DisplayFields mach;
  mach.set_mach(true);
  prefs = labelPrefs(kelData::NED);
  EXPECT_EQ("Mach: N/A", label_->printVelocity_(prefs, mach, coordinate, coordinate));
}

TEST_F(EntityLabelCallbackTest, GenericDataHidesInternalKeysAndTheClearMarker)
{
  kelData::DataStore::Transaction txn;
  kelData::GenericData* data = store_.addGenericData(platform_, &txn);
  data->set_time(0.0);
  const std::vector<std::pair<std::string, std::string>> entries = {{"Callsign", "Eagle"},
    {"ORVANE_Callsign", "hidden"}, {"my_plugindata_x", "hidden"}, {"Gone", "ClearGenData"},
    {"Note", "not ClearGenData"}};
  for (const auto& entry : entries)
  {
    kelData::GenericData::Entry* e = data->add_entry();
    e->set_key(entry.first);
    e->set_value(entry.second);
  }
  txn.commit();
  store_.update(1.0);
  EXPECT_EQ("Callsign: Eagle\nNote: not ClearGenData", label_->printGenericData_());
}

TEST_F(EntityLabelCallbackTest, LinesJoinWithoutStrayBreaks)
{
  EXPECT_EQ("", LabelProbe::addLine_("", ""));
  EXPECT_EQ("a", LabelProbe::addLine_("a", ""));
  EXPECT_EQ("b", LabelProbe::addLine_("", "b"));
  EXPECT_EQ("a\nb", LabelProbe::addLine_("a", "b"));
}

TEST_F(EntityLabelCallbackTest, PlatformLabelInEcefShowsTheStoredValuesAndTheScriptLine)
{
  kelData::PlatformPrefs prefs;
  *prefs.mutable_commonprefs()->mutable_labelprefs() = labelPrefs(kelData::ECEF);
  kelData::PlatformUpdate update;
  update.set_time(7.5);
  update.set_x(1.0);
  update.set_y(2.0);
  update.set_z(3.0);
  update.set_psi(0.0f);
  update.set_theta(0.0f);
  update.set_phi(0.0f);
  update.set_vx(4.0f);
  update.set_vy(5.0f);
  update.set_vz(6.0f);
  clock_.setTime(kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(20.0)));
  kelData::DisplayFields shown = fields(true, true, true);
  shown.set_uselabelcode(true);
  shown.set_labelcode("return 'abc'");

  EXPECT_EQ("ECEF X: 1.00 Y: 2.00 Z: 3.00 m\nabc", label_->createString(prefs, update, shown));
  ASSERT_EQ(1u, interpreter_.runs.size());
  EXPECT_DOUBLE_EQ(20.0, interpreter_.runs[0].time) << "the clock's time, not the update's";
  EXPECT_EQ(platform_, interpreter_.runs[0].id);
  EXPECT_EQ("return 'abc'", interpreter_.runs[0].script);
  EXPECT_EQ("point = DOVeri.PIPlatformPoint(\n        7.500000000000000,\n"
    "        DOVeri.PIPoint(1.000000000000000, 2.000000000000000, 3.000000000000000),\n"
    "        DOVeri.PIPoint(0.000000000000000, 0.000000000000000, 0.000000000000000),\n"
    "        DOVeri.PIPoint(4.000000000000000, 5.000000000000000, 6.000000000000000)\n        )",
    interpreter_.runs[0].pointText);

  shown.set_labelcode("");
  EXPECT_EQ("ECEF X: 1.00 Y: 2.00 Z: 3.00 m", label_->createString(prefs, update, shown));
  EXPECT_EQ("", label_->createString(prefs, update, kelData::DisplayFields()));
  EXPECT_EQ("Not Implemented", label_->createString(kelData::CustomRenderingPrefs(), shown));
}

TEST_F(EntityLabelCallbackTest, EarthFixedToGeodeticNeedsNoReferenceFrame)
{
  const kelCore::Vec3 lla(0.5, -1.0, 1000.0);
  kelCore::Vec3 ecef;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
  kelCore::Coordinate target;
  label_->convert_(999, 10.0, labelPrefs(kelData::LLA), kelCore::Coordinate(kelCore::COORD_SYS_ECEF, ecef), target,
    kelCore::COORD_SYS_LLA);
  EXPECT_EQ(kelCore::COORD_SYS_LLA, target.coordinateSystem());
  EXPECT_NEAR(0.5, target.position().x(), 1e-9);
  EXPECT_NEAR(-1.0, target.position().y(), 1e-9);
  EXPECT_NEAR(1000.0, target.position().z(), 1e-3);
}

}
