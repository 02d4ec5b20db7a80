// The "Auto Record/Halt Settings" dialog on the display (Xvfb in CI) with the wall clock pinned:
// what its commands commit, what they only show, the count-down, and the two halt modes.

#include "plugins/videorecorder/FUTimeControlsDialog.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "core/time/Calendar.h"
#include "plugins/videorecorder/FUTimeFrame.h"
#include "testing/FoxTestApplication.h"
#include "testing/ScopedSystemTime.h"

namespace {

using Unit = FUTimeControlsDialog::SpanUnit;

class FUTimeControlsDialogTest : public ::testing::Test
{
protected:
  FUTimeControlsDialogTest()
  {
    dialog_->create();
  }

  void send(FX::FXSelector id, FX::FXObject* sender = nullptr)
  {
    dialog_->handle(sender, FXSEL(FX::SEL_COMMAND, id), nullptr);
  }

  /// Hours, minutes and seconds of the spinners as seconds.
  static int span(FX::FXSpinner* hours, FX::FXSpinner* minutes, FX::FXSpinner* seconds)
  {
    return 3600 * hours->getValue() + 60 * minutes->getValue() + seconds->getValue();
  }
  int durationShown() const
  {
    return span(dialog_->durationSpinner(Unit::HOURS), dialog_->durationSpinner(Unit::MINUTES),
      dialog_->durationSpinner(Unit::SECONDS));
  }
  int ttlShown() const
  {
    return span(dialog_->ttlSpinner(Unit::HOURS), dialog_->ttlSpinner(Unit::MINUTES), dialog_->ttlSpinner(Unit::SECONDS));
  }

  /// Whether the dialog's update leaves the control of `id` enabled, and checked.
  std::pair<bool, bool> updated(FX::FXSelector id)
  {
    FX::FXCheckButton box(&scratch_, "");
    box.setCheck(true);
    dialog_->handle(&box, FXSEL(FX::SEL_UPDATE, id), nullptr);
    return {box.isEnabled() != 0, box.getCheck() == TRUE};
  }

  // 14 November 2023 22:13:20.25 UTC.
  kelTest::ScopedSystemTime clock_{1700000000.25};
  const double now_ = kelCore::systemTimeToSecsBgnYr();
  FX::FXMainWindow scratch_{&kelTest::foxApplication(), "scratch"};
  std::unique_ptr<FUTimeControlsDialog> dialog_ = std::make_unique<FUTimeControlsDialog>(&kelTest::foxApplication());
};

// The fields start at now and 20 minutes later, the duration at 10 minutes; nothing is committed.
TEST_F(FUTimeControlsDialogTest, OpensOnNowWithNothingCommitted)
{
  EXPECT_EQ(27468800.25, now_);
  EXPECT_EQ(27468800.0, dialog_->startTimeFrame()->getSeconds());
  EXPECT_EQ(27468800.0 + 1200, dialog_->endTimeFrame()->getSeconds());
  EXPECT_EQ(UTILS::CU_JULIAN, dialog_->startTimeFrame()->getFormat());
  EXPECT_EQ(600, durationShown());
  EXPECT_EQ(0, ttlShown());
  EXPECT_EQ(0.0, dialog_->getStartTime());
  EXPECT_EQ(0.0, dialog_->getEndTime());
  EXPECT_FALSE(dialog_->startEnabled() || dialog_->endEnabled() || dialog_->durationEnabled());
}

// Ticking the start box right away commits the start and, with no duration committed yet, moves
// the halt field onto it.
TEST_F(FUTimeControlsDialogTest, TickingTheStartCommitsItAndMovesTheHalt)
{
  send(FUTimeControlsDialog::ID_CHECK_START);
  EXPECT_TRUE(dialog_->startEnabled());
  EXPECT_EQ(27468800.0, dialog_->getStartTime());
  EXPECT_EQ(27468800.0, dialog_->endTimeFrame()->getSeconds());
  EXPECT_EQ(27468800.0, dialog_->getEndTime());
  send(FUTimeControlsDialog::ID_CHECK_START);
  EXPECT_FALSE(dialog_->startEnabled()) << "the box toggles";
}

// The TTL " Go " starts the count-down from now; the halt follows by the committed duration.
TEST_F(FUTimeControlsDialogTest, TheCountDownSetsTheStartFromNow)
{
  dialog_->setDuration(600);
  dialog_->ttlSpinner(Unit::HOURS)->setValue(1);
  dialog_->ttlSpinner(Unit::MINUTES)->setValue(30);
  send(FUTimeControlsDialog::ID_GO_TTL);
  EXPECT_EQ(std::trunc(now_ + 5400), dialog_->getStartTime());
  EXPECT_EQ(dialog_->getStartTime(), dialog_->startTimeFrame()->getSeconds());
  EXPECT_EQ(dialog_->getStartTime() + 600, dialog_->endTimeFrame()->getSeconds());
  EXPECT_EQ(dialog_->getStartTime() + 600, dialog_->getEndTime());
}

// The start " Go " shows the time left until the start; a start already past shows none.
TEST_F(FUTimeControlsDialogTest, TheStartGoShowsTheTimeToLaunch)
{
  for (const auto& [start, ttl] : {std::pair{now_ + 3725.75, 3725}, {now_ - 100, 0}})
  {
    dialog_->startTimeFrame()->setSeconds(start);
    send(FUTimeControlsDialog::ID_GO_START);
    EXPECT_EQ(start, dialog_->getStartTime());
    EXPECT_EQ(ttl, ttlShown()) << start;
  }
}

// With the start on, the halt box shows the span between start and halt in the duration
// spinners: 1 h 2 min 5 s for 1000 to 4725 s; a halt before the start shows 0, over a day 24 h.
TEST_F(FUTimeControlsDialogTest, TheHaltShowsTheDurationFromTheStart)
{
  dialog_->setDuration(300);
  dialog_->setStart(1000);
  EXPECT_EQ(1300.0, dialog_->getEndTime());
  dialog_->endTimeFrame()->setSeconds(4725);
  send(FUTimeControlsDialog::ID_CHECK_END);
  EXPECT_TRUE(dialog_->endEnabled());
  EXPECT_FALSE(dialog_->durationEnabled()) << "the halt modes exclude each other";
  EXPECT_EQ(4725.0, dialog_->getEndTime());
  EXPECT_EQ(3725, durationShown());
  const struct
  {
    double halt;
    int hours, minutes, seconds;
  } cases[] = {{500, 0, 0, 0}, {1000 + 30 * 3600 + 61, 24, 1, 1}};
  for (const auto& row : cases)
  {
    dialog_->endTimeFrame()->setSeconds(row.halt);
    send(FUTimeControlsDialog::ID_GO_END);
    EXPECT_EQ(row.hours, dialog_->durationSpinner(Unit::HOURS)->getValue()) << row.halt;
    EXPECT_EQ(row.minutes, dialog_->durationSpinner(Unit::MINUTES)->getValue());
    EXPECT_EQ(row.seconds, dialog_->durationSpinner(Unit::SECONDS)->getValue());
  }
}

// The duration box commits the spinners and halts that long after the start.
TEST_F(FUTimeControlsDialogTest, TheDurationHaltsAfterTheStart)
{
  dialog_->setStart(5000.5);
  send(FUTimeControlsDialog::ID_CHECK_END);
  dialog_->durationSpinner(Unit::MINUTES)->setValue(2);
  dialog_->durationSpinner(Unit::SECONDS)->setValue(5);
  send(FUTimeControlsDialog::ID_CHECK_DURATION);
  EXPECT_TRUE(dialog_->durationEnabled());
  EXPECT_FALSE(dialog_->endEnabled());
  EXPECT_EQ(5125.0, dialog_->getEndTime()) << "the whole seconds of the start plus the duration";
  dialog_->durationSpinner(Unit::HOURS)->setValue(1);
  send(FUTimeControlsDialog::ID_GO_DURATION);
  EXPECT_EQ(5000.0 + 3725, dialog_->getEndTime());
  dialog_->setDuration(3661.9);
  EXPECT_EQ(3661, durationShown());
  EXPECT_EQ(5000.0 + 3661.9, dialog_->getEndTime());
}

// "Now" changes only the fields; the committed times wait for " Go ", " Up " or a box.
TEST_F(FUTimeControlsDialogTest, NowChangesOnlyTheFields)
{
  dialog_->setStart(1000);
  dialog_->setDuration(60);
  clock_.advance(10.5);
  send(FUTimeControlsDialog::ID_NOW_START);
  send(FUTimeControlsDialog::ID_NOW_END);
  EXPECT_EQ(std::trunc(now_ + 10.5), dialog_->startTimeFrame()->getSeconds());
  EXPECT_EQ(std::trunc(now_ + 10.5), dialog_->endTimeFrame()->getSeconds());
  EXPECT_EQ(0, ttlShown());
  EXPECT_EQ(1000.0, dialog_->getStartTime());
  EXPECT_EQ(1060.0, dialog_->getEndTime());
}

// An edit of a time field is cut to the whole second and commits nothing.
TEST_F(FUTimeControlsDialogTest, TimeFieldEditsKeepWholeSeconds)
{
  FUTimeFrame* field = dialog_->startTimeFrame();
  field->setSeconds(4321.75);
  dialog_->handle(field, FXSEL(FX::SEL_COMMAND, FUTimeControlsDialog::ID_START_TIME), nullptr);
  EXPECT_EQ(4321.0, field->getSeconds());
  EXPECT_EQ(0.0, dialog_->getStartTime());
}

// The buttons follow the flags; clearing the start turns the duration box off at the next update.
TEST_F(FUTimeControlsDialogTest, TheControlsFollowTheModes)
{
  EXPECT_FALSE(updated(FUTimeControlsDialog::ID_GO_START).first);
  EXPECT_EQ((std::pair{false, false}), updated(FUTimeControlsDialog::ID_CHECK_DURATION));
  dialog_->setStart(1000);
  dialog_->setDuration(60);
  EXPECT_TRUE(updated(FUTimeControlsDialog::ID_GO_TTL).first);
  EXPECT_EQ((std::pair{true, true}), updated(FUTimeControlsDialog::ID_CHECK_DURATION));
  EXPECT_TRUE(updated(FUTimeControlsDialog::ID_GO_DURATION).first);
  EXPECT_FALSE(updated(FUTimeControlsDialog::ID_GO_END).first);
  EXPECT_FALSE(updated(FUTimeControlsDialog::ID_CHECK_END).second);
  send(FUTimeControlsDialog::ID_CHECK_START);
  EXPECT_EQ((std::pair{false, false}), updated(FUTimeControlsDialog::ID_CHECK_DURATION));
  EXPECT_FALSE(dialog_->durationEnabled());
  send(FUTimeControlsDialog::ID_CHECK_END);
  EXPECT_TRUE(updated(FUTimeControlsDialog::ID_CHECK_END).second) << "the halt box works without the start";
  EXPECT_TRUE(updated(FUTimeControlsDialog::ID_GO_END).first);
}

}
