/*
 * Exercises how mouse events are routed: by weight, through one exclusive mode at a time, and
 * across the views of a view manager. The recorders append their calls to a log that the test
 * owns, so one expected vector checks both who was called and in what order. Events are made by
 * hand and passed straight to the dispatcher, so no window has to run. The test of the views
 * compares their handler lists instead, because there the question is where the dispatcher's
 * handler is installed.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osgGA/GUIEventAdapter>
#include "kelUtil/MouseDispatcher.h"
#include "kelUtil/MouseManipulatorAdapter.h"
#include "kelUtil/MouseManipulatorExclusiveAdapter.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"
#include "test/unit/NoActions.h"

using kelUtil::MouseDispatcher;
using kelUtil::MouseManipulatorAdapter;
using osgGA::GUIEventAdapter;

namespace
{

using kelUtilTest::NoActions;

/// Records what it receives in a shared log, as "<name>:<call>".
class Recorder : public MouseManipulatorAdapter
{
public:
  // An `answer` of 0 lets an event pass on to the next manipulator, and a nonzero one consumes it.
  // The log is kept by reference, so it must outlive every call made to the recorder.
  Recorder(std::string name, std::vector<std::string>& log, int answer = 0)
    : name_(std::move(name)), log_(log), answer_(answer) {}

  int push(const GUIEventAdapter&, osgGA::GUIActionAdapter&) override { return note_("push"); }
  int move(const GUIEventAdapter&, osgGA::GUIActionAdapter&) override { return note_("move"); }
  int frame(const GUIEventAdapter&, osgGA::GUIActionAdapter&) override { return note_("frame"); }
  void activate() override
  {
    // Logged before the callback runs, so whatever the callback triggers appears after this entry.
    note_("activate");
    if (onActivate)
      onActivate();
  }
  void deactivate() override
  {
    note_("deactivate");
    if (onDeactivate)
      onDeactivate();
  }

  // Optional hooks that let a test call back into the dispatcher in the middle of a switch; an
  // empty one is skipped.
  std::function<void()> onActivate;
  std::function<void()> onDeactivate;

private:
  int note_(const char* call)
  {
    // The answer is the same for every kind of call, so a consuming recorder also answers 1 to
    // frames.
    log_.push_back(name_ + ":" + call);
    return answer_;
  }

  std::string name_;
  std::vector<std::string>& log_;
  int answer_;
};

/// An event of the type.
osg::ref_ptr<GUIEventAdapter> event(GUIEventAdapter::EventType type)
{
  // Callers dereference the returned pointer inside the call expression; the temporary keeps the
  // event alive until that call has returned.
  osg::ref_ptr<GUIEventAdapter> ea = new GUIEventAdapter;
  ea->setEventType(type);
  return ea;
}

/// A handler that the view would feed, switched by an exclusive adapter.
class SwitchedHandler : public osgGA::GUIEventHandler
{
public:
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

private:
  // Starts off, so a later true can only come from a call to setEnabled().
  bool enabled_ = false;
};

}

TEST(MouseDispatcher, HandsEventsOnInWeightOrderUntilOneConsumesThem)
{
  std::vector<std::string> log;
  MouseDispatcher dispatcher;
  auto popup = std::make_shared<Recorder>("popup", log);
  auto position = std::make_shared<Recorder>("position", log);
  // Answers 1, but is not added until after the first dispatch, which therefore runs through to
  // the end.
  auto plugin = std::make_shared<Recorder>("plugin", log, 1);
  auto menu = std::make_shared<Recorder>("menu", log);
  // Lower weights come first and equal weights keep the order of adding: -10 gives position, then
  // popup and menu share 10 in the order they were added.
  dispatcher.addManipulator(10, popup);
  dispatcher.addManipulator(-10, position);
  dispatcher.addManipulator(10, menu);
  NoActions aa;

  EXPECT_FALSE(dispatcher.dispatch(*event(GUIEventAdapter::MOVE), aa));
  EXPECT_EQ(log, (std::vector<std::string>{"position:move", "popup:move", "menu:move"}));

  log.clear();
  // Weight 0 falls between -10 and 10, so the push stops at plugin and neither popup nor menu sees
  // it.
  dispatcher.addManipulator(0, plugin);
  EXPECT_TRUE(dispatcher.dispatch(*event(GUIEventAdapter::PUSH), aa));
  EXPECT_EQ(log, (std::vector<std::string>{"position:push", "plugin:push"}));

  // Frames reach everyone and are never consumed.
  log.clear();
  // The plugin answers 1 here too, yet popup and menu still get the frame and the result stays
  // false.
  EXPECT_FALSE(dispatcher.dispatch(*event(GUIEventAdapter::FRAME), aa));
  EXPECT_EQ(log, (std::vector<std::string>{"position:frame", "plugin:frame", "popup:frame", "menu:frame"}));

  // Adding again moves a manipulator to its new weight; removing takes it out.
  log.clear();
  // Going from -10 to 20 puts position last; it appears once in the log, so the old entry is gone.
  dispatcher.addManipulator(20, position);
  dispatcher.removeManipulator(plugin);
  EXPECT_FALSE(dispatcher.dispatch(*event(GUIEventAdapter::MOVE), aa));
  EXPECT_EQ(log, (std::vector<std::string>{"popup:move", "menu:move", "position:move"}));

  // Key events are no mouse events.
  log.clear();
  EXPECT_FALSE(dispatcher.dispatch(*event(GUIEventAdapter::KEYDOWN), aa));
  EXPECT_TRUE(log.empty());
}

TEST(MouseDispatcher, AnActiveExclusiveManipulatorAloneReceivesMouseEvents)
{
  std::vector<std::string> log;
  MouseDispatcher dispatcher;
  auto normal = std::make_shared<Recorder>("normal", log);
  auto fence = std::make_shared<Recorder>("fence", log);
  auto text = std::make_shared<Recorder>("text", log);
  dispatcher.addManipulator(0, normal);
  dispatcher.addExclusiveManipulator(fence);
  dispatcher.addExclusiveManipulator(text);
  NoActions aa;

  // Registered exclusive manipulators stay inactive and get nothing.
  dispatcher.dispatch(*event(GUIEventAdapter::MOVE), aa);
  EXPECT_EQ(log, (std::vector<std::string>{"normal:move"}));
  EXPECT_EQ(dispatcher.activeExclusiveManipulator(), nullptr);

  log.clear();
  dispatcher.activateExclusive(fence);
  // The repeat must change nothing: the log holds a single "fence:activate".
  dispatcher.activateExclusive(fence);
  dispatcher.dispatch(*event(GUIEventAdapter::MOVE), aa);
  // The move stops at fence, but the frame goes to fence first and then to normal. The inactive
  // text gets neither.
  dispatcher.dispatch(*event(GUIEventAdapter::FRAME), aa);
  EXPECT_EQ(log, (std::vector<std::string>{"fence:activate", "fence:move", "fence:frame", "normal:frame"}));

  // Activating another ends the first mode; deactivating one that is not active does nothing.
  log.clear();
  dispatcher.activateExclusive(text);
  // By now text is active, so this late call for fence must not end the mode of text.
  dispatcher.deactivateExclusive(fence);
  EXPECT_EQ(log, (std::vector<std::string>{"fence:deactivate", "text:activate"}));
  EXPECT_EQ(dispatcher.activeExclusiveManipulator(), text);

  log.clear();
  dispatcher.deactivateExclusive(text);
  dispatcher.deactivateExclusive(text);
  dispatcher.dispatch(*event(GUIEventAdapter::MOVE), aa);
  EXPECT_EQ(log, (std::vector<std::string>{"text:deactivate", "normal:move"}));

  // Removing the active one ends its mode first.
  log.clear();
  dispatcher.activateExclusive(fence);
  // The removal itself logs "fence:deactivate", so activating text afterwards must not deactivate
  // fence a second time.
  dispatcher.removeManipulator(fence);
  dispatcher.activateExclusive(text);
  EXPECT_EQ(log, (std::vector<std::string>{"fence:activate", "fence:deactivate", "text:activate"}));
}

TEST(MouseDispatcher, NeverActivatesOrDeactivatesTwiceInARowWhenAskedAgainFromInside)
{
  // A manipulator whose activate and deactivate lead back into the dispatcher, as a screen-text
  // editor's mouse placement does.
  std::vector<std::string> log;
  MouseDispatcher dispatcher;
  auto text = std::make_shared<Recorder>("text", log);
  auto other = std::make_shared<Recorder>("other", log);
  // Captured by reference: a copy of the shared pointer stored in the recorder's own callback
  // would make it own itself and never be freed.
  text->onActivate = [&] { dispatcher.activateExclusive(text); };
  text->onDeactivate = [&] { dispatcher.deactivateExclusive(text); };
  dispatcher.addExclusiveManipulator(text);

  dispatcher.activateExclusive(text);
  dispatcher.deactivateExclusive(text);
  dispatcher.activateExclusive(text);
  // Ending the mode of text calls deactivateExclusive(text) from inside the switch. The outer call
  // must still go on to activate other, which was never registered and is accepted all the same.
  dispatcher.activateExclusive(other);
  EXPECT_EQ(log, (std::vector<std::string>{"text:activate", "text:deactivate", "text:activate", "text:deactivate",
                                           "other:activate"}));
  EXPECT_EQ(dispatcher.activeExclusiveManipulator(), other);
}

TEST(MouseDispatcher, ExclusiveAdapterSwitchesItsHandlerWithTheMode)
{
  MouseDispatcher dispatcher;
  osg::ref_ptr<SwitchedHandler> handler = new SwitchedHandler;
  auto adapter = std::make_shared<kelUtil::MouseManipulatorExclusiveAdapter<SwitchedHandler>>(handler.get());
  dispatcher.addExclusiveManipulator(adapter);
  EXPECT_FALSE(handler->enabled());
  dispatcher.activateExclusive(adapter);
  EXPECT_TRUE(handler->enabled());
  // The adapter passes no events on: the view feeds the handler itself.
  NoActions aa;
  EXPECT_FALSE(dispatcher.dispatch(*event(GUIEventAdapter::PUSH), aa));
  std::vector<std::string> log;
  // Activating any other manipulator ends the adapter's mode, and that is what switches the
  // handler off.
  dispatcher.activateExclusive(std::make_shared<Recorder>("other", log));
  EXPECT_FALSE(handler->enabled());
}

TEST(MouseDispatcher, AdapterAnswersItsHandlersVerdict)
{
  class Consuming : public osgGA::GUIEventHandler
  {
  public:
    bool handle(const GUIEventAdapter& ea, osgGA::GUIActionAdapter&) override
    {
      // Only a push is consumed, so the same handler gives both verdicts below: true becomes 1 for
      // the push, false becomes 0 for the move.
      return ea.getEventType() == GUIEventAdapter::PUSH;
    }
  };
  // Wraps no handler, so there is nobody to consume the event and the answer is 0.
  MouseManipulatorAdapter none;
  MouseManipulatorAdapter wrapping(new Consuming);
  NoActions aa;
  EXPECT_EQ(none.push(*event(GUIEventAdapter::PUSH), aa), 0);
  EXPECT_EQ(wrapping.push(*event(GUIEventAdapter::PUSH), aa), 1);
  EXPECT_EQ(wrapping.move(*event(GUIEventAdapter::MOVE), aa), 0);
}

TEST(MouseDispatcher, ServesTheViewsOfItsViewManagerAsTheyComeAndGo)
{
  // Held by pointer so that the test can destroy it while views and managers live on.
  auto dispatcher = std::make_unique<MouseDispatcher>();
  // Looks the handler up through the dispatcher, so it must not be called once the dispatcher has
  // been reset.
  const auto served = [&](const kelVis::View& view) {
    const osgViewer::View::EventHandlers& handlers = view.getEventHandlers();
    return std::find(handlers.begin(), handlers.end(), dispatcher->eventHandler()) != handlers.end();
  };
  osg::ref_ptr<kelVis::ViewManager> manager = new kelVis::ViewManager;
  osg::ref_ptr<kelVis::View> main = new kelVis::View, inset = new kelVis::View, later = new kelVis::View;
  // Added before the dispatcher knows the manager, so insets that are already there must be found
  // as well.
  main->addInset(inset);
  manager->addView(main);

  dispatcher->setViewManager(manager);
  EXPECT_TRUE(served(*main));
  EXPECT_TRUE(served(*inset));
  // First among the handlers, ahead of the view's own.
  EXPECT_EQ(main->getEventHandlers().front(), dispatcher->eventHandler());

  manager->addView(later);
  EXPECT_TRUE(served(*later));
  manager->removeView(later);
  EXPECT_FALSE(served(*later));
  main->removeInset(inset);
  EXPECT_FALSE(served(*inset));

  // Another manager: the views of the first are left.
  osg::ref_ptr<kelVis::ViewManager> other = new kelVis::ViewManager;
  dispatcher->setViewManager(other);
  EXPECT_FALSE(served(*main));
  // The first manager still changes, but the dispatcher must no longer follow it.
  manager->addView(later);
  EXPECT_FALSE(served(*later));

  // A dispatcher that goes leaves the views of its manager.
  other->addView(inset);
  ASSERT_TRUE(served(*inset));
  // Keeps the handler alive beyond its dispatcher, so that the search below compares with an
  // object that still exists.
  const osg::ref_ptr<osgGA::GUIEventHandler> handler = dispatcher->eventHandler();
  dispatcher.reset();
  const osgViewer::View::EventHandlers& handlers = inset->getEventHandlers();
  EXPECT_EQ(std::find(handlers.begin(), handlers.end(), handler), handlers.end());
  // Changes the manager once the dispatcher is gone; a callback left behind by it would run here.
  other->removeView(inset);
}
