// The settings restore: snapshots taken before the first settings file and
// at the start of execution, put back once, when execution stops, at scenario
// deletion or at destruction; nothing restored without a snapshot.

#include <memory>
#include <QSettings>
#include <gtest/gtest.h>
#include "extensions/bookmarks/extension/SettingsRestore.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::BookmarkEvents::SettingsRestore;

class SettingsRestoreTest : public ::testing::Test
{
protected:
  int value() const { return settings_.value("Units/Precision").toInt(); }
  void set(int value) { settings_.setValue("Units/Precision", value); }

  kelTest::ScratchDirectory scratch_;
  QSettings file_{QString::fromStdString(scratch_.path() + "/settings.ini"), QSettings::IniFormat};
  kelQt::SettingsModel settings_{nullptr, file_};
  std::unique_ptr<SettingsRestore> restore_ = std::make_unique<SettingsRestore>(settings_);
};

TEST_F(SettingsRestoreTest, WithoutASettingsFileExecutionNeverTouchesTheSettings)
{
  set(1);
  restore_->changeExecuteMode(true);
  set(2);
  restore_->changeExecuteMode(false);
  restore_->reset();
  EXPECT_EQ(2, value());
  EXPECT_FALSE(restore_->hasSnapshot());
}

TEST_F(SettingsRestoreTest, StoppingRestoresTheStartOfExecutionOnceAndLaterEditsStay)
{
  set(1);
  restore_->createFirstNormalSettings();
  set(2);
  restore_->changeExecuteMode(true);
  set(3);
  // A second settings file keeps the snapshot of the start.
  restore_->createFirstNormalSettings();
  set(4);
  restore_->changeExecuteMode(false);
  EXPECT_EQ(2, value());
  EXPECT_FALSE(restore_->hasSnapshot());
  // What the user sets after the stop survives a second stop, the scenario's deletion and the close.
  set(5);
  restore_->changeExecuteMode(false);
  EXPECT_EQ(5, value());
  restore_->reset();
  EXPECT_EQ(5, value());
  restore_.reset();
  EXPECT_EQ(5, value());
}

TEST_F(SettingsRestoreTest, DeletingTheScenarioRestoresOnceAndAFollowingStopChangesNothing)
{
  set(1);
  restore_->createFirstNormalSettings();
  restore_->changeExecuteMode(true);
  set(2);
  restore_->reset();
  EXPECT_EQ(1, value());
  EXPECT_FALSE(restore_->hasSnapshot());
  set(3);
  restore_->changeExecuteMode(false);
  EXPECT_EQ(3, value());
}

TEST_F(SettingsRestoreTest, DestructionRestoresTheNormalSettings)
{
  set(1);
  restore_->createFirstNormalSettings();
  set(2);
  restore_.reset();
  EXPECT_EQ(1, value());
}

}
