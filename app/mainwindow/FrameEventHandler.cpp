/*
 * Calls the main window once for each FRAME event; returning false leaves events to other
 * handlers.
 */
#include "app/mainwindow/FrameEventHandler.h"
#include "app/mainwindow/kelMainWindow.h"

namespace Orvane { namespace Gui {

bool FrameEventHandler::handle(const osgGA::GUIEventAdapter& event, osgGA::GUIActionAdapter&)
{
  if (event.getEventType() == osgGA::GUIEventAdapter::FRAME)
    window_->notifyFrameUpdate();
  return false;
}

} }
