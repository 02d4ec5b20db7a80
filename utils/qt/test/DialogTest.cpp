/*
 * Checks the dialog's window buttons, its close signal and how its state passes through a settings
 * model. The counting subclass opens the save to the tests and shows how often loading runs. State
 * goes from one dialog through the shared model to a second one with the same title and object
 * name.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/Dialog.h"

namespace {

/// A dialog that counts its settings loads.
class CountingDialog : public UTILS::Dialog
{
public:
  using UTILS::Dialog::Dialog;
  using UTILS::Dialog::saveSettings_;
  int loads = 0;

protected:
  void loadSettings_() override
  {
    ++loads;
    UTILS::Dialog::loadSettings_();
  }
};

TEST(DialogTest, TitleBarHasMinimiseAndMaximiseButtonsAndNoHelpButton)
{
  UTILS::Dialog dialog(nullptr);
  const Qt::WindowFlags flags = dialog.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(DialogTest, RejectingClosesAndAnnouncesTheCloseOnce)
{
  UTILS::Dialog dialog(nullptr);
  QSignalSpy closed(&dialog, &UTILS::Dialog::closedGui);
  dialog.show();
  ASSERT_TRUE(dialog.isVisible());
  // Escape is the keyboard route to rejecting a dialog. A count of 1 rules out both a silent close
  // and a second signal.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(1, closed.count());
}

TEST(DialogTest, StateIsRestoredAtTheFirstShowOnly)
{
  kelQtTest::ScopedFileDialogs plainSettings;
  kelQt::SettingsModel settings;
  {
    CountingDialog dialog("Saved", &settings, nullptr);
    dialog.setObjectName("Stored");
    dialog.resize(333, 222);
    dialog.saveSettings_();
  }
  CountingDialog dialog("Saved", &settings, nullptr);
  dialog.setObjectName("Stored");
  dialog.show();
  EXPECT_EQ(QSize(333, 222), dialog.size());
  dialog.hide();
  dialog.resize(300, 200);
  // A second load here would put back 333 by 222 and lose the later 300 by 200.
  dialog.show();
  EXPECT_EQ(1, dialog.loads);
  EXPECT_EQ(QSize(300, 200), dialog.size());
}

TEST(DialogTest, WithoutSettingsNothingIsStoredOrRestored)
{
  kelQtTest::ScopedFileDialogs plainSettings;
  kelQt::SettingsModel settings;
  CountingDialog dialog(nullptr);
  dialog.saveSettings_();
  dialog.show();
  // The load hook runs at the first show even without settings. The model was not given to the
  // dialog, so it must stay empty.
  EXPECT_EQ(1, dialog.loads);
  EXPECT_TRUE(settings.allNames().isEmpty());
}

}
