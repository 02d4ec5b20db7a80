// The inset bookmark on a view manager with a top-level view and its insets: showing and hiding,
// the list text and validity, following renames, additions and removals, and its editor.

#include <memory>
#include <string>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/InsetChangeFrame.h"
#include "extensions/bookmarks/events/KelInsetChange.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "extensions/bookmarks/events/test/NamedView.h"
#include "extensions/bookmarks/extension/InsetRenameMonitor.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "testing/QtTestApplication.h"

using Orvane::BookmarkEvents::InsetChangeFrame;
using Orvane::BookmarkEvents::KelInsetChange;
using Orvane::BookmarkEvents::test::namedView;
using Ternelo2::BookmarkEvents::BMEvent;

namespace
{

// Builds one top-level view with two insets, Left and Right, and drives inset events made from
// their text form, a quoted name followed by 1 to show or 0 to hide. An event is handed the
// manager, the signal provider and the rename monitor; the provider's dataExternallyChanged
// handler logs the event's address in redrawn_. SetUp fills the manager before the monitor is
// initialised on it and registered as its callback, and TearDown takes that callback off while
// both still exist. The editor tests give an event a bare QWidget page and look its widgets up by
// object name.
class KelInsetChangeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    top_->addInset(left_);
    top_->addInset(right_);
    manager_->addView(top_);
    monitor_->init(*manager_);
    manager_->addCallback(monitor_.get());
    QObject::connect(&signals_, &Orvane::BookmarkEvents::KelInsetSignalProvider::dataExternallyChanged,
      [this](const BMEvent* event) { redrawn_.push_back(event); });
  }

  void TearDown() override { manager_->removeCallback(monitor_.get()); }

  std::unique_ptr<KelInsetChange> event(const std::string& form)
  {
    auto made = std::make_unique<KelInsetChange>(*manager_, signals_, *monitor_);
    made->setText(form, nullptr);
    return made;
  }

  osg::ref_ptr<kelVis::ViewManager> manager_ = new kelVis::ViewManager;
  osg::ref_ptr<kelVis::View> top_ = namedView("Main View");
  osg::ref_ptr<kelVis::View> left_ = namedView("Left");
  osg::ref_ptr<kelVis::View> right_ = namedView("Right");
  osg::ref_ptr<Orvane::BookmarkEvents::InsetRenameMonitor> monitor_ = new Orvane::BookmarkEvents::InsetRenameMonitor;
  Orvane::BookmarkEvents::KelInsetSignalProvider signals_{nullptr};
  // Addresses in the order of the announcements. They are compared, not dereferenced, so an entry
  // may outlast its event.
  std::vector<const BMEvent*> redrawn_;
};

}

TEST_F(KelInsetChangeTest, ShowsOrHidesTheInsetOfItsNameOncePerPass)
{
  const std::unique_ptr<KelInsetChange> hide = event("\"Left\" 0");
  hide->setTimeStamp(kelCore::TimeStamp(2024, kelCore::Seconds(10.0)));
  hide->execute(kelCore::TimeStamp(2024, kelCore::Seconds(5.0)), false);
  EXPECT_TRUE(left_->isVisible());
  // Reaching 10 s exactly counts as a crossing; the pass at 5 s was still ahead of the event and
  // changed nothing.
  hide->execute(kelCore::TimeStamp(2024, kelCore::Seconds(10.0)), false);
  EXPECT_FALSE(left_->isVisible());
  // Shown again by hand, so that a second hide at 11 s would be noticed.
  left_->setVisible(true);
  hide->execute(kelCore::TimeStamp(2024, kelCore::Seconds(11.0)), false);
  EXPECT_TRUE(left_->isVisible()) << "once per pass";
  // A jump back re-arms it without undoing; a jump past it applies it again.
  hide->execute(kelCore::TimeStamp(2024, kelCore::Seconds(1.0)), true);
  EXPECT_TRUE(left_->isVisible());
  hide->execute(kelCore::TimeStamp(2024, kelCore::Seconds(20.0)), true);
  EXPECT_FALSE(left_->isVisible());
}

TEST_F(KelInsetChangeTest, TheListTextAndValidityFollowTheViews)
{
  struct Case
  {
    std::string form;
    std::string text;
    bool valid;
  };
  // An empty name has a wording of its own without the N/A mark, yet is as invalid as an unknown
  // one. The match respects case: "left" does not find Left.
  const std::vector<Case> cases = {
    {"\"Left\" 1", "Inset On: Left", true},
    {"\"Right\" 0", "Inset Off: Right", true},
    {"\"\" 1", "Inset On: Inset not specified", false},
    {"\"Gone\" 1", "Inset On: Gone (N/A: Inset not found)", false},
    {"\"left\" 1", "Inset On: left (N/A: Inset not found)", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.form);
    const std::unique_ptr<KelInsetChange> made = event(c.form);
    EXPECT_EQ(c.text, made->userTextString());
    EXPECT_EQ(c.valid, made->isEventValid());
  }
}

TEST_F(KelInsetChangeTest, TheNameFollowsRenamesAndTheRowIsRedrawnOnAdditionsAndRemovals)
{
  const std::unique_ptr<KelInsetChange> made = event("\"Left\" 1");
  std::unique_ptr<BMEvent> copy(made->clone());
  EXPECT_TRUE(*copy == *made);
  left_->setName("West");
  EXPECT_EQ("Inset On: West", made->userTextString());
  EXPECT_EQ("Inset On: West", copy->userTextString());
  // One rename redraws both rows, the original first, because the clone follows renames in its own
  // right.
  EXPECT_EQ((std::vector<const BMEvent*>{made.get(), copy.get()}), redrawn_);
  // The clone goes before the next part, so that the log there holds entries of the original
  // alone.
  copy.reset();

  redrawn_.clear();
  // The view is called West by now, and the event looks for that name. The fixture's ref_ptr keeps
  // the view alive outside the manager, so the same object can be added back.
  top_->removeInset(left_);
  EXPECT_FALSE(made->isEventValid());
  top_->addInset(left_);
  EXPECT_TRUE(made->isEventValid());
  // One entry for the removal and one for the return.
  EXPECT_EQ((std::vector<const BMEvent*>{made.get(), made.get()}), redrawn_);
  // Another view's changes leave the row alone.
  top_->removeInset(right_);
  EXPECT_EQ(2u, redrawn_.size());
}

TEST_F(KelInsetChangeTest, TheEditorOffersTheInsetsOnly)
{
  const std::unique_ptr<KelInsetChange> shown = event("\"Right\" 0");
  // Declared ahead of the page, so that it is destroyed after the widgets that were built with it.
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown->constructFrame(&page, &frameSignals);
  auto* frame = Orvane::BookmarkEvents::frameOf<InsetChangeFrame>(&page);
  ASSERT_NE(nullptr, frame);
  auto* combo = page.findChild<QComboBox*>("viewsCombo");
  QStringList names;
  for (int i = 0; i < combo->count(); ++i)
    names.append(combo->itemText(i));
  // Sorted because the order of the combo's entries is not part of the check. Main View must not
  // be among them.
  names.sort();
  EXPECT_EQ((QStringList{"Left", "Right"}), names);

  shown->populateFrame(&page);
  EXPECT_EQ("Right", frame->name());
  EXPECT_FALSE(frame->draw());
  EXPECT_TRUE(page.findChild<QRadioButton*>("notVisibleRadio")->isChecked());
  // An inset that no longer exists leaves the selection as it was.
  event("\"Gone\" 1")->populateFrame(&page);
  EXPECT_EQ("Right", frame->name());
  std::unique_ptr<KelInsetChange> edited = event("\"\" 1");
  edited->updateFromFrame(&page);
  // The event began with an empty name; Right is the selection that the event for Gone left in
  // place.
  EXPECT_EQ("Inset On: Right", edited->userTextString());
  EXPECT_TRUE(edited->isGuiValid(&page));
  EXPECT_FALSE(edited->isGuiValid(nullptr));

  int requests = 0;
  QObject::connect(&signals_, &Orvane::BookmarkEvents::KelInsetSignalProvider::requestShowInsetsGui,
    [&requests] { ++requests; });
  // The request comes out of the provider that the event was made with, not out of the
  // frameSignals given to constructFrame.
  page.findChild<QToolButton*>("viewPortsEditButton")->click();
  EXPECT_EQ(1, requests);
}

TEST_F(KelInsetChangeTest, WithoutInsetsTheEditorIsEmptyAndInvalid)
{
  top_->removeInset(left_);
  top_->removeInset(right_);
  const std::unique_ptr<KelInsetChange> shown = event("\"Left\" 1");
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown->constructFrame(&page, &frameSignals);
  EXPECT_EQ(0, page.findChild<QComboBox*>("viewsCombo")->count());
  // The event still names Left, but with nothing to choose from the editor cannot be accepted.
  EXPECT_FALSE(shown->isGuiValid(&page));
}

TEST_F(KelInsetChangeTest, TheEditorTellsThatItBecameInvalidWhenItsLastInsetGoes)
{
  top_->removeInset(right_);
  const std::unique_ptr<KelInsetChange> shown = event("\"Left\" 1");
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown->constructFrame(&page, &frameSignals);
  ASSERT_TRUE(shown->isGuiValid(&page));
  // Created after the frame, so signals sent while it was being built are not counted.
  QSignalSpy validity(&frameSignals, &Ternelo2::BookmarkEvents::FrameSignalProvider::guiValidChanged);
  top_->removeInset(left_);
  EXPECT_FALSE(shown->isGuiValid(&page));
  EXPECT_EQ(1, validity.count());
  top_->addInset(left_);
  EXPECT_TRUE(shown->isGuiValid(&page));
  // Two in total: one on turning invalid and one on turning valid again.
  EXPECT_EQ(2, validity.count());
}
