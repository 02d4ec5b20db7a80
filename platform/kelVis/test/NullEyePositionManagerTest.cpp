// The eye-position manager served while none is installed.

#include <gtest/gtest.h>
#include <sstream>
#include "kelVis/NullEyePositionManager.h"

// Asks a manager that holds no eye positions for everything in turn: creation and lookup give
// null, names and strings come back empty, and loading and saving return 1.
TEST(NullEyePositionManagerTest, HasNothingAndDoesNothing)
{
  kelVis::NullEyePositionManager manager;
  EXPECT_EQ(manager.createEyePosition("a"), nullptr);
  EXPECT_EQ(manager.eyePositionByName("a"), nullptr);
  // Starts with one element, so an empty result proves that the call clears the list and does not
  // merely add nothing.
  std::vector<kelVis::EyePosition*> all{nullptr};
  manager.getEyePositions(all);
  EXPECT_TRUE(all.empty());
  EXPECT_EQ(manager.eyePositionString(nullptr), "");
  std::istringstream in("anything");
  std::ostringstream out;
  EXPECT_EQ(manager.loadFile("eyes.txt"), 1);
  EXPECT_EQ(manager.loadFile(in), 1);
  EXPECT_EQ(manager.saveFile("eyes.txt"), 1);
  EXPECT_EQ(manager.saveFile(out, true), 1);
  EXPECT_TRUE(out.str().empty());
  osg::ref_ptr<kelVis::EyePosition> eye = new kelVis::EyePosition("x");
  EXPECT_TRUE(manager.tetherNames(*eye).empty());
  EXPECT_EQ(manager.watchName(*eye), "");
  EXPECT_EQ(std::string(kelVis::SAVE_INSTANT_EYE_POSITION_TITLE), "Save Instant Eye Position");
}
