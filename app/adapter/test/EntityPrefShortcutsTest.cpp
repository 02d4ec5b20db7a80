// The client library's typed preference shortcuts through the dispatcher into the adapter: each
// touches its one field in the store, and an entity without such preferences is reported.

#include "app/adapter/test/AdapterTestSupport.h"
#include "kelData/kelData.pb.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEEntityCalculation.h"
#include "pluginapi/PIORVANEEntityDisplay.h"

using AdapterTest::error;

namespace {

// Sets up a store with one platform and one beam on it, so that each shortcut can be tried on an
// entity that has the preference and on one that lacks it. A value set through the client library
// is often read straight from the store with prefs() as well: a setter and getter that agreed on
// the wrong field would pass without that.
class EntityPrefShortcutsTest : public AdapterTest::AdapterFixture
{
protected:
  // The platform's id is const, so it has to be made in the initializer list. The store belongs to
  // the base fixture and already exists by then.
  EntityPrefShortcutsTest() : platform(kelVisTest::StoreBuilder(store).addPlatform("ship"))
  {
    kelData::DataStore::Transaction txn;
    kelData::BeamProperties* beamProperties = store.addBeam(&txn);
    beamProperties->set_hostid(platform);
    // The id is taken while the transaction still holds the new properties; after this the tests
    // use the id alone.
    beam = beamProperties->id();
    txn.commit();
  }

  // Reads the preferences anew on each call and returns a copy, made before the transaction ends.
  // The pointer is dereferenced unchecked, so the platform must be in the store.
  kelData::PlatformPrefs prefs()
  {
    kelData::DataStore::Transaction txn;
    return *store.platformPrefs(platform, &txn);
  }

  const uint64_t platform;
  uint64_t beam = 0;
};

}

TEST_F(EntityPrefShortcutsTest, CommonPreferencesOfAnyEntity)
{
  EXPECT_FALSE(PIORVANE::getLabelVisibility(platform)) << "the label's default";
  PIORVANE::setLabelVisibility(platform, true);
  EXPECT_TRUE(prefs().commonprefs().labelprefs().draw());
  EXPECT_TRUE(PIORVANE::getLabelVisibility(platform));

  // A beam shares the common preferences with platforms, and its draw flag is on from the start.
  EXPECT_TRUE(PIORVANE::getPrefDrawFlag(beam));
  PIORVANE::setPrefDrawFlag(beam, false);
  EXPECT_FALSE(PIORVANE::getPrefDrawFlag(beam));

  EXPECT_EQ(PIORVANE::setUseAlias(platform, true), 0);
  EXPECT_TRUE(prefs().commonprefs().usealias());
  EXPECT_TRUE(PIORVANE::getUseAlias(platform));

  PIORVANE::setOverrideColor(platform, 0x11223344);
  EXPECT_EQ(PIORVANE::getOverrideColor(platform), 0x11223344u);
  EXPECT_TRUE(PIORVANE::getUseOverrideColor(platform));
  // Colour and flag are two fields: left out, the last argument turns the override on, as the
  // check above shows; with false the new colour is stored and the override is switched off.
  PIORVANE::setOverrideColor(platform, 0x55667788, false);
  EXPECT_EQ(prefs().commonprefs().overridecolor(), 0x55667788u);
  EXPECT_FALSE(prefs().commonprefs().useoverridecolor());
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(EntityPrefShortcutsTest, PlatformPreferences)
{
  EXPECT_EQ(PIORVANE::setCircleHighlight(platform, true, 0x00FF00FF), 0);
  EXPECT_TRUE(PIORVANE::getCircleHighlightEnabled(platform));
  EXPECT_EQ(PIORVANE::getCircleHighlightColor(platform), 0x00FF00FFu);
  EXPECT_EQ(PIORVANE::setCircleHighlight(platform, false), 0);
  EXPECT_FALSE(PIORVANE::getCircleHighlightEnabled(platform));
  EXPECT_EQ(PIORVANE::getCircleHighlightColor(platform), 0x00FF00FFu) << "colour 0 keeps the stored colour";

  EXPECT_EQ(PIORVANE::getTrackHistory(platform), -1) << "the track's default";
  PIORVANE::setTrackHistory(platform, 120);
  EXPECT_EQ(prefs().trackprefs().tracklength(), 120);
  EXPECT_EQ(PIORVANE::getTrackHistory(platform), 120);
  PIORVANE::setTrackOverrideColor(platform, 0xABCDEF01);
  EXPECT_EQ(PIORVANE::getTrackOverrideColor(platform), 0xABCDEF01u);
  EXPECT_TRUE(PIORVANE::getUseTrackOverrideColor(platform));

  EXPECT_EQ(PIORVANE::setPlatformTrackDrawMode(platform, DOVeri::PI_TRACKSTYLE_RIBBON), 0);
  EXPECT_EQ(prefs().trackprefs().trackdrawmode(), kelData::TrackPrefs::RIBBON);
  EXPECT_EQ(PIORVANE::setPlatformTrackDrawMode(platform, static_cast<DOVeri::PITrackStyle_t>(9)), 1);
  EXPECT_EQ(prefs().trackprefs().trackdrawmode(), kelData::TrackPrefs::RIBBON) << "an undeclared style is refused";
  // A beam has no track to draw. This refusal and the one for the undeclared style show in the
  // return value alone.
  EXPECT_EQ(PIORVANE::setPlatformTrackDrawMode(beam, DOVeri::PI_TRACKSTYLE_LINE), 1);
  EXPECT_TRUE(takeConsole().empty()) << "without a message";
}

TEST_F(EntityPrefShortcutsTest, EntitiesWithoutThePreferencesAreReported)
{
  EXPECT_EQ(PIORVANE::setUseAlias(999, true), 1);
  EXPECT_EQ(takeConsole(), error("setUseAlias(): cannot access NULL preferences.\n"));
  EXPECT_FALSE(PIORVANE::getLabelVisibility(999));
  EXPECT_EQ(takeConsole(), error("getLabelVisibility(): cannot access NULL preferences.\n"));
  EXPECT_EQ(PIORVANE::setCircleHighlight(beam, true, 1), 1) << "a beam has no platform preferences";
  EXPECT_EQ(takeConsole(), error("setCircleHighlight(): cannot access NULL preferences.\n"));
  // Here 0 means failure, since a platform with an unset track length reads as -1. The console
  // entry confirms it.
  EXPECT_EQ(PIORVANE::getTrackHistory(beam), 0);
  EXPECT_EQ(takeConsole(), error("getTrackHistory(): cannot access NULL preferences.\n"));
  // With no store behind the window, even the id of an existing platform leads to no preferences,
  // and the colour reads as 0.
  window.store_ = nullptr;
  EXPECT_EQ(PIORVANE::getOverrideColor(platform), 0u);
  EXPECT_EQ(takeConsole(), error("getOverrideColor(): cannot access NULL preferences.\n"));
}

TEST_F(EntityPrefShortcutsTest, TheAlphaVolumeOfAPlatform)
{
  EXPECT_FALSE(PIORVANE::getAlphaVolume(platform));
  PIORVANE::setAlphaVolume(platform, true);
  EXPECT_TRUE(prefs().alphavolume());
  EXPECT_TRUE(PIORVANE::getAlphaVolume(platform));
  // The answer is the same false as for a platform whose flag is off; the console entry is what
  // tells the two apart.
  EXPECT_FALSE(PIORVANE::getAlphaVolume(beam));
  EXPECT_EQ(takeConsole(), error("getAlphaVolume(): cannot access NULL preferences.\n"));
  PIORVANE::setAlphaVolume(beam, true);
  EXPECT_EQ(takeConsole(), error("setAlphaVolume(): cannot access NULL preferences.\n"));
}
