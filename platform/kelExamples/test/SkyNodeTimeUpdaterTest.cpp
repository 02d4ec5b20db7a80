// The sun that follows the clock.

#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "kelExamples/SkyNodeTimeUpdater.h"
#include "kelVis/SceneManager.h"

using kelExamples::SkyNodeTimeUpdater;

TEST(SkyNodeTimeUpdaterTest, SunStandsWhereTheDateAndHourPutIt)
{
  struct Case { const char* when; double seconds; double lat, lon; };
  // Noon UTC at an equinox: the sun near the equator over longitude 0 (within the equation of time);
  // the June solstice at 12:00 UTC: over the tropic of Cancer.
  const Case cases[] = {
    {"2024-03-20 12:00", 1710936000.0, 0.0, 0.0},
    {"2024-06-20 12:00", 1718884800.0, 23.44, 0.0},
    {"2024-03-20 18:00", 1710957600.0, 0.0, -90.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.when);
    const osg::Vec3d sun = SkyNodeTimeUpdater::sunDirection(c.seconds);
    EXPECT_NEAR(sun.length(), 1.0, 1e-12);
    EXPECT_NEAR(osg::RadiansToDegrees(std::asin(sun.z())), c.lat, 0.5);
    EXPECT_NEAR(osg::RadiansToDegrees(std::atan2(sun.y(), sun.x())), c.lon, 2.0);
  }
}

TEST(SkyNodeTimeUpdaterTest, MovesTheScenesSunWithTheClockPlusTheOffset)
{
  osg::ref_ptr<kelVis::SceneManager> scene = new kelVis::SceneManager;
  std::shared_ptr<SkyNodeTimeUpdater> updater = std::make_shared<SkyNodeTimeUpdater>();
  kelCore::ClockImpl clock;
  clock.registerTimeCallback(updater);
  clock.setTime(kelCore::TimeStamp(2024, kelCore::Seconds(0.0)));  // nothing to move yet
  EXPECT_EQ(updater->sun(), nullptr);

  updater->setSceneManager(scene);
  ASSERT_NE(updater->sun(), nullptr);
  EXPECT_EQ(scene->getOrCreateAttachPoint("Sky")->getChild(0), updater->sun());
  updater->setHoursOffset(6.0);
  clock.setTime(kelCore::TimeStamp(2024, kelCore::Seconds(79.0 * 86400.0 + 12.0 * 3600.0)));
  const osg::Vec4 position = updater->sun()->getLight()->getPosition();
  EXPECT_EQ(position.w(), 0.0f) << "a direction";
  EXPECT_NEAR(osg::RadiansToDegrees(std::atan2(position.y(), position.x())), -90.0, 2.0) << "18:00 UTC";
  clock.removeTimeCallback(updater);
}
