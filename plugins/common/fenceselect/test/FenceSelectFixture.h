#pragma once

// Reaching and driving the fence handlers that windows add to a view.

#include <vector>
#include <osgGA/GUIEventAdapter>
#include "kelVis/View.h"
#include "plugins/common/fenceselect/FenceSelectEventHandler.h"

namespace fenceSelectTest {

/// The fence handlers among the view's event handlers.
inline std::vector<Orvane::PrefsTool::FenceSelectEventHandler*> fenceHandlers(kelVis::View& view)
{
  std::vector<Orvane::PrefsTool::FenceSelectEventHandler*> found;
  for (osgGA::EventHandler* handler : view.getEventHandlers())
    if (auto* fence = dynamic_cast<Orvane::PrefsTool::FenceSelectEventHandler*>(handler))
      found.push_back(fence);
  return found;
}

/// Hands the handler a left-button event at view pixels (x, y) of a view `width` by `height`,
/// y counted up from the bottom; the handler's answer.
inline bool sendMouse(osgGA::GUIEventHandler& handler, kelVis::View& view, osgGA::GUIEventAdapter::EventType type,
  double x, double y, float width, float height)
{
  osg::ref_ptr<osgGA::GUIEventAdapter> event = new osgGA::GUIEventAdapter;
  event->setEventType(type);
  event->setButton(osgGA::GUIEventAdapter::LEFT_MOUSE_BUTTON);
  event->setInputRange(0.0f, 0.0f, width, height);
  event->setMouseYOrientation(osgGA::GUIEventAdapter::Y_INCREASING_UPWARDS);
  event->setX(static_cast<float>(x));
  event->setY(static_cast<float>(y));
  return handler.handle(*event, view);
}

/// Drags a box from (x, y) by (boxWidth, boxHeight) in a view `width` by `height`.
inline void dragBox(osgGA::GUIEventHandler& handler, kelVis::View& view, double x, double y, double boxWidth,
  double boxHeight, float width, float height)
{
  sendMouse(handler, view, osgGA::GUIEventAdapter::PUSH, x, y, width, height);
  sendMouse(handler, view, osgGA::GUIEventAdapter::DRAG, x + boxWidth / 2.0, y + boxHeight / 2.0, width, height);
  sendMouse(handler, view, osgGA::GUIEventAdapter::RELEASE, x + boxWidth, y + boxHeight, width, height);
}

}
