// The eye-position bookmark over a real view manager and eye-position manager: the moves it asks
// for, its list text and validity, following renames, additions and removals of eye positions and
// views, and its editor with the list kept current and the "Now" sequence.

#include <memory>
#include <string>
#include <vector>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include "extensions/bookmarks/events/EyePositionChangeFrame.h"
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/KelEyePositionChange.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "extensions/bookmarks/events/test/NamedView.h"
#include "extensions/bookmarks/extension/InsetRenameMonitor.h"
#include "kelVis/FocusManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewEyePositionManager.h"
#include "kelVis/ViewManager.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "testing/QtTestApplication.h"

using Orvane::BookmarkEvents::EyePositionChangeFrame;
using Orvane::BookmarkEvents::KelEyePositionChange;
using Orvane::BookmarkEvents::KelEyePositionSignalProvider;
using Orvane::BookmarkEvents::test::namedView;
using Ternelo2::BookmarkEvents::BMEvent;

namespace
{

/// The host's manager, recording the moves it is asked for.
class RecordingManager : public kelVis::ViewEyePositionManager
{
public:
  using ViewEyePositionManager::ViewEyePositionManager;

  // One request as it reached the manager. The eye position is kept by name, so a record can still
  // be compared once the eye position itself is removed. The view is compared by address and the
  // seconds exactly, which works because the tests use whole numbers.
  struct Move
  {
    std::string eyePosition;
    kelVis::View* view;
    double seconds;
    bool operator==(const Move& other) const
    {
      return eyePosition == other.eyePosition && view == other.view && seconds == other.seconds;
    }
  };

  // Records the call and does not pass it to the base class, so no real view is moved and the
  // whole effect of an event is the entry in the list. The eye position is dereferenced for its
  // name, so an event has to resolve the name before it calls this.
  int moveToEyePosition(kelVis::EyePosition* eyePosition, kelVis::View* view, double seconds) override
  {
    moves.push_back({eyePosition->name(), view, seconds});
    return 0;
  }

  std::vector<Move> moves;
};

// Event times and execution times both go through here, so they share a year and differ by their
// seconds alone.
kelCore::TimeStamp at2024(double seconds)
{
  return kelCore::TimeStamp(2024, kelCore::Seconds(seconds));
}

// The order of the members matters: the manager receives raw pointers to the view manager, focus
// manager and scenario manager, so these are declared before it and destroyed after it. Events are
// given references to the signals, the main view and the monitor, so they have to be locals of a
// test, which end before the fixture does.
class KelEyePositionChangeTest : public ::testing::Test
{
protected:
  // Builds the views first and registers the monitor with a view manager that is already filled.
  // The eye positions come last, Harbour before Bridge, and the editor's rows are later checked in
  // that order. No event exists yet, so the redraw list starts empty.
  void SetUp() override
  {
    main_->addInset(inset_);
    views_->addView(main_);
    focus_->focus(main_);
    monitor_->init(*views_);
    views_->addCallback(monitor_.get());
    // Keeps just the address of the reporting event, in the order of the reports. Tests compare
    // these addresses and don't dereference them, since an event may be gone by then.
    QObject::connect(&signals_, &KelEyePositionSignalProvider::dataExternallyChanged,
      [this](const BMEvent* event) { redrawn_.push_back(event); });
    manager_->createEyePosition("Harbour");
    manager_->createEyePosition("Bridge");
  }

  // Undoes the registration from SetUp while the view manager and the monitor both still exist.
  void TearDown() override { views_->removeCallback(monitor_.get()); }

  // The form is a quoted eye position, the seconds of the move and an optional quoted viewport:
  // "Harbour" 5 "Inset 1" means Harbour, 5 seconds, Inset 1. The manager is a parameter so that a
  // test can also build an event with none.
  std::unique_ptr<KelEyePositionChange> event(const std::string& form,
    const std::shared_ptr<kelVis::EyePositionManager>& manager)
  {
    auto made = std::make_unique<KelEyePositionChange>(signals_, *main_, manager, *monitor_);
    made->setText(form, nullptr);
    return made;
  }
  std::unique_ptr<KelEyePositionChange> event(const std::string& form) { return event(form, manager_); }

  osg::ref_ptr<kelVis::View> main_ = namedView("Main View");
  osg::ref_ptr<kelVis::View> inset_ = namedView("Inset 1");
  osg::ref_ptr<kelVis::ViewManager> views_ = new kelVis::ViewManager;
  osg::ref_ptr<kelVis::FocusManager> focus_ = new kelVis::FocusManager(main_.get());
  osg::ref_ptr<kelVis::ScenarioManager> scenario_ = new kelVis::ScenarioManager;
  // Shared because events take a shared pointer to the manager. The fixture keeps the derived
  // type, so that tests can read the recorded moves.
  std::shared_ptr<RecordingManager> manager_ =
    std::make_shared<RecordingManager>(views_.get(), focus_.get(), scenario_.get());
  osg::ref_ptr<Orvane::BookmarkEvents::InsetRenameMonitor> monitor_ = new Orvane::BookmarkEvents::InsetRenameMonitor;
  KelEyePositionSignalProvider signals_;
  std::vector<const BMEvent*> redrawn_;
};

}

// The moves of three events are collected and compared once, in order, so an extra move anywhere
// in the first part fails the comparison as well.
TEST_F(KelEyePositionChangeTest, MovesTheViewOfItsViewportOncePerPass)
{
  const std::unique_ptr<KelEyePositionChange> inset = event("\"Harbour\" 5 \"Inset 1\"");
  inset->setTimeStamp(at2024(10.0));
  // 5 s lies before the bookmark's 10 s, so this pass must leave the list empty.
  inset->execute(at2024(5.0), false);
  EXPECT_TRUE(manager_->moves.empty());
  // Reaching 10 s asks for the move with the bookmark's own 5 seconds. The pass at 11 s must add
  // nothing, because the event has already run.
  inset->execute(at2024(10.0), false);
  inset->execute(at2024(11.0), false);
  // A jump past the time asks for an immediate move; an unknown viewport moves the main view.
  inset->execute(at2024(20.0), true);
  const std::unique_ptr<KelEyePositionChange> lost = event("\"Bridge\" 0 \"Gone\"");
  lost->setTimeStamp(at2024(10.0));
  // The duration here is 0 in the form itself, so this step is about the fallback to the main view
  // and not about the jump.
  lost->execute(at2024(10.0), true);
  const std::unique_ptr<KelEyePositionChange> main = event("\"Bridge\" 3");
  main->setTimeStamp(at2024(10.0));
  // A jump that lands exactly on the bookmark's time keeps its 3 seconds. Compare the jump to 20 s
  // above, 10 s past the time, which turned 5 seconds into 0.
  main->execute(at2024(10.0), true);
  // Four entries for five executions after the empty check: Harbour on time, nothing at 11 s,
  // Harbour by the jump, then one each for the lost viewport and the plain main view.
  EXPECT_EQ((std::vector<RecordingManager::Move>{{"Harbour", inset_.get(), 5.0}, {"Harbour", inset_.get(), 0.0},
              {"Bridge", main_.get(), 0.0}, {"Bridge", main_.get(), 3.0}}),
    manager_->moves);

  // An eye position that is gone, or no manager at all, moves nothing.
  manager_->moves.clear();
  const std::unique_ptr<KelEyePositionChange> unknown = event("\"Nowhere\" 2");
  unknown->execute(at2024(1.0), true);
  // The name exists in the fixture's manager, so the missing manager alone is what stops the move.
  const std::unique_ptr<KelEyePositionChange> unmanaged = event("\"Harbour\" 2", nullptr);
  unmanaged->execute(at2024(1.0), true);
  EXPECT_TRUE(manager_->moves.empty());
}

TEST_F(KelEyePositionChangeTest, TheListTextAndValidityFollowTheEyePositionsAndViews)
{
  struct Case
  {
    std::string form;
    std::string text;
    bool valid;
  };
  // Names match exactly, including case: "harbour" and "inset 1" are both reported as not found.
  // The two notes are independent of each other, and either one makes the event invalid. Without a
  // viewport in the form the brackets are left out.
  const std::vector<Case> cases = {
    {"\"Harbour\" 5", "Harbour: 5 sec", true},
    {"\"Harbour\" 5 \"Inset 1\"", "Harbour: 5 sec [Inset 1]", true},
    {"\"Harbour\" 5 \"Inset 2\"", "Harbour: 5 sec [Inset 2 (N/A: Viewport not found)]", false},
    {"\"harbour\" 0", "harbour (N/A: EyePos not found): 0 sec", false},
    {"\"Nowhere\" 7 \"inset 1\"", "Nowhere (N/A: EyePos not found): 7 sec [inset 1 (N/A: Viewport not found)]", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.form);
    const std::unique_ptr<KelEyePositionChange> made = event(c.form);
    EXPECT_EQ(c.text, made->userTextString());
    EXPECT_EQ(c.valid, made->isEventValid());
  }
  // With no manager even an existing name counts as not found, and the text still shows the name
  // and the duration.
  EXPECT_EQ("Harbour (N/A: EyePos not found): 2 sec", event("\"Harbour\" 2", nullptr)->userTextString());

  // Without a view manager the viewport is not checked.
  osg::ref_ptr<kelVis::View> alone = namedView("Alone");
  // This view was not added to the view manager, so "Inset 9" appears without a note and does not
  // affect validity. The eye position is still resolved through the manager that was passed in.
  KelEyePositionChange loose(signals_, *alone, manager_, *monitor_);
  loose.setText("\"Bridge\" 1 \"Inset 9\"", nullptr);
  EXPECT_EQ("Bridge: 1 sec [Inset 9]", loose.userTextString());
  EXPECT_TRUE(loose.isEventValid());
}

TEST_F(KelEyePositionChangeTest, FollowsRenamesRemovalsAndAdditionsOfItsEyePosition)
{
  const std::unique_ptr<KelEyePositionChange> made = event("\"Harbour\" 7 \"Inset 1\"");
  // The clone equals the original and also follows changes by itself, as the reports after the
  // next renames show.
  std::unique_ptr<BMEvent> copy(made->clone());
  EXPECT_TRUE(*copy == *made);
  EXPECT_EQ(made->userTextString(), copy->userTextString());

  manager_->renameEyePosition(manager_->eyePositionByName("Bridge"), "Pier");
  EXPECT_TRUE(redrawn_.empty()) << "another eye position";
  // Both events hold Harbour, so both take the new name. Each reports itself once, the original
  // before its clone, and the comparison depends on that order.
  manager_->renameEyePosition(manager_->eyePositionByName("Harbour"), "Port");
  EXPECT_EQ("Port: 7 sec [Inset 1]", made->userTextString());
  EXPECT_EQ((std::vector<const BMEvent*>{made.get(), copy.get()}), redrawn_);
  // From here on the original is the only follower, so each later report must carry its address.
  copy.reset();

  redrawn_.clear();
  // The event loses its eye position but keeps the name "Port". That is why creating another one
  // under this name makes it valid again.
  manager_->removeEyePosition("Port");
  EXPECT_FALSE(made->isEventValid());
  manager_->createEyePosition("Port");
  EXPECT_TRUE(made->isEventValid());
  // A new one renamed to the name resolves an event left without one.
  manager_->removeEyePosition("Port");
  manager_->createEyePosition("Later");
  manager_->renameEyePosition(manager_->eyePositionByName("Later"), "Port");
  EXPECT_TRUE(made->isEventValid());
  // One report each for the removal, the creation, the second removal and the rename to "Port".
  // Creating "Later" adds none, since that name is not the event's.
  EXPECT_EQ(4u, redrawn_.size());
  for (const BMEvent* redraw : redrawn_)
    EXPECT_EQ(made.get(), redraw);
}

TEST_F(KelEyePositionChangeTest, FollowsRenamesOfItsViewportAndRedrawsOnAdditionsAndRemovals)
{
  const std::unique_ptr<KelEyePositionChange> made = event("\"Harbour\" 2 \"Inset 1\"");
  // The event takes over the viewport's new name. This is the first of the three reports counted
  // below.
  inset_->setName("West");
  EXPECT_EQ("Harbour: 2 sec [West]", made->userTextString());
  // The event keeps the name "West" while the view is away, so adding the same view back makes it
  // valid again. Removal and addition each cause one report.
  main_->removeInset(inset_);
  EXPECT_FALSE(made->isEventValid());
  main_->addInset(inset_);
  EXPECT_TRUE(made->isEventValid());
  EXPECT_EQ(3u, redrawn_.size());
  // An event for the main view hears of views whose name is empty.
  const std::unique_ptr<KelEyePositionChange> plain = event("\"Harbour\" 2");
  // Cleared after the second event exists, so the comparison covers the unnamed view's addition
  // alone.
  redrawn_.clear();
  osg::ref_ptr<kelVis::View> unnamed = new kelVis::View;
  main_->addInset(unnamed);
  // The first event now waits for "West" and stays silent. The second has an empty viewport name,
  // which equals the empty name of the added view.
  EXPECT_EQ((std::vector<const BMEvent*>{plain.get()}), redrawn_);
  main_->removeInset(unnamed);
}

TEST_F(KelEyePositionChangeTest, TheEditorListsTheEyePositionsAndEditsTheEvent)
{
  const std::unique_ptr<KelEyePositionChange> shown = event("\"Bridge\" 9 \"Inset 1\"");
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown->constructFrame(&page, &frameSignals);
  // The frame is built inside the page, so it has to be looked up from the page. The named widgets
  // below are found in the same way.
  auto* frame = Orvane::BookmarkEvents::frameOf<EyePositionChangeFrame>(&page);
  ASSERT_NE(nullptr, frame);
  EXPECT_EQ("EyePosition", page.objectName());
  auto* list = page.findChild<QTreeWidget*>("viewTreeWidget");
  auto* combo = page.findChild<QComboBox*>("viewsCombo");
  // Rows follow the order of creation, not the alphabet, so Harbour stands before Bridge.
  ASSERT_EQ(2, list->topLevelItemCount());
  EXPECT_EQ("Harbour", list->topLevelItem(0)->text(0));
  EXPECT_EQ("Bridge", list->topLevelItem(1)->text(0));
  QStringList names;
  for (int i = 0; i < combo->count(); ++i)
    names.append(combo->itemText(i));
  // The main view leads the list and the insets follow it.
  EXPECT_EQ((QStringList{"Main View", "Inset 1"}), names);

  // Attached after the frame is built, so the single signal counted below comes from filling the
  // frame.
  QSignalSpy validity(&frameSignals, &Ternelo2::BookmarkEvents::FrameSignalProvider::guiValidChanged);
  shown->populateFrame(&page);
  EXPECT_EQ(manager_->eyePositionByName("Bridge"), frame->eyePosition());
  EXPECT_EQ(9, frame->duration());
  EXPECT_EQ("Inset 1", frame->viewportName());
  EXPECT_EQ(1, validity.count());
  // The duration is limited to 60 seconds, and this limited value is what the event receives
  // further down.
  frame->setDuration(99);
  EXPECT_EQ(60, frame->duration());
  // An unknown viewport name selects the main view and does not leave the previous "Inset 1" in
  // place.
  frame->setViewportName("No such view");
  EXPECT_EQ("Main View", frame->viewportName());

  // Starts from an eye position that does not exist and a duration of 1, so each part of the text
  // below must have come from the page. The main view is now stored by name, hence the brackets,
  // which an event read without a viewport does not show.
  std::unique_ptr<KelEyePositionChange> edited = event("\"Nowhere\" 1");
  edited->updateFromFrame(&page);
  EXPECT_EQ("Bridge: 60 sec [Main View]", edited->userTextString());
  // Validity is judged by what the page shows, not by the event that is asked.
  EXPECT_TRUE(edited->isGuiValid(&page));
  // An eye position that is gone leaves the list without a selection, so the editor is not valid.
  event("\"Nowhere\" 1")->populateFrame(&page);
  EXPECT_EQ(nullptr, frame->eyePosition());
  EXPECT_FALSE(edited->isGuiValid(&page));
  // Without a selection the event keeps its old name but gives up the eye position behind it.
  // Bridge therefore reads as not found although the manager still has it. The 1 second comes from
  // the event shown last.
  edited->updateFromFrame(&page);
  EXPECT_EQ("Bridge (N/A: EyePos not found): 1 sec [Main View]", edited->userTextString())
    << "the name stays without a selection";
  // No page at all counts as not valid and must not be dereferenced.
  EXPECT_FALSE(edited->isGuiValid(nullptr));
}

TEST_F(KelEyePositionChangeTest, TheEditorsListFollowsTheManager)
{
  const std::unique_ptr<KelEyePositionChange> shown = event("\"Harbour\" 2");
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown->constructFrame(&page, &frameSignals);
  auto* list = page.findChild<QTreeWidget*>("viewTreeWidget");
  // A new eye position is appended, while a rename changes the text of its row in place: Harbour,
  // Bridge, Pier becomes Port, Bridge, Pier.
  manager_->createEyePosition("Pier");
  manager_->renameEyePosition(manager_->eyePositionByName("Harbour"), "Port");
  ASSERT_EQ(3, list->topLevelItemCount());
  EXPECT_EQ("Port", list->topLevelItem(0)->text(0));
  EXPECT_EQ("Pier", list->topLevelItem(2)->text(0));

  // Remove takes every selected eye position once; the items go as the removals are reported.
  list->topLevelItem(0)->setSelected(true);
  list->topLevelItem(2)->setSelected(true);
  // value(0) gives null for a list without actions, so the assertion below stops the test before
  // the pointer is used.
  QAction* remove = list->actions().value(0);
  ASSERT_NE(nullptr, remove);
  EXPECT_EQ("Remove", remove->text());
  // Rows 0 and 2 disappear while the action is still working through the selection, so it cannot
  // rely on rows or indexes staying put between two removals.
  remove->trigger();
  ASSERT_EQ(1, list->topLevelItemCount());
  EXPECT_EQ("Bridge", list->topLevelItem(0)->text(0));
  std::vector<kelVis::EyePosition*> left;
  // Asks the manager itself, to show that the eye positions were removed there and not just taken
  // out of the list.
  manager_->getEyePositions(left);
  EXPECT_EQ(1u, left.size());
}

TEST_F(KelEyePositionChangeTest, NowCreatesAnEyePositionAndAsksForItsBookmark)
{
  const std::unique_ptr<KelEyePositionChange> shown = event("\"Harbour\" 2");
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  shown->constructFrame(&page, &frameSignals);
  auto* frame = Orvane::BookmarkEvents::frameOf<EyePositionChangeFrame>(&page);
  // The extension's part: a new eye position under a default name.
  int created = 0;
  // Both handlers count with the same variable, so names follow the order of the clicks: the first
  // click makes "View 1" and the second "View 2". They run within the click, so the new eye
  // position exists when the click returns.
  QObject::connect(&signals_, &KelEyePositionSignalProvider::requestAddEyePositionNow,
    [this, &created] { manager_->createEyePosition("View " + std::to_string(++created)); });
  QObject::connect(&signals_, &KelEyePositionSignalProvider::requestCreateEyePosition,
    [this, &created] { manager_->createEyePosition("View " + std::to_string(++created)); });
  QSignalSpy bookmarks(&signals_, &KelEyePositionSignalProvider::requestAddEyePositionBookmarkNow);

  page.findChild<QPushButton*>("createView")->click();
  EXPECT_EQ(0, bookmarks.count()) << "only listed";
  EXPECT_EQ(nullptr, frame->eyePosition());
  // In one click the request goes out, the handler creates "View 2", the list gains its row, the
  // frame selects it and the bookmark is requested. The plain create button above stops after the
  // list.
  page.findChild<QPushButton*>("createInstantPushButton")->click();
  EXPECT_EQ(1, bookmarks.count());
  EXPECT_EQ(manager_->eyePositionByName("View 2"), frame->eyePosition());
  // Harbour, Bridge, "View 1" and "View 2".
  EXPECT_EQ(4, page.findChild<QTreeWidget*>("viewTreeWidget")->topLevelItemCount());

  QSignalSpy views(&signals_, &KelEyePositionSignalProvider::requestShowViewGui);
  QSignalSpy eyePositions(&signals_, &KelEyePositionSignalProvider::requestShowEyePositionGui);
  // These two buttons just send a request, and each must reach its own signal once.
  page.findChild<QToolButton*>("viewPortsEditButton")->click();
  page.findChild<QPushButton*>("eyePositionPushButton")->click();
  EXPECT_EQ(1, views.count());
  EXPECT_EQ(1, eyePositions.count());
}

TEST_F(KelEyePositionChangeTest, WithoutAViewManagerOrManagerTheEditorOffersTheMainViewAndNoEyePositions)
{
  osg::ref_ptr<kelVis::View> alone = namedView("Alone");
  // Combines both absences: no manager, and a view that belongs to no view manager.
  KelEyePositionChange loose(signals_, *alone, nullptr, *monitor_);
  Ternelo2::BookmarkEvents::FrameSignalProvider frameSignals;
  QWidget page;
  loose.constructFrame(&page, &frameSignals);
  auto* combo = page.findChild<QComboBox*>("viewsCombo");
  ASSERT_EQ(1, combo->count());
  // The entry is a fixed label and not the view's name, which is "Alone" here.
  EXPECT_EQ("Main View", combo->itemText(0));
  EXPECT_EQ(0, page.findChild<QTreeWidget*>("viewTreeWidget")->topLevelItemCount());
  // Nothing can be selected in an empty list, so the editor has no eye position to offer.
  EXPECT_FALSE(loose.isGuiValid(&page));
}
