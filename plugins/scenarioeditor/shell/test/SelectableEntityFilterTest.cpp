// The filter that lets through only a set of entities, and when it announces a change.

#include <QSignalSpy>
#include <gtest/gtest.h>
#include "plugins/scenarioeditor/shell/SelectableEntityFilter.h"
#include "testing/QtTestApplication.h"

namespace
{

// Checks the id set behind the entity filter together with its change signal, which a spy counts
// from the start of each test. Setting and clearing signal just when the set changes, while
// removal signals for any non-empty request, so the counts matter as much as the accepted ids.
class SelectableEntityFilterTest : public ::testing::Test
{
protected:
  QtSep::SelectableEntityFilter filter;
  QSignalSpy updates{&filter, &kelQt::EntityFilter::filterUpdated};
};

TEST_F(SelectableEntityFilterTest, ANewFilterRejectsEveryEntity)
{
  EXPECT_TRUE(filter.empty());
  // An empty set means that nothing passes, not that everything does; id 0 is no exception.
  for (uint64_t id : {0, 1, 42})
    EXPECT_FALSE(filter.acceptEntity(id)) << id;
  EXPECT_EQ(nullptr, filter.widget(nullptr));
  QMap<QString, QVariant> settings;
  filter.getFilterSettings(settings);
  EXPECT_TRUE(settings.isEmpty()) << "no settings";
}

TEST_F(SelectableEntityFilterTest, AcceptsItsSetAndAnnouncesOnlyRealChanges)
{
  filter.setSelectableEntities({3, 5});
  // The order of the ids does not matter, so this call leaves the count at 1.
  filter.setSelectableEntities({5, 3});
  EXPECT_EQ(1, updates.count()) << "the same ids twice";
  EXPECT_FALSE(filter.empty());
  EXPECT_TRUE(filter.acceptEntity(3));
  EXPECT_TRUE(filter.acceptEntity(5));
  EXPECT_FALSE(filter.acceptEntity(4));
  filter.setSelectableEntities({3});
  EXPECT_EQ(2, updates.count());
  EXPECT_FALSE(filter.acceptEntity(5));
}

TEST_F(SelectableEntityFilterTest, ClearingAnnouncesOnlyWhenIdsWereHeld)
{
  filter.clear();
  EXPECT_EQ(0, updates.count());
  filter.setSelectableEntities({3});
  filter.clear();
  // One signal came from setting the id and one from clearing it; the first clear, on an empty
  // filter, added none.
  EXPECT_EQ(2, updates.count());
  EXPECT_TRUE(filter.empty());
  EXPECT_FALSE(filter.acceptEntity(3));
}

TEST_F(SelectableEntityFilterTest, RemovalAnnouncesOnceForAnyIdsAndNeverForNone)
{
  filter.setSelectableEntities({3, 5, 7});
  // Drops the signal of the setup, so the counts below belong to the removals alone.
  updates.clear();
  filter.removeSelectableEntities({});
  EXPECT_EQ(0, updates.count());
  filter.removeSelectableEntities({8, 9});
  EXPECT_EQ(1, updates.count()) << "announced although none was held";
  // The repeated 5 does no harm, and the whole call gives one signal.
  filter.removeSelectableEntities({5, 5, 7});
  EXPECT_EQ(2, updates.count());
  EXPECT_TRUE(filter.acceptEntity(3));
  EXPECT_FALSE(filter.acceptEntity(5));
  EXPECT_FALSE(filter.acceptEntity(7));
}

}
