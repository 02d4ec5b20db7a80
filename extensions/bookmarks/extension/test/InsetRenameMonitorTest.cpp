// The inset rename monitor: renames reach the observers with the old name,
// views added later are watched, removed views and HUD views are not.

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "extensions/bookmarks/extension/InsetRenameMonitor.h"

namespace
{

using Orvane::BookmarkEvents::InsetRenameMonitor;
using Orvane::BookmarkEvents::InsetRenameObserver;
using Orvane::BookmarkEvents::StringUpdateInsetRenameObserver;

/// Records each rename as "old>new".
class RecordingObserver : public InsetRenameObserver
{
public:
  // The view already carries its new name at this point, so only the old one is passed in.
  void insetRenamed(kelVis::View& view, const std::string& oldName) override
  {
    renames.push_back(oldName + ">" + view.getName());
  }
  std::vector<std::string> renames;
};

osg::ref_ptr<kelVis::View> namedView(const std::string& name)
{
  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  view->setName(name);
  return view;
}

class InsetRenameMonitorTest : public ::testing::Test
{
protected:
  // The top view and its inset are in place before init, which therefore has to pick up existing
  // views; the callback serves those added later. Each test starts with recorder_ registered once.
  void SetUp() override
  {
    top_->addInset(left_);
    manager_->addView(top_);
    monitor_->init(*manager_);
    manager_->addCallback(monitor_.get());
    monitor_->addRenameObserver(recorder_);
  }

  void TearDown() override { manager_->removeCallback(monitor_.get()); }

  osg::ref_ptr<kelVis::ViewManager> manager_ = new kelVis::ViewManager;
  osg::ref_ptr<kelVis::View> top_ = namedView("Main");
  osg::ref_ptr<kelVis::View> left_ = namedView("Left");
  osg::ref_ptr<InsetRenameMonitor> monitor_ = new InsetRenameMonitor;
  std::shared_ptr<RecordingObserver> recorder_ = std::make_shared<RecordingObserver>();
};

TEST_F(InsetRenameMonitorTest, RenamesReportTheOldNameAndKeepStringsCurrent)
{
  // The observers update these strings through pointers, so both must outlive the last rename.
  std::string same = "Left", otherCase = "left";
  monitor_->addRenameObserver(std::make_shared<StringUpdateInsetRenameObserver>(&same));
  monitor_->addRenameObserver(std::make_shared<StringUpdateInsetRenameObserver>(&otherCase));
  // "Left" matches the first string, which becomes "Right", matches again on the next rename and
  // ends as "Centre". The match is case-sensitive, so "left" stays.
  left_->setName("Right");
  left_->setName("Centre");
  EXPECT_EQ((std::vector<std::string>{"Left>Right", "Right>Centre"}), recorder_->renames);
  EXPECT_EQ("Centre", same);
  EXPECT_EQ("left", otherCase);
}

TEST_F(InsetRenameMonitorTest, ViewsAddedLaterAreWatchedRemovedAndHudViewsAreNot)
{
  osg::ref_ptr<kelVis::View> later = namedView("Later");
  top_->addInset(later);
  osg::ref_ptr<kelVis::View> hud = namedView("Hud");
  // Made a HUD before it is added, so the monitor can recognise it when the manager reports it.
  hud->setUpViewAsHUD(top_);
  manager_->addView(hud);
  later->setName("Later 2");
  hud->setName("Hud 2");
  top_->removeInset(left_);
  // left_ still holds a reference, so the removed view is alive and can be renamed.
  left_->setName("Gone");
  EXPECT_EQ((std::vector<std::string>{"Later>Later 2"}), recorder_->renames);
  manager_->removeView(hud);
}

TEST_F(InsetRenameMonitorTest, AnObserverRegisteredTwiceIsToldTwiceAndRemovedWhole)
{
  // SetUp has already registered the recorder, so this is its second entry.
  monitor_->addRenameObserver(recorder_);
  top_->setName("Top");
  EXPECT_EQ((std::vector<std::string>{"Main>Top", "Main>Top"}), recorder_->renames);
  // One removal drops both entries: a leftover one would raise the count from 2 to 3 on the next
  // rename.
  monitor_->removeRenameObserver(recorder_);
  top_->setName("Again");
  EXPECT_EQ(2u, recorder_->renames.size());
}

}
