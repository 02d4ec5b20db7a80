// The property trees of the preference pages: their groups, fields and order
// by entity type, the fields of rules mode, the platform-only label fields,
// and the collapsed groups kept in the settings.

#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QScrollArea>
#include <QSet>
#include <QTreeWidget>
#include "extensions/prefstool/tabs/PrefsFieldLists.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestPrinters.h"
#include "utils/qt/KvsTreePropertyBrowser.h"
#include "extensions/prefstool/tabs/test/PropertyLookupTab.h"
#include "extensions/prefstool/tabs/test/TabsFixture.h"

namespace
{

using Orvane::PrefsTool::CallbackFilter;
using Orvane::PrefsTool::PreferencesTab;

/// One page: how its list is appended, the type it is built for, its groups with their numbers of fields.
struct PageCase
{
  // Shown by SCOPED_TRACE, so that a failure in the shared loop tells which page it belongs to.
  const char* title;
  // Runs on the new tab before addMessageFields() builds the page.
  std::function<void(PreferencesTab&)> append;
  // Pages that are not tied to one entity type use ALL.
  kelData::ObjectType type;
  // Compared as a whole, so a missing, added or reordered group fails as well as a wrong field
  // count. An empty list demands a page without groups.
  std::vector<std::pair<QString, int>> groups;
};

// Builds tabs without a window around them and offers static readers for what their trees contain.
// The tests own the tabs, while the fixture owns the pages the tabs produce.
class PreferencesTreeTest : public TabsFixture
{
protected:
  /// A tab of the page built with the settings (may be null) under the key; its page is kept in `pages`.
  std::unique_ptr<PropertyLookupTab> build(const std::function<void(PreferencesTab&)>& append,
    kelData::ObjectType type, kelQt::Settings* settings = nullptr, const QString& key = "Prefs Tool/Test")
  {
    // The settings are bound and the field list is appended before addMessageFields() builds the
    // tree. The test of collapsed groups relies on the binding being in place by then.
    auto tab = std::make_unique<PropertyLookupTab>(&selections, filter);
    tab->bindToSettings(settings, key);
    append(*tab);
    // The tab is returned without its page, so the fixture takes the page and keeps it until the
    // test has ended.
    pages.emplace_back(tab->addMessageFields(&store, type));
    return tab;
  }

  static std::function<void(PreferencesTab&)> objectType(kelData::ObjectType type)
  {
    // The type is captured by value because the returned function outlives this call.
    return [type](PreferencesTab& tab) { tab.appendObjectTypePrefs(type); };
  }

  /// The top-level groups of the tab's tree and the number of fields in each.
  static std::vector<std::pair<QString, int>> groupsOf(const PreferencesTab& tab)
  {
    std::vector<std::pair<QString, int>> groups;
    // Counts direct children whether they are visible or not, so the numbers do not depend on
    // rules mode.
    for (QtProperty* group : tab.browser()->properties())
      groups.emplace_back(group->propertyName(), group->subProperties().size());
    return groups;
  }

  /// The names the page keeps collapsed.
  static QSet<QString> collapsed(const PreferencesTab& tab)
  {
    QStringList names;
    tab.browser()->getCollapsedPrefs(names);
    // A set, because the tests care which names are collapsed and not in what order they are
    // reported.
    return QSet<QString>(names.begin(), names.end());
  }

  /// The tree row of a field property of a top-level group.
  static QTreeWidgetItem* rowOf(const PreferencesTab& tab, QtProperty* property)
  {
    // Relies on the tree having one top-level item per group and one child per field, both in the
    // order of the browser's properties. The position of the property then leads to its row.
    const QList<QtProperty*> groups = tab.browser()->properties();
    QTreeWidget* tree = tab.browser()->findChild<QTreeWidget*>();
    for (int group = 0; group < groups.size(); ++group)
    {
      const int index = groups[group]->subProperties().indexOf(property);
      if (index >= 0)
        return tree->topLevelItem(group)->child(index);
    }
    // The property is not a direct child of any top-level group.
    return nullptr;
  }

  // The selections and the filter are declared before the pages. Members are destroyed in reverse
  // order, so both are still there while the pages go.
  FixedSelections selections{&store};
  CallbackFilter filter;
  std::vector<std::unique_ptr<QWidget>> pages;
};

TEST_F(PreferencesTreeTest, EveryPageHasItsGroupsAndFieldsInOrder)
{
  // Each number is the count of direct fields in that group. The legend group has 28 where the
  // other three text groups have 27, and the next test finds includeInLegend at its front. The
  // laser page is expected to have no groups at all.
  const PageCase cases[] = {
    {"platform", objectType(kelData::PLATFORM), kelData::PLATFORM,
      {{"Appearance Settings:", 16}, {"Image Icon Settings:", 3}, {"Axis/Vector Settings:", 5},
        {"Velocity Vector Settings:", 7}, {"EM and EO Settings:", 16}, {"Data Settings:", 2},
        {"Clamping Settings:", 12}, {"3D Model Offset Settings:", 6}, {"Track History Settings:", 9},
        {"Time Ticks:", 11}}},
    {"beam", objectType(kelData::BEAM), kelData::BEAM,
      {{"Appearance Settings:", 5}, {"Pulse Animation:", 4}, {"3 dB Beam Settings:", 3},
        {"Antenna Pattern Settings:", 17}, {"Data Settings:", 1}, {"Position and Orientation Offset Settings:", 8}}},
    {"gate", objectType(kelData::GATE), kelData::GATE,
      {{"Appearance Settings:", 5}, {"Data Settings:", 1}, {"Orientation Offset Settings:", 3}}},
    {"laser", objectType(kelData::LASER), kelData::LASER, {}},
    {"projector", objectType(kelData::PROJECTOR), kelData::PROJECTOR,
      {{"Appearance Settings:", 3}, {"Data Settings:", 3}}},
    {"line-of-bearing group", objectType(kelData::LOB_GROUP), kelData::LOB_GROUP,
      {{"Appearance Settings:", 2}, {"Clamping", 1}, {"Range Override", 2}}},
    {"custom rendering", objectType(kelData::CUSTOM_RENDERING), kelData::CUSTOM_RENDERING,
      {{"Appearance Settings:", 4}, {"Display History:", 4}}},
    {"viewing", [](PreferencesTab& tab) { tab.appendViewingPrefs(); }, kelData::ALL,
      {{"Appearance Settings:", 1}, {"Color Settings:", 2}, {"Data Settings:", 2}}},
    {"label", [](PreferencesTab& tab) { tab.appendLabelPrefs(); }, kelData::ALL,
      {{"Appearance Settings:", 11}, {"Name and Alias:", 4}, {"Display Fields:", 27}, {"Legend Display Fields:", 28},
        {"Hover Text:", 27}, {"Hook Text:", 27}, {"Units and Formatting:", 18}}},
    {"local grid", [](PreferencesTab& tab) { tab.appendLocalGridPrefs(); }, kelData::ALL,
      {{"Appearance Settings:", 5}, {"Grid Settings:", 3}, {"Position/Orientation Settings:", 10},
        {"Speed Ring Settings:", 8}, {"Text Settings:", 7}}},
  };
  for (const PageCase& page : cases)
  {
    SCOPED_TRACE(page.title);
    // Created before the tab, so that messages sent while the page is being built are caught too.
    // A fresh capture in each pass keeps one page's output from failing the next.
    kelTest::NotifyCapture capture;
    const auto tab = build(page.append, page.type);
    EXPECT_EQ(page.groups, groupsOf(*tab));
    // Building a page must not report anything, for instance about a field it cannot place.
    EXPECT_EQ("", capture.text());
  }
}

TEST_F(PreferencesTreeTest, GroupsGatherTheirRunsInListOrder)
{
  const auto platform = build(objectType(kelData::PLATFORM), kelData::PLATFORM);
  // The first group is "Appearance Settings:", and the list below spells out the 16 fields that
  // the page table only counts. It holds addGog and gogFile together, although rules mode shows
  // just one of them at a time.
  QtProperty* appearance = platform->browser()->properties().front();
  EXPECT_EQ((QStringList{"icon", "lighted", "animateDofNodes", "drawCircleHilight", "circleHilightColor",
              "circleHilightShape", "scale", "brightness", "drawMode", "dynamicScale", "dynamicScaleOffset",
              "dynamicScaleScalar", "addGog", "removeGog", "removeAllGog", "gogFile"}),
    platform->fieldsOf(appearance));

  const auto label = build([](PreferencesTab& tab) { tab.appendLabelPrefs(); }, kelData::ALL);
  // Index 3 is "Legend Display Fields:", after the appearance, name and display groups. Checking
  // its first and last field shows where the run begins and ends.
  QtProperty* legend = label->browser()->properties().at(3);
  EXPECT_EQ("includeInLegend", label->fieldsOf(legend).front());
  EXPECT_EQ("labelPrefs.legendDisplayFields.lunarIlluminance", label->fieldsOf(legend).back());
}

TEST_F(PreferencesTreeTest, RulesModeSwapsTheFieldsOnlyRulesCanSet)
{
  const auto platform = build(objectType(kelData::PLATFORM), kelData::PLATFORM);
  const auto beam = build(objectType(kelData::BEAM), kelData::BEAM);
  const auto visible = [](const PropertyLookupTab& tab, const char* name) {
    return tab.browser()->isPropertyVisible(tab.property(name));
  };
  const Orvane::PrefsTool::PrefsPage beamPage = Orvane::PrefsTool::objectTypePage(kelData::BEAM);
  // Pins the size of the list, so that the loop over it below cannot pass by being empty. ASSERT
  // ends the test here, before any visibility is checked.
  ASSERT_EQ(11u, beamPage.nonRulesFields.size());
  // Going on, off and on again covers the switch in both directions and shows that the first state
  // can be reached a second time.
  for (const bool rulesMode : {true, false, true})
  {
    SCOPED_TRACE(rulesMode);
    platform->showRulesFields(rulesMode);
    beam->showRulesFields(rulesMode);
    for (const char* name : {"addGog", "removeGog", "removeAllGog"})
      EXPECT_EQ(rulesMode, visible(*platform, name)) << name;
    // The opposite of the three fields above: gogFile is shown only outside rules mode.
    EXPECT_EQ(!rulesMode, visible(*platform, "gogFile"));
    for (const std::string& name : beamPage.nonRulesFields)
      EXPECT_EQ(!rulesMode, visible(*beam, name.c_str())) << name;
    // An ordinary field, here as a control: it has to stay visible in both modes.
    EXPECT_TRUE(visible(*beam, "sensitivity"));
  }

  // A user-hidden field stays hidden in both modes; shown again, a non-rules field keeps to rules mode.
  platform->setUserHiddenFields({"gogFile", "icon"});
  // Outside rules mode gogFile would normally be visible, so only the user's choice can be hiding
  // it here.
  platform->showRulesFields(false);
  EXPECT_FALSE(visible(*platform, "gogFile"));
  EXPECT_FALSE(visible(*platform, "icon"));
  platform->showRulesFields(true);
  // Clearing the user's list in rules mode brings back icon, but gogFile stays hidden because the
  // mode still excludes it. The two reasons for hiding are thus kept apart.
  platform->setUserHiddenFields({});
  EXPECT_TRUE(visible(*platform, "icon"));
  EXPECT_FALSE(visible(*platform, "gogFile"));
}

TEST_F(PreferencesTreeTest, PlatformOnlyLabelFieldsAreEnabledForPlatformsAlone)
{
  std::set<std::string> platformOnly;
  Orvane::Dictionary::FieldDictionary::instance()->platformOnlyLabelPrefs(platformOnly);
  const auto label = build([](PreferencesTab& tab) { tab.appendLabelPrefs(); }, kelData::ALL);
  QtVariantProperty* sample = nullptr;
  // Takes the first name, in the sorted order of the set, for which the tab has a property; names
  // without one are passed over.
  for (const std::string& name : platformOnly)
    sample = sample ? sample : label->property(name);
  // Without a sample the test would have nothing to check, so it stops instead of passing.
  ASSERT_NE(nullptr, sample);
  QTreeWidgetItem* row = rowOf(*label, sample);
  ASSERT_NE(nullptr, row);
  QTreeWidgetItem* other = rowOf(*label, label->property("labelPrefs.color"));
  // Only mask 1 may enable the row. Mask 3 contains the bit of 1 as well and must still disable
  // it, so a mixed selection does not count.
  for (const auto& [mask, enabled] : std::vector<std::pair<int, bool>>{{1, true}, {3, false}, {2, false}, {127, false}})
  {
    label->updateLabelFieldsShownByType(kelData::ObjectType(mask));
    EXPECT_EQ(enabled, bool(row->flags() & Qt::ItemIsEnabled)) << mask;
    // The label colour is not special to one type, so its row must stay enabled for every mask.
    EXPECT_TRUE(other->flags() & Qt::ItemIsEnabled) << mask;
  }
}

TEST_F(PreferencesTreeTest, CollapsedGroupsAreKeptInTheSettings)
{
  // Declared before the tabs that are bound to it, so that it is destroyed after them.
  kelQt::SettingsModel settings;
  const QString key = "Prefs Tool/Platform";
  // Six of these names are groups of the platform page. "Position and Orientation Offset
  // Settings:" belongs to the beam page, and it is reported as collapsed here all the same.
  const QSet<QString> defaults{"Axis/Vector Settings:", "Data Settings:", "Velocity Vector Settings:",
    "EM and EO Settings:", "Track History Settings:", "Image Icon Settings:",
    "Position and Orientation Offset Settings:"};
  {
    const auto tab = build(objectType(kelData::PLATFORM), kelData::PLATFORM, &settings, key);
    EXPECT_EQ(defaults, collapsed(*tab));
    UTILS::KvsTreePropertyBrowser& tree = *tab->browser();
    // Item 1 is "Image Icon Settings:", collapsed by default, and the front item is "Appearance
    // Settings:", open by default. One change in each direction shows that the stored list both
    // loses and gains names.
    tree.setExpanded(tree.topLevelItems().at(1), true);
    tree.setExpanded(tree.topLevelItems().front(), false);
  }
  // Read after the tab has gone out of scope, so the list has to have reached the settings by
  // then.
  const QStringList storedList = settings.value(key + "/PreferencesTab/CollapsedSettings").toStringList();
  const QSet<QString> stored(storedList.begin(), storedList.end());
  EXPECT_TRUE(stored.contains("Appearance Settings:"));
  EXPECT_FALSE(stored.contains("Image Icon Settings:"));
  {
    const auto again = build(objectType(kelData::PLATFORM), kelData::PLATFORM, &settings, key);
    // A second tab under the same key must start from the stored list, not from the defaults.
    EXPECT_EQ(stored, collapsed(*again));
    // Opens every group of the page, which should leave only the names that have no group here.
    again->expandAll();
  }
  // A stored list replaces the defaults; names of no group of the page are kept.
  const auto expanded = build(objectType(kelData::PLATFORM), kelData::PLATFORM, &settings, key);
  // The one remaining name is the beam group from the defaults. Had the defaults been applied
  // again, the six platform groups would be back as well.
  EXPECT_EQ(QSet<QString>{"Position and Orientation Offset Settings:"}, collapsed(*expanded));

  // Without settings a tree starts with nothing collapsed and stores nothing.
  const auto unbound = build(objectType(kelData::GATE), kelData::GATE, nullptr, "Prefs Tool/Gate");
  EXPECT_EQ(QSet<QString>(), collapsed(*unbound));
}

TEST_F(PreferencesTreeTest, DefaultCollapsedGroupsFollowThePage)
{
  const auto label = build([](PreferencesTab& tab) { tab.appendLabelPrefs(); }, kelData::ALL);
  const auto viewing = build([](PreferencesTab& tab) { tab.appendViewingPrefs(); }, kelData::ALL);
  const auto laser = build(objectType(kelData::LASER), kelData::LASER);
  // The label and viewing pages are both asked with ALL but answer differently, so the result
  // depends on the fields the tab was given and not on the type alone.
  EXPECT_EQ((QStringList{"Display Fields:", "Legend Display Fields:", "Hover Text:", "Hook Text:",
              "Units and Formatting:"}),
    label->defaultCollapsedPrefs(kelData::ALL));
  EXPECT_EQ(QStringList(), viewing->defaultCollapsedPrefs(kelData::ALL));
  EXPECT_EQ(QStringList(), laser->defaultCollapsedPrefs(kelData::LASER));
  // The same laser tab gives another answer for another type, so the argument counts and not the
  // type its page was built for.
  EXPECT_EQ((QStringList{"Clamping", "Range Override"}), laser->defaultCollapsedPrefs(kelData::LOB_GROUP));
  // No page is made for NONE, so there is nothing for the fixture to own.
  EXPECT_EQ(nullptr, laser->addMessageFields(&store, kelData::NONE));
}

}
