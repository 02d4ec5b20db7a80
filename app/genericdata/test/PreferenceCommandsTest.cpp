// Preference overrides applied by the store from their times on, their rejections and warnings,
// the internal tables of track colour and flashing, and their removal.

#include "app/genericdata/test/GenericDataFixture.h"
#include "core/time/Angle.h"
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/FieldAccess.h"
#include "kelData/InternalTableNames.h"
#include "app/genericdata/RemovePlatformPrefsFields.h"

using genericDataTest::GenericDataFixture;
using genericDataTest::warnings;

// Each test starts with a ship, a beam on it and a handler from make(false). The beam needs the
// ship's id, so the ship comes first.
class PreferenceCommandsTest : public GenericDataFixture
{
protected:
  void SetUp() override
  {
    GenericDataFixture::SetUp();
    ship = platform("ship", 0.0, 0.0);
    beam = build.addBeam(ship, 10.0, 10.0, 0xFFFFFFFF);
    make(false);
  }

  /// The platform's effective preference field now.
  kelData::FieldValue field(const std::string& path, uint64_t id = 0)
  {
    // The path is resolved against the descriptor of the message that prefsForId returns, so one
    // helper reads platform fields and, given the beam's id, beam fields such as horizontalWidth.
    // Id 0 stands for the ship. The path must name a real field, because the result is
    // dereferenced without a check.
    kelData::DataStore::Transaction txn;
    const google::protobuf::Message* prefs = store.prefsForId(id ? id : ship, &txn);
    return *kelData::readField(*prefs, kelData::FieldPath(*prefs->GetDescriptor(), path));
  }

  /// The number of stored platform commands of the ship.
  size_t commands() const { return store.platformCommandSlice(ship)->numItems(); }

  uint64_t ship = 0, beam = 0;
};

TEST_F(PreferenceCommandsTest, ValuesApplyFromTheirTimes)
{
  // FieldValue is a variant, and variants holding different alternatives never compare equal. The
  // expected value must have the field's own type: uint32_t for colours, int32_t for enums, double
  // for the scale.
  struct Case { const char* key; const char* value; const char* path; kelData::FieldValue expected; };
  // Colours arrive as 0xAABBGGRR and are stored as 0xRRGGBBAA: 0xFF4020C0 has alpha FF, blue 40,
  // green 20 and red C0, which gives 0xC02040FF. Switches differ by key: DynamicScale takes ON and
  // +1 but reads 1.0 as false, while AlphaVolume reads the word true as false and +1 as true.
  const Case cases[] = {
    {"ORVANE_ChangeIcon", "jet.ive", "icon", std::string("jet.ive")},
    {"ORVANE_FontColor", "0xFF00FF00", "commonPrefs.labelPrefs.color", uint32_t(0x00FF00FF)},
    {"ORVANE_FontColor", "red", "commonPrefs.labelPrefs.color", uint32_t(0xFF000080)},
    {"ORVANE_FontColor", "-2", "commonPrefs.labelPrefs.color", uint32_t(0xFF800080)},
    {"ORVANE_Callsign", "Bravo 2", "commonPrefs.name", std::string("Bravo 2")},
    {"ORVANE_OverrideColor", "0xFF4020C0", "commonPrefs.overrideColor", uint32_t(0xC02040FF)},
    {"ORVANE_DynamicScale", "ON", "dynamicScale", true},
    {"ORVANE_DynamicScale", "+1", "dynamicScale", true},
    {"ORVANE_DynamicScale", "1.0", "dynamicScale", false},
    {"ORVANE_ScaleLevel", "2.5", "scale", 2.5},
    {"ORVANE_DrawMode", "POINT", "drawMode", int32_t(kelData::PlatformPrefs::POINTS)},
    {"ORVANE_DropTrack", "yes", "drawMode", int32_t(kelData::PlatformPrefs::POINTS)},
    {"ORVANE_AlphaVolume", "true", "alphaVolume", false},
    {"ORVANE_AlphaVolume", "+1", "alphaVolume", true},
    {"ORVANE_CullFace", "1`GL_FRONT", "cullFace", int32_t(kelData::PlatformPrefs::FRONT)},
    {"ORVANE_PolygonMode", "GL_BACK`GL_LINE", "polygonMode", int32_t(kelData::PlatformPrefs::LINE)},
    {"ORVANE_PolygonStipple", "1`9", "polygonStipple", uint32_t(9)},
    {"ORVANE_TrackColor", "0xFFFF0000", "trackPrefs.trackColor", uint32_t(0x0000FFFF)},
  };
  double time = 10.0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    EXPECT_EQ(send(ship, c.key, c.value, time), 0);
    at(time);
    EXPECT_EQ(field(c.path), c.expected);
    time += 10.0;
  }
  // Each value holds from its own time: before it the earlier value is in force.
  at(9.5);
  // The clock steps back from 180 to 9.5, ahead of the icon command at 10, so an override already
  // applied has to disappear again. The default is read from a fresh PlatformPrefs, so the test
  // follows the message definition.
  EXPECT_EQ(field("icon"), kelData::FieldValue(kelData::PlatformPrefs().icon()));
  at(10.5);
  EXPECT_EQ(field("icon"), kelData::FieldValue(std::string("jet.ive")));
  // The clear value takes a field back to its default.
  send(ship, "ORVANE_ChangeIcon", "clearGENdata", time);
  at(time);
  EXPECT_EQ(field("icon"), kelData::FieldValue(kelData::PlatformPrefs().icon()));
}

TEST_F(PreferenceCommandsTest, BeamWidthsInRadians)
{
  // Widths are wrapped before they are stored. Horizontal ones land in 0 to below 360 degrees: 370
  // - 360 = 10, -90 + 360 = 270, and 720 becomes 0. Vertical ones come out as magnitudes: 270 is
  // the same angle as -90 and gives 90, and -45 gives 45.
  struct Case { const char* key; const char* value; const char* path; double degrees; };
  const Case cases[] = {
    {"ORVANE_HBW", "370", "horizontalWidth", 10.0}, {"ORVANE_HBW", "-90", "horizontalWidth", 270.0},
    {"ORVANE_HBW", "720", "horizontalWidth", 0.0},  {"ORVANE_VBW", "270", "verticalWidth", 90.0},
    {"ORVANE_VBW", "-45", "verticalWidth", 45.0},
  };
  double time = 1.0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    send(beam, c.key, c.value, time);
    at(time);
    EXPECT_NEAR(std::get<double>(field(c.path, beam)), c.degrees * kelCore::DEG2RAD, 1e-12);
    time += 1.0;
  }
  // A beam command is no platform command: the icon of a beam stores nothing.
  send(beam, "ORVANE_ChangeIcon", "x", 1.0);
  EXPECT_EQ(store.beamCommandSlice(beam)->numItems(), 5u);
}

TEST_F(PreferenceCommandsTest, RejectionsWarnOnceWhereTheyShould)
{
  struct Case { const char* key; const char* value; const char* warning; };
  // A null warning marks a value that is dropped silently. Values are matched exactly: lower-case
  // gl_back, a state with a trailing space and a scale with a leading space are refused. Stipple
  // patterns run from 1 to 9, so 0 and 10 test both edges; ValuesApplyFromTheirTimes shows 9
  // accepted.
  const Case cases[] = {
    {"ORVANE_CullFace", "1`gl_back", "ORVANE_CULLFACE 1`gl_back : invalid face argument."},
    {"ORVANE_CullFace", "1 `GL_BACK", "ORVANE_CULLFACE 1 `GL_BACK : invalid state argument."},
    {"ORVANE_CullFace", "1", "ORVANE_CULLFACE 1 : invalid number of arguments."},
    {"ORVANE_PolygonMode", "GL_FRONT`GL_DOTS", "ORVANE_POLYGONMODE GL_FRONT`GL_DOTS : invalid mode argument."},
    {"ORVANE_PolygonStipple", "1`10", "ORVANE_POLYGONSTIPPLE 1`10 : invalid argument."},
    {"ORVANE_PolygonStipple", "1`0", "ORVANE_POLYGONSTIPPLE 1`0 : invalid argument."},
    {"ORVANE_DrawMode", "dots", nullptr},
    {"ORVANE_ScaleLevel", " 2", nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.value);
    notes.clear();
    send(ship, c.key, c.value, 1.0);
    EXPECT_EQ(warnings(notes), c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
  }
  EXPECT_EQ(commands(), 0u);
  notes.clear();
  send(ship, "ORVANE_FontColor", "-1", 1.0);
  send(ship, "ORVANE_FontColor", "-1", 2.0);
  // Two sends of -1 give one warning, yet both are stored, unlike the refused values above.
  EXPECT_EQ(warnings(notes), std::vector<std::string>{"For command name: FONTCOLOR, ORVANE does not support restoring "
                                                      "the original color setting with a value of -1"});
  EXPECT_EQ(commands(), 2u);
}

TEST_F(PreferenceCommandsTest, TrackColorRowsAndFlashRows)
{
  send(ship, "ORVANE_TrackColor", "0xFF00FF00", 3.0);
  // The command does more than set a preference: it also creates a table owned by the ship, with a
  // colour column.
  kelData::DataTable* table = store.dataTableManager().findTable(ship, kelData::INTERNAL_TRACK_HISTORY_TABLE);
  ASSERT_NE(table, nullptr);
  EXPECT_NE(table->findColumn(kelData::INTERNAL_TRACK_HISTORY_COLOR_COLUMN), nullptr);
  notes.clear();
  send(ship, "ORVANE_Flash", "on", 1.0);
  send(ship, "ORVANE_Flash", "on", 2.0);
  EXPECT_EQ(warnings(notes), std::vector<std::string>{"FLASH: ORVANE only supports entities of type LOB Group."});
  kelData::DataStore::Transaction txn;
  kelData::LobGroupProperties* lob = store.addLobGroup(&txn);
  lob->set_hostid(ship);
  const uint64_t lobId = lob->id();
  txn.commit();
  send(lobId, "ORVANE_Flash", "on", 1.0);
  send(lobId, "ORVANE_Flash", "ClearGenData", 2.0);
  kelData::DataTable* flash = store.dataTableManager().findTable(lobId, kelData::INTERNAL_LOB_DRAWSTYLE_TABLE);
  ASSERT_NE(flash, nullptr);
  EXPECT_NE(flash->findColumn(kelData::INTERNAL_LOB_FLASH_COLUMN), nullptr);
  // Removing the track colour drops the table as well.
  EXPECT_EQ(handler->remove(ship, "ORVANE_TrackColor"), 0);
  EXPECT_EQ(store.dataTableManager().findTable(ship, kelData::INTERNAL_TRACK_HISTORY_TABLE), nullptr);
}

TEST_F(PreferenceCommandsTest, AnUnreadableTrackColourIsReportedOnceAndStoredAsTheDefault)
{
  // The capture covers this single send and the whole text is compared, so a second report of the
  // same value would fail the test just as a missing one would.
  testing::internal::CaptureStderr();
  send(ship, "ORVANE_TrackColor", "zz", 1.0);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors, "ERROR:  Input color value <zz> not valid, using default\n")
    << "one value, one line from the colour reader";
  at(2.0);
  // The unreadable value still makes one command, holding the colour reader's default 0xFF800080,
  // which is also what FontColor gives for -2.
  EXPECT_EQ(field("trackPrefs.trackColor"), kelData::FieldValue(uint32_t(0xFF800080)));
  EXPECT_EQ(commands(), 1u);
}

TEST_F(PreferenceCommandsTest, RemovalTakesTheFieldsBackOut)
{
  // Two scale commands are sent so that removal has to clear both: had only the later one gone,
  // the scale would read 2 at 5.5 instead of the default 1.
  send(ship, "ORVANE_ScaleLevel", "2", 1.0);
  send(ship, "ORVANE_ScaleLevel", "3", 2.0);
  send(ship, "ORVANE_ChangeIcon", "jet.ive", 3.0);
  send(ship, "ORVANE_OverrideColor", "0xFF0000FF", 4.0);
  at(5.0);
  EXPECT_EQ(field("scale"), kelData::FieldValue(3.0));
  handler->remove(ship, "ORVANE_ScaleLevel");
  handler->remove(ship, "ORVANE_OverrideColor");
  at(5.5);
  EXPECT_EQ(field("scale"), kelData::FieldValue(1.0));
  EXPECT_EQ(field("commonPrefs.useOverrideColor"), kelData::FieldValue(false));
  EXPECT_EQ(field("icon"), kelData::FieldValue(std::string("jet.ive")));
}

// The result of modify tells what is left: 1 for a beam command, 0 for a platform command that has
// no update or still holds other fields, and -1 once the update has been emptied.
TEST(RemovePlatformPrefsFieldsTest, ClearsFieldsAndTheMessagesLeftEmpty)
{
  using Orvane::Plugin::RemovePlatformPrefsFields;
  RemovePlatformPrefsFields fontColor({"commonPrefs.labelPrefs.color"});
  kelData::BeamCommand beamCommand;
  EXPECT_EQ(fontColor.modify(beamCommand), 1);
  kelData::PlatformCommand noUpdate;
  EXPECT_EQ(fontColor.modify(noUpdate), 0);

  // Only the colour goes; the label outline keeps labelPrefs and commonPrefs alive.
  kelData::PlatformCommand labelled;
  // In protobuf the mutable accessors create the nested messages on the way, so setting a colour
  // also makes commonPrefs and labelPrefs present. Clearing the colour alone would leave them
  // behind empty.
  labelled.mutable_updateprefs()->mutable_commonprefs()->mutable_labelprefs()->set_color(0xFF0000FF);
  labelled.mutable_updateprefs()->mutable_commonprefs()->mutable_labelprefs()->set_outlinecolor(0xFF);
  EXPECT_EQ(fontColor.modify(labelled), 0);
  EXPECT_FALSE(labelled.updateprefs().commonprefs().labelprefs().has_color());
  EXPECT_TRUE(labelled.updateprefs().commonprefs().labelprefs().has_outlinecolor());

  // A colour alone empties the whole update.
  kelData::PlatformCommand coloured;
  coloured.mutable_updateprefs()->mutable_commonprefs()->mutable_labelprefs()->set_color(0xFF0000FF);
  EXPECT_EQ(fontColor.modify(coloured), -1);
  EXPECT_FALSE(coloured.updateprefs().has_commonprefs());

  RemovePlatformPrefsFields stipple({"polygonStipple", "usePolygonStipple"});
  kelData::PlatformCommand off;
  // An explicit false still counts as a set field, so clearing it empties the update and gives -1.
  // The other listed field, polygonStipple, was never set, which does no harm.
  off.mutable_updateprefs()->set_usepolygonstipple(false);
  EXPECT_EQ(stipple.modify(off), -1);
  kelData::PlatformCommand both;
  both.mutable_updateprefs()->set_scale(2.0);
  both.mutable_updateprefs()->set_icon("x");
  EXPECT_EQ(RemovePlatformPrefsFields({"scale"}).modify(both), 0);
  EXPECT_EQ(both.updateprefs().icon(), "x");
  EXPECT_FALSE(both.updateprefs().has_scale());
}
