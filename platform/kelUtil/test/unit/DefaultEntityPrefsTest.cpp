/*
 * Runs the DefaultEntityPrefs initializers on empty platform, laser and LOB group messages and
 * checks the values they leave there.
 */
#include <gtest/gtest.h>
#include "kelData/kelData.pb.h"
#include "kelUtil/DefaultEntityPrefs.h"

TEST(DefaultEntityPrefs, SetsExplicitDefaults)
{
  kelData::PlatformPrefs platform;
  kelUtil::DefaultEntityPrefs::initializeDefaultPlatformPrefs(&platform);
  // has_draw() tells a stored value from a protobuf default that merely reads the same, so the
  // field must really be written.
  EXPECT_TRUE(platform.commonprefs().labelprefs().has_draw());
  EXPECT_TRUE(platform.commonprefs().labelprefs().draw());
  EXPECT_EQ(platform.trackprefs().trackdrawmode(), kelData::TrackPrefs::LINE);
  EXPECT_TRUE(platform.trackprefs().has_tracklength());

  kelData::LaserPrefs laser;
  kelUtil::DefaultEntityPrefs::initializeDefaultLaserPrefs(&laser);
  EXPECT_EQ(laser.commonprefs().color(), 0xFF0000FFu);
  EXPECT_EQ(laser.laserwidth(), 2);

  kelData::LobGroupPrefs lob;
  kelUtil::DefaultEntityPrefs::initializeDefaultLobGroupPrefs(&lob);
  EXPECT_EQ(lob.color1(), 0xFF0000FFu);
  EXPECT_EQ(lob.color2(), 0x0000FFFFu);
  EXPECT_EQ(lob.stipple1(), 0xFF00u);
  EXPECT_EQ(lob.stipple2(), 0x00FFu);
  EXPECT_TRUE(lob.has_lobwidth());

  // Returning without a crash is the whole check for a null message.
  kelUtil::DefaultEntityPrefs::initializeDefaultPlatformPrefs(nullptr);
}
