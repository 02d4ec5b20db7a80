// The latching eye-position manager: one move per view per update, in the
// order of the views' addresses, on the next turn of the event loop or at
// the clock's commit; every other call goes straight to the host's manager.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include "extensions/bookmarks/extension/test/CommitOwner.h"
#include "extensions/bookmarks/extension/LatchingTransitionEpm.h"
#include "kelVis/NullEyePositionManager.h"
#include "kelVis/View.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::BookmarkEvents::LatchingTransitionEpm;

/// The host's manager: records its moves and holds one eye position.
class RecordingManager : public kelVis::NullEyePositionManager
{
public:
  struct Move
  {
    kelVis::EyePosition* eyePosition;
    kelVis::View* view;
    double seconds;
    bool operator==(const Move& other) const
    {
      return eyePosition == other.eyePosition && view == other.view && seconds == other.seconds;
    }
  };

  int moveToEyePosition(kelVis::EyePosition* eyePosition, kelVis::View* view, double seconds) override
  {
    moves.push_back({eyePosition, view, seconds});
    return 0;
  }
  kelVis::EyePosition* eyePositionByName(const std::string& name) const override
  {
    return name == held->name() ? held.get() : nullptr;
  }
  void getEyePositions(std::vector<kelVis::EyePosition*>& eyePositions) const override
  {
    eyePositions = {held.get()};
  }
  std::string watchName(const kelVis::EyePosition&) const override { return "Ship 1"; }

  std::vector<Move> moves;
  osg::ref_ptr<kelVis::EyePosition> held = new kelVis::EyePosition("Harbour");
};

class LatchingTransitionEpmTest : public ::testing::Test
{
protected:
  std::shared_ptr<RecordingManager> host_ = std::make_shared<RecordingManager>();
  kelTest::CommitOwner owner_;
  LatchingTransitionEpm latch_{host_, &owner_};
  void SetUp() override { owner_.commit = [this] { latch_.commit(); }; }
  osg::ref_ptr<kelVis::EyePosition> a_ = new kelVis::EyePosition("A"), b_ = new kelVis::EyePosition("B"),
                                     c_ = new kelVis::EyePosition("C");
  osg::ref_ptr<kelVis::View> first_ = new kelVis::View, second_ = new kelVis::View;
  // The two views by address: the order the commit keeps.
  kelVis::View* views_[2] = {std::min(first_.get(), second_.get()), std::max(first_.get(), second_.get())};
};

TEST_F(LatchingTransitionEpmTest, OnlyTheLastMoveOfAViewReachesTheHostOnTheNextTurnOfTheEventLoop)
{
  latch_.moveToEyePosition(a_.get(), views_[0], 1.0);
  latch_.moveToEyePosition(b_.get(), views_[0], 2.0);
  latch_.moveToEyePosition(c_.get(), views_[0], 3.0);
  EXPECT_TRUE(host_->moves.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ((std::vector<RecordingManager::Move>{{c_.get(), views_[0], 3.0}}), host_->moves);
  // The posted commits after the first find nothing latched.
  QCoreApplication::processEvents();
  EXPECT_EQ(1u, host_->moves.size());
}

TEST_F(LatchingTransitionEpmTest, MovesOfTwoViewsGoInTheOrderOfTheViewsAddressesAndApplyHasNoDuration)
{
  latch_.moveToEyePosition(a_.get(), views_[1], 4.0);
  latch_.applyEyePositionToPort(b_.get(), views_[0]);
  latch_.commit();
  EXPECT_EQ((std::vector<RecordingManager::Move>{{b_.get(), views_[0], 0.0}, {a_.get(), views_[1], 4.0}}),
    host_->moves);
  latch_.commit();
  EXPECT_EQ(2u, host_->moves.size());
}

TEST_F(LatchingTransitionEpmTest, OtherCallsAnswerAsTheHostsManager)
{
  EXPECT_EQ(host_->held.get(), latch_.eyePositionByName("Harbour"));
  EXPECT_EQ(nullptr, latch_.eyePositionByName("Nowhere"));
  std::vector<kelVis::EyePosition*> all;
  latch_.getEyePositions(all);
  EXPECT_EQ(std::vector<kelVis::EyePosition*>{host_->held.get()}, all);
  EXPECT_EQ("Ship 1", latch_.watchName(*a_));
  EXPECT_EQ(1, latch_.cycleEyeView(nullptr, true));
}

}
