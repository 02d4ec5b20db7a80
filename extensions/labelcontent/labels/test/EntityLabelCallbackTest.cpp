/*
 * Checks the text of entity labels by exact lines, from single formatting steps up to finished
 * labels of platforms and of the entities they host. LabelProbe makes the formatting steps
 * callable, and the fixtures surround it with an in-memory store, a clock and an interpreter that
 * records its runs. The labels of a fixture share one unit context: a formatting step gives
 * numbers in the preferences' units after updateUnits_ has carried them there, while createString
 * applies its preferences by itself. Labels of hosted entities also read a scenario bound to the
 * store, and their data count once the store has been moved past the data's time.
 */
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osg/ref_ptr>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/ClockImpl.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/StatsTimer.h"
#include "utils/time/TimeString.h"
#include "utils/qt/NullDatumConvert.h"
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
  using EntityLabelCallback::printPointingAngles_;
  using EntityLabelCallback::printLate_;
  using EntityLabelCallback::printOrientation_;
  using EntityLabelCallback::printVelocity_;
  using EntityLabelCallback::printPosition_;
  using EntityLabelCallback::updateUnits_;
};

// A label on a bare platform, with no scenario, datum converter or terrain queries. What a test
// sees here therefore comes from the preferences, the update and the store alone.
class EntityLabelCallbackTest : public ::testing::Test
{
protected:
  EntityLabelCallbackTest()
    : formatter_(&units_), timer_(nullptr, "LabelContent")
  {
    kelData::DataStore::Transaction txn;
    platform_ = store_.addPlatform(&txn)->id();
    txn.commit();
    label_ = new LabelProbe(platform_, {store_, clock_, nullptr, nullptr}, formatter_, units_, nullptr, &interpreter_,
      timer_);
  }

  // Sets the coordinate system and leaves the other preferences at their defaults. Expected texts
  // such as "3.00 m" and " rad" rest on those defaults, so a changed default shows up as failures
  // here.
  kelData::LabelPrefs labelPrefs(kelData::CoordinateSystem system) const
  {
    kelData::LabelPrefs prefs;
    prefs.set_coordinatesystem(system);
    return prefs;
  }

  // The same three flags choose X, Y and Z in a Cartesian label and latitude, longitude and
  // altitude in a geodetic one.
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
  // Declared last, so the label is released before the store, clock, units and interpreter it was
  // built over.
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
  // The unit is written once, after the last value shown, and a line with no value shown is empty,
  // without a stray unit. A system's prefix keeps its own space even when X is hidden, hence the
  // two spaces in "ECEF  Y: 2.00 m". The user datum adds " U" to a tangent plane height, as in "TP
  // Z(U): 3.00 m U", but adds nothing to ECI or GTP values.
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
    // The formatter reads the shared units_, so the preferences must reach it before the line is
    // printed.
    label_->updateUnits_(prefs);
    const kelCore::Coordinate coordinate(c.coordinateSystem, kelCore::Vec3(1.0, 2.0, 3.0));
    EXPECT_EQ(c.line, label_->printPosition_(prefs, fields(c.x, c.y, c.z), coordinate)) << c.line;
  }
}

TEST_F(EntityLabelCallbackTest, GeodeticPositionEndsWithTheDatumAndTerrainMarks)
{
  kelData::LabelPrefs prefs = labelPrefs(kelData::LLA);
  prefs.set_altitudeunits(kelData::UNITS_FEET);
  // The altitude is in metres: 0.3048 m is exactly one foot, so it prints as "1.00 ft".
  const kelCore::Coordinate coordinate(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.1, 0.2, 0.3048));
  struct Case { kelData::VerticalDatum datum; bool terrain; std::string end; };
  // The number stays at 1.00 ft in each case, since the step only appends the marks that the
  // preferences ask for. The datum mark comes first and the terrain mark second.
  for (const Case& c : std::vector<Case>{{kelData::VD_WGS84, false, "1.00 ft"}, {kelData::VD_MSL, false, "1.00 ft MSL"},
    {kelData::VD_MSL, true, "1.00 ft MSL HAT"}, {kelData::VD_USER, false, "1.00 ft U"}})
  {
    prefs.set_verticaldatum(c.datum);
    prefs.set_applyheightaboveterrain(c.terrain);
    label_->updateUnits_(prefs);
    EXPECT_EQ(c.end, label_->printPosition_(prefs, fields(false, false, true), coordinate));
  }
  // The preferences still hold the last case of the loop, the user datum without terrain, which is
  // why the full line ends in " U".
  const std::string full = label_->printPosition_(prefs, fields(true, true, true), coordinate);
  EXPECT_EQ(formatter_.formatLatitude(0.1, kelCore::DEG_SYM_UTF8, false) + " " +
    formatter_.formatLongitude(0.2, kelCore::DEG_SYM_UTF8, false) + " 1.00 ft U", full);
  // These two bytes are the degree sign in UTF-8. The comparison above would also pass if the
  // formatter and the label both left the sign out; this one would not.
  EXPECT_NE(std::string::npos, full.find("\xc2\xb0")) << full;
}

TEST_F(EntityLabelCallbackTest, LateValueSwitchesFormAtAMinuteAndAnHour)
{
  const kelData::LabelPrefs prefs = labelPrefs(kelData::LLA);
  kelData::DisplayFields shown;
  shown.set_late(true);
  struct Case { double late; kelCore::TimeFormat format; };
  // Both limits belong to the coarser form: 59.9 is still written in seconds and 60.0 already in
  // minutes, 3599.0 in minutes and 3600.0 in hours.
  for (const Case& c : std::vector<Case>{{0.0, kelCore::TIMEFORMAT_SECONDS}, {59.9, kelCore::TIMEFORMAT_SECONDS},
    {60.0, kelCore::TIMEFORMAT_MINUTES}, {3599.0, kelCore::TIMEFORMAT_MINUTES}, {3600.0, kelCore::TIMEFORMAT_HOURS}})
  {
    EXPECT_EQ("Late: " + UTILS::printTimeString(c.late, store_.referenceYear(), c.format, 2, false, false,
      UTILS::NUMERIC_BASE_DECIMAL), label_->printLate_(prefs, shown, c.late)) << c.late;
  }
  // A negative or undefined late value has no time to show, yet the field was asked for, so it
  // reads N/A. With the field switched off, the last check expects no text at all, although 5.0 is
  // a valid value.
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
  // Earth-centred systems say "Psi: " whatever north reference is set, so the first two cases give
  // them a magnetic one. In the local systems the reference picks the label: "YM: " for the
  // magnetic model, "YU: " for the user's value and "Y: " for true north.
  for (const Case& c : std::vector<Case>{{kelData::ECEF, kelData::MV_WMM, "Psi: "}, {kelData::ECI, kelData::MV_USER, "Psi: "},
    {kelData::LLA, kelData::MV_WMM, "YM: "}, {kelData::LLA, kelData::MV_USER, "YU: "}, {kelData::NED, kelData::MV_TRUE, "Y: "}})
  {
    kelData::LabelPrefs prefs = labelPrefs(c.system);
    prefs.set_magneticvariance(c.variance);
    label_->updateUnits_(prefs);
    // The last argument is the late value. It stays out of this line because only the yaw field is
    // on.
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
  // The number of spaces after the prefix is part of the expected text: three before Vy, against
  // two before Y in a position line.
  EXPECT_EQ("ECEF   Vy: " + formatter_.formatSpeed(5.0) + " m/sec", label_->printVelocity_(prefs, vy, coordinate, coordinate));
  kelData::DisplayFields mach;
  mach.set_mach(true);
  prefs = labelPrefs(kelData::NED);
  // The fixture's label has a null datum converter, and the Mach field then reads N/A instead of
  // vanishing. The expected text holds no number, so the change to NED needs no updateUnits_.
  EXPECT_EQ("Mach: N/A", label_->printVelocity_(prefs, mach, coordinate, coordinate));
}

TEST_F(EntityLabelCallbackTest, GenericDataHidesInternalKeysAndTheClearMarker)
{
  kelData::DataStore::Transaction txn;
  kelData::GenericData* data = store_.addGenericData(platform_, &txn);
  data->set_time(0.0);
  // Keys are hidden by their text: one case starts with ORVANE_, another has plugindata in the
  // middle. A value hides its entry only when it is the marker as a whole, so "Gone" disappears
  // while "not ClearGenData", which merely contains the marker, is shown.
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
  // The entries have time 0, and the label reads the store's current data, so the store must be
  // moved on after the commit.
  store_.update(1.0);
  EXPECT_EQ("Callsign: Eagle\nNote: not ClearGenData", label_->printGenericData_());
}

TEST_F(EntityLabelCallbackTest, LinesJoinWithoutStrayBreaks)
{
  // A break is written only between two parts that both have text, so parts can be added in turn
  // without first testing whether they are empty.
  EXPECT_EQ("", LabelProbe::addLine_("", ""));
  EXPECT_EQ("a", LabelProbe::addLine_("a", ""));
  EXPECT_EQ("b", LabelProbe::addLine_("", "b"));
  EXPECT_EQ("a\nb", LabelProbe::addLine_("a", "b"));
}

TEST_F(EntityLabelCallbackTest, PlatformLabelInEcefShowsTheStoredValuesAndTheScriptLine)
{
  // The position is a few metres from the Earth's centre, where latitude and longitude say little.
  // An ECEF label shows the stored numbers unconverted, so they can be compared directly.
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
  // The clock stands at 20 and the update at 7.5 so that the two cannot be confused: the script
  // must run at 20, while the point text must carry 7.5.
  clock_.setTime(kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(20.0)));
  kelData::DisplayFields shown = fields(true, true, true);
  shown.set_uselabelcode(true);
  shown.set_labelcode("return 'abc'");

  // The recording interpreter does not run the script. It answers "abc", which has to arrive as a
  // line of its own below the position.
  EXPECT_EQ("ECEF X: 1.00 Y: 2.00 Z: 3.00 m\nabc", label_->createString(prefs, update, shown));
  // An assertion rather than an expectation, because the checks below index the first run.
  ASSERT_EQ(1u, interpreter_.runs.size());
  EXPECT_DOUBLE_EQ(20.0, interpreter_.runs[0].time) << "the clock's time, not the update's";
  EXPECT_EQ(platform_, interpreter_.runs[0].id);
  EXPECT_EQ("return 'abc'", interpreter_.runs[0].script);
  // Platform values are written with 15 decimals; the hosted kinds below use 18.
  EXPECT_EQ("point = DOVeri.PIPlatformPoint(\n        7.500000000000000,\n"
    "        DOVeri.PIPoint(1.000000000000000, 2.000000000000000, 3.000000000000000),\n"
    "        DOVeri.PIPoint(0.000000000000000, 0.000000000000000, 0.000000000000000),\n"
    "        DOVeri.PIPoint(4.000000000000000, 5.000000000000000, 6.000000000000000)\n        )",
    interpreter_.runs[0].pointText);

  // Label code stays switched on here; empty code alone is enough to leave out the script line.
  shown.set_labelcode("");
  EXPECT_EQ("ECEF X: 1.00 Y: 2.00 Z: 3.00 m", label_->createString(prefs, update, shown));
  EXPECT_EQ("", label_->createString(prefs, update, kelData::DisplayFields()));
  // This kind of preferences gets a fixed text, although position fields are still switched on.
  EXPECT_EQ("Not Implemented", label_->createString(kelData::CustomRenderingPrefs(), shown));
}

TEST_F(EntityLabelCallbackTest, EarthFixedToGeodeticNeedsNoReferenceFrame)
{
  const kelCore::Vec3 lla(0.5, -1.0, 1000.0);
  kelCore::Vec3 ecef;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(lla, ecef);
  kelCore::Coordinate target;
  // No entity in this test has a reference frame, and the id handed in is not the fixture's
  // platform_. The conversion must therefore work from the coordinate alone.
  label_->convert_(999, 10.0, labelPrefs(kelData::LLA), kelCore::Coordinate(kelCore::COORD_SYS_ECEF, ecef), target,
    kelCore::COORD_SYS_LLA);
  EXPECT_EQ(kelCore::COORD_SYS_LLA, target.coordinateSystem());
  // An angle of 1e-9 radians is about 6 mm on the Earth's surface, comparable to the 1 mm allowed
  // for the altitude.
  EXPECT_NEAR(0.5, target.position().x(), 1e-9);
  EXPECT_NEAR(-1.0, target.position().y(), 1e-9);
  EXPECT_NEAR(1000.0, target.position().z(), 1e-3);
}

/// A platform 1000 m above latitude 0.5 and longitude -1.0 (radians) with a beam, a gate, a laser, a
/// line-of-bearing group and a projector on it, drawn by a scenario, and a label for each.
class HostedLabelTest : public EntityLabelCallbackTest
{
protected:
  // The base fixture has already added the platform, so platform_ is valid here.
  HostedLabelTest()
    : scenario_(new kelVis::ScenarioManager)
  {
    kelCore::Vec3 ecef;
    // Platform updates hold earth-centred positions, so the geodetic place is converted before it
    // is stored.
    kelCore::CoordinateConverter::convertGeodeticPosToEcef(HOST, ecef);
    kelData::DataStore::Transaction txn;
    kelData::PlatformUpdate* position = store_.addPlatformUpdate(platform_, &txn);
    position->set_time(0.0);
    position->set_x(ecef.x());
    position->set_y(ecef.y());
    position->set_z(ecef.z());
    kelData::PlatformProperties* host = store_.mutable_platformProperties(platform_, &txn);
    // The frame's origin has the host's own latitude and longitude, which makes the host's north
    // offset in a NED label 0.00 m.
    host->mutable_coordinateframe()->mutable_referencella()->set_lat(HOST.x());
    host->mutable_coordinateframe()->mutable_referencella()->set_lon(HOST.y());
    // Radians; the variance test adds this to an azimuth of 6.25.
    host->mutable_coordinateframe()->set_magneticvarianceuservalue(0.1);
    beam_ = store_.addBeam(&txn)->id();
    store_.mutable_beamProperties(beam_, &txn)->set_hostid(platform_);
    gate_ = store_.addGate(&txn)->id();
    store_.mutable_gateProperties(gate_, &txn)->set_hostid(platform_);
    laser_ = store_.addLaser(&txn)->id();
    store_.mutable_laserProperties(laser_, &txn)->set_hostid(platform_);
    lob_ = store_.addLobGroup(&txn)->id();
    store_.mutable_lobGroupProperties(lob_, &txn)->set_hostid(platform_);
    projector_ = store_.addProjector(&txn)->id();
    store_.mutable_projectorProperties(projector_, &txn)->set_hostid(platform_);
    txn.commit();
    scenario_->bind(&store_);
  }

  // Runs before the base fixture destroys store_, so the scenario is never left bound to a store
  // that is gone.
  ~HostedLabelTest() override { scenario_->unbind(&store_); }

  /// Gives every hosted entity its data at time 1 and moves the store to time 2.
  void addUpdates()
  {
    kelData::DataStore::Transaction txn;
    kelData::BeamUpdate* beam = store_.addBeamUpdate(beam_, &txn);
    beam->set_time(1.0);
    beam->set_azimuth(0.5);
    beam->set_elevation(0.1);
    beam->set_range(1500.0);
    kelData::GateUpdate* gate = store_.addGateUpdate(gate_, &txn);
    gate->set_time(1.0);
    gate->set_azimuth(0.5);
    gate->set_elevation(0.1);
    kelData::LaserUpdate* laser = store_.addLaserUpdate(laser_, &txn);
    laser->set_time(1.0);
    laser->mutable_orientation()->set_yaw(0.5);
    laser->mutable_orientation()->set_pitch(0.1);
    kelData::LobGroupUpdate* lob = store_.addLobGroupUpdate(lob_, &txn);
    lob->set_time(1.0);
    // The 700 m bearing is both the last and the farthest, and it is the range that the group's
    // point text must hold.
    for (double range : {300.0, 700.0})
    {
      kelData::LobGroupUpdatePoint* bearing = lob->add_datapoints();
      bearing->set_time(1.0);
      bearing->set_azimuth(0.5);
      bearing->set_elevation(0.1);
      bearing->set_range(range);
    }
    kelData::ProjectorUpdate* projector = store_.addProjectorUpdate(projector_, &txn);
    projector->set_time(1.0);
    projector->set_fov(0.5);
    txn.commit();
    // Data at time 1, with the store and clock at 2, are current and one second late; the
    // projector test expects exactly that late value.
    store_.update(2.0);
    clock_.setTime(kelCore::TimeStamp(store_.referenceYear(), kelCore::Seconds(2.0)));
  }

  /// The label of entity `id`, whose scene is `scenario`, converting datums with `datum` (may be null).
  osg::ref_ptr<LabelProbe> labelOf(kelData::ObjectId id, kelVis::ScenarioManager* scenario,
    UTILS::DatumConvertPtr datum = nullptr)
  {
    // The new label shares units_ and the formatter with label_. Calling updateUnits_ on label_
    // therefore also sets the units in which a test builds its expected text.
    return new LabelProbe(id, {store_, clock_, scenario, datum}, formatter_, units_, nullptr, &interpreter_, timer_);
  }

  /// One hosted kind: its entity and the label text of its current update for display fields.
  struct Kind
  {
    std::string name;
    kelData::ObjectId id;
    std::function<std::string(LabelProbe&, const kelData::LabelPrefs&, const kelData::DisplayFields&)> text;
  };

  /// The label text of preferences of type `Prefs` holding `label` and of the current update of `slice`.
  template <class Prefs, class Slice>
  static std::string textOf(LabelProbe& probe, const kelData::LabelPrefs& label, const Slice* slice,
    const kelData::DisplayFields& shown)
  {
    // The update type is taken from the slice by an unevaluated expression, so a null slice is not
    // dereferenced there. Where the slice is null or has nothing current, a default update is
    // passed, which lets the tests label entities that have no data.
    Prefs prefs;
    *prefs.mutable_commonprefs()->mutable_labelprefs() = label;
    using Update = std::decay_t<decltype(*slice->current())>;
    return probe.createString(prefs, slice && slice->current() ? *slice->current() : Update(), shown);
  }

  /// The label of each hosted kind, built from the kind's preferences and the update the store holds for it.
  std::vector<Kind> kinds() const
  {
    using Prefs = const kelData::LabelPrefs&;
    using Shown = const kelData::DisplayFields&;
    // Tests pick entries by position, 0 for the beam and 4 for the projector, so the order
    // matters. Each function looks up its slice when it is called, not when the list is made, and
    // uses the fixture through `this`, so it must not outlive the test.
    return {
      {"beam", beam_, [this](LabelProbe& probe, Prefs label, Shown shown) {
         return textOf<kelData::BeamPrefs>(probe, label, store_.beamUpdateSlice(beam_), shown); }},
      {"gate", gate_, [this](LabelProbe& probe, Prefs label, Shown shown) {
         return textOf<kelData::GatePrefs>(probe, label, store_.gateUpdateSlice(gate_), shown); }},
      {"laser", laser_, [this](LabelProbe& probe, Prefs label, Shown shown) {
         return textOf<kelData::LaserPrefs>(probe, label, store_.laserUpdateSlice(laser_), shown); }},
      {"lob", lob_, [this](LabelProbe& probe, Prefs label, Shown shown) {
         return textOf<kelData::LobGroupPrefs>(probe, label, store_.lobGroupUpdateSlice(lob_), shown); }},
      {"projector", projector_, [this](LabelProbe& probe, Prefs label, Shown shown) {
         return textOf<kelData::ProjectorPrefs>(probe, label, store_.projectorUpdateSlice(projector_), shown); }},
    };
  }

  static inline const kelCore::Vec3 HOST{0.5, -1.0, 1000.0};
  osg::ref_ptr<kelVis::ScenarioManager> scenario_;
  kelData::ObjectId beam_ = 0, gate_ = 0, laser_ = 0, lob_ = 0, projector_ = 0;
};

TEST_F(HostedLabelTest, AKindWithoutItsNodeOrNotActiveShowsOnlyWhy)
{
  kelData::DisplayFields everything = fields(true, true, true);
  everything.set_yaw(true);
  everything.set_genericdata(true);
  everything.set_categorydata(true);
  everything.set_uselabelcode(true);
  everything.set_labelcode("return 'abc'");
  // For each kind, the text without a scenario comes first and the text with a scenario but
  // without data second. The empty entry of the projector means that its second text is not
  // compared.
  const std::map<std::string, std::pair<std::string, std::string>> texts = {
    {"beam", {"Internal error: Beam without a beam entity node", "Beam is inactive"}},
    {"gate", {"Internal error: Gate without a gate entity node", "Internal error: Gate is inactive"}},
    {"laser", {"Internal error: Laser without a Laser entity node", "Laser is inactive"}},
    {"lob", {"Internal error: LOB without a LOB entity node", "Internal error: LOB is inactive"}},
    {"projector", {"Internal error: Projector without a projector entity node", ""}},
  };
  // addUpdates is left out on purpose: the store moves to time 2 with nothing for the hosted
  // entities, so they have nodes but are not active.
  store_.update(2.0);
  for (const Kind& kind : kinds())
  {
    const std::pair<std::string, std::string>& expected = texts.at(kind.name);
    // The label is a temporary that lives until the end of this statement, long enough for the
    // text to be built and compared.
    EXPECT_EQ(expected.first, kind.text(*labelOf(kind.id, nullptr), labelPrefs(kelData::LLA), everything)) << kind.name;
    const std::string inactive = kind.text(*labelOf(kind.id, scenario_.get()), labelPrefs(kelData::LLA), everything);
    if (!expected.second.empty())
    {
      EXPECT_EQ(expected.second, inactive) << kind.name;
    }
  }
  // Ten labels were made, each asking for a script line, and only one script ran. An error or
  // inactive text thus stands alone, with no script line or other fields after it.
  EXPECT_EQ(1u, interpreter_.runs.size()) << "only the projector, labelled also while not active, ran its script";
}

TEST_F(HostedLabelTest, PointingKindsShowTheNodesPlaceAndAngles)
{
  addUpdates();
  kelData::LabelPrefs prefs = labelPrefs(kelData::LLA);
  prefs.set_angleunits(kelData::UNITS_DEGREES);
  prefs.set_geodeticunits(kelData::GEODETIC_DEGREES);
  kelData::DisplayFields shown = fields(true, false, false);
  shown.set_yaw(true);
  shown.set_pitch(true);
  // Needed for the expected strings below, which the shared formatter writes in whatever units are
  // set at that moment.
  label_->updateUnits_(prefs);
  const std::string latitude = formatter_.formatLatitude(HOST.x(), kelCore::DEG_SYM_UTF8, false);
  // Azimuth is shown within 0 to 360 degrees and elevation within -90 to 90, so the expected text
  // must use the same extents.
  const std::string angles = "A: " + formatter_.formatAngle(0.5, kelCore::EXTENTS_ZERO_TO_TWO_PI, kelCore::DEG_SYM_UTF8) +
    " E: " + formatter_.formatAngle(0.1, kelCore::EXTENTS_MINUS_HALF_PI_TO_HALF_PI, kelCore::DEG_SYM_UTF8);
  for (const Kind& kind : kinds())
  {
    // These two do not show the angles of their update this way: a projector shows a field of
    // view, and a bearing group's node is level and faces north, so its angles are 0 and not 0.5
    // and 0.1.
    if (kind.name == "projector" || kind.name == "lob")
      continue;
    EXPECT_EQ(latitude + "\n" + angles, kind.text(*labelOf(kind.id, scenario_.get()), prefs, shown)) << kind.name;
  }

  prefs.set_coordinatesystem(kelData::NED);
  EXPECT_EQ("X(N): 0.00 m", kinds()[0].text(*labelOf(beam_, scenario_.get()), prefs, fields(true, false, false)))
    << "the host stands at its own reference origin";
  prefs.set_coordinatesystem(kelData::ECEF);
  // Whole metres keep tiny differences between the node's place and the direct conversion out of
  // the comparison.
  prefs.set_distanceprecision(0);
  label_->updateUnits_(prefs);
  kelCore::Vec3 ecef;
  kelCore::CoordinateConverter::convertGeodeticPosToEcef(HOST, ecef);
  EXPECT_EQ("ECEF X: " + formatter_.formatDistance(ecef.x()) + " m",
    kinds()[0].text(*labelOf(beam_, scenario_.get()), prefs, fields(true, false, false)));
}

/// A point text with every number of 18 decimals replaced by "N" (others by "?"), and its numbers.
std::pair<std::string, std::vector<double>> layoutAndNumbers(const std::string& text)
{
  std::pair<std::string, std::vector<double>> split;
  // Example: "(\n        1.500000000000000000," becomes "(\n        N," with the number 1.5. A
  // minus sign is not a digit, so it stays in the layout and its number is split off as positive.
  for (size_t at = 0; at < text.size();)
  {
    if (!std::isdigit(static_cast<unsigned char>(text[at])))
    {
      split.first += text[at++];
      continue;
    }
    size_t length = 0;
    // `length` receives how many characters the number took, at least one here because a digit was
    // just seen, so the loop always moves on.
    split.second.push_back(std::stod(text.substr(at), &length));
    const std::string number = text.substr(at, length);
    const size_t point = number.find('.');
    // "1.500000000000000000" has 20 characters with its point at index 1, and 20 - 1 - 1 = 18. A
    // number with 15 decimals would become "?" and fail the layout comparison.
    split.first += point != std::string::npos && number.size() - point - 1 == 18 ? "N" : "?";
    at += length;
  }
  return split;
}

TEST_F(HostedLabelTest, PointTextsHoldEachKindsValues)
{
  addUpdates();
  kelData::DisplayFields script;
  script.set_uselabelcode(true);
  script.set_labelcode("return point");
  struct Case { std::string layout; std::vector<double> values; };
  const std::string head = "point = DOVeri.PI";
  // Layout and values are compared apart, so a failure tells a changed format from a wrong number.
  // The first value is the update's time, 1.0, not the clock's 2.0. addUpdates gives the gate a
  // time, an azimuth and an elevation, so its other five numbers are 0.
  const std::map<std::string, Case> cases = {
    {"beam", {head + "BeamPoint(\n        N,\n        N, N, N\n        )", {1.0, 0.5, 0.1, 1500.0}}},
    {"gate", {head + "GatePoint(\n        N,\n        N, N,\n        N, N,\n        N, N, N\n        )",
      {1.0, 0.5, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0}}},
    {"laser", {head + "LaserPoint(\n        N,\n        N, N, N\n        )", {1.0, 0.5, 0.1, 0.0}}},
    // The group's node is the frame its bearings are drawn in, level and facing north.
    {"lob", {head + "LobPoint(\n        N,\n        N, N, N\n        )", {1.0, 0.0, 0.0, 700.0}}},
    {"projector", {head + "ProjectorPoint(\n        N,\n        N\n        )", {1.0, 0.5}}},
  };
  for (const Kind& kind : kinds())
  {
    // The recorder keeps the runs of earlier kinds; clearing it makes the count below speak for
    // this kind alone.
    interpreter_.runs.clear();
    EXPECT_EQ("abc", kind.text(*labelOf(kind.id, scenario_.get()), labelPrefs(kelData::LLA), script)) << kind.name;
    ASSERT_EQ(1u, interpreter_.runs.size()) << kind.name;
    const auto split = layoutAndNumbers(interpreter_.runs[0].pointText);
    const Case& expected = cases.at(kind.name);
    EXPECT_EQ(expected.layout, split.first) << "18 decimals each: " << interpreter_.runs[0].pointText;
    // Stops the test before the loop can index past the end of the shorter list.
    ASSERT_EQ(expected.values.size(), split.second.size()) << kind.name;
    for (size_t i = 0; i < expected.values.size(); ++i)
      EXPECT_NEAR(expected.values[i], split.second[i], 1e-9) << kind.name << " value " << i;
    EXPECT_DOUBLE_EQ(2.0, interpreter_.runs[0].time) << "the clock's time";
  }
  script.set_labelcode("");
  EXPECT_EQ("", kinds()[0].text(*labelOf(beam_, scenario_.get()), labelPrefs(kelData::LLA), script))
    << "an empty label code builds no script line";
}

/// Puts mean sea level 25 m above the ellipsoid.
class LoweringDatumConvert : public UTILS::NullDatumConvert
{
public:
  double convertVerticalDatum(const kelCore::Vec3& lla, const kelCore::TimeStamp&, kelCore::CoordinateSystem,
    kelCore::VerticalDatum, kelCore::VerticalDatum, double) override
  {
    // The datums asked for are ignored and 25 m is taken off at each call. One conversion of the
    // 1000 m altitude gives 975; converting twice by mistake would give 950.
    return lla.z() - 25.0;
  }
};

TEST_F(HostedLabelTest, GeodeticAltitudesOfHostedKindsAreAgainstTheLabelsDatum)
{
  addUpdates();
  kelData::LabelPrefs prefs = labelPrefs(kelData::LLA);
  prefs.set_verticaldatum(kelData::VD_MSL);
  prefs.set_altitudeprecision(0);
  label_->updateUnits_(prefs);
  const auto datum = std::make_shared<LoweringDatumConvert>();
  // The height and its mark must agree: "MSL" beside 1000 m would name a datum that the number
  // does not follow.
  for (const Kind& kind : kinds())
    EXPECT_EQ("975 m MSL", kind.text(*labelOf(kind.id, scenario_.get(), datum), prefs, fields(false, false, true)))
      << kind.name << ": the altitude its mark names";
}

TEST_F(HostedLabelTest, UserVarianceOfTheHostTurnsAzimuthsWithinAFullCircle)
{
  kelData::LabelPrefs prefs = labelPrefs(kelData::LLA);
  prefs.set_angleunits(kelData::UNITS_DEGREES);
  prefs.set_magneticvariance(kelData::MV_USER);
  label_->updateUnits_(prefs);
  kelData::DisplayFields yaw;
  yaw.set_yaw(true);
  // The host's variance of 0.1 makes 6.25 into 6.35, which is past a full circle of about 6.283,
  // so the label must show about 0.067 radians, or 3.8 degrees. The angles are passed in directly,
  // so the beam needs no update.
  EXPECT_EQ("A: " + formatter_.formatAngle(6.35 - 2.0 * M_PI, kelCore::EXTENTS_ZERO_TO_TWO_PI, kelCore::DEG_SYM_UTF8),
    labelOf(beam_, scenario_.get())->printPointingAngles_(prefs, yaw, 6.25, 0.0, 0.0, 1.0));
  // No updateUnits_ follows this change, so the unit at the line's end has to come from the
  // preferences passed in. Degrees need no such ending, because each angle carries its own sign.
  prefs.set_angleunits(kelData::UNITS_MILLIRADIANS);
  yaw.set_roll(true);
  const std::string line = labelOf(beam_, scenario_.get())->printPointingAngles_(prefs, yaw, 0.0, 0.0, 0.0, 1.0);
  EXPECT_EQ(" mrad", line.substr(line.size() - 5)) << line;
}

TEST_F(HostedLabelTest, ProjectorsShowTheirFieldOfViewAfterTheLatePart)
{
  addUpdates();
  kelData::LabelPrefs prefs = labelPrefs(kelData::LLA);
  prefs.set_angleunits(kelData::UNITS_DEGREES);
  kelData::DisplayFields shown;
  shown.set_yaw(true);
  shown.set_late(true);
  label_->updateUnits_(prefs);
  // Although the yaw field is on, there is no azimuth part: the projector shows its field of view
  // in its place, after the late value of 2.0 - 1.0 = 1.0 second.
  EXPECT_EQ(label_->printLate_(prefs, shown, 1.0) + " FOV: " +
    formatter_.formatAngle(0.5, kelCore::EXTENTS_MINUS_PI_TO_PI, kelCore::DEG_SYM_UTF8),
    kinds()[4].text(*labelOf(projector_, scenario_.get()), prefs, shown));
}

/// A platform flying north-east and climbing at 45 degrees at latitude 0.5, longitude -1.0 (radians), 2026.
class FlightLabelTest : public EntityLabelCallbackTest
{
protected:
  kelData::PlatformUpdate update(double time) const
  {
    kelCore::Coordinate ecef;
    // Built in local terms and then converted, because updates hold earth-centred values. The
    // ground speed is the root of 100² + 100², about 141.4, and the climb rate, the root of 20000,
    // is the same, which gives a flight path of 45 degrees. The nose points to 45 degrees with no
    // pitch.
    kelCore::CoordinateConverter().convert(kelCore::Coordinate(kelCore::COORD_SYS_LLA, kelCore::Vec3(0.5, -1.0, 1000.0),
      kelCore::Vec3(M_PI / 4.0, 0.0, 0.0), kelCore::Vec3(100.0, 100.0, std::sqrt(20000.0))), ecef, kelCore::COORD_SYS_ECEF);
    kelData::PlatformUpdate point;
    point.set_time(time);
    point.set_x(ecef.position().x());
    point.set_y(ecef.position().y());
    point.set_z(ecef.position().z());
    point.set_psi(static_cast<float>(ecef.orientation().x()));
    point.set_theta(static_cast<float>(ecef.orientation().y()));
    point.set_phi(static_cast<float>(ecef.orientation().z()));
    point.set_vx(static_cast<float>(ecef.velocity().x()));
    point.set_vy(static_cast<float>(ecef.velocity().y()));
    point.set_vz(static_cast<float>(ecef.velocity().z()));
    return point;
  }

  std::string labelText(const kelData::DisplayFields& shown, double time = 0.0)
  {
    kelData::PlatformPrefs prefs;
    kelData::LabelPrefs* label = prefs.mutable_commonprefs()->mutable_labelprefs();
    label->set_angleunits(kelData::UNITS_DEGREES);
    // Orientation and velocity pass through floats on their way into the update; whole degrees
    // keep that loss of precision out of the expected text.
    label->set_precision(0);
    label->set_angleprecision(0);
    // The degrees set above take effect without a call of updateUnits_, since createString applies
    // the preferences itself.
    return label_->createString(prefs, update(time), shown);
  }
};

TEST_F(FlightLabelTest, FlightAnglesFollowTheVelocity)
{
  kelData::DisplayFields shown;
  shown.set_course(true);
  shown.set_flightpathelevation(true);
  // Equal east and north speeds give the course of 45 degrees, and a climb rate equal to the
  // ground speed gives the path angle.
  EXPECT_EQ("Course: 45\xc2\xb0 FPA: 45\xc2\xb0", labelText(shown));
  shown = kelData::DisplayFields();
  shown.set_angleofattack(true);
  shown.set_sideslip(true);
  shown.set_totalangleofattack(true);
  // Course and heading are both 45 degrees, so there is no sideslip, and the total angle is just
  // the size of the angle of attack.
  EXPECT_EQ("AoA: -45\xc2\xb0 Sideslip: 0\xc2\xb0 Total AoA: 45\xc2\xb0", labelText(shown))
    << "the nose level, the flight 45 degrees up";
}

TEST_F(FlightLabelTest, SunAndMoonLinesNameEachBodyOnce)
{
  {
    // The label's time counts from the reference year, so the year must be committed before the
    // sun's place is asked for.
    kelData::DataStore::Transaction txn;
    store_.mutable_scenarioProperties(&txn)->set_referenceyear(2026);
    txn.commit();
  }
  kelData::DisplayFields shown;
  shown.set_solarilluminance(true);
  const std::string illuminance = labelText(shown);
  // The illuminance itself depends on the almanac, so the test checks just the name in front and
  // the unit behind.
  EXPECT_EQ(0u, illuminance.find("Solar Ill: ")) << illuminance;
  EXPECT_EQ(" lux", illuminance.substr(illuminance.size() - 4)) << illuminance;

  // Illuminance is still on from above. The sun's two values share one line, where "Solar" stands
  // before the first of them, and the moon gets a line of its own.
  shown.set_solarazimuth(true);
  shown.set_lunarelevation(true);
  const std::string both = labelText(shown);
  const size_t lineBreak = both.find('\n');
  ASSERT_NE(std::string::npos, lineBreak) << both;
  EXPECT_EQ(0u, both.find("Solar Az: ")) << both;
  EXPECT_NE(std::string::npos, both.find(" Ill: ")) << both;
  // "Lunar El: " is ten characters long, which is the length compared.
  EXPECT_EQ("Lunar El: ", both.substr(lineBreak + 1, 10)) << both;

  {
    kelData::DataStore::Transaction txn;
    store_.mutable_scenarioProperties(&txn)->set_referenceyear(2060);
    txn.commit();
  }
  // Three fields are still switched on. The names must vanish along with the numbers, rather than
  // stay behind without a value.
  EXPECT_EQ("", labelText(shown)) << "a year the almanac does not know writes nothing";
}

}
