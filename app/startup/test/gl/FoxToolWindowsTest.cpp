// The FOX dialogs of the application on the X display stay above the program's main window: each is
// made transient for it, while dialogs owned by a FOX window keep their owner and main windows are left.
#include "app/startup/FoxToolWindows.h"

#include <cstdlib>
#include <memory>
#include <gtest/gtest.h>
#include <fx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include "testing/FoxTestApplication.h"

namespace {

class FoxToolWindowsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    if (!std::getenv("DISPLAY"))
      GTEST_SKIP() << "FOX needs an X display: run under xvfb-run";
    mainWindow_ = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, 200, 100, 0, 0, 0);
    otherMainWindow_ = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, 200, 100, 0, 0, 0);
  }

  void TearDown() override
  {
    if (mainWindow_)
    {
      XDestroyWindow(display(), mainWindow_);
      XDestroyWindow(display(), otherMainWindow_);
      XSync(display(), False);
    }
  }

  static FX::FXApp& application() { return kelTest::foxApplication(); }
  static Display* display() { return static_cast<Display*>(application().getDisplay()); }

  /// The window `window` is transient for, as the display holds it; 0 for none.
  static Window transientFor(const FX::FXWindow& window)
  {
    XSync(display(), False);
    Window owner = 0;
    return XGetTransientForHint(display(), window.id(), &owner) ? owner : 0;
  }

  /// A created dialog of the application.
  static std::unique_ptr<FX::FXDialogBox> applicationDialog(const char* title)
  {
    auto dialog = std::make_unique<FX::FXDialogBox>(&application(), title);
    dialog->create();
    return dialog;
  }

  Window mainWindow_ = 0;
  Window otherMainWindow_ = 0;
};

TEST_F(FoxToolWindowsTest, DialogsOfTheApplicationBecomeTransientForTheMainWindow)
{
  FoxToolWindows toolWindows(application());
  const auto recorder = applicationDialog("Recorder");
  FX::FXDialogBox owned(recorder.get(), "Owned");
  owned.create();
  FX::FXMainWindow foxMain(&application(), "FOX main");
  foxMain.create();
  FX::FXDialogBox notCreated(&application(), "Not created");
  ASSERT_EQ(0u, transientFor(*recorder));
  ASSERT_EQ(recorder->id(), transientFor(owned)) << "FOX's own owner";

  toolWindows.keepAbove(0);
  EXPECT_EQ(0u, transientFor(*recorder)) << "no main window yet";

  toolWindows.keepAbove(mainWindow_);
  EXPECT_EQ(mainWindow_, transientFor(*recorder));
  EXPECT_EQ(recorder->id(), transientFor(owned));
  EXPECT_EQ(0u, transientFor(foxMain));
  EXPECT_EQ(0u, notCreated.id());
}

// Each window is made so once: a later pass leaves it, takes a dialog made since, and takes a dialog
// whose native window was made again.
TEST_F(FoxToolWindowsTest, LaterPassesTakeNewWindowsOnly)
{
  FoxToolWindows toolWindows(application());
  const auto first = applicationDialog("First");
  toolWindows.keepAbove(mainWindow_);
  ASSERT_EQ(mainWindow_, transientFor(*first));

  // An owner set since by someone else stays: the next pass does not set the first window again.
  XSetTransientForHint(display(), first->id(), otherMainWindow_);
  const auto second = applicationDialog("Second");
  toolWindows.keepAbove(mainWindow_);
  EXPECT_EQ(otherMainWindow_, transientFor(*first));
  EXPECT_EQ(mainWindow_, transientFor(*second));

  second->destroy();
  second->create();
  ASSERT_EQ(0u, transientFor(*second)) << "a new native window";
  toolWindows.keepAbove(mainWindow_);
  EXPECT_EQ(mainWindow_, transientFor(*second));
}

}
