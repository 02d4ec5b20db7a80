/*
 * Checks how dialogs name, save and restore their position and size in the application's registry.
 * A key made from owner and title, with the suffixes _x, _y, _w and _h, holds one geometry in a
 * group; the tests write such entries with store() or let a dialog's destruction write them, then
 * read them into a fresh window. The fixture clears the group first, because the registry is
 * shared by the tests of the process.
 */
#include <gtest/gtest.h>
#include "pluginserver/fox/DialogRegistry.h"
#include "pluginserver/fox/FUDialogBox.h"
#include "pluginserver/fox/test/gl/FoxTestSupport.h"

using namespace PIFoxTest;

namespace
{

class FUDialogBoxTest : public testing::Test
{
protected:
  FUDialogBoxTest() { application().reg().deleteSection(FUDialogBox::GEOMETRY_GROUP); }

  /// Stores a geometry for the key.
  void store(const char* key, int x, int y, int width, int height)
  {
    FX::FXRegistry& registry = application().reg();
    const FX::FXString name(key);
    registry.writeIntEntry(FUDialogBox::GEOMETRY_GROUP, (name + "_x").text(), x);
    registry.writeIntEntry(FUDialogBox::GEOMETRY_GROUP, (name + "_y").text(), y);
    registry.writeIntEntry(FUDialogBox::GEOMETRY_GROUP, (name + "_w").text(), width);
    registry.writeIntEntry(FUDialogBox::GEOMETRY_GROUP, (name + "_h").text(), height);
  }
};

TEST_F(FUDialogBoxTest, TheKeyNamesTheOwnerAndTheTitleWithUnderscores)
{
  FUDialogBox owned(&proxyWindow(), "Plug-in Console");
  // The owner's title and the dialog's title are joined by two underscores, and blanks become
  // underscores while the hyphen stays.
  EXPECT_EQ(owned.registryKey(), "FOX_Proxy_Window__Plug-in_Console");
  EXPECT_EQ(owned.getTitle(), "Plug-in Console");
  FUDialogBox ofApplication(&application(), "Plug-in Console");
  EXPECT_EQ(ofApplication.registryKey(), "App__Plug-in_Console");
  FUDialogBox untitled(&application(), "");
  EXPECT_EQ(untitled.registryKey(), "App__UnknownWindow");
  FX::FXHorizontalFrame frame(&proxyWindow());
  FUDialogBox ofFrame(&frame, "Box");
  // A frame has no title to offer, so its class name takes the owner's place.
  EXPECT_EQ(ofFrame.registryKey(), "FXHorizontalFrame__Box");
}

TEST_F(FUDialogBoxTest, AWindowWithoutStoredGeometryKeepsItsOwn)
{
  FX::FXDialogBox box(&proxyWindow(), "Box", FX::DECOR_ALL, 30, 40, 200, 150);
  // True means that nothing was stored and the window was left alone; with stored entries the
  // answer is false.
  EXPECT_TRUE(UTILS::readDialogRegistry(&box, "Box", "WindowDimensions", false, false));
  EXPECT_EQ(std::vector<int>({box.getX(), box.getY(), box.getWidth(), box.getHeight()}),
            std::vector<int>({30, 40, 200, 150}));
}

TEST_F(FUDialogBoxTest, StoredGeometryIsPulledOntoTheScreen)
{
  // The screen of the test display is 1280 by 1024.
  const struct
  {
    // The expected values are x, y, width and height. A width of 5000 is cut to 1280, and x
    // becomes 1280 - 1280 - 10 = -10. A negative position becomes 50. Past the right and bottom
    // edges the window is pulled back to 10 from them: 1280 - 300 - 10 = 970 and 1024 - 200 - 10 =
    // 814. A width of 3 rejects the stored height too, so the box keeps its own 222 by 111.
    int x, y, width, height;
    std::vector<int> expected;
  } cases[] = {
    {100, 120, 300, 200, {100, 120, 300, 200}},
    {100, 120, 5000, 200, {-10, 120, 1280, 200}},
    {-300, -1, 300, 200, {50, 50, 300, 200}},
    {1200, 900, 300, 200, {970, 814, 300, 200}},
    {100, 120, 3, 200, {100, 120, 222, 111}},
  };
  for (const auto& each : cases)
  {
    // A new box for each case, since the last case depends on the size the box had before reading.
    FX::FXDialogBox box(&proxyWindow(), "Box", FX::DECOR_ALL, 0, 0, 222, 111);
    store("Box", each.x, each.y, each.width, each.height);
    EXPECT_FALSE(UTILS::readDialogRegistry(&box, "Box", "WindowDimensions", false, false));
    EXPECT_EQ(std::vector<int>({box.getX(), box.getY(), box.getWidth(), box.getHeight()}), each.expected)
      << each.x << " " << each.width;
  }
}

TEST_F(FUDialogBoxTest, KeepFlagsLeaveThePositionOrTheSize)
{
  FX::FXDialogBox box(&proxyWindow(), "Box", FX::DECOR_ALL, 5, 6, 222, 111);
  store("Box", 100, 120, 300, 200);
  // The first flag keeps the window's position, the second its size.
  UTILS::readDialogRegistry(&box, "Box", "WindowDimensions", true, false);
  EXPECT_EQ(std::vector<int>({box.getX(), box.getY(), box.getWidth(), box.getHeight()}),
            std::vector<int>({5, 6, 300, 200}));
  UTILS::readDialogRegistry(&box, "Box", "WindowDimensions", false, true);
  EXPECT_EQ(std::vector<int>({box.getX(), box.getY(), box.getWidth(), box.getHeight()}),
            std::vector<int>({100, 120, 300, 200}));
}

TEST_F(FUDialogBoxTest, TheGeometryIsSavedAtDestructionAndRestoredAtCreation)
{
  {
    FUDialogBox box(&application(), "Remembered", FX::DECOR_ALL, 0, 0, 260, 180);
    box.resize(260, 180);
    // With the position left out, just the size is written to this group, which is why "Other" has
    // no _x entry below.
    EXPECT_FALSE(UTILS::writeDialogRegistry(&box, box.registryKey(), "Other", true, false));
  }
  FX::FXRegistry& registry = application().reg();
  // Spelled out instead of using GEOMETRY_GROUP, so a change of the group or a suffix, which would
  // orphan stored geometries, fails here.
  EXPECT_EQ(registry.readIntEntry("WindowDimensions", "App__Remembered_w", 0), 260);
  EXPECT_EQ(registry.readIntEntry("WindowDimensions", "App__Remembered_h", 0), 180);
  EXPECT_FALSE(registry.existingEntry("Other", "App__Remembered_x"));
  EXPECT_EQ(registry.readIntEntry("Other", "App__Remembered_w", 0), 260);
  store("App__Remembered", 210, 220, 330, 240);
  // Two dialogs of one title, one of the application and one of a window, keep separate geometries.
  FUDialogBox owned(&proxyWindow(), "Remembered", FX::DECOR_ALL, 0, 0, 100, 100);
  FUDialogBox box(&application(), "Remembered", FX::DECOR_ALL, 0, 0, 100, 100);
  box.create();
  owned.create();
  EXPECT_EQ(std::vector<int>({box.getX(), box.getY(), box.getWidth(), box.getHeight()}),
            std::vector<int>({210, 220, 330, 240}));
  // Its key starts with the proxy window's title and has no entry, so the constructor's width
  // remains.
  EXPECT_EQ(owned.getWidth(), 100);
}

}
