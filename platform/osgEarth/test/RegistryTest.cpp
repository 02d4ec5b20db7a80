/*
 * Checks that the registry is one shared object whose activities and default terrain engine name
 * can be changed, and that asking for the instance with true brings back the initial state.
 */
#include <gtest/gtest.h>

#include <osgEarth/Registry>

using osgEarth::Registry;

TEST(RegistryTest, ListsTheRunningActivities)
{
  Registry* registry = Registry::instance();
  registry->beginActivity("Loading tiles");
  registry->beginActivity("Opening layer", "World");
  std::set<std::string> activities;
  registry->getActivities(activities);
  EXPECT_EQ((std::set<std::string>{"Loading tiles", "Opening layer: World"}), activities);
  registry->endActivity("Loading tiles");
  // The set still holds both names here, so the next expectation passes only if getActivities
  // replaces its content.
  registry->getActivities(activities);
  EXPECT_EQ((std::set<std::string>{"Opening layer: World"}), activities);
  Registry::instance(true)->getActivities(activities);
  EXPECT_TRUE(activities.empty());
}

TEST(RegistryTest, NamesTheTerrainEngine)
{
  Registry* registry = Registry::instance();
  EXPECT_EQ("rex", registry->getDefaultTerrainEngineDriverName());
  registry->setDefaultTerrainEngineDriverName("other");
  EXPECT_EQ("other", registry->getDefaultTerrainEngineDriverName());
  EXPECT_EQ("rex", Registry::instance(true)->getDefaultTerrainEngineDriverName());
}
