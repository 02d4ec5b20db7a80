/*
 * Lets an ordinary osgGA event handler serve as a mouse manipulator. Each event method ends in
 * forward_, which hands the event on unchanged and turns the handler's answer into the
 * manipulators' convention: 1 for consumed, 0 for not.
 */
#include "kelUtil/MouseManipulatorAdapter.h"

namespace kelUtil
{

MouseManipulatorAdapter::MouseManipulatorAdapter(osgGA::GUIEventHandler* handler) : handler_(handler) {}

MouseManipulatorAdapter::~MouseManipulatorAdapter() = default;

int MouseManipulatorAdapter::forward_(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa)
{
  // Without a handler nothing is consumed, so the event stays available to other manipulators.
  return handler_.valid() && handler_->handle(ea, aa) ? 1 : 0;
}

int MouseManipulatorAdapter::push(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) { return forward_(ea, aa); }
int MouseManipulatorAdapter::release(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) { return forward_(ea, aa); }
int MouseManipulatorAdapter::move(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) { return forward_(ea, aa); }
int MouseManipulatorAdapter::drag(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) { return forward_(ea, aa); }
int MouseManipulatorAdapter::doubleClick(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) { return forward_(ea, aa); }
int MouseManipulatorAdapter::scroll(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) { return forward_(ea, aa); }
int MouseManipulatorAdapter::frame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) { return forward_(ea, aa); }

// An osgGA handler has no notion of an exclusive mode, so starting or ending one passes nothing on
// to it.
void MouseManipulatorAdapter::activate() {}

void MouseManipulatorAdapter::deactivate() {}

}
