// The stock entity filters by state, type and category, the type buttons,
// and the one settings map that an entity list keeps them in.

#include <memory>
#include <vector>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QSignalSpy>
#include <QToolButton>
#include "core/time/ClockImpl.h"
#include "kelData/CategoryNameManager.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/categoryfilter/CategoryFilterWidget.h"
#include "qttoolkit/entitylists/EntityCategoryFilter.h"
#include "qttoolkit/entitylists/EntityStateFilter.h"
#include "qttoolkit/entitylists/EntityTypeFilter.h"
#include "qttoolkit/entitylists/EntityTypeFilterWidget.h"
#include "qttoolkit/entitylists/test/EntityStoreBuilder.h"
#include "qttoolkit/entitytree/EntityProxyModel.h"
#include "qttoolkit/entitytree/RegExpFilterFactoryImpl.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::EntityCategoryFilter;
using kelQt::EntityStateFilter;
using kelQt::EntityTypeFilter;
using kelQt::EntityTypeFilterWidget;
using kelQtTest::EntityStoreBuilder;

namespace {

// The map that the filters write their settings to and read them from, one key for each filter.
typedef QMap<QString, QVariant> FilterSettings;

/// A store with a platform active from 10 s, one that never has data, and one entity of each
/// hosted kind; the real clock stands at 20 s.
class EntityFiltersTest : public ::testing::Test
{
protected:
  // The beam, laser, projector, bearings and drawing hang on the active platform, and the gate on
  // the beam. The idle platform gets no update, so it is inactive at whatever time the clock
  // shows.
  EntityFiltersTest()
  {
    active = build.add(kelData::PLATFORM, "Active");
    build.addPlatformUpdate(active, 10.0);
    idle = build.add(kelData::PLATFORM, "Idle");
    beam = build.add(kelData::BEAM, "Beam", active);
    gate = build.add(kelData::GATE, "Gate", beam);
    laser = build.add(kelData::LASER, "Laser", active);
    projector = build.add(kelData::PROJECTOR, "Projector", active);
    lob = build.add(kelData::LOB_GROUP, "Bearings", active);
    drawing = build.add(kelData::CUSTOM_RENDERING, "Drawing", active);
    setClock(20.0);
  }

  // Moves the clock alone; the store is not updated with it.
  void setClock(double seconds) { clock.setTime(kelCore::TimeStamp(store.referenceYear(), kelCore::Seconds(seconds))); }

  /// The entity's category value of that name from time 0.
  void setCategory(kelData::ObjectId id, const std::string& name, const std::string& value)
  {
    // The new data takes part in the transaction and has to be filled in before the commit.
    kelData::DataStore::Transaction txn;
    kelData::CategoryData* data = store.addCategoryData(id, &txn);
    data->set_time(0.0);
    kelData::CategoryData::Entry* entry = data->add_entry();
    entry->set_key(name);
    entry->set_value(value);
    txn.commit();
    // Comes after the commit and brings the store to 20 s, so the value given at 0 s is the
    // current one when a filter asks for it.
    store.update(20.0);
  }

  kelData::MemoryDataStore store;
  EntityStoreBuilder build{store};
  kelCore::ClockImpl clock;
  // One id for each of the seven types, plus the idle platform as a second one of its type.
  kelData::ObjectId active, idle, beam, gate, laser, projector, lob, drawing;
};

TEST_F(EntityFiltersTest, StateFilterAcceptsByActivityAtTheClocksTime)
{
  EntityStateFilter filter(store, clock, false);
  // Counts from after the construction, so the counts below come from the calls in this test.
  QSignalSpy updates(&filter, &EntityStateFilter::filterUpdated);
  EXPECT_EQ(filter.stateFilter(), EntityStateFilter::BOTH);
  EXPECT_TRUE(filter.acceptEntity(active));
  EXPECT_TRUE(filter.acceptEntity(idle));
  // With both states accepted, a new time cannot change the outcome for an entity, hence no
  // signal.
  setClock(21.0);
  EXPECT_EQ(updates.count(), 0) << "time changes cost nothing while both are accepted";
  EXPECT_EQ(filter.widget(nullptr), nullptr);

  filter.setStateFilter(EntityStateFilter::ACTIVE);
  EXPECT_EQ(updates.count(), 1);
  filter.setStateFilter(EntityStateFilter::ACTIVE);
  EXPECT_EQ(updates.count(), 1) << "the same state again";
  EXPECT_TRUE(filter.acceptEntity(active));
  EXPECT_FALSE(filter.acceptEntity(idle));
  // 5 s lies before the first update at 10 s, so the platform that was accepted at 20 s now counts
  // as inactive.
  setClock(5.0);
  EXPECT_EQ(updates.count(), 2) << "each time change re-filters";
  EXPECT_FALSE(filter.acceptEntity(active)) << "before its first update";

  // The clock still stands at 5 s, where both platforms are inactive and so both pass.
  filter.setStateFilter(EntityStateFilter::NOT_ACTIVE);
  EXPECT_TRUE(filter.acceptEntity(active));
  EXPECT_TRUE(filter.acceptEntity(idle));
  // Back past 10 s the platform is active again and drops out, with no change to the filter
  // itself.
  setClock(20.0);
  EXPECT_FALSE(filter.acceptEntity(active));
}

TEST_F(EntityFiltersTest, StateFilterComboBoxAndFilterMoveTogether)
{
  EntityStateFilter filter(store, clock, true);
  // Set before the box exists, so the index checked below shows that a new box takes over the
  // present state.
  filter.setStateFilter(EntityStateFilter::NOT_ACTIVE);
  std::unique_ptr<QWidget> widget(filter.widget(nullptr));
  // The returned widget is itself the combo box, not a panel around one.
  auto* box = qobject_cast<QComboBox*>(widget.get());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), "Entity State Filter:");
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(box->itemText(0), "Active");
  EXPECT_EQ(box->itemText(1), "Not Active");
  EXPECT_EQ(box->itemText(2), "Active and Not Active");
  EXPECT_EQ(box->currentIndex(), 1);

  // Picking index 0 stands in for the user; the indexes 0, 1 and 2 match the stored values of the
  // three states.
  box->setCurrentIndex(0);
  EXPECT_EQ(filter.stateFilter(), EntityStateFilter::ACTIVE) << "the box drives the filter";
  filter.setStateFilter(EntityStateFilter::BOTH);
  EXPECT_EQ(box->currentIndex(), 2) << "the filter moves the box";
  filter.setFilterSettings({{"EntityStateFilter", 1}});
  EXPECT_EQ(box->currentIndex(), 1) << "restored settings move the box";
  EXPECT_EQ(filter.stateFilter(), EntityStateFilter::NOT_ACTIVE);

  // Destroying the box also ends its connections, so the filter must still be able to change with
  // no box to go through.
  widget.reset();
  filter.setStateFilter(EntityStateFilter::ACTIVE);
  EXPECT_EQ(filter.stateFilter(), EntityStateFilter::ACTIVE) << "without a box the change is direct";
}

TEST_F(EntityFiltersTest, StateFilterSettingsOutsideTheStatesMeanBoth)
{
  // Numbers outside 0 to 2 fall back to BOTH, and so does a negative one. Text is converted first:
  // "1" works as 1, while text that is no number converts to 0 and therefore means ACTIVE, not
  // BOTH.
  const struct
  {
    QVariant value;
    EntityStateFilter::State state;
  } cases[] = {
    {0, EntityStateFilter::ACTIVE},
    {1, EntityStateFilter::NOT_ACTIVE},
    {2, EntityStateFilter::BOTH},
    {QString("1"), EntityStateFilter::NOT_ACTIVE},
    {7, EntityStateFilter::BOTH},
    {-1, EntityStateFilter::BOTH},
    {QString("not a number"), EntityStateFilter::ACTIVE},
  };
  for (const auto& c : cases)
  {
    EntityStateFilter filter(store, clock, false);
    // Starts from a state other than the expected one; otherwise settings that were ignored could
    // pass unnoticed.
    filter.setStateFilter(c.state == EntityStateFilter::ACTIVE ? EntityStateFilter::NOT_ACTIVE : EntityStateFilter::ACTIVE);
    filter.setFilterSettings({{"EntityStateFilter", c.value}});
    EXPECT_EQ(filter.stateFilter(), c.state) << c.value.toString().toStdString();
  }
  EntityStateFilter filter(store, clock, false);
  QSignalSpy updates(&filter, &EntityStateFilter::filterUpdated);
  // A map without the filter's key leaves the state alone and causes no re-filtering, unlike a key
  // with a bad value.
  filter.setFilterSettings({{"Other", 0}});
  EXPECT_EQ(filter.stateFilter(), EntityStateFilter::BOTH) << "without its key nothing changes";
  EXPECT_EQ(updates.count(), 0);
}

TEST_F(EntityFiltersTest, TypeFilterAcceptsTheTypesOfItsMask)
{
  // One entity of each type. The idle platform is left out, as activity plays no part in this
  // filter.
  const std::vector<kelData::ObjectId> all{active, beam, gate, laser, projector, lob, drawing};
  EntityTypeFilter none(store, 0, false);
  EntityTypeFilter every(store, 127, false);
  for (const kelData::ObjectId id : all)
  {
    EXPECT_FALSE(none.acceptEntity(id)) << id;
    EXPECT_TRUE(every.acceptEntity(id)) << id;
  }
  EXPECT_FALSE(every.acceptEntity(9999)) << "an unknown id has no type";
  EXPECT_EQ(every.widget(nullptr), nullptr);

  EntityTypeFilter some(store, kelData::BEAM | kelData::GATE, false);
  // The spy is set up before the two changes below, each of which re-filters once.
  QSignalSpy updates(&some, &EntityTypeFilter::filterUpdated);
  EXPECT_FALSE(some.acceptEntity(active));
  EXPECT_TRUE(some.acceptEntity(gate));
  // Starting from beam and gate, this adds the platform bit and the next line removes the gate
  // bit, which leaves platform and beam.
  some.enableEntityType(kelData::PLATFORM);
  some.disableEntityType(kelData::GATE);
  EXPECT_EQ(updates.count(), 2);
  EXPECT_TRUE(some.acceptEntity(active));
  EXPECT_FALSE(some.acceptEntity(gate));

  FilterSettings settings;
  some.getFilterSettings(settings);
  // The cast gives the expected variant the unsigned type that the filter stores.
  EXPECT_EQ(settings.value("EntityTypeFilter"), QVariant(static_cast<unsigned int>(kelData::PLATFORM | kelData::BEAM)));
  // The slot is private, so it is called by name through the meta-object. The mask passed is the
  // one already held.
  QMetaObject::invokeMethod(&some, "entityTypesChanged_", Q_ARG(unsigned int, kelData::PLATFORM | kelData::BEAM));
  EXPECT_EQ(updates.count(), 3) << "the same mask still re-filters";
}

TEST_F(EntityFiltersTest, TypeFilterSettingsAreCutToTheSevenTypes)
{
  // Bits above the seven types are cut off: 255 becomes 127, and 0x10040 keeps just its 64. Text
  // is converted, so "3" is 3, and text that is no number becomes 0, an empty mask.
  const struct
  {
    QVariant value;
    unsigned int mask;
  } cases[] = {
    {5u, 5u},
    {127u, 127u},
    {255u, 127u},
    {0x10040u, 64u},
    {QString("3"), 3u},
    {QString("junk"), 0u},
  };
  for (const auto& c : cases)
  {
    // Built without a widget, so nothing is connected to entityTypesChanged and the mask is stored
    // directly.
    EntityTypeFilter filter(store, 127, false);
    filter.setFilterSettings({{"EntityTypeFilter", c.value}});
    FilterSettings settings;
    filter.getFilterSettings(settings);
    EXPECT_EQ(settings.value("EntityTypeFilter").toUInt(), c.mask) << c.value.toString().toStdString();
  }
}

TEST_F(EntityFiltersTest, TypeFilterAndItsButtonsMoveTogether)
{
  // Asks for the buttons, which widget() then builds and binds in one step.
  EntityTypeFilter filter(store, 127, true);
  std::unique_ptr<QWidget> widget(filter.widget(nullptr));
  auto* buttons = qobject_cast<EntityTypeFilterWidget*>(widget.get());
  ASSERT_NE(buttons, nullptr);
  QSignalSpy updates(&filter, &EntityTypeFilter::filterUpdated);
  // Buttons are found by the object name they have in the form. click() acts like a user's click
  // and emits clicked, which setChecked() would not do.
  buttons->findChild<QToolButton*>("platformCheckable")->click();
  EXPECT_EQ(updates.count(), 1);
  EXPECT_FALSE(filter.acceptEntity(active));

  // The filter does not take this mask itself: it signals the buttons, they change and report
  // back, and that report sets the mask. The checks below look at both ends of this path.
  filter.setFilterSettings({{"EntityTypeFilter", static_cast<unsigned int>(kelData::GATE)}});
  EXPECT_EQ(buttons->getSelections(), static_cast<unsigned int>(kelData::GATE)) << "restored settings move the buttons";
  EXPECT_TRUE(filter.acceptEntity(gate)) << "and the buttons report back";
  EXPECT_FALSE(filter.acceptEntity(beam));
}

TEST_F(EntityFiltersTest, TypeButtonsKeepTheAllButtonInLine)
{
  EntityTypeFilterWidget widget(nullptr, 127);
  // Attached after construction, so the selection made in the constructor is not counted.
  QSignalSpy changes(&widget, &EntityTypeFilterWidget::entityTypesChanged);
  auto* all = widget.findChild<QToolButton*>("allCheckable");
  auto* lob = widget.findChild<QToolButton*>("lobCheckable");
  ASSERT_NE(all, nullptr);
  ASSERT_NE(lob, nullptr);
  EXPECT_EQ(widget.windowTitle(), "Entity Type Filter:");
  EXPECT_EQ(lob->toolTip(), kelQt::formatTooltip("LOBs", "Toggles the display of all LOB entities in the Entity List."));
  EXPECT_EQ(lob->iconSize(), QSize(24, 24));
  EXPECT_TRUE(all->isChecked());

  // The button starts checked, so the first click unchecks it and clears all the types in one
  // signal, not seven.
  all->click();
  ASSERT_EQ(changes.count(), 1);
  // takeFirst() empties the spy again, so the next reading belongs to the next click.
  EXPECT_EQ(changes.takeFirst().at(0).toUInt(), 0u) << "unchecking all unchecks every type";
  EXPECT_FALSE(lob->isChecked());
  all->click();
  EXPECT_EQ(changes.takeFirst().at(0).toUInt(), 127u);

  lob->click();
  // The bit is set in 127, so subtracting it is the same as clearing it.
  EXPECT_EQ(changes.takeFirst().at(0).toUInt(), 127u - kelData::LOB_GROUP);
  EXPECT_FALSE(all->isChecked());
  EXPECT_EQ(widget.getSelectionsSet().count(kelData::LOB_GROUP), 0u);
  // The set leaves out the missing type and has no entry for the all-types button.
  EXPECT_EQ(widget.getSelectionsSet().size(), 6u);
  lob->click();
  EXPECT_EQ(changes.takeFirst().at(0).toUInt(), 127u);
  EXPECT_TRUE(all->isChecked()) << "the last type checked again checks all";

  widget.setSelections(127u);
  EXPECT_EQ(changes.count(), 0) << "the mask already shown";
  // The argument differs from the shown mask of 127, so it is applied. 0x80 has no button and is
  // gone from the mask that is reported.
  widget.setSelections(0x80u | kelData::BEAM);
  EXPECT_EQ(changes.takeFirst().at(0).toUInt(), static_cast<unsigned int>(kelData::BEAM)) << "unknown bits are dropped";
  // The set overload builds the mask and hands it to the other one, so it reports in the same way.
  widget.setSelections(std::set<kelData::ObjectType>{kelData::PLATFORM, kelData::LASER});
  EXPECT_EQ(changes.takeFirst().at(0).toUInt(), static_cast<unsigned int>(kelData::PLATFORM | kelData::LASER));
}

TEST_F(EntityFiltersTest, CategoryFilterAcceptsByCurrentCategoryData)
{
  // Both values are in place before the filter is built, one for each platform.
  setCategory(active, "Color", "Red");
  setCategory(idle, "Color", "Blue");
  EntityCategoryFilter filter(&store, EntityCategoryFilter::NO_WIDGET);
  EXPECT_EQ(filter.widget(nullptr), nullptr);
  EXPECT_TRUE(filter.acceptEntity(active)) << "an empty filter accepts all";

  int changes = 0;
  int updates = 0;
  std::vector<std::string> order;
  // Both signals write into one list, so their order can be checked and not just their number.
  QObject::connect(&filter, &EntityCategoryFilter::categoryFilterChanged, [&]() { order.push_back("changed"); ++changes; });
  QObject::connect(&filter, &EntityCategoryFilter::filterUpdated, [&]() { order.push_back("updated"); ++updates; });

  kelData::CategoryFilter red(&store);
  // Needed to read the filter from its text form.
  kelQt::RegExpFilterFactoryImpl factory;
  ASSERT_TRUE(red.deserialize("Color:+Red", &factory));
  filter.setCategoryFilter(red);
  EXPECT_EQ(order, (std::vector<std::string>{"changed", "updated"}));
  EXPECT_TRUE(filter.acceptEntity(active));
  EXPECT_FALSE(filter.acceptEntity(idle));
  // Setting an equal filter stops before either signal, which spares the list a needless
  // re-filtering.
  filter.setCategoryFilter(red);
  EXPECT_EQ(updates, 1) << "an equal filter changes nothing";

  FilterSettings settings;
  filter.getFilterSettings(settings);
  EXPECT_EQ(settings.value("EntityCategoryFilter"), QVariant("Color:+Red"));
  // The text just saved gives a filter equal to the present one, so the restore is silent too.
  filter.setFilterSettings(settings);
  EXPECT_EQ(updates, 1) << "restoring the text it already holds";
  filter.setFilterSettings({{"EntityCategoryFilter", QString("Color:+Blue")}});
  // The list keeps the first pair and gains one more, which shows that a restore signals in the
  // same order as setCategoryFilter().
  EXPECT_EQ(order, (std::vector<std::string>{"changed", "updated", "changed", "updated"}));
  EXPECT_FALSE(filter.acceptEntity(active));
  EXPECT_TRUE(filter.acceptEntity(idle));
}

TEST_F(EntityFiltersTest, CategoryFilterPanelShowsTheFilterTakesEditsAndFollowsReplacements)
{
  setCategory(active, "Color", "Red");
  setCategory(idle, "Color", "Blue");
  EntityCategoryFilter filter(&store, EntityCategoryFilter::SHOW_WIDGET);
  // The filter is set before the panel is made, so the panel must pick it up on creation and not
  // through a later signal.
  filter.setFilterSettings({{"EntityCategoryFilter", QString("Color:+Red")}});
  std::unique_ptr<QWidget> widget(filter.widget(nullptr));
  auto* panel = qobject_cast<kelQt::CategoryFilterWidget*>(widget.get());
  ASSERT_NE(panel, nullptr) << "SHOW_WIDGET gives the category filter panel";
  EXPECT_EQ(panel->categoryFilter().serialize(false), "Color:+Red") << "the panel shows the held filter";
  // Placed after the setting above, so it counts just what the panel causes.
  QSignalSpy updates(&filter, &EntityCategoryFilter::filterUpdated);

  kelData::CategoryFilter blue(&store);
  kelQt::RegExpFilterFactoryImpl factory;
  ASSERT_TRUE(blue.deserialize("Color:+Blue", &factory));
  // Sends the panel's own signal in place of a user's edit; one edit gives one re-filtering.
  emit panel->filterEdited(blue);
  EXPECT_EQ(updates.count(), 1);
  EXPECT_FALSE(filter.acceptEntity(active));
  EXPECT_TRUE(filter.acceptEntity(idle));

  // The opposite direction: a filter from settings must replace the edit in the panel as well as
  // in the filter.
  filter.setFilterSettings({{"EntityCategoryFilter", QString("Color:+Red")}});
  EXPECT_EQ(panel->categoryFilter().serialize(false), "Color:+Red") << "a replacement reaches the panel";
  EXPECT_TRUE(filter.acceptEntity(active));
}

TEST_F(EntityFiltersTest, AllFiltersPersistInOneSettingsMap)
{
  setCategory(active, "Color", "Red");
  setCategory(idle, "Color", "Blue");
  // Builds the same three filters for both proxies, so the saving and the restoring side start
  // alike: both states, all types, no category.
  const auto makeFilters = [&](kelQt::EntityProxyModel& proxy) {
    auto* state = new EntityStateFilter(store, clock, true);
    auto* type = new EntityTypeFilter(store, 127, true);
    auto* category = new EntityCategoryFilter(&store, EntityCategoryFilter::NO_WIDGET);
    proxy.addEntityFilter(state);
    proxy.addEntityFilter(type);
    proxy.addEntityFilter(category);
    return std::make_tuple(state, type, category);
  };
  kelQt::EntityProxyModel saved;
  // Keeps the pointers, so filters held by the proxy can be changed and asked one by one.
  auto [state, type, category] = makeFilters(saved);
  state->setStateFilter(EntityStateFilter::ACTIVE);
  type->disableEntityType(kelData::BEAM);
  // Accepts either colour, so both platforms pass this filter and the idle one is turned down by
  // its state alone.
  category->setFilterSettings({{"EntityCategoryFilter", QString("Color:+Red,+Blue")}});
  // The foreign key is there beforehand to show that saving adds to the map and does not clear it.
  FilterSettings settings{{"Unrelated", 42}};
  saved.getFilterSettings(settings);
  // QMap returns its keys in sorted order, so the list can be compared as a whole and does not
  // depend on the order of the filters.
  EXPECT_EQ(settings.keys(), (QStringList{"EntityCategoryFilter", "EntityStateFilter", "EntityTypeFilter", "Unrelated"}));
  EXPECT_EQ(settings.value("EntityStateFilter"), QVariant(0));
  // The beam bit is part of 127, so the difference is the mask without it.
  EXPECT_EQ(settings.value("EntityTypeFilter"), QVariant(127u - kelData::BEAM));
  EXPECT_EQ(settings.value("Unrelated"), QVariant(42)) << "other keys are left alone";

  // A fresh proxy with fresh filters, so what they hold afterwards can have come just from the
  // map.
  kelQt::EntityProxyModel restored;
  auto [state2, type2, category2] = makeFilters(restored);
  restored.setFilterSettings(settings);
  EXPECT_EQ(state2->stateFilter(), EntityStateFilter::ACTIVE);
  // Compares the combined verdict of the three filters for each entity before and after the
  // restore, including entities that one filter accepts and another rejects.
  for (const kelData::ObjectId id : {active, idle, beam, gate, laser, projector, lob, drawing})
  {
    const bool before = state->acceptEntity(id) && type->acceptEntity(id) && category->acceptEntity(id);
    const bool after = state2->acceptEntity(id) && type2->acceptEntity(id) && category2->acceptEntity(id);
    EXPECT_EQ(after, before) << id;
  }
  // The loop would also pass if both sides were wrong in the same way, so these lines name the
  // expected results, filter by filter.
  EXPECT_FALSE(type2->acceptEntity(beam));
  EXPECT_FALSE(state2->acceptEntity(idle));
  EXPECT_TRUE(category2->acceptEntity(idle));
  // An entity without a value for the category does not match a filter that asks for certain
  // values.
  EXPECT_FALSE(category2->acceptEntity(gate)) << "no colour";
}

}
