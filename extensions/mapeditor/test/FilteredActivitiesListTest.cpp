/*
 * Checks that the list of running osgEarth activities drops an entry that has run longer than the
 * stale time, and that a negative stale time loses its sign. The first test moves a clock of its
 * own, begins or ends one activity in the global registry and queries the list at each step; the
 * list remembers when it first saw the activity.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <osgEarth/Registry>
#include "extensions/mapeditor/FilteredActivitiesList.h"

namespace {

using Orvane::MapEditor::FilteredActivitiesList;

TEST(FilteredActivitiesListTest, AnActivityCountsForTheStaleTimeUntilItStartsAgain)
{
  osgEarth::Registry* registry = osgEarth::Registry::instance(true);
  double now = 100.0;
  // The clock reads now by reference, so assigning to it moves the list's time.
  FilteredActivitiesList activities([&now] { return now; });
  EXPECT_EQ(30.0, activities.staleTime());
  EXPECT_TRUE(activities.query().empty());

  const std::set<std::string> tiles{"Loading terrain: 4 tiles"};
  const std::set<std::string> none;
  const struct
  {
    double time;
    bool running;
    std::set<std::string> expected;
  } steps[] = {
    {100.0, true, tiles},  // first seen now
    {130.0, true, tiles},  // first seen exactly the stale time ago
    {131.0, true, none},  // stale although still running
    {140.0, true, none},
    {141.0, false, none},  // stopped: forgotten
    {142.0, true, tiles},  // started again: counts again
  };
  // At 130 the age is 30, which still counts; at 131 it is 31 and the entry is dropped.
  for (const auto& step : steps)
  {
    now = step.time;
    if (step.running)
      registry->beginActivity("Loading terrain: 4 tiles");
    else
      registry->endActivity("Loading terrain: 4 tiles");
    EXPECT_EQ(step.expected, activities.query()) << step.time;
  }
  registry->endActivity("Loading terrain: 4 tiles");
  osgEarth::Registry::instance(true);
}

TEST(FilteredActivitiesListTest, TheStaleTimeIsStoredAsItsAbsoluteValue)
{
  FilteredActivitiesList activities;
  activities.setStaleTime(-5.5);
  EXPECT_EQ(5.5, activities.staleTime());
  activities.setStaleTime(2.0);
  EXPECT_EQ(2.0, activities.staleTime());
}

}
