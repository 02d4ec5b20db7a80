// The box mouse handler fed mouse events without a window: the box of a drag with its signed size,
// drawn in the view's HUD while dragged, views refused, drags stopped.

#include <gtest/gtest.h>
#include <osg/Viewport>
#include "kelVis/BoxMouseHandler.h"
#include "kelVis/View.h"

namespace {

// Stands in for a real tool: it answers validateView_ from refuse and stores the arguments of each
// finished box. The using lines make the base's members public here so that the tests can call
// them.
class RecordingBoxHandler : public kelVis::BoxMouseHandler
{
public:
  using kelVis::BoxMouseHandler::stopDrag_;
  std::vector<std::vector<double>> boxes;
  // Plain pointers, which do not keep a view alive; compare them only while the view exists.
  std::vector<kelVis::View*> views;  ///< boxView_ while each box is processed
  bool refuse = false;
  using kelVis::BoxMouseHandler::boxView_;

protected:
  bool validateView_(kelVis::View*) override { return !refuse; }
  void processGeometry_(double x, double y, double width, double height) override
  {
    boxes.push_back({x, y, width, height});
    views.push_back(boxView_());
  }
};

class BoxMouseHandlerTest : public ::testing::Test
{
protected:
  // The viewport has the same 800 by 600 size as the input range in send(), so one event unit is
  // one viewport pixel.
  void SetUp() override { view->getCamera()->setViewport(new osg::Viewport(0.0, 0.0, 800.0, 600.0)); }

  /// A mouse event at window pixels (x, y), y counted down from the top.
  bool send(osgGA::GUIEventAdapter::EventType type, double x, double y,
    int button = osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON)
  {
    osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
    event->setEventType(type);
    event->setButton(button);
    event->setInputRange(0.0f, 0.0f, 800.0f, 600.0f);
    // The handler has to flip y: 500 down from the top of 600 is 100 up from the bottom, and 540
    // down is 60 up, which makes the height 60 - 100 = -40.
    event->setMouseYOrientation(osgGA::GUIEventAdapter::Y_INCREASING_DOWNWARDS);
    event->setX(static_cast<float>(x));
    event->setY(static_cast<float>(y));
    return handler->handle(*event, *view);
  }

  osg::ref_ptr<kelVis::View> view = new kelVis::View;
  osg::ref_ptr<RecordingBoxHandler> handler = new RecordingBoxHandler;
};

}

TEST_F(BoxMouseHandlerTest, ADragGivesItsBoxFromWhereItBegan)
{
  EXPECT_TRUE(send(osgGA::GUIEventAdapter::PUSH, 100.0, 500.0));
  EXPECT_TRUE(handler->isDragging());
  EXPECT_TRUE(send(osgGA::GUIEventAdapter::DRAG, 150.0, 520.0));
  // The HUD starts empty, so the single child is the box's drawing; the release has to take it out
  // again.
  EXPECT_EQ(view->getOrCreateHUD()->getNumChildren(), 1u) << "the box is drawn";
  EXPECT_TRUE(send(osgGA::GUIEventAdapter::RELEASE, 160.0, 540.0));
  EXPECT_FALSE(handler->isDragging());
  EXPECT_EQ(view->getOrCreateHUD()->getNumChildren(), 0u);
  ASSERT_EQ(handler->boxes.size(), 1u);
  // From (100, 100) up from the bottom, 60 right and 40 down.
  EXPECT_EQ(handler->boxes[0], (std::vector<double>{100.0, 100.0, 60.0, -40.0}));
  EXPECT_EQ(handler->views, (std::vector<kelVis::View*>{view.get()})) << "the box knows its view";

  // The release ended the drag, so a further drag event is left unhandled for other handlers.
  EXPECT_FALSE(send(osgGA::GUIEventAdapter::DRAG, 10.0, 10.0)) << "no drag is followed";
  EXPECT_FALSE(send(osgGA::GUIEventAdapter::PUSH, 10.0, 10.0, osgGA::GUIEventAdapter::RIGHT_MOUSE_BUTTON));
}

TEST_F(BoxMouseHandlerTest, RefusedViewsAndStoppedDragsGiveNoBox)
{
  handler->refuse = true;
  // A refused view starts no drag, so the push is not consumed and the release that follows finds
  // nothing to finish.
  EXPECT_FALSE(send(osgGA::GUIEventAdapter::PUSH, 100.0, 100.0));
  EXPECT_FALSE(send(osgGA::GUIEventAdapter::RELEASE, 200.0, 200.0));

  handler->refuse = false;
  EXPECT_TRUE(send(osgGA::GUIEventAdapter::PUSH, 100.0, 100.0));
  // Stopping in mid-drag removes the drawing and forgets the start, so the later release is
  // unhandled and gives no box.
  handler->stopDrag_();
  EXPECT_EQ(view->getOrCreateHUD()->getNumChildren(), 0u);
  EXPECT_FALSE(send(osgGA::GUIEventAdapter::RELEASE, 200.0, 200.0));
  EXPECT_TRUE(handler->boxes.empty());
}

TEST_F(BoxMouseHandlerTest, TheBoxViewIsTheLastDragsWhileItLives)
{
  EXPECT_EQ(handler->boxView_(), nullptr);
  EXPECT_TRUE(send(osgGA::GUIEventAdapter::PUSH, 100.0, 100.0));
  EXPECT_TRUE(send(osgGA::GUIEventAdapter::RELEASE, 200.0, 200.0));
  // The view is still known after the release, not just while the box is being processed.
  EXPECT_EQ(handler->boxView_(), view.get());
  // This drops the fixture's reference. The handler must not own the view, or it would stay alive
  // and boxView_ would still return it.
  view = nullptr;
  EXPECT_EQ(handler->boxView_(), nullptr);
}
