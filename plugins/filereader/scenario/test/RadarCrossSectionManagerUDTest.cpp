/*
 * Checks how tables are shared between platforms by file name and how a platform's entry changes.
 * The manager keeps two lookups, one from file name to table and one from platform id to table,
 * and the tests compare both after additions, clearings and failed reads. With the last argument
 * true a table is made from the name alone, so those files need not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "plugins/filereader/scenario/RadarCrossSectionManagerUD.h"
#include "plugins/filereader/scenario/RadarCrossSectionUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace
{

// The rows at the end give 10 at angle 0, 5 at 90 and 10 at 180, so 10 is both the value at angle
// zero and the maximum.
const char LUT[] = "0\nSample pattern\n1\n0\n1.0\n1\n10000\n0\n2\n3\n0 1\n0 10\n90 5\n180 10\n";

TEST(RadarCrossSectionManagerUDTest, PlatformsNamingOneFileShareItsTable)
{
  RadarCrossSectionManagerUD manager;
  RadarCrossSectionUD* first = manager.addRadarCrossSection("/rcs/ship.rcs", "/dir", 1, true);
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, manager.addRadarCrossSection("/rcs/ship.rcs", "/dir", 2, true));
  EXPECT_EQ(first, manager.findRadarCrossSection(2));
  EXPECT_EQ(first, manager.findRadarCrossSection(std::string("/rcs/ship.rcs")));
  EXPECT_EQ("/rcs/ship.rcs", first->table()->fileName());
  EXPECT_EQ(1, first->getType());
  std::vector<std::string> names{"stale"};
  // The list is emptied before it is filled, and a file used by two platforms appears once.
  manager.getFilenames(names);
  EXPECT_EQ((std::vector<std::string>{"/rcs/ship.rcs"}), names);
}

TEST(RadarCrossSectionManagerUDTest, AKnownFileLeavesAnEntryAndANewFileReplacesIt)
{
  RadarCrossSectionManagerUD manager;
  RadarCrossSectionUD* a = manager.addRadarCrossSection("a.rcs", "", 1, true);
  RadarCrossSectionUD* b = manager.addRadarCrossSection("b.rcs", "", 2, true);
  // The call returns the table of the known file, but platform 1 already has an entry and keeps
  // it. The result can therefore differ from what a lookup by platform gives.
  EXPECT_EQ(b, manager.addRadarCrossSection("b.rcs", "", 1, true));
  EXPECT_EQ(a, manager.findRadarCrossSection(1));
  RadarCrossSectionUD* c = manager.addRadarCrossSection("c.rcs", "", 1, true);
  EXPECT_EQ(c, manager.findRadarCrossSection(1));
  // An empty name yields null and leaves the platform's entry in place.
  EXPECT_EQ(nullptr, manager.addRadarCrossSection("", "", 1, true));
  EXPECT_EQ(c, manager.findRadarCrossSection(1));
}

TEST(RadarCrossSectionManagerUDTest, ClearingAPlatformKeepsTheTable)
{
  RadarCrossSectionManagerUD manager;
  RadarCrossSectionUD* table = manager.addRadarCrossSection("a.rcs", "", 1, true);
  // Clearing an id that has no entry does no harm.
  manager.clearRadarCrossSection(9);
  EXPECT_EQ(nullptr, manager.findRadarCrossSection(9));
  manager.clearRadarCrossSection(1);
  EXPECT_EQ(nullptr, manager.findRadarCrossSection(1));
  EXPECT_EQ(table, manager.findRadarCrossSection(std::string("a.rcs")));
  std::vector<std::string> names;
  manager.getFilenames(names);
  EXPECT_EQ(1u, names.size());
  RadarCrossSectionManagerUD empty;
  names = {"stale"};
  empty.getFilenames(names);
  EXPECT_TRUE(names.empty());
}

TEST(RadarCrossSectionManagerUDTest, AClearedPlatformIsGivenAKnownFileAgain)
{
  RadarCrossSectionManagerUD manager;
  RadarCrossSectionUD* table = manager.addRadarCrossSection("a.rcs", "", 1, true);
  manager.clearRadarCrossSection(1);
  // The platform's entry is empty after clearing, so the known file is accepted here, unlike for a
  // platform that still has a table.
  EXPECT_EQ(table, manager.addRadarCrossSection("a.rcs", "", 1, true));
  EXPECT_EQ(table, manager.findRadarCrossSection(1));
}

TEST(RadarCrossSectionManagerUDTest, APlatformWhoseFileCannotBeReadIsGivenAKnownFileLater)
{
  kelTest::ScratchDirectory directory;
  RadarCrossSectionManagerUD manager;
  RadarCrossSectionUD* table = manager.addRadarCrossSection("a.rcs", "", 1, true);
  manager.addRadarCrossSection("b.rcs", "", 2, true);
  kelTest::NotifyCapture notices;
  // The failed read also takes away platform 2's link to b.rcs. With no table left, the platform
  // can then be given the known a.rcs.
  EXPECT_EQ(nullptr, manager.addRadarCrossSection(directory.file("missing.lut"), "", 2, false));
  EXPECT_EQ(nullptr, manager.findRadarCrossSection(2));
  EXPECT_EQ(table, manager.addRadarCrossSection("a.rcs", "", 2, true));
  EXPECT_EQ(table, manager.findRadarCrossSection(2));
}

TEST(RadarCrossSectionManagerUDTest, AFileIsReadUnlessOnlyItsNameIsWanted)
{
  kelTest::ScratchDirectory directory;
  const std::string path = directory.write("ship.lut", LUT);
  RadarCrossSectionManagerUD manager;
  // The cast relies on the .lut file being read into this class.
  auto* table = static_cast<RCSLUTUD*>(manager.addRadarCrossSection(path, "", 1, false));
  ASSERT_NE(nullptr, table);
  EXPECT_FLOAT_EQ(10.0f, table->getRCSdB(10000.0f, 0.0, 0.0, kelCore::POLARITY_VERTICAL));
  EXPECT_FLOAT_EQ(10.0f, table->getMax());
  kelTest::NotifyCapture notices;
  manager.addRadarCrossSection("b.rcs", "", 2, true);
  EXPECT_EQ(nullptr, manager.addRadarCrossSection(directory.file("missing.lut"), "", 2, false));
  EXPECT_EQ(nullptr, manager.findRadarCrossSection(2));
  EXPECT_EQ(nullptr, manager.addRadarCrossSection(directory.file("missing.lut"), "", 3, false));
  EXPECT_EQ(nullptr, manager.findRadarCrossSection(3));
  // A file that could not be read is not registered under its name either, so it cannot later pass
  // for a known one.
  EXPECT_EQ(nullptr, manager.findRadarCrossSection(directory.file("missing.lut")));
}

TEST(RadarCrossSectionManagerUDTest, TheScenarioFindsTablesByPlatform)
{
  ScenarioUD scenario;
  // The table is added straight to the scenario's manager. No platform 4 has to be registered for
  // the lookup to work.
  RadarCrossSectionUD* table = scenario.rcsManager.addRadarCrossSection("a.rcs", "", 4, true);
  EXPECT_EQ(table, scenario.findRadarCrossSection(4));
  EXPECT_EQ(nullptr, scenario.findRadarCrossSection(5));
}

}
