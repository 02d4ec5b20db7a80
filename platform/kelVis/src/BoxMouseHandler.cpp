/*
 * Lets the user drag out a rectangle with the left mouse button and passes it to processGeometry_
 * on release. A push puts the box on the view's HUD, drags move its second corner, and the release
 * takes it down again. Corners are in pixels from the view's lower left, and view_ is set only
 * while a drag is open, so drags and releases without a push are left unhandled.
 */
#include "kelVis/BoxMouseHandler.h"

#include <osg/LineWidth>
#include "kelVis/View.h"

namespace kelVis {

namespace {

/// Where an event is, in the pixels of `view` (0, 0 at the lower left).
osg::Vec2d inView(const osgGA::GUIEventAdapter& ea, const View& view)
{
  // Flips a downward Y within the window's range: with 0 to 600, an event at 100 becomes 500.
  const double y = ea.getMouseYOrientation() == osgGA::GUIEventAdapter::Y_INCREASING_DOWNWARDS
                     ? ea.getYmax() - ea.getY() + ea.getYmin()
                     : ea.getY();
  double x0, y0, width, height;
  view.getPixelRect(&x0, &y0, &width, &height);
  return osg::Vec2d(ea.getX() - x0, y - y0);
}

}

BoxMouseHandler::BoxMouseHandler()
  : box_(new osg::Geometry)
{
  box_->setName("Box");
  // The corners move during a drag, and a display list would go on drawing the old ones until it
  // was rebuilt.
  box_->setUseDisplayList(false);
  box_->setDataVariance(osg::Object::DYNAMIC);
  box_->setVertexArray(new osg::Vec3Array(4));
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
  box_->setColorArray(colors, osg::Array::BIND_OVERALL);
  box_->addPrimitiveSet(new osg::DrawArrays(GL_LINE_LOOP, 0, 4));
  box_->getOrCreateStateSet()->setAttributeAndModes(new osg::LineWidth(1.0f));
}

BoxMouseHandler::~BoxMouseHandler()
{
  // The HUD holds its own reference to the box and would keep showing it.
  stopDrag_();
}

bool BoxMouseHandler::validateView_(View*)
{
  return true;
}

bool BoxMouseHandler::handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa)
{
  switch (ea.getEventType())
  {
  case osgGA::GUIEventAdapter::PUSH:
  {
    auto* view = dynamic_cast<View*>(&aa);
    if (ea.getButton() != osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON || !view || !validateView_(view))
      return false;
    // Closes a drag whose release never arrived, while view_ still names the HUD that holds the
    // box.
    stopDrag_();
    view_ = lastView_ = view;
    start_ = end_ = inView(ea, *view);
    view->getOrCreateHUD()->addChild(box_);
    drawBox_();
    return true;
  }
  case osgGA::GUIEventAdapter::DRAG:
  {
    osg::ref_ptr<View> view;
    if (!view_.lock(view))
      return false;
    end_ = inView(ea, *view);
    drawBox_();
    return true;
  }
  case osgGA::GUIEventAdapter::RELEASE:
  {
    osg::ref_ptr<View> view;
    if (ea.getButton() != osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON || !view_.lock(view))
      return false;
    end_ = inView(ea, *view);
    // The size is signed: a drag from (300, 200) to (100, 250) gives -200 by 50.
    const osg::Vec2d start = start_, size = end_ - start_;
    // Ends the drag first, so the box is gone and view_ cleared when processGeometry_ runs;
    // lastView_ still names the view.
    stopDrag_();
    processGeometry_(start.x(), start.y(), size.x(), size.y());
    return true;
  }
  default:
    return false;
  }
}

void BoxMouseHandler::stopDrag_()
{
  osg::ref_ptr<View> view;
  if (view_.lock(view))
    view->getOrCreateHUD()->removeChild(box_);
  view_ = nullptr;
}

void BoxMouseHandler::drawBox_()
{
  auto* corners = static_cast<osg::Vec3Array*>(box_->getVertexArray());
  (*corners)[0].set(static_cast<float>(start_.x()), static_cast<float>(start_.y()), 0.0f);
  (*corners)[1].set(static_cast<float>(end_.x()), static_cast<float>(start_.y()), 0.0f);
  (*corners)[2].set(static_cast<float>(end_.x()), static_cast<float>(end_.y()), 0.0f);
  (*corners)[3].set(static_cast<float>(start_.x()), static_cast<float>(end_.y()), 0.0f);
  corners->dirty();
  box_->dirtyBound();
}

}
