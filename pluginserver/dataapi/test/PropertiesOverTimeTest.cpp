// The on/off status and colour of entities over time, with the check that drops repeated values, and
// the data of lasers and projectors.

#include <gtest/gtest.h>
#include "pluginserver/dataapi/test/DataApiTestSupport.h"

namespace
{

class PropertiesOverTimeTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  PropertiesOverTimeTest()
  {
    host = platform("host");
    const DOVeri::PIBeamHeader header("radar");
    const DOVeri::PIBeamPoint point(0.0, 0.1, 0.2, 500.0);
    beam = api.createBeam(host, &header, &point, false);
    const DOVeri::PILaserHeader laserHeader("laser", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
    laser = api.createLaser(host, &laserHeader, 0);
    const DOVeri::PIProjectorHeader projectorHeader("lamp");
    projector = api.createProjector(host, &projectorHeader);
    server.clear();
  }

  size_t beamCommands() const { return store.beamCommandSlice(beam)->numItems(); }

  uint64_t host = 0, beam = 0, laser = 0, projector = 0;
};

TEST_F(PropertiesOverTimeTest, StatusIsACommandAndARepeatedValueIsDropped)
{
  const size_t before = beamCommands();
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 5.0);
  api.setStatus(beam, DOVeri::PI_STATUS_VISIBLE, 6.0);
  api.setStatus(beam, DOVeri::PI_STATUS_HIDDEN, 8.0);
  EXPECT_EQ(before + 2, beamCommands());
  EXPECT_EQ(DOVeri::PI_STATUS_VISIBLE, api.getStatus(beam, 7.0));
  EXPECT_EQ(DOVeri::PI_STATUS_HIDDEN, api.getStatus(beam, 9.0));
  std::vector<std::pair<double, bool>> states;
  api.getStates(beam, 1.0, 8.0, &states);
  EXPECT_EQ((std::vector<std::pair<double, bool>>{{5.0, true}, {8.0, false}}), states);
  // Platforms have no status of their own.
  api.setStatus(host, DOVeri::PI_STATUS_HIDDEN, 1.0);
  EXPECT_EQ(0u, store.platformCommandSlice(host)->numItems());
}

TEST_F(PropertiesOverTimeTest, ColoursBeforeTheBeginReadTheBeginsAndOtherKindsAreRefused)
{
  api.setColor(beam, 0xFF0000FF, 2.0);
  api.setColor(beam, 0xFF0000FF, 3.0);
  api.setColor(beam, 0x00FF00FF, 4.0);
  EXPECT_EQ(0xFF0000FFu, api.getColor(beam, 3.5));
  EXPECT_EQ(0x00FF00FFu, api.getColor(beam, 10.0));
  std::vector<std::pair<double, unsigned int>> colors;
  api.getColors(beam, 0.0, 10.0, &colors);
  EXPECT_EQ(2u, colors.size());
  EXPECT_EQ(0u, api.getColor(projector, 1.0));
  EXPECT_EQ((std::vector<std::string>{"getColor(): invalid entity or invalid entity type.\n"}), server.texts("error"));
}

TEST_F(PropertiesOverTimeTest, LaserOrientationsWidthsAndOffsetsAreStored)
{
  const DOVeri::PILaserPoint point(-1.0, 0.5, 0.25, 0.125);
  EXPECT_EQ(0, api.addLaserOriDataPoint(laser, &point));
  EXPECT_EQ(-1.0, store.laserUpdateSlice(laser)->lower_bound(-5.0).next()->time());
  EXPECT_EQ(0, api.addLaserWidthDataPoint(laser, 2.0, 4));
  const DOVeri::PILaserOffset offset(3.0, 1.0, 2.0, 3.0);
  EXPECT_EQ(0, api.addLaserOffsetDataPoint(laser, &offset));
  EXPECT_EQ(2u, store.laserCommandSlice(laser)->numItems());
  EXPECT_EQ(1, api.addLaserWidthDataPoint(host, 2.0, 4));
  EXPECT_EQ((std::vector<std::string>{"addLaserWidthDataPoint(): object is not a laser.\n"}), server.texts("error"));
}

TEST_F(PropertiesOverTimeTest, ProjectorFieldsOfViewAreStoredInRadiansAndTheSwitchIsItsStatus)
{
  EXPECT_EQ(1, api.addProjectorFOV(projector, 1.0, 45.0));
  EXPECT_EQ(0.7853981633974483, store.projectorUpdateSlice(projector)->lower_bound(0.0).next()->fov());
  EXPECT_EQ(0, api.addProjectorFOV(host, 1.0, 45.0));
  EXPECT_EQ(1, api.addProjectorOnOff(projector, 2.0, true));
  EXPECT_EQ(DOVeri::PI_STATUS_VISIBLE, api.getStatus(projector, 3.0));
  EXPECT_EQ(1, api.setProjectorRasterFileName(projector, "map.png"));
  std::string file;
  EXPECT_EQ(1, api.getProjectorRasterFileName(projector, &file));
  EXPECT_EQ("map.png", file);
  EXPECT_EQ(1, api.removeProjector(projector));
  EXPECT_EQ(kelData::NONE, store.objectTypeOf(projector));
}

}
