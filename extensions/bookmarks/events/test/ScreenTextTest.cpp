// The screen-text bookmark on a HUD without a window (the items are inspected, not drawn), its
// editor with the mouse placement through a real mouse dispatcher, and the comment converter.

#include <memory>
#include <QSignalSpy>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <osgGA/EventQueue>
#include <osgViewer/View>
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/HostEventResources.h"
#include "extensions/bookmarks/events/KelScreenTextChange.h"
#include "extensions/bookmarks/events/ScreenTextFrame.h"
#include "kelUtil/HudManager.h"
#include "kelUtil/HudText.h"
#include "kelUtil/MouseDispatcher.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "testing/QtTestApplication.h"

using Orvane::BookmarkEvents::KelScreenTextChange;
using Orvane::BookmarkEvents::ScreenTextFrame;
using Ternelo2::BookmarkEvents::BMEvent;

namespace
{

/// A screen-text event whose fields a test sets through the event's own text form.
class ScreenTextTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The steps below build a HUD on a bare osgViewer view and a group, with no window opened, so
    // a test can inspect the HUD items but nothing is drawn.
    Orvane::BookmarkEvents::initializeHostEventResources();
    view_ = new osgViewer::View;
    group_ = new osg::Group;
    hud_ = std::make_unique<kelUtil::HudManager>(view_.get(), group_.get());
  }

  /// An event read from the text form, shown on the HUD.
  std::unique_ptr<KelScreenTextChange> shown(const std::string& form)
  {
    // Goes through the same text form that a saved event has, then preview(true) puts the text up.
    // A test that starts with shown() therefore begins with one item on the HUD.
    auto event = std::make_unique<KelScreenTextChange>(hud_.get(), dispatcher_);
    event->setText(form, nullptr);
    event->preview(true);
    return event;
  }

  /// The HUD texts now shown.
  unsigned int hudItems() const { return hud_->camera()->getNumChildren(); }

  // Builds the editor into the fixture's one page, so a test calls this once. The frame belongs to
  // the page and the event keeps no pointer for the test to use, hence the lookup on the page.
  ScreenTextFrame* buildFrame(const KelScreenTextChange& event)
  {
    event.constructFrame(&page_, &signals_);
    return Orvane::BookmarkEvents::frameOf<ScreenTextFrame>(&page_);
  }

  // Members are destroyed in reverse order, and that order matters: page_ goes first with the
  // editor in it, while signals_ and dispatcher_, which the editor uses, still exist. Likewise
  // hud_ goes before the view and group it was given as plain pointers.
  osg::ref_ptr<osgViewer::View> view_;
  osg::ref_ptr<osg::Group> group_;
  std::unique_ptr<kelUtil::HudManager> hud_;
  kelUtil::MouseDispatcher dispatcher_;
  Ternelo2::BookmarkEvents::FrameSignalProvider signals_;
  QWidget page_;
};

/// A mouse event over a view of 800 by 600 pixels.
osg::ref_ptr<osgGA::GUIEventAdapter> mouseEvent(osgGA::GUIEventAdapter::EventType type, float x, float y, int button = 0)
{
  osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
  event->setEventType(type);
  // The input range is what turns pixels into a share of the view: x 200 of 800 and y 150 of 600
  // are both 25 percent, the numbers the placement tests expect.
  event->setInputRange(0.f, 0.f, 800.f, 600.f);
  event->setX(x);
  event->setY(y);
  event->setButton(button);
  return event;
}

// The dispatcher takes an action adapter with each event. Without a window there is nothing to
// redraw or warp, so the pure virtual methods are empty.
class NoActions : public osgGA::GUIActionAdapter
{
public:
  void requestRedraw() override {}
  void requestContinuousUpdate(bool) override {}
  void requestWarpPointer(float, float) override {}
};

}

TEST_F(ScreenTextTest, ShowsTheTextWithItsColourAnchorsAndFontInTheTextBin)
{
  struct Case
  {
    const char* form;
    osg::Vec4f color;
    kelUtil::Alignment h;
    kelUtil::Alignment v;
  };
  // The colours are compared exactly, without a tolerance, so the alpha byte 0x80 has to be
  // computed as 128/255. Writing 0.5 would fail.
  const float half = 128.f / 255.f;
  // The colour is written as alpha, blue, green, red: 0xff0000ff is opaque red and 0x80ff0000 is
  // half-transparent blue. The last two letters are the horizontal and vertical anchors, so C
  // means centre on either axis, depending on its place.
  const std::vector<Case> cases = {
    {"\"Red\" \"arial.ttf\" 20 0xff0000ff 50 10 5 0 C B", {1.f, 0.f, 0.f, 1.f}, kelUtil::ALIGN_CENTER_X,
     kelUtil::ALIGN_BOTTOM},
    {"\"Blue\" \"arial.ttf\" 20 0x80ff0000 50 10 5 0 R C", {0.f, 0.f, 1.f, half}, kelUtil::ALIGN_RIGHT,
     kelUtil::ALIGN_CENTER_Y},
    {"\"Left\" \"arial.ttf\" 20 0xffffffff 50 10 5 0 L T", {1.f, 1.f, 1.f, 1.f}, kelUtil::ALIGN_LEFT, kelUtil::ALIGN_TOP},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.form);
    const std::unique_ptr<KelScreenTextChange> event = shown(c.form);
    const kelUtil::HudText* text = event->hudText();
    // An assertion rather than an expectation, because the lines below dereference the text.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color(), c.color);
    EXPECT_EQ(text->hAlignment(), c.h);
    EXPECT_EQ(text->vAlignment(), c.v);
    EXPECT_EQ(text->font(), "arial.ttf");
    EXPECT_FLOAT_EQ(text->fontSize(), 20.f);
    EXPECT_TRUE(text->xIsPercent());
    EXPECT_TRUE(text->yIsPercent());
    const osg::StateSet* state = text->getStateSet();
    ASSERT_NE(state, nullptr);
    // OSG draws render bins in rising number, so bin 2 puts the text after the contents of the
    // default bin 0.
    EXPECT_EQ(state->getBinNumber(), 2);
    EXPECT_EQ(state->getBinName(), "RenderBin");
  }
}

TEST_F(ScreenTextTest, UnknownAlignmentsAnchorLeftAndTop)
{
  // 3 lies within the alignments' range, but names none of them.
  class Misaligned : public KelScreenTextChange
  {
  public:
    using KelScreenTextChange::KelScreenTextChange;
    // A derived class can write the two fields directly, which gives them values that the
    // alignment letters do not produce.
    void misalign()
    {
      horizontal_ = static_cast<HorizontalAlignment>(3);
      vertical_ = static_cast<VerticalAlignment>(3);
    }
  };
  Misaligned event(hud_.get(), dispatcher_);
  event.misalign();
  ASSERT_TRUE(event.displayText());
  EXPECT_EQ(event.hudText()->hAlignment(), kelUtil::ALIGN_LEFT);
  EXPECT_EQ(event.hudText()->vAlignment(), kelUtil::ALIGN_TOP);
}

TEST_F(ScreenTextTest, ShowingAgainReplacesTheTextAndClearingOrDeletingTakesItOff)
{
  std::unique_ptr<KelScreenTextChange> event = shown("\"One\"");
  // The text is already up from shown(), so this second display has to replace it. A count of 2
  // would mean the first text was left behind.
  event->displayText();
  EXPECT_EQ(hudItems(), 1u);
  event->clearText();
  EXPECT_EQ(hudItems(), 0u);
  EXPECT_EQ(event->hudText(), nullptr);
  // Puts the text up once more, so that the event's destructor has something to take off.
  event->displayText();
  event.reset();
  EXPECT_EQ(hudItems(), 0u);
}

TEST_F(ScreenTextTest, AnEventWithoutHudShowsNothing)
{
  // The extension passes a null HUD manager when the host has no HUD view. The event then reports
  // false from showing and clearing, yet still counts as valid.
  KelScreenTextChange event(nullptr, dispatcher_);
  EXPECT_FALSE(event.displayText());
  EXPECT_FALSE(event.clearText());
  EXPECT_TRUE(event.isEventValid());
}

TEST_F(ScreenTextTest, ACopyKeepsTheSettingsButShowsNothing)
{
  const std::unique_ptr<KelScreenTextChange> event = shown("\"Copied\" \"arial.ttf\" 30");
  // clone() hands over ownership. Equality covers the settings and not the shown text, so the copy
  // equals its source although its hudText() is null.
  std::unique_ptr<BMEvent> copy(event->clone());
  EXPECT_TRUE(*copy == *event);
  EXPECT_EQ(static_cast<KelScreenTextChange&>(*copy).hudText(), nullptr);
  // Destroying the copy must leave the HUD alone: the one item still there belongs to the source
  // event.
  copy.reset();
  EXPECT_EQ(hudItems(), 1u);
}

TEST_F(ScreenTextTest, TheEditorStartsWithAnEmptyTextAndReadsBackRounded)
{
  const std::unique_ptr<KelScreenTextChange> event = shown("\"Kept\" \"arial.ttf\" 20 0x80ff0000 49.6 10.4 7.5 1 R B");
  ScreenTextFrame* frame = buildFrame(*event);
  ASSERT_NE(frame, nullptr);
  // constructFrame fills in position and colour but leaves the text empty, which is why the editor
  // is not valid yet. The text arrives with populateFrame. The position is rounded to whole
  // percents: 49.6 becomes 50 and 10.4 becomes 10.
  EXPECT_EQ(frame->text(), QString());
  EXPECT_EQ(frame->xPosition(), 50.0);
  EXPECT_EQ(frame->yPosition(), 10.0);
  EXPECT_EQ(frame->fontColor(), QColor(0, 0, 255, 128));
  EXPECT_FALSE(event->isGuiValid(&page_));

  event->populateFrame(&page_);
  EXPECT_EQ(frame->text(), "Kept");
  EXPECT_TRUE(frame->useWallClock());
  EXPECT_EQ(frame->horizontalAlignment(), BMEvent::ALIGN_RIGHT);
  EXPECT_EQ(frame->verticalAlignment(), BMEvent::ALIGN_BOTTOM);
  EXPECT_DOUBLE_EQ(frame->duration(), 7.5);

  // A fresh event that gets its values from the editor alone, so what it shows proves the way
  // back. The rounding stays: x is now 50, not 49.6.
  KelScreenTextChange edited(hud_.get(), dispatcher_);
  edited.updateFromFrame(&page_);
  edited.displayText();
  EXPECT_EQ(edited.userTextString(), "Kept: 7.5 sec");
  EXPECT_EQ(edited.hudText()->x(), 50.0);
  EXPECT_EQ(edited.hudText()->color(), osg::Vec4f(0.f, 0.f, 1.f, 128.f / 255.f));
  EXPECT_EQ(edited.hudText()->hAlignment(), kelUtil::ALIGN_RIGHT);
}

TEST_F(ScreenTextTest, OnlyATextWithMoreThanBlanksIsValid)
{
  const std::unique_ptr<KelScreenTextChange> event = shown("\"x\"");
  ScreenTextFrame* frame = buildFrame(*event);
  // The spies start after the frame is built, so signals sent during construction are not counted.
  QSignalSpy validity(frame, &ScreenTextFrame::isValidChanged);
  QSignalSpy guiValid(&signals_, &Ternelo2::BookmarkEvents::FrameSignalProvider::guiValidChanged);
  for (const char* blank : {" ", " \t\r\n ", ""})
  {
    frame->setText(blank);
    EXPECT_FALSE(event->isGuiValid(&page_)) << blank;
  }
  // The editor began with an empty text and was thus invalid already. Going from one blank text to
  // another changes nothing, so no signal is due.
  EXPECT_EQ(validity.count(), 0);
  frame->setText(" a ");
  EXPECT_TRUE(event->isGuiValid(&page_));
  frame->setText("ab");
  // Only the step from blank to \" a \" changes the validity; \"ab\" is valid as well and adds no
  // second signal. The page's signal provider passes the change on once too.
  ASSERT_EQ(validity.count(), 1);
  EXPECT_TRUE(validity.at(0).at(0).toBool());
  EXPECT_EQ(guiValid.count(), 1);
  EXPECT_FALSE(event->isGuiValid(nullptr));
}

TEST_F(ScreenTextTest, PositionSettersRoundHalfUpWithinTheView)
{
  const std::unique_ptr<KelScreenTextChange> event = shown("\"x\"");
  ScreenTextFrame* frame = buildFrame(*event);
  // 12.5 goes up to 13 while 12.49 goes down to 12; 130 and -4 are held at the ends, 100 and 0.
  // 5e9 does not fit a 32-bit int, so it reaches 100 only if the limit is applied before any such
  // conversion.
  const std::vector<std::pair<double, double>> cases = {{12.5, 13}, {12.49, 12}, {99.7, 100}, {130, 100}, {-4, 0}, {5e9, 100}};
  for (const auto& c : cases)
  {
    frame->setXposition(c.first);
    frame->setYposition(c.first);
    EXPECT_EQ(frame->xPosition(), c.second) << c.first;
    EXPECT_EQ(frame->yPosition(), c.second) << c.first;
  }
}

TEST_F(ScreenTextTest, TheMouseFollowsThePointerUntilALeftClickKeepsThePosition)
{
  const std::unique_ptr<KelScreenTextChange> event = shown("\"x\" \"arial.ttf\" 20 0xff00ffff 40 30");
  ScreenTextFrame* frame = buildFrame(*event);
  QToolButton* button = page_.findChild<QToolButton*>("mouseButton");
  ASSERT_NE(button, nullptr);
  NoActions actions;

  button->click();
  EXPECT_TRUE(button->isChecked());
  ASSERT_NE(dispatcher_.activeExclusiveManipulator(), nullptr);
  // The pointer at a quarter of the width and height replaces the starting position of 40 and 30
  // at once, before any click.
  dispatcher_.dispatch(*mouseEvent(osgGA::GUIEventAdapter::MOVE, 200.f, 150.f), actions);
  EXPECT_EQ(frame->xPosition(), 25.0);
  EXPECT_EQ(frame->yPosition(), 25.0);
  // Another button does nothing.
  dispatcher_.dispatch(*mouseEvent(osgGA::GUIEventAdapter::PUSH, 200.f, 150.f,
    osgGA::GUIEventAdapter::RIGHT_MOUSE_BUTTON), actions);
  EXPECT_TRUE(button->isChecked());
  // The left click ends the placement: the button comes up, the dispatcher lets the manipulator
  // go, and 25, 25 stays instead of falling back to 40, 30.
  dispatcher_.dispatch(*mouseEvent(osgGA::GUIEventAdapter::PUSH, 200.f, 150.f,
    osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON), actions);
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(dispatcher_.activeExclusiveManipulator(), nullptr);
  EXPECT_EQ(frame->xPosition(), 25.0);
  EXPECT_EQ(frame->yPosition(), 25.0);
}

TEST_F(ScreenTextTest, LeavingThePlacementWithoutAClickRestoresThePosition)
{
  const std::unique_ptr<KelScreenTextChange> event = shown("\"x\" \"arial.ttf\" 20 0xff00ffff 40 30");
  ScreenTextFrame* frame = buildFrame(*event);
  QToolButton* button = page_.findChild<QToolButton*>("mouseButton");
  NoActions actions;
  // Unchecked by the user, or ended by the dispatcher.
  for (const bool byUser : {true, false})
  {
    SCOPED_TRACE(byUser ? "by the user" : "by the dispatcher");
    button->click();
    dispatcher_.dispatch(*mouseEvent(osgGA::GUIEventAdapter::MOVE, 600.f, 450.f), actions);
    EXPECT_EQ(frame->xPosition(), 75.0);
    if (byUser)
      button->click();
    else
      dispatcher_.deactivateExclusive(dispatcher_.activeExclusiveManipulator());
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(dispatcher_.activeExclusiveManipulator(), nullptr);
    EXPECT_EQ(frame->xPosition(), 40.0);
    EXPECT_EQ(frame->yPosition(), 30.0);
  }
}

TEST_F(ScreenTextTest, TheFrameLeavesTheDispatcherWithItsPage)
{
  // A page of its own, so that the test can destroy it while the placement is still active.
  auto page = std::make_unique<QWidget>();
  const std::unique_ptr<KelScreenTextChange> event = shown("\"x\"");
  event->constructFrame(page.get(), &signals_);
  page->findChild<QToolButton*>("mouseButton")->click();
  // A weak pointer watches the manipulator without keeping it alive. If it has expired at the end,
  // neither the dispatcher nor anything else still holds a share.
  const std::weak_ptr<kelUtil::MouseManipulator> manipulator = dispatcher_.activeExclusiveManipulator();
  ASSERT_FALSE(manipulator.expired());
  page.reset();
  EXPECT_EQ(dispatcher_.activeExclusiveManipulator(), nullptr);
  EXPECT_TRUE(manipulator.expired());
}
