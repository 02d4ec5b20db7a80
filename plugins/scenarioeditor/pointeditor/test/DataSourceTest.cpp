// The value helpers that every data source of the point editor shares, over the host's real scenario data,
// and the copy and move index rules of the interface.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/geodesy/Units.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/CategoryDataSource.h"
#include "plugins/scenarioeditor/pointeditor/CustomRenderingDataSource.h"
#include "plugins/scenarioeditor/pointeditor/DataTableDataSource.h"
#include "plugins/scenarioeditor/pointeditor/GateDataSource.h"
#include "plugins/scenarioeditor/pointeditor/GenericDataSource.h"
#include "plugins/scenarioeditor/pointeditor/NullDataSource.h"
#include "plugins/scenarioeditor/pointeditor/PlatformDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/RecordingViews.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/SetCellValueT.h"

namespace
{

/// A source without rows that opens the shared helpers to the tests.
class HelperProbe : public QtSep::NullDataSource
{
public:
  using DataSource::areAnglesEqual_;
  using DataSource::areEqual_;
  using DataSource::nameFromId_;
  using DataSource::nameOrAliasFromId_;
  using DataSource::setBoolean_;
  using DataSource::setColor_;
  using DataSource::setDouble_;
  using DataSource::setInteger_;
  using DataSource::setTarget_;
  using DataSource::setTime_;
};

// The probe has no rows, so each setter's result depends on its arguments and the host's scenario
// data alone.
class DataSourceTest : public ::testing::Test
{
protected:
  ShellTest::EditorHost editor;
  HelperProbe probe;
};

/// The outputs of one setter call, seeded so that an untouched output is seen.
template <typename T>
struct Outputs
{
  explicit Outputs(T seed) : value(seed) {}
  T value;
  // Starts as true so that a removal shows. A test that wants to see a setter switch it on has to
  // set it to false first.
  bool hasValue = true;
  bool dirty = false;
};

TEST_F(DataSourceTest, DoubleTextIsConvertedFromDisplayToStorageUnits)
{
  struct Case
  {
    std::string text;
    int status;
    double value;
    bool hasValue;
    bool dirty;
  };
  // A typed 12 is taken as kilometres and stored as 12000 metres. The cell "--" removes the value
  // but leaves the old number in place. Empty text is an error and not a removal, and a unit
  // behind the number is refused.
  const std::vector<Case> cases{
    {"12", 0, 12000.0, true, true},
    {"+1.5", 0, 1500.0, true, true},
    {"--", 0, 7.0, false, true},
    {"twelve", 1, 7.0, true, false},
    {"", 1, 7.0, true, false},
    {"12 km", 1, 7.0, true, false},
  };
  for (const Case& c : cases)
  {
    Outputs<double> out(7.0);
    // The first unit is the one the user types in, the second the one the value is stored in.
    EXPECT_EQ(c.status, probe.setDouble_(c.text, out.value, out.hasValue, out.dirty, kelCore::Units::KILOMETERS,
                          kelCore::Units::METERS))
      << c.text;
    // A refusal has to leave all three outputs alone, so these checks also run for the refused
    // texts.
    EXPECT_DOUBLE_EQ(c.value, out.value) << c.text;
    EXPECT_EQ(c.hasValue, out.hasValue) << c.text;
    EXPECT_EQ(c.dirty, out.dirty) << c.text;
  }
}

TEST_F(DataSourceTest, IntegerColourAndFlagTextsParseOrAreRefused)
{
  struct IntegerCase
  {
    std::string text;
    int status;
    int32_t value;
  };
  // A fraction is refused, not cut off. 4294967296 is 2 to the power of 32, too large for 32 bits,
  // and is refused too instead of wrapping to 0.
  for (const IntegerCase& c : std::vector<IntegerCase>{
         {"42", 0, 42}, {"+3", 0, 3}, {"-7", 0, -7}, {"3.5", 1, 5}, {"4294967296", 1, 5}, {"x", 1, 5}})
  {
    Outputs<int32_t> out(5);
    EXPECT_EQ(c.status, probe.setInteger_(c.text, out.value, out.hasValue, out.dirty)) << c.text;
    EXPECT_EQ(c.value, out.value) << c.text;
    EXPECT_EQ(c.status == 0, out.dirty) << c.text;
  }

  // The colour's top bit is set, so the text has to be read as an unsigned number: it would not
  // fit a signed one of 32 bits.
  Outputs<uint32_t> colour(1);
  EXPECT_EQ(0, probe.setColor_(std::string("ff00ff80"), colour.value, colour.hasValue, colour.dirty));
  EXPECT_EQ(0xff00ff80u, colour.value);
  EXPECT_TRUE(colour.dirty);

  struct FlagCase
  {
    std::string text;
    bool value;
  };
  // Upper and lower case are alike, and a word that is not known counts as false: "maybe" is
  // accepted and switches the flag off.
  for (const FlagCase& c : std::vector<FlagCase>{{"Yes", true}, {"ON", true}, {"1", true}, {"maybe", false}, {"0", false}})
  {
    // The seed is the opposite of the expected value; otherwise a setter that did nothing would
    // pass.
    Outputs<bool> out(!c.value);
    EXPECT_EQ(0, probe.setBoolean_(c.text, out.value, out.hasValue, out.dirty)) << c.text;
    EXPECT_EQ(c.value, out.value) << c.text;
    EXPECT_TRUE(out.hasValue && out.dirty) << c.text;
  }

  Outputs<bool> cleared(true);
  // Removal clears only the flag that says a value is present. The value itself stays true, so
  // readers have to look at that flag first.
  EXPECT_EQ(0, probe.setBoolean_(std::string(QtSep::EMPTY_CELL), cleared.value, cleared.hasValue, cleared.dirty));
  EXPECT_TRUE(cleared.value);
  EXPECT_FALSE(cleared.hasValue);
  EXPECT_TRUE(cleared.dirty);
}

TEST_F(DataSourceTest, TargetTextNamesAPlatformOrZero)
{
  const uint64_t plane = ShellTest::platform("plane");
  struct Case
  {
    std::string text;
    int status;
    uint64_t value;
    bool hasValue;
  };
  // The text "0" sets a target of none, which is present, while "--" removes the target. An
  // unknown name is refused and changes nothing.
  for (const Case& c : std::vector<Case>{
         {"plane", 0, plane, true}, {"0", 0, 0, true}, {"--", 0, 99, false}, {"nobody", 1, 99, false}})
  {
    Outputs<uint64_t> out(99);
    // Starting from false, the flag shows that a target was really set. For "--" it stays false,
    // so there only the dirty flag tells acceptance from refusal.
    out.hasValue = false;
    EXPECT_EQ(c.status, probe.setTarget_(c.text, out.value, out.hasValue, out.dirty)) << c.text;
    EXPECT_EQ(c.value, out.value) << c.text;
    EXPECT_EQ(c.hasValue, out.hasValue) << c.text;
    EXPECT_EQ(c.status == 0, out.dirty) << c.text;
  }
}

TEST_F(DataSourceTest, RawValuesMustHaveTheSettersType)
{
  // The setters compare the type of the raw value and do not convert it: the text "2" and the
  // integer 2 are both refused here, although a QVariant could turn either into a double.
  Outputs<double> number(1.0);
  EXPECT_EQ(1, probe.setDouble_(QVariant(QString("2")), number.value, number.hasValue, number.dirty));
  EXPECT_EQ(1, probe.setDouble_(QVariant(2), number.value, number.hasValue, number.dirty));
  EXPECT_FALSE(number.dirty);
  EXPECT_EQ(0, probe.setDouble_(QVariant(2.5), number.value, number.hasValue, number.dirty));
  EXPECT_DOUBLE_EQ(2.5, number.value);
  EXPECT_TRUE(number.hasValue && number.dirty);

  // A colour has to be unsigned: the signed 2 is refused and 2u accepted.
  Outputs<uint32_t> colour(1);
  EXPECT_EQ(1, probe.setColor_(QVariant(2), colour.value, colour.hasValue, colour.dirty));
  EXPECT_EQ(0, probe.setColor_(QVariant(2u), colour.value, colour.hasValue, colour.dirty));
  EXPECT_EQ(2u, colour.value);

  Outputs<bool> flag(false);
  // The integer 1 is no flag, although the typed text "1" is one.
  EXPECT_EQ(1, probe.setBoolean_(QVariant(1), flag.value, flag.hasValue, flag.dirty));
  EXPECT_EQ(0, probe.setBoolean_(QVariant(true), flag.value, flag.hasValue, flag.dirty));
  EXPECT_TRUE(flag.value);

  Outputs<int32_t> integer(1);
  EXPECT_EQ(1, probe.setInteger_(QVariant(2.0), integer.value, integer.hasValue, integer.dirty));
  EXPECT_EQ(0, probe.setInteger_(QVariant(-2), integer.value, integer.hasValue, integer.dirty));
  EXPECT_EQ(-2, integer.value);

  // A target id has to be 64 bits wide, so a plain unsigned 2 is refused even though its value
  // would fit.
  Outputs<uint64_t> target(1);
  EXPECT_EQ(1, probe.setTarget_(QVariant(2u), target.value, target.hasValue, target.dirty));
  EXPECT_EQ(0, probe.setTarget_(QVariant(qulonglong(9)), target.value, target.hasValue, target.dirty));
  EXPECT_EQ(9u, target.value);

  // A null value removes the target, as "--" does in text, and the old id stays behind the cleared
  // flag.
  Outputs<uint64_t> cleared(4);
  EXPECT_EQ(0, probe.setTarget_(QVariant(), cleared.value, cleared.hasValue, cleared.dirty));
  EXPECT_EQ(4u, cleared.value);
  EXPECT_FALSE(cleared.hasValue);
  EXPECT_TRUE(cleared.dirty);
}

TEST_F(DataSourceTest, EditedTimesReadEveryFormatAndTheStaticWord)
{
  // The day format carries a year, which has to be the scenario's reference year for the expected
  // seconds to hold.
  const int year = DOVeri::getReferenceYear();
  struct Case
  {
    std::string text;
    bool allowStatic;
    int status;
    double time;
  };
  // Static is stored as -1 and may be typed as the word in either case or as the number, but only
  // where it is allowed. 1:30 is minutes and seconds, 90 s, and 1:30:00 is 5400 s. Day 033 begins
  // after 32 full days, so that case expects 2764800 + 47109 = 2811909 s.
  const std::vector<Case> cases{
    {"static", true, 0, -1.0},
    {"STATIC", true, 0, -1.0},
    {"-1", true, 0, -1.0},
    {"-1.0", true, 0, -1.0},
    {"static", false, 1, 3.0},
    {"90", false, 0, 90.0},
    {"1:30", false, 0, 90.0},
    {"1:30:00", true, 0, 5400.0},
    {"033 13:05:09 " + std::to_string(year), false, 0, 32 * 86400.0 + 13 * 3600.0 + 5 * 60.0 + 9.0},
    {"no time", true, 1, 3.0},
  };
  for (const Case& c : cases)
  {
    // The seed of 3 s is not the result of any accepted case, so a refused text that still wrote a
    // time is noticed.
    double time = 3.0;
    bool dirty = false;
    EXPECT_EQ(c.status, probe.setTime_(c.text, c.allowStatic, time, dirty)) << c.text;
    EXPECT_DOUBLE_EQ(c.time, time) << c.text;
    EXPECT_EQ(c.status == 0, dirty) << c.text;
  }
}

TEST_F(DataSourceTest, RawTimesBelowZeroAreStaticOrRefused)
{
  struct Case
  {
    QVariant value;
    bool allowStatic;
    int status;
    double time;
  };
  // A negative raw time becomes exactly -1 where static is allowed and is refused elsewhere; 0 is
  // an ordinary time. An integer is refused, and so is a null value, because a time cannot be
  // removed the way a target can.
  const std::vector<Case> cases{
    {QVariant(-5.0), true, 0, -1.0},
    {QVariant(-5.0), false, 1, 3.0},
    {QVariant(0.0), false, 0, 0.0},
    {QVariant(12.5), true, 0, 12.5},
    {QVariant(12), true, 1, 3.0},
    {QVariant(), true, 1, 3.0},
  };
  for (const Case& c : cases)
  {
    double time = 3.0;
    bool dirty = false;
    EXPECT_EQ(c.status, probe.setTime_(c.value, c.allowStatic, time, dirty)) << c.value.toString().toStdString();
    EXPECT_DOUBLE_EQ(c.time, time);
    EXPECT_EQ(c.status == 0, dirty);
  }
}

TEST_F(DataSourceTest, OptionalValuesCompareWithinTheTolerance)
{
  // The bound itself is outside the tolerance: half a microunit counts as equal, a whole one does
  // not.
  EXPECT_TRUE(probe.areEqual_(true, 0.0, true, 0.0000005));
  EXPECT_FALSE(probe.areEqual_(true, 0.0, true, 0.000001));
  // NaN equals nothing, not even itself, so a cell that holds it on both sides compares as
  // changed.
  EXPECT_FALSE(probe.areEqual_(true, std::nan(""), true, std::nan("")));
  // When both values are missing, what is left in them is ignored. When just one is missing they
  // differ, even with the same number in both.
  EXPECT_TRUE(probe.areEqual_(false, 1.0, false, 2.0));
  EXPECT_FALSE(probe.areEqual_(true, 1.0, false, 1.0));

  // Angles compare by direction, so 0 and a full turn are equal.
  EXPECT_TRUE(probe.areAnglesEqual_(true, 0.0, true, 2.0 * M_PI));
  EXPECT_FALSE(probe.areAnglesEqual_(true, 0.0, true, 0.1));
  EXPECT_FALSE(probe.areAnglesEqual_(false, 0.0, true, 0.0));

  // Whole numbers and flags compare exactly, without a tolerance. The braces fix the type and with
  // it the overload under test.
  EXPECT_TRUE(probe.areEqual_(true, uint32_t{5}, true, uint32_t{5}));
  EXPECT_FALSE(probe.areEqual_(true, uint32_t{5}, true, uint32_t{6}));
  EXPECT_TRUE(probe.areEqual_(false, uint64_t{5}, false, uint64_t{6}));
  EXPECT_FALSE(probe.areEqual_(true, uint64_t{5}, false, uint64_t{5}));
  EXPECT_TRUE(probe.areEqual_(true, true, true, true));
  EXPECT_FALSE(probe.areEqual_(true, true, true, false));
}

TEST_F(DataSourceTest, NamesComeFromTheHeaderOfTheGivenType)
{
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t radar = ShellTest::beam(plane, "radar");
  // The laser gets a header and no data, which is enough for its name to be found.
  const DOVeri::PILaserHeader laserHeader("pointer", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t pointer = DOVeri::createLaser(plane, &laserHeader);

  EXPECT_EQ("plane", probe.nameFromId_(plane, DOVeri::PI_OBJECT_PLATFORM));
  EXPECT_EQ("radar", probe.nameFromId_(radar, DOVeri::PI_OBJECT_BEAM));
  EXPECT_EQ("pointer", probe.nameFromId_(pointer, DOVeri::PI_OBJECT_LASER));
  // A header of the wrong kind, an unknown id and an unlisted type give "N/A".
  EXPECT_EQ("N/A", probe.nameFromId_(plane, DOVeri::PI_OBJECT_LASER));
  EXPECT_EQ("N/A", probe.nameFromId_(987654, DOVeri::PI_OBJECT_PLATFORM));
  EXPECT_EQ("N/A", probe.nameFromId_(plane, DOVeri::PI_OBJECT_ALL));

}

TEST_F(DataSourceTest, TheAliasStandsForTheNameWhereTheHostShowsIt)
{
  PIServerTest::OperationLog log;
  // Whether aliases are shown is a question to the host's views, so recording ones take their
  // place here and the log supplies the answer.
  editor.host.host.context->setPiOrvane(std::make_shared<PluginHostTest::RecordingViews>(log));
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t radar = ShellTest::beam(plane, "radar");
  ASSERT_EQ(0, DOVeri::setObjectAlias(plane, "Eagle"));

  // The alias is already set at this point, but the views have not yet been told to answer yes, so
  // the name still stands.
  EXPECT_EQ("plane", probe.nameOrAliasFromId_(plane, DOVeri::PI_OBJECT_PLATFORM));
  log.answer<bool>("getUseAlias", true);
  EXPECT_EQ("Eagle", probe.nameOrAliasFromId_(plane, DOVeri::PI_OBJECT_PLATFORM));
  // Without an alias, the header's name stands.
  EXPECT_EQ("radar", probe.nameOrAliasFromId_(radar, DOVeri::PI_OBJECT_BEAM));
}

TEST_F(DataSourceTest, ARevertLeavesTheSourceDirtyWhileItHoldsAnAddedOrADeletedRow)
{
  // Each kind of source over an entity with rows at 10, 20 and 30 s.
  const uint64_t plane = ShellTest::platform("plane", 10.0);
  const uint64_t radar = ShellTest::beam(plane, "radar", 10.0);
  const uint64_t window = ShellTest::gate(radar, "window", 10.0);
  const DOVeri::PICustomRenderingHeader header("ring", "shapes");
  const uint64_t ring = DOVeri::createCustomRendering(plane, &header);
  const std::vector<std::string> names{"Value"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64};
  const std::vector<UTILS::UnitType_t> tableUnits{UTILS::UnitType_t(0)};
  DataTableId_t table = -1;
  ASSERT_EQ(1, DOVeri::addDataTable(plane, "Track", &names, &types, &table));
  DOVeri::setDataTableColumnUnits(table, &tableUnits);
  for (double time : {10.0, 20.0, 30.0})
  {
    // The platform, the beam and the gate were created with their data at 10 s, so only the two
    // later points are added. The other kinds start empty and get all three times from this loop.
    if (time > 10.0)
    {
      ShellTest::addPlatformPoint(plane, time);
      const DOVeri::PIGatePoint point(time, 0.1, 0.2, 0.1, 0.1, 100.0, 200.0, 150.0);
      ASSERT_EQ(0, DOVeri::addDataPoint(window, &point));
    }
    const DOVeri::PIGenericDataPoint generic(time, -1.0, "tag", "data");
    ASSERT_EQ(0, DOVeri::createGenericData(plane, &generic));
    const DOVeri::PICategoryDataPoint category(time, "name", "value");
    ASSERT_EQ(0, DOVeri::addCategoryData(plane, &category));
    DataTableRowT row;
    row.time = time;
    setCellValueT(row.cells, 0, time);
    ASSERT_EQ(1, DOVeri::addDataTableRow(table, &row));
    // Adding the time gives each row its own colour: at 10 s it is 0xff000109.
    DOVeri::setColor(ring, 0xff0000ffu + static_cast<PIColor_t>(time), time);
  }

  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  struct Kind
  {
    const char* name;
    uint64_t id;
    // Makes a new source for each combination, so that no edit carries over. The lambdas refer to
    // the units and the formatter above, which have to outlive the sources.
    std::function<std::unique_ptr<QtSep::DataSource>()> make;
  };
  const std::vector<Kind> kinds{
    {"platform", plane, [&] { return std::make_unique<QtSep::PlatformDataSource>(formatter, units); }},
    {"generic", plane, [&] { return std::make_unique<QtSep::GenericDataSource>(formatter); }},
    {"category", plane, [&] { return std::make_unique<QtSep::CategoryDataSource>(formatter); }},
    {"gate", window, [&] { return std::make_unique<QtSep::GateDataSource>(formatter, units); }},
    {"data table", plane, [&] { return std::make_unique<QtSep::DataTableDataSource>(formatter); }},
    {"custom rendering", ring, [&] { return std::make_unique<QtSep::CustomRenderingDataSource>(formatter); }}};
  struct Change
  {
    const char* name;
    std::function<void(QtSep::DataSource&)> apply;
    bool dirtyAfterRevert;
  };
  // With three rows, index 2 is the last one and 3 the place behind it. Deleting the copy at 3
  // leaves just the loaded rows, so that change must not count as one.
  const std::vector<Change> changes{{"no row change", [](QtSep::DataSource&) {}, false},
    {"a copied row", [](QtSep::DataSource& source) { source.copyRow(2, 3); }, true},
    {"a deleted row", [](QtSep::DataSource& source) { source.deleteRows({2}); }, true},
    {"a copied row deleted again", [](QtSep::DataSource& source) {
       source.copyRow(2, 3);
       source.deleteRows({3});
     }, false}};
  for (const Kind& kind : kinds)
  {
    for (const Change& change : changes)
    {
      SCOPED_TRACE(std::string(kind.name) + ", " + change.name);
      const std::unique_ptr<QtSep::DataSource> source = kind.make();
      source->setUniqueId(kind.id, true);
      // The changes use fixed indices, so the test stops here for a kind that did not load three
      // rows.
      ASSERT_EQ(3, source->rowCount());
      change.apply(*source);
      // Row 0 is edited because no change touches it, and 11 lies between the first two times, so
      // the rows keep their order.
      ASSERT_EQ(0, source->setData(0, 0, QString("11")));
      ASSERT_TRUE(source->isDirty(0, 0));
      ASSERT_EQ(0, source->revert(0, 0));
      // With the cell reverted, only an added or deleted row can keep the source dirty. A revert
      // works this out anew, while typing the loaded value back leaves the source dirty.
      EXPECT_EQ(change.dirtyAfterRevert, source->isDirty());
    }
  }
}

}
