// The dialog base's geometry in the registry of a FOX application on the display (Xvfb in CI,
// 1280 by 1024, no window manager): the keys, the stored geometry pulled onto the screen, and the
// first placement on the work area that a window manager would announce.
#include "pluginapi/FUDialogBox.h"

#include <vector>

#include <gtest/gtest.h>

#include "pluginapi/FUDialogRegistry.h"
#include "testing/FoxTestApplication.h"

// Last: the X headers define names such as None and Bool as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{

FX::FXApp& application()
{
  return kelTest::foxApplication();
}

/// The main window that owns the dialogs of the tests.
FX::FXMainWindow& ownerWindow()
{
  static auto* window = [] {
    auto* made = new FX::FXMainWindow(&application(), "Owner Window", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 300, 200);
    made->create();
    return made;
  }();
  return *window;
}

std::vector<int> geometryOf(const FX::FXWindow& window)
{
  return {window.getX(), window.getY(), window.getWidth(), window.getHeight()};
}

std::vector<int> rectangleOf(const UTILS::ScreenArea& area)
{
  return {area.x, area.y, area.width, area.height};
}

/// Announces a work area on the display's root window, as a window manager does, for the object's
/// lifetime. The test programs running beside this one share the display: the server serves this
/// program alone while the area is announced, so that no other program sees it and no other
/// announcement overlaps it.
class AnnouncedWorkArea
{
public:
  AnnouncedWorkArea(long x, long y, long width, long height)
    : display_(static_cast<Display*>(application().getDisplay())),
      atom_(XInternAtom(display_, "_NET_WORKAREA", False))
  {
    XGrabServer(display_);
    const long values[4] = {x, y, width, height};
    XChangeProperty(display_, DefaultRootWindow(display_), atom_, XA_CARDINAL, 32, PropModeReplace,
      reinterpret_cast<const unsigned char*>(values), 4);
    XSync(display_, False);
  }
  ~AnnouncedWorkArea()
  {
    XDeleteProperty(display_, DefaultRootWindow(display_), atom_);
    XUngrabServer(display_);
    XSync(display_, False);
  }

private:
  Display* display_;
  Atom atom_;
};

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
  FUDialogBox owned(&ownerWindow(), "Plug-in Console");
  EXPECT_EQ(owned.registryKey(), "Owner_Window__Plug-in_Console");
  EXPECT_EQ(owned.getTitle(), "Plug-in Console");
  FUDialogBox ofApplication(&application(), "Plug-in Console");
  EXPECT_EQ(ofApplication.registryKey(), "App__Plug-in_Console");
  FUDialogBox untitled(&application(), "");
  EXPECT_EQ(untitled.registryKey(), "App__UnknownWindow");
  FX::FXHorizontalFrame frame(&ownerWindow());
  FUDialogBox ofFrame(&frame, "Box");
  EXPECT_EQ(ofFrame.registryKey(), "FXHorizontalFrame__Box");
}

TEST_F(FUDialogBoxTest, AWindowWithoutStoredGeometryKeepsItsOwn)
{
  FX::FXDialogBox box(&ownerWindow(), "Box", FX::DECOR_ALL, 30, 40, 200, 150);
  EXPECT_TRUE(UTILS::readDialogRegistry(&box, "Box", "WindowDimensions", false, false));
  EXPECT_EQ(std::vector<int>({box.getX(), box.getY(), box.getWidth(), box.getHeight()}),
            std::vector<int>({30, 40, 200, 150}));
}

TEST_F(FUDialogBoxTest, StoredGeometryIsPulledOntoTheScreen)
{
  // The screen of the test display is 1280 by 1024.
  const struct
  {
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
    FX::FXDialogBox box(&ownerWindow(), "Box", FX::DECOR_ALL, 0, 0, 222, 111);
    store("Box", each.x, each.y, each.width, each.height);
    EXPECT_FALSE(UTILS::readDialogRegistry(&box, "Box", "WindowDimensions", false, false));
    EXPECT_EQ(std::vector<int>({box.getX(), box.getY(), box.getWidth(), box.getHeight()}), each.expected)
      << each.x << " " << each.width;
  }
}

TEST_F(FUDialogBoxTest, KeepFlagsLeaveThePositionOrTheSize)
{
  FX::FXDialogBox box(&ownerWindow(), "Box", FX::DECOR_ALL, 5, 6, 222, 111);
  store("Box", 100, 120, 300, 200);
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
    EXPECT_FALSE(UTILS::writeDialogRegistry(&box, box.registryKey(), "Other", true, false));
  }
  FX::FXRegistry& registry = application().reg();
  EXPECT_EQ(registry.readIntEntry("WindowDimensions", "App__Remembered_w", 0), 260);
  EXPECT_EQ(registry.readIntEntry("WindowDimensions", "App__Remembered_h", 0), 180);
  EXPECT_FALSE(registry.existingEntry("Other", "App__Remembered_x"));
  EXPECT_EQ(registry.readIntEntry("Other", "App__Remembered_w", 0), 260);
  store("App__Remembered", 210, 220, 330, 240);
  // Two dialogs of one title, one of the application and one of a window, keep separate geometries.
  FUDialogBox owned(&ownerWindow(), "Remembered", FX::DECOR_ALL, 0, 0, 100, 100);
  FUDialogBox box(&application(), "Remembered", FX::DECOR_ALL, 0, 0, 100, 100);
  box.create();
  owned.create();
  EXPECT_EQ(std::vector<int>({box.getX(), box.getY(), box.getWidth(), box.getHeight()}),
            std::vector<int>({210, 220, 330, 240}));
  EXPECT_EQ(owned.getWidth(), 100);
}

TEST_F(FUDialogBoxTest, TheFirstPlacementCentresTheWindowWithItsTitleBarOnTheArea)
{
  const struct
  {
    UTILS::ScreenArea area;
    int width, height;
    std::vector<int> expected;
  } cases[] = {
    // The whole test screen.
    {{0, 0, 1280, 1024}, 400, 300, {440, 378, 400, 300}},
    // A panel of 28 pixels along the top.
    {{0, 28, 1024, 740}, 520, 490, {252, 169, 520, 490}},
    // A second screen to the right of the first.
    {{1280, 0, 800, 600}, 400, 300, {1480, 166, 400, 300}},
    // Taller than the area: the title bar stays on it, the bottom goes below.
    {{0, 24, 800, 576}, 600, 700, {100, 56, 600, 700}},
    // Wider than the area: its left edge stays on it.
    {{10, 0, 300, 600}, 500, 100, {10, 266, 500, 100}},
  };
  for (const auto& each : cases)
    EXPECT_EQ(rectangleOf(UTILS::firstPlacement(each.area, each.width, each.height)), each.expected)
      << each.area.x << " " << each.area.y << " " << each.width << " " << each.height;
}

TEST_F(FUDialogBoxTest, TheAvailableAreaIsTheAnnouncedWorkAreaElseTheScreen)
{
  EXPECT_EQ(rectangleOf(UTILS::availableScreenArea(&application())), std::vector<int>({0, 0, 1280, 1024}));
  {
    const AnnouncedWorkArea panels(60, 30, 1100, 900);
    EXPECT_EQ(rectangleOf(UTILS::availableScreenArea(&application())), std::vector<int>({60, 30, 1100, 900}));
  }
  EXPECT_EQ(rectangleOf(UTILS::availableScreenArea(&application())), std::vector<int>({0, 0, 1280, 1024}));
}

TEST_F(FUDialogBoxTest, ADialogWithoutStoredGeometryOpensOnTheAvailableScreen)
{
  const AnnouncedWorkArea panels(100, 40, 800, 600);
  FUDialogBox fresh(&application(), "Fresh", FX::DECOR_ALL, 0, 0, 300, 200);
  fresh.create();
  EXPECT_EQ(geometryOf(fresh), std::vector<int>({350, 256, 300, 200}));
  // A stored geometry is kept as it was stored.
  store("App__Stored", 5, 6, 310, 210);
  FUDialogBox stored(&application(), "Stored", FX::DECOR_ALL, 0, 0, 300, 200);
  stored.create();
  EXPECT_EQ(geometryOf(stored), std::vector<int>({5, 6, 310, 210}));
}

}
