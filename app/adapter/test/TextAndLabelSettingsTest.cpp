// The client library's label text and label content settings through the dispatcher into the
// adapter: the label preferences of the entity in the store.

#include "app/adapter/test/AdapterTestSupport.h"
#include "kelData/kelData.pb.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEEntityDisplay.h"
#include "pluginapi/PIORVANEValueTypes.h"

using AdapterTest::error;

namespace {

// Every test here works on the one platform this fixture adds to the store, so a test has an
// entity whose preferences exist before its first call.
class TextAndLabelSettingsTest : public AdapterTest::AdapterFixture
{
protected:
  // The base class is built first, so its store is ready when this initialiser adds the platform
  // and keeps its id.
  TextAndLabelSettingsTest() : platform(kelVisTest::StoreBuilder(store).addPlatform("ship")) {}

  // Returns a copy, so the label stays readable after the local transaction has ended. A result
  // taken before a later set call does not follow that change; call this again to see it.
  kelData::LabelPrefs label()
  {
    kelData::DataStore::Transaction txn;
    return store.platformPrefs(platform, &txn)->commonprefs().labelprefs();
  }

  const uint64_t platform;
};

}

TEST_F(TextAndLabelSettingsTest, TextSettingsAreTheLabelsFontColourAndOffsets)
{
  PIORVANE::PISimTextSettings text;
  EXPECT_EQ(PIORVANE::getTextSettings(platform, &text), 0);
  EXPECT_EQ(text.fontName, "arial.ttf 14") << "the label's defaults: font name, a blank and the point size";
  EXPECT_EQ(text.scale, 14.0);
  EXPECT_EQ(text.color, 0xFFFFFFFFu);

  text.fontName = "times.ttf 20";
  text.use3DFont = true;
  text.color = 0x11223344;
  // The fractions tell truncation from rounding: 5.9 must be stored as 5 and not 6, -3.7 as -3
  // where rounding or flooring would give -4, and the scale 18.6 as 18 and not 19.
  text.xOffset = 5.9;
  text.yOffset = -3.7;
  text.scale = 18.6;
  EXPECT_EQ(PIORVANE::setTextSettings(platform, &text), 0);
  const kelData::LabelPrefs stored = label();
  EXPECT_EQ(stored.overlayfontname(), "times.ttf 20") << "stored unchanged";
  EXPECT_EQ(stored.color(), 0x11223344u);
  EXPECT_EQ(stored.offsetx(), 5);
  EXPECT_EQ(stored.offsety(), -3) << "toward zero";
  EXPECT_EQ(stored.overlayfontpointsize(), 18u);

  PIORVANE::PISimTextSettings read;
  // Set to true beforehand, so the false expected below can only come from the getter writing the
  // field.
  read.use3DFont = true;
  EXPECT_EQ(PIORVANE::getTextSettings(platform, &read), 0);
  // The getter joins the stored name, a blank and the stored point size. The name already ended in
  // 20 and the size is 18, so both numbers appear, and the text read differs from the text
  // written.
  EXPECT_EQ(read.fontName, "times.ttf 20 18");
  EXPECT_FALSE(read.use3DFont);
  EXPECT_EQ(read.xOffset, 5.0);
  EXPECT_EQ(read.yOffset, -3.0);
  EXPECT_EQ(read.scale, 18.0);
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(TextAndLabelSettingsTest, LabelSettingsAreTheDisplayedValuesAndTheirUnits)
{
  PIORVANE::PISimLabelSettings settings;
  settings.valuesToDisplay = PIORVANE::PI_LABELSETTINGS_X | PIORVANE::PI_LABELSETTINGS_SPEED |
    PIORVANE::PI_LABELSETTINGS_VELVECAZIM | PIORVANE::PI_LABELSETTINGS_MACH;
  settings.coordSystem = DOVeri::PI_COORDSYS_ECEF;
  // The units are plain numbers cast to the enum, so values outside the matching kind can be
  // passed too. The speed 45 is such a value: it is stored as metres per second and read back as
  // 40.
  settings.distanceUnits = static_cast<UTILS::UnitType_t>(21);
  settings.angleUnits = static_cast<UTILS::UnitType_t>(5);
  settings.speedUnits = static_cast<UTILS::UnitType_t>(45);
  settings.precision = 4;
  settings.characterLimit = 12;
  EXPECT_EQ(PIORVANE::setLabelSettings(platform, &settings), 0);
  const kelData::LabelPrefs stored = label();
  EXPECT_EQ(stored.distanceunits(), kelData::UNITS_KILOMETERS);
  EXPECT_EQ(stored.angleunits(), kelData::UNITS_RADIANS) << "angle unit 5 stores 10";
  EXPECT_EQ(stored.speedunits(), kelData::UNITS_METERS_PER_SECOND) << "45 is no speed unit";
  EXPECT_EQ(stored.coordinatesystem(), kelData::ECEF);
  EXPECT_EQ(stored.precision(), 4);
  EXPECT_EQ(stored.namelength(), 12);
  EXPECT_TRUE(stored.displayfields().xlat());
  // Presence is checked apart from the value, because a protobuf flag that was never set also
  // reads as false.
  EXPECT_TRUE(stored.displayfields().has_ylon()) << "every flag is marked present";
  EXPECT_FALSE(stored.displayfields().ylon());
  EXPECT_TRUE(stored.displayfields().course());
  EXPECT_TRUE(stored.displayfields().mach());

  PIORVANE::PISimLabelSettings read;
  EXPECT_EQ(PIORVANE::getLabelSettings(platform, &read), 0);
  // All four bits survive the way through the separate stored flags, and no other bit is added.
  // The velocity azimuth bit is the one kept as the course flag.
  EXPECT_EQ(read.valuesToDisplay, settings.valuesToDisplay);
  EXPECT_EQ(read.coordSystem, DOVeri::PI_COORDSYS_ECEF);
  EXPECT_EQ(read.distanceUnits, 21);
  EXPECT_EQ(read.angleUnits, 10);
  EXPECT_EQ(read.speedUnits, 40);
  EXPECT_EQ(read.precision, 4u);
  EXPECT_EQ(read.characterLimit, 12);
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(TextAndLabelSettingsTest, AMissingEntityOrRecordIsReported)
{
  PIORVANE::PISimTextSettings text;
  PIORVANE::PISimLabelSettings settings;
  // No entity has the id 999. The text calls give one message for a missing entity and for a null
  // record, while the label calls have a message for each.
  EXPECT_EQ(PIORVANE::getTextSettings(999, &text), 1);
  EXPECT_EQ(takeConsole(), error("getTextSettings(): settings or cannot access NULL preferences.\n"));
  // The null record goes straight to the adapter, whose method takes a third argument that the
  // client calls in this file leave out.
  EXPECT_EQ(adapter->setTextSettings(platform, nullptr, true), 1);
  EXPECT_EQ(takeConsole(), error("setTextSettings(): settings or cannot access NULL preferences.\n"));
  EXPECT_EQ(PIORVANE::getLabelSettings(999, &settings), 1);
  EXPECT_EQ(takeConsole(), error("getLabelSettings(): Object ID 999 not found.\n"));
  EXPECT_EQ(PIORVANE::setLabelSettings(999, &settings), 1);
  EXPECT_EQ(takeConsole(), error("setLabelSettings(): Object ID 999 not found.\n"));
  EXPECT_EQ(adapter->getLabelSettings(platform, nullptr), 1);
  EXPECT_EQ(takeConsole(), error("getLabelSettings(): NULL argument for settings.\n"));
  EXPECT_EQ(adapter->setLabelSettings(platform, nullptr, true), 1);
  EXPECT_EQ(takeConsole(), error("setLabelSettings(): NULL argument for settings.\n"));
}
