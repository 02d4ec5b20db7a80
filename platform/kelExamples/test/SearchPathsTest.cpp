// The data folders of the installation on the scene graph's data path.

#include <gtest/gtest.h>
#include <osgDB/Registry>
#include "kelExamples/SearchPaths.h"
#include "testing/EnvironmentGuard.h"

// Runs the function twice with the variable set and expects three folders, in order, behind the
// earlier paths; then expects no change with it unset.
TEST(SearchPathsTest, AddsTheInstallationsDataFoldersOnce)
{
  kelTest::EnvironmentGuard guard;
  osgDB::FilePathList& paths = osgDB::Registry::instance()->getDataFilePathList();
  const osgDB::FilePathList before = paths;
  guard.set("ORVANE_DIR", "/opt/orvane");
  kelExamples::configureSearchPaths();
  kelExamples::configureSearchPaths();
  // Must stop the test on failure, as the lines below index up to this size.
  ASSERT_EQ(paths.size(), before.size() + 3) << "each folder once";
  EXPECT_EQ(paths[before.size()], "/opt/orvane/data");
  EXPECT_EQ(paths[before.size() + 1], "/opt/orvane/data/models");
  EXPECT_EQ(paths[before.size() + 2], "/opt/orvane/data/textures");
  // Resets the shared list for the next check and for later tests.
  paths = before;
  guard.unset("ORVANE_DIR");
  kelExamples::configureSearchPaths();
  EXPECT_EQ(paths, before);
}
