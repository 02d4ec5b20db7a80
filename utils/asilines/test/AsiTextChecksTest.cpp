/*
 * Checks how loose text and out-of-range numbers become valid settings: tables pair each text with
 * its expected result, and the number limit is called directly.
 */
#include <gtest/gtest.h>

#include "utils/asilines/AsiTextChecks.h"

TEST(AsiTextChecksTest, ClassificationLevels)
{
  // Numbers are expected to be cut to whole ones and held within 1 to 10, so 4.9 gives 4 and 42
  // gives 10. A doubled space breaks the match and gives 1.
  const struct
  {
    const char* text;
    int level;
  } cases[] = {{"", 1}, {"0", 1}, {"7", 7}, {"+3", 3}, {"42", 10}, {"-5", 1}, {"for official use only", 2},
    {"CONFIDENTIAL", 3}, {"Secret", 4}, {"SECRET - WN", 5}, {"secret-wn", 5}, {"SECRET WN", 5}, {"SECRET - NF", 6},
    {"SECRET-NC", 7}, {"secret oc", 8}, {"SECRET-PR", 9}, {"Top Secret", 10}, {"UNCLASSIFIED", 1},
    {"SECRET  WN", 1}, {" 7 ", 7}, {"4.9", 4}, {"1e3", 1}, {"99999999999", 10}};
  // EXPECT_EQ lets the loop go on after a mismatch, and the quoted text tells which row failed.
  for (const auto& c : cases)
    EXPECT_EQ(c.level, checkClassification(c.text)) << '"' << c.text << '"';
}

TEST(AsiTextChecksTest, CoordinateSystemWords)
{
  // Numbers below the range end at NED and those above it at XEAST; an unknown word gives NED, but
  // empty text gives LLA.
  const struct
  {
    const char* text;
    kelCore::CoordinateSystem system;
  } cases[] = {{"", kelCore::COORD_SYS_LLA}, {"nwu", kelCore::COORD_SYS_NWU}, {"ENU", kelCore::COORD_SYS_ENU},
    {"Lla", kelCore::COORD_SYS_LLA}, {"ECEF", kelCore::COORD_SYS_ECEF}, {"xeast", kelCore::COORD_SYS_XEAST},
    {"GTP", kelCore::COORD_SYS_GTP}, {"eci", kelCore::COORD_SYS_ECI}, {"1", kelCore::COORD_SYS_NWU},
    {"2", kelCore::COORD_SYS_ENU}, {"3", kelCore::COORD_SYS_LLA}, {"4", kelCore::COORD_SYS_ECEF},
    {"5", kelCore::COORD_SYS_XEAST}, {"0", kelCore::COORD_SYS_NED}, {"6", kelCore::COORD_SYS_XEAST},
    {" 9 ", kelCore::COORD_SYS_XEAST}, {"-2", kelCore::COORD_SYS_NED}, {"+4", kelCore::COORD_SYS_ECEF},
    {"3.7", kelCore::COORD_SYS_LLA}, {"-99999999999", kelCore::COORD_SYS_NED}, {"foo", kelCore::COORD_SYS_NED},
    {"NED", kelCore::COORD_SYS_NED}, {"Topo_NED", kelCore::COORD_SYS_NED}};
  for (const auto& c : cases)
    EXPECT_EQ(c.system, checkCoordSystem(c.text)) << '"' << c.text << '"';
}

TEST(AsiTextChecksTest, InputLimitClampsToTheRange)
{
  EXPECT_EQ(0, inputLimitCheck(0, 14, -3));
  EXPECT_EQ(14, inputLimitCheck(0, 14, 15));
  EXPECT_EQ(11, inputLimitCheck(0, 14, 11));
}
