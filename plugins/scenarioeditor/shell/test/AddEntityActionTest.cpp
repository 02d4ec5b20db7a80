// "Add Entity" over the host's real scenario data: its offers, its option dialog, and the records that
// each accepted add leaves in the store.

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriDataPoints.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/shell/AddEntityAction.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/MenuInfo.h"
#include "plugins/scenarioeditor/shell/OptionDialog.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"

namespace
{

/// What one dialog showed when it ran.
struct Shown
{
  std::string title;
  std::string name;
  bool nameSelected = false;
  std::vector<std::string> options;
  std::string current;
};

// Drives the action without a modal dialog: the action is given a runner that calls run() in place
// of showing the window. typedName, chosenOption and accept steer that runner and keep their
// values from one add to the next until a test changes them.
class AddEntityActionTest : public ::testing::Test
{
protected:
  AddEntityActionTest()
  {
    // These bounds give a new platform its point times. They differ from the 20.0 and 40.0 of the
    // platform in a later test, so the two sources of time can be told apart.
    DOVeri::clockSetBegin(10.0);
    DOVeri::clockSetEnd(90.0);
    QObject::connect(&action, &QtSep::AddEntityAction::entityAdded, [this](DOVeri::UniqueID_t id) { added.push_back(id); });
  }

  /// Runs the dialog: records it, types the name unless empty, picks the option text unless empty.
  int run(QtSep::OptionDialog& dialog)
  {
    // Recorded before anything is typed or picked, so `shown` holds the dialog's own defaults even
    // where the test then overrides them.
    Shown seen{dialog.windowTitle().toStdString(), dialog.getName().toStdString(),
      dialog.nameField()->selectedText() == dialog.getName(), {}, {}};
    for (int index = 0; index < dialog.optionField()->count(); ++index)
      seen.options.push_back(dialog.optionField()->itemText(index).toStdString());
    seen.current = dialog.getOptionString().toStdString();
    shown.push_back(seen);
    if (!typedName.isEmpty())
      dialog.nameField()->setText(typedName);
    if (!chosenOption.isEmpty())
      dialog.optionField()->setCurrentText(chosenOption);
    return accept ? QDialog::Accepted : QDialog::Rejected;
  }

  /// The texts of the "Add Entity" submenu for the entities, "-" for a separator; empty without submenu.
  /// The entry with the given text is kept as the picked entry.
  std::vector<std::string> offers(const std::vector<uint64_t>& ids, const char* text = nullptr)
  {
    std::vector<QtSep::EntityInfo> entities;
    for (uint64_t id : ids)
      entities.emplace_back(id, QtSep::getEntityType(id), QtSep::getEntityName(id));
    // The records are handed to the caller, which deletes them below. The QAction behind an entry
    // is not theirs: pickedEntry is triggered after the records are gone.
    std::vector<QtSep::MenuInfo*> records;
    action.menuRequested(entities, records);
    std::vector<std::string> texts;
    for (QtSep::MenuInfo* record : records)
    {
      auto* submenu = dynamic_cast<QtSep::SubmenuInfo*>(record);
      EXPECT_NE(nullptr, submenu);
      EXPECT_EQ("Add Entity", submenu->name);
      EXPECT_EQ(260, submenu->weight);
      for (QtSep::MenuInfo* item : submenu->items)
      {
        // With equal weights, a stable sort by weight leaves the items in the order in which they
        // were added.
        EXPECT_EQ(0, item->weight);
        auto* entry = dynamic_cast<QtSep::ActionInfo*>(item);
        texts.push_back(entry ? entry->action->text().toStdString() : "-");
        if (entry && text && entry->action->text() == text)
          pickedEntry = entry->action;
      }
    }
    for (QtSep::MenuInfo* record : records)
      delete record;
    return texts;
  }

  /// Offers the entries for the one entity and chooses the entry with the text.
  void add(uint64_t id, const char* text)
  {
    // Cleared first, so that a text which is not offered fails the assertion instead of triggering
    // an entry from an earlier call.
    pickedEntry = nullptr;
    offers({id}, text);
    ASSERT_NE(nullptr, pickedEntry) << text;
    pickedEntry->trigger();
  }

  // Declared first, so the host and its scenario data are in place before the action is built and
  // last until it is destroyed.
  ShellTest::EditorHost editor;
  QtSep::AddEntityAction action{nullptr, [this](QtSep::OptionDialog& dialog) { return run(dialog); }};
  std::vector<Shown> shown;
  std::vector<DOVeri::UniqueID_t> added;
  QString typedName;
  QString chosenOption;
  bool accept = true;
  QAction* pickedEntry = nullptr;
};

TEST_F(AddEntityActionTest, OffersAPlatformAlwaysAndWhatTheOneClickedEntityMayHost)
{
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t radar = ShellTest::beam(plane, "radar");
  const uint64_t window = ShellTest::gate(radar, "window");
  using Texts = std::vector<std::string>;
  // Id 0 is the scenario: it is offered a custom rendering but none of the kinds that need a
  // platform or beam, and no separator sets the two entries apart.
  EXPECT_EQ((Texts{"Platform...", "Custom Rendering..."}), offers({0}));
  EXPECT_EQ((Texts{"Platform...", "-", "Beam...", "Laser...", "LOB...", "Projector...", "Custom Rendering..."}),
    offers({plane}));
  EXPECT_EQ((Texts{"Platform...", "-", "Gate...", "Projector..."}), offers({radar}));
  // A gate is offered none of the hosted kinds, so the separator goes as well and the platform
  // entry stands alone.
  EXPECT_EQ((Texts{"Platform..."}), offers({window}));
  // Two clicked entities leave no single host, so there is no submenu at all, not even for a
  // platform.
  EXPECT_EQ(Texts{}, offers({plane, radar}));
  EXPECT_EQ(260, action.weight());
}

TEST_F(AddEntityActionTest, APlatformGetsTwoPointsAtTheOriginAtTheClocksBeginAndEnd)
{
  add(0, "Platform...");
  ASSERT_EQ(1u, added.size());
  ASSERT_EQ(1u, shown.size());
  EXPECT_EQ("Add Platform", shown[0].title);
  // The number is the count of entities of any kind plus one: with none in the scenario it is 1,
  // and after this add it is 2.
  EXPECT_EQ("New_Platform_1", shown[0].name);
  EXPECT_TRUE(shown[0].nameSelected);
  EXPECT_TRUE(shown[0].options.empty());

  DOVeri::PIPlatformHeader header;
  ASSERT_EQ(0, DOVeri::getHeader(added[0], &header));
  EXPECT_EQ("New_Platform_1", header.callsign);
  EXPECT_EQ("x", header.iconName);
  EXPECT_EQ(0u, header.originalID);
  std::vector<DOVeri::PIPlatformPoint> points;
  // The range is wider than the clock's 10.0 to 90.0, so a stray point just outside those bounds
  // would be counted too.
  ASSERT_EQ(0, DOVeri::getDataPoints(added[0], 0.0, 100.0, &points));
  ASSERT_EQ(2u, points.size());
  for (const DOVeri::PIPlatformPoint& point : points)
  {
    EXPECT_NEAR(DOVeri::getLatitudeOrigin(), point.position.x, 1e-9);
    EXPECT_NEAR(DOVeri::getLongitudeOrigin(), point.position.y, 1e-9);
    EXPECT_NEAR(DOVeri::getAltitudeOrigin(), point.position.z, 1e-6);
  }
  EXPECT_EQ(10.0, points[0].time);
  EXPECT_EQ(90.0, points[1].time);

  // The next dialog counts the new platform.
  add(0, "Platform...");
  EXPECT_EQ("New_Platform_2", shown[1].name);
}

TEST_F(AddEntityActionTest, EachHostedKindIsCreatedWithItsFirstDataAtTheHostsEarliestTime)
{
  // The platform starts at 20.0, later than the clock's begin of 10.0. First data at 20.0
  // therefore shows that the time comes from the host's points and not from the clock.
  const uint64_t plane = ShellTest::platform("plane", 20.0);
  ShellTest::addPlatformPoint(plane, 40.0);

  chosenOption = "Body";
  // The blanks around the name must reach the header unchanged; they are not trimmed on the way.
  typedName = " Radar ";
  add(plane, "Beam...");
  ASSERT_EQ(1u, added.size());
  EXPECT_EQ((std::vector<std::string>{"Absolute", "Body", "Target", "Unknown"}), shown.back().options);
  // The default is the first text in alphabetical order; "Body" is picked only after this was
  // recorded.
  EXPECT_EQ("Absolute", shown.back().current);
  EXPECT_EQ("New_Beam_2", shown.back().name);
  DOVeri::PIBeamHeader beam;
  ASSERT_EQ(0, DOVeri::getHeader(added[0], &beam));
  EXPECT_EQ(" Radar ", beam.description);
  EXPECT_EQ(DOVeri::PI_BEAMTYPE_BODY_AXIS, beam.beamType);
  // Five degrees in radians: 5 × π / 180 = 0.08726646...
  EXPECT_NEAR(0.08726646259971647, beam.horizontalBeamWidth, 1e-15);
  EXPECT_NEAR(0.08726646259971647, beam.verticalBeamWidth, 1e-15);
  EXPECT_EQ(0.0, beam.azimuthOffset);
  EXPECT_FALSE(beam.missileOffset);
  std::vector<DOVeri::PIBeamPoint> beamPoints;
  ASSERT_EQ(0, DOVeri::getDataPoints(added[0], 0.0, 100.0, &beamPoints));
  ASSERT_EQ(1u, beamPoints.size());
  EXPECT_EQ(20.0, beamPoints[0].time);
  EXPECT_EQ(0.0, beamPoints[0].length);

  typedName.clear();
  chosenOption.clear();
  // The new beam serves as the host now. Its only point is at 20.0, and the gate's first point
  // must have the same time.
  add(added[0], "Gate...");
  EXPECT_EQ((std::vector<std::string>{"Absolute", "Body"}), shown.back().options) << "not a target beam";
  ASSERT_EQ(2u, added.size());
  DOVeri::PIGateHeader gate;
  ASSERT_EQ(0, DOVeri::getHeader(added[1], &gate));
  EXPECT_EQ("New_Gate_3", gate.description);
  EXPECT_EQ(DOVeri::PI_GATETYPE_RANGE, gate.gateType);
  std::vector<DOVeri::PIGatePoint> gatePoints;
  ASSERT_EQ(0, DOVeri::getDataPoints(added[1], 0.0, 100.0, &gatePoints));
  ASSERT_EQ(1u, gatePoints.size());
  EXPECT_EQ(20.0, gatePoints[0].time);
  // The centroid 1000 lies midway between the range limits 900 and 1100.
  EXPECT_EQ((std::vector<double>{0.0, 0.0, -1.0, -1.0, 900.0, 1100.0, 1000.0}),
    (std::vector<double>{gatePoints[0].azimuth, gatePoints[0].elevation, gatePoints[0].width, gatePoints[0].height,
      gatePoints[0].minRange, gatePoints[0].maxRange, gatePoints[0].centroid}));

  chosenOption = "Relative";
  add(plane, "Laser...");
  ASSERT_EQ(3u, added.size());
  DOVeri::PILaserHeader laser;
  ASSERT_EQ(0, DOVeri::getHeader(added[2], &laser));
  EXPECT_EQ("New_Laser_4", laser.name);
  // The chosen "Relative" arrives as this flag, whereas beam, gate and LOB headers carry their
  // option as a type.
  EXPECT_TRUE(laser.azElBodyFlag);
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, laser.coordFrame.coordSystem);
  EXPECT_EQ(DOVeri::PI_STATUS_VISIBLE, DOVeri::getStatus(added[2], 20.0));
  // Each pair is a time and a range; the laser gets a single one, at the platform's earliest time.
  std::vector<std::pair<double, double>> ranges;
  ASSERT_EQ(0, DOVeri::getLaserMaxRange(added[2], 0.0, 100.0, &ranges));
  EXPECT_EQ((std::vector<std::pair<double, double>>{{20.0, 10000.0}}), ranges);

  chosenOption.clear();
  add(plane, "LOB...");
  ASSERT_EQ(4u, added.size());
  EXPECT_EQ("Add LOB Group", shown.back().title);
  DOVeri::PILobHeader lob;
  ASSERT_EQ(0, DOVeri::getHeader(added[3], &lob));
  EXPECT_EQ("New_LOBGroup_5", lob.description);
  EXPECT_EQ(DOVeri::PI_LOB_TYPE_ABSOLUTE, lob.type);
  std::vector<DOVeri::PILobPoint> lobPoints;
  ASSERT_EQ(0, DOVeri::getDataPoints(added[3], 0.0, 100.0, &lobPoints));
  ASSERT_EQ(1u, lobPoints.size());
  EXPECT_EQ(20.0, lobPoints[0].time);
  EXPECT_EQ(1000.0, lobPoints[0].range);

  // Hosted by the beam rather than the platform, which the host checks below tell apart. A
  // projector has no option to choose.
  add(added[0], "Projector...");
  ASSERT_EQ(5u, added.size());
  EXPECT_TRUE(shown.back().options.empty());
  DOVeri::PIProjectorHeader projector;
  ASSERT_EQ(0, DOVeri::getHeader(added[4], &projector));
  EXPECT_EQ("New_Projector_6", projector.name);
  EXPECT_EQ(plane, DOVeri::getObjectHost(added[0]));
  EXPECT_EQ(added[0], DOVeri::getObjectHost(added[4]));
  EXPECT_EQ(DOVeri::PI_STATUS_VISIBLE, DOVeri::getStatus(added[4], 20.0));
}

TEST_F(AddEntityActionTest, ATargetBeamsGateMayBeATargetGate)
{
  const uint64_t plane = ShellTest::platform("plane");
  // The beam is created through the host directly, as its type has to be set in the header: the
  // gate dialog offers "Target" for a host beam of this type but not for a body beam.
  DOVeri::PIBeamHeader header("tracker");
  header.beamType = DOVeri::PI_BEAMTYPE_TARGET;
  const DOVeri::PIBeamPoint point(10.0, 0.0, 0.0, 0.0);
  const uint64_t tracker = DOVeri::createBeam(plane, &header, &point);
  chosenOption = "Target";
  add(tracker, "Gate...");
  EXPECT_EQ((std::vector<std::string>{"Absolute", "Body", "Target"}), shown.back().options);
  ASSERT_EQ(1u, added.size());
  DOVeri::PIGateHeader gate;
  ASSERT_EQ(0, DOVeri::getHeader(added[0], &gate));
  EXPECT_EQ(DOVeri::PI_GATETYPE_TARGET, gate.gateType);
}

TEST_F(AddEntityActionTest, ACancelledDialogSendsNothingAndKeepsTheClickedEntity)
{
  const uint64_t plane = ShellTest::platform("plane");
  std::vector<DOVeri::UniqueID_t> before;
  DOVeri::getObjectList(&before);
  accept = false;
  add(plane, "Beam...");
  EXPECT_TRUE(added.empty());
  accept = true;
  // The entry is triggered again without a new menu request, so the second and third tries depend
  // on the entity that the action saved at the first. Cancelling keeps it; the accepted add uses
  // it up.
  pickedEntry->trigger();
  EXPECT_EQ(1u, added.size()) << "the saved entity stayed for the second try";
  EXPECT_EQ(plane, DOVeri::getObjectHost(added[0]));
  pickedEntry->trigger();
  EXPECT_EQ(1u, added.size()) << "an accepted add forgets the entity";
  std::vector<DOVeri::UniqueID_t> after;
  DOVeri::getObjectList(&after);
  EXPECT_EQ(before.size() + 1, after.size());
}

TEST_F(AddEntityActionTest, ACreateThatTheHostRefusesSendsNoFollowUpAndAnnouncesNothing)
{
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t window = ShellTest::gate(ShellTest::beam(plane, "radar"), "window");
  // A gate cannot host a laser: offer the laser on the platform, then save the gate as the clicked entity.
  pickedEntry = nullptr;
  offers({plane}, "Laser...");
  // An entry holds no entity of its own. The next offers() replaces the saved one, so this entry,
  // offered for the platform, then acts on the gate; given no text, that call leaves pickedEntry
  // alone.
  QAction* laserEntry = pickedEntry;
  offers({window});
  laserEntry->trigger();
  EXPECT_TRUE(added.empty());
  std::vector<DOVeri::UniqueID_t> lasers;
  DOVeri::getLaserList(window, &lasers);
  EXPECT_TRUE(lasers.empty());
}

/// A column as the host keeps it: name, storage type and units.
using Column = std::tuple<std::string, int, int>;

std::vector<Column> columnsOf(DataTableId_t table)
{
  std::vector<DataColumnId_t> ids;
  // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
  EXPECT_EQ(0, DOVeri::getDataTableColumns(table, &ids));
  std::vector<Column> columns;
  for (DataColumnId_t id : ids)
  {
    std::string name;
    // Preset so that a failed read leaves a defined value to compare and not an indeterminate one.
    UTILS::VariableType_t type = UTILS::VT_UINT8;
    UTILS::UnitType_t units = UTILS::CU_VOLT;
    DOVeri::getDataTableColumnName(table, id, &name);
    DOVeri::getDataTableColumnStorageType(table, id, &type);
    DOVeri::getDataTableColumnUnits(table, id, &units);
    columns.emplace_back(name, type, units);
  }
  return columns;
}

TEST_F(AddEntityActionTest, ACustomRenderingGetsTheEmptyTableOfItsShape)
{
  const uint64_t plane = ShellTest::platform("plane");
  // The numbers are the host's storage type and units as plain ints. Angles and lengths share the
  // type 10 and differ in their units, 11 against 20.
  const auto degrees = [](const char* name) { return Column{name, 10, 11}; };
  const auto meters = [](const char* name) { return Column{name, 10, 20}; };
  const std::vector<Column> position{degrees("Latitude"), degrees("Longitude"), meters("Altitude")};
  const std::vector<Column> attitudeAndSize{degrees("Heading"), degrees("Pitch"), degrees("Roll"), meters("X Size"),
    meters("Y Size")};
  const std::vector<Column> line{degrees("Azimuth"), degrees("Elevation"), meters("Range"),
    degrees("Horizontal Uncertainty"), degrees("Vertical Uncertainty")};
  // Joins the parts in the given order: for "Custom Ellipsoid" three position columns, five for
  // attitude and size and one for the Z size make nine.
  const auto join = [](std::initializer_list<std::vector<Column>> parts) {
    std::vector<Column> all;
    for (const std::vector<Column>& part : parts)
      all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // Shapes with a position of their own carry the latitude, longitude and altitude columns;
  // "Custom Ellipse Relative", "Custom Line" and "Custom Line Target" have none and are hosted by
  // the platform. "Custom Line Absolute" is the one case whose table is not named like its shape.
  const struct
  {
    const char* shape;
    uint64_t host;
    const char* table;
    std::vector<Column> columns;
  } cases[] = {
    {"Various Shapes", 0, "Various Shapes", join({{Column{"Shape", 11, 0}}, position, attitudeAndSize})},
    {"Custom Ellipse", 0, "Custom Ellipse", join({position, attitudeAndSize})},
    {"Custom Rectangle", plane, "Custom Rectangle", join({position, attitudeAndSize})},
    {"Custom Ellipsoid", 0, "Custom Ellipsoid", join({position, attitudeAndSize, {meters("Z Size")}})},
    {"Custom Ellipse Relative", plane, "Custom Ellipse Relative", attitudeAndSize},
    {"Custom Line", plane, "Custom Line", line},
    {"Custom Line Absolute", 0, "Custom Line", join({position, line})},
    {"Custom Line Target", plane, "Custom Line Target",
      {Column{"Name", 11, 0}, Column{"Original ID", 7, 0}, degrees("Horizontal Uncertainty"),
        degrees("Vertical Uncertainty")}},
  };
  for (const auto& test : cases)
  {
    chosenOption = test.shape;
    typedName = " Zone ";
    added.clear();
    add(test.host, "Custom Rendering...");
    ASSERT_EQ(1u, added.size()) << test.shape;
    EXPECT_EQ("Add Custom Rendering", shown.back().title);
    DOVeri::PICustomRenderingHeader header;
    ASSERT_EQ(0, DOVeri::getHeader(added[0], &header)) << test.shape;
    EXPECT_EQ(" Zone ", header.description);
    EXPECT_EQ(test.shape, header.renderer);
    EXPECT_EQ(test.host, DOVeri::getObjectHost(added[0])) << test.shape;
    std::vector<DataTableId_t> tables;
    ASSERT_EQ(0, DOVeri::getAllDataTableIDs(added[0], &tables));
    ASSERT_EQ(1u, tables.size()) << test.shape;
    EXPECT_EQ(test.table, DOVeri::getDataTableName(tables[0]));
    EXPECT_EQ(test.columns, columnsOf(tables[0])) << test.shape;
  }
  using Texts = std::vector<std::string>;
  chosenOption.clear();
  add(0, "Custom Rendering...");
  EXPECT_EQ((Texts{"Custom Ellipse", "Custom Ellipsoid", "Custom Line Absolute", "Custom Rectangle", "Various Shapes"}),
    shown.back().options);
  EXPECT_EQ("Custom Ellipse", shown.back().current);
  // The scenario is offered five shapes, a platform eight: the three extra ones are those whose
  // tables have no position columns.
  add(plane, "Custom Rendering...");
  EXPECT_EQ((Texts{"Custom Ellipse", "Custom Ellipse Relative", "Custom Ellipsoid", "Custom Line",
              "Custom Line Absolute", "Custom Line Target", "Custom Rectangle", "Various Shapes"}),
    shown.back().options);
}

TEST(OptionDialogTest, OkNeedsANonBlankNameAndAShownOptionRowACurrentOption)
{
  ShellTest::EditorHost editor;
  QtSep::OptionDialog dialog("Add Beam", nullptr);
  EXPECT_EQ("Option Dialog", dialog.objectName());
  EXPECT_EQ("Add Beam", dialog.windowTitle());
  QPushButton* ok = dialog.buttons()->button(QDialogButtonBox::Ok);
  ASSERT_NE(nullptr, ok);
  EXPECT_FALSE(ok->isEnabled());
  // setName appends the number itself: with no entities in the scenario, the count plus one is 1.
  dialog.setName("New_Beam");
  EXPECT_EQ("New_Beam_1", dialog.getName());
  EXPECT_TRUE(ok->isEnabled());
  for (const char* blank : {"", "   ", "\t"})
  {
    dialog.nameField()->setText(blank);
    EXPECT_FALSE(ok->isEnabled()) << "'" << blank << "'";
  }
  dialog.nameField()->setText(" a ");
  EXPECT_TRUE(ok->isEnabled());
  // Blanks matter only for enabling OK; getName gives the text back with them.
  EXPECT_EQ(" a ", dialog.getName());
  EXPECT_EQ(0, dialog.getOptionNumber());

  // The name is still valid here, so only the empty option row can disable the button.
  dialog.setOptions("Type:", {});
  EXPECT_FALSE(ok->isEnabled()) << "a shown option row without a current option";
  // The texts are shown sorted: "Absolute" is given second but becomes current, and its number 2
  // stays with it.
  dialog.setOptions("Type:", {{"Relative", 1}, {"Absolute", 2}});
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_EQ("Absolute", dialog.getOptionString());
  EXPECT_EQ(2, dialog.getOptionNumber());
}

}
