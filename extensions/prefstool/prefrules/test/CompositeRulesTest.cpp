// The rules that do more than set one field: name only in 3-D, speed lines,
// display fields of older files and the overlay file list.

#include <fstream>
#include "extensions/prefstool/prefrules/CompositeRules.h"
#include "extensions/prefstool/prefrules/InsertRuleCommands.h"
#include "extensions/prefstool/prefrules/test/RulesFixture.h"
#include "kelData/CategoryFilter.h"
#include "testing/EnvironmentGuard.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::PrefRules::PrefRulesManager;

class CompositeRulesTest : public RulesFixture
{
protected:
  /// Changes the entity's common preferences in one commit.
  template <typename Edit>
  void editCommon(ObjectId id, Edit edit)
  {
    kelData::DataStore::Transaction txn;
    edit(*store.mutable_commonPrefs(id, &txn));
    txn.commit();
  }

  std::vector<std::string> gogFiles(ObjectId id)
  {
    kelData::DataStore::Transaction txn;
    const auto& files = store.platformPrefs(id, &txn)->gogfile();
    return std::vector<std::string>(files.begin(), files.end());
  }

  void setGogFiles(ObjectId id, const std::vector<std::string>& files)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(id, &txn);
    prefs->clear_gogfile();
    for (const std::string& file : files)
      prefs->add_gogfile(file);
    txn.commit();
  }
};

TEST_F(CompositeRulesTest, NameOnlyIn3dClearsTheDisplayFieldsOnceAndTheOffValueCopiesTheLegendBack)
{
  const ObjectId boat = addPlatform("boat");
  editCommon(boat, [](kelData::CommonPrefs& common) {
    kelData::LabelPrefs* label = common.mutable_labelprefs();
    label->mutable_displayfields()->set_xlat(true);
    label->mutable_displayfields()->set_uselabelcode(true);
    label->mutable_displayfields()->set_labelcode("name()");
    label->mutable_legenddisplayfields()->set_pitch(true);
  });
  // The rule takes its entity types as written: without them it would select nothing.
  ASSERT_EQ(0, read("Version 3\n" + line("LabelShowNameOnlyIn3D", "yes", ".*", "P")));
  const kelData::DisplayFields cleared = common(boat).labelprefs().displayfields();
  EXPECT_FALSE(cleared.xlat());
  EXPECT_FALSE(cleared.uselabelcode());
  EXPECT_EQ("name()", cleared.labelcode());
  EXPECT_EQ(PrefRulesManager::NAME_ONLY_IN_3D_ON, manager->nameOnlyIn3dSetting(boat));
  EXPECT_EQ("Version 4\n", written());  // never written back

  // A second rule of the same value finds the state applied and changes nothing.
  editCommon(boat, [](kelData::CommonPrefs& common) { common.mutable_labelprefs()->mutable_displayfields()->set_roll(true); });
  ASSERT_EQ(0, read("Version 3\n" + line("LabelShowNameOnlyIn3D", "yes", ".*", "P")));
  EXPECT_TRUE(common(boat).labelprefs().displayfields().roll());

  ASSERT_EQ(0, read("Version 3\n" + line("LabelShowNameOnlyIn3D", "no", ".*", "P")));
  const kelData::DisplayFields legend = common(boat).labelprefs().displayfields();
  EXPECT_TRUE(legend.pitch());
  EXPECT_TRUE(legend.roll());
  EXPECT_EQ("name()", legend.labelcode());
  EXPECT_EQ(PrefRulesManager::NAME_ONLY_IN_3D_OFF, manager->nameOnlyIn3dSetting(boat));

  // Files of version 4 on know no such rule.
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, read("Version 4\n" + line("LabelShowNameOnlyIn3D", "yes", ".*", "P")));
  EXPECT_EQ(PrefRulesManager::NAME_ONLY_IN_3D_OFF, manager->nameOnlyIn3dSetting(boat));
  EXPECT_NE(std::string::npos, capture.text().find("Found unknown pref rule keyword \"LabelShowNameOnlyIn3D\""));
}

TEST_F(CompositeRulesTest, AfterAFlushOfTheWholeStoreNameOnlyIn3dClearsTheDisplayFieldsAgain)
{
  // The state a name-only-in-3D rule left on an entity holds over later applications until the whole store is
  // flushed, as before its data are read again; a flush of the entity alone keeps it.
  const ObjectId boat = addPlatform("boat");
  const auto showLatitude = [this, boat]() {
    editCommon(boat,
      [](kelData::CommonPrefs& common) { common.mutable_labelprefs()->mutable_displayfields()->set_xlat(true); });
  };
  showLatitude();
  ASSERT_EQ(0, read("Version 3\n" + line("LabelShowNameOnlyIn3D", "yes", ".*", "P")));
  EXPECT_FALSE(common(boat).labelprefs().displayfields().xlat());
  showLatitude();
  store.flushEntity(boat, kelData::DataStore::FLUSH_NONRECURSIVE);
  manager->applyRules(false);
  EXPECT_TRUE(common(boat).labelprefs().displayfields().xlat());
  store.flushEntity(0, kelData::DataStore::FLUSH_NONRECURSIVE);
  manager->applyRules(false);
  EXPECT_FALSE(common(boat).labelprefs().displayfields().xlat());
  EXPECT_EQ(PrefRulesManager::NAME_ONLY_IN_3D_ON, manager->nameOnlyIn3dSetting(boat));
}

TEST_F(CompositeRulesTest, ARejectedNameOnlyIn3dValueKeepsTheRuleAsItWas)
{
  const kelQt::RegExpImpl any{"", kelQt::RegExpImpl::CASE_INSENSITIVE, kelQt::RegExpImpl::REGEXP};
  Orvane::PrefRules::ShowNameOnlyIn3dRule rule(*manager, QString("yes"), any, {kelData::PLATFORM},
    kelData::CategoryFilter(&store));
  ASSERT_TRUE(rule.isValid());
  EXPECT_EQ(1, rule.setValueFromString("maybe"));
  EXPECT_TRUE(rule.isValid());
  EXPECT_EQ(QVariant(true), rule.value());
  EXPECT_EQ(0, rule.setValueFromString("No"));
  EXPECT_EQ(QVariant(false), rule.value());
}

TEST_F(CompositeRulesTest, DisplayFieldRulesOfOlderFilesAlsoSetTheLegend)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read("Version 3\n" + line("Yaw", "yes") + line("Pitch", "yes")));
  const kelData::LabelPrefs label = common(boat).labelprefs();
  EXPECT_TRUE(label.displayfields().yaw());
  EXPECT_TRUE(label.legenddisplayfields().yaw());
  EXPECT_TRUE(label.displayfields().pitch());
  EXPECT_TRUE(label.legenddisplayfields().pitch());
  // Pitch also sets the hover flag, Yaw does not; the label's other fields stay as they were.
  EXPECT_TRUE(label.hoverdisplayfields().pitch());
  EXPECT_FALSE(label.hoverdisplayfields().has_yaw());
  EXPECT_FALSE(label.has_angleunits());
  EXPECT_FALSE(label.has_hookdisplayfields());

  // From version 4 on the keyword sets its own field alone.
  const ObjectId ship = addPlatform("ship");
  ASSERT_EQ(0, read("Version 4\n" + line("Yaw", "yes", "ship")));
  EXPECT_TRUE(common(ship).labelprefs().displayfields().yaw());
  EXPECT_FALSE(common(ship).labelprefs().has_legenddisplayfields());

  // While only the name shows in 3-D, the label flag stays but the legend's is written.
  manager->setNameOnlyIn3dSetting(boat, PrefRulesManager::NAME_ONLY_IN_3D_ON);
  ASSERT_EQ(0, read("Version 3\n" + line("Roll", "yes")));
  EXPECT_FALSE(common(boat).labelprefs().displayfields().roll());
  EXPECT_TRUE(common(boat).labelprefs().legenddisplayfields().roll());
}

TEST_F(CompositeRulesTest, LabelDisplayValuesOfOlderFilesNameTheFieldInAnyCase)
{
  const ObjectId boat = addPlatform("boat");
  const ObjectId ship = addPlatform("ship");
  ASSERT_EQ(0, read("Version 3\n" + line("LabelDisplayValues", "Yaw", "boat") + line("LabelDisplayValues", "yaw", "ship")));
  const kelData::LabelPrefs asNamed = common(boat).labelprefs();
  const kelData::LabelPrefs lowerCase = common(ship).labelprefs();
  EXPECT_TRUE(lowerCase.displayfields().yaw());
  EXPECT_TRUE(lowerCase.legenddisplayfields().yaw());
  EXPECT_EQ(asNamed.SerializeAsString(), lowerCase.SerializeAsString()) << lowerCase.DebugString();
}

TEST_F(CompositeRulesTest, SpeedLineRulesSwitchOnlySpeedRingGridsAfterTheOtherRules)
{
  const ObjectId rings = addPlatform("rings");
  const ObjectId polar = addPlatform("polar");
  const ObjectId bare = addPlatform("bare");
  editCommon(polar, [](kelData::CommonPrefs& common) { common.mutable_localgrid()->set_gridtype(kelData::LocalGridPrefs::POLAR); });
  // The grid type comes from the plain rule that follows the speed-line rule in the file.
  ASSERT_EQ(0, read(line("LocalGridSpeedRingOnlyDisplayLine", "yes") + line("LocalGridType", "SpeedRings", "rings")));
  EXPECT_EQ(kelData::LocalGridPrefs::SPEED_LINE, common(rings).localgrid().gridtype());
  EXPECT_EQ(kelData::LocalGridPrefs::POLAR, common(polar).localgrid().gridtype());
  EXPECT_FALSE(common(bare).has_localgrid());
  EXPECT_EQ("LocalGridType", manager->rule(0)->ruleName());
  EXPECT_EQ("LocalGridSpeedRingOnlyDisplayLine", manager->rule(1)->ruleName());
}

TEST_F(CompositeRulesTest, UndoingAForcedApplicationPutsBackEveryFieldTheRuleWrites)
{
  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read("Version 3\n" + line("Pitch", "yes") + line("LocalGridSpeedRingOnlyDisplayLine", "yes")));
  editCommon(boat, [](kelData::CommonPrefs& common) {
    common.mutable_localgrid()->set_gridtype(kelData::LocalGridPrefs::SPEED_RINGS);
    kelData::LabelPrefs* label = common.mutable_labelprefs();
    label->mutable_displayfields()->set_pitch(false);
    label->mutable_legenddisplayfields()->set_pitch(false);
    label->mutable_hoverdisplayfields()->set_pitch(false);
  });
  for (size_t row = 0; row < 2; ++row)
  {
    auto* rule = dynamic_cast<Orvane::PrefRules::FilteringRule*>(manager->rule(row));
    ASSERT_NE(nullptr, rule);
    Orvane::PrefRules::ForceApplyRuleCommand command(store, *manager, rule);
    command.redo();
    command.undo();
  }
  // The display-field rule also writes the legend and hover flags, the speed-line rule the grid's type.
  const kelData::CommonPrefs after = common(boat);
  EXPECT_FALSE(after.labelprefs().displayfields().pitch());
  EXPECT_FALSE(after.labelprefs().legenddisplayfields().pitch());
  EXPECT_FALSE(after.labelprefs().hoverdisplayfields().pitch());
  EXPECT_EQ(kelData::LocalGridPrefs::SPEED_RINGS, after.localgrid().gridtype());
}

TEST_F(CompositeRulesTest, OverlayFilesAreFoundInTheSearchFolderAndRemovedByTheirName)
{
  const kelTest::ScratchDirectory data;
  ASSERT_EQ(0, system(("mkdir " + data.path() + "/GOG").c_str()));
  const std::string zone = data.write("GOG/zone.gog", "start\nend\n");
  kelTest::EnvironmentGuard environment;
  environment.set("ORVANE_DIR_DATA", data.path());

  const ObjectId boat = addPlatform("boat");
  ASSERT_EQ(0, read(line("PlatformAddGOG", "zone.gog") + line("PlatformAddGOG", "missing.gog")));
  EXPECT_EQ(std::vector<std::string>{zone}, gogFiles(boat));

  // A folder is no overlay file, whether named itself or reached in the search folder through a trailing slash.
  setGogFiles(boat, {});
  ASSERT_EQ(0, read(line("PlatformAddGOG", data.path() + "/GOG") + line("PlatformAddGOG", "zones/")));
  EXPECT_EQ(std::vector<std::string>{}, gogFiles(boat));

  // A name that exists once its variables are expanded is added as expanded; no entry is added twice.
  ASSERT_EQ(0, read(line("PlatformAddGOG", "$(ORVANE_DIR_DATA)/GOG/zone.gog")));
  EXPECT_EQ(std::vector<std::string>{zone}, gogFiles(boat));

  setGogFiles(boat, {"C:\\data\\GOG\\zone.gog", "other.gog"});
  manager->removeAllRules();
  ASSERT_EQ(0, read(line("PlatformRemoveGOG", "zone.gog")));
  EXPECT_EQ(std::vector<std::string>{"other.gog"}, gogFiles(boat));
}

}
