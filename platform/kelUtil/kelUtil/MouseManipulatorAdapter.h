#pragma once

#include <osg/ref_ptr>
#include <osgGA/GUIEventHandler>
#include "kelUtil/MouseManipulator.h"

namespace kelUtil
{

/**
 * A mouse manipulator that hands every event to a scene-graph event handler and answers that
 * handler's verdict (1 when it handled the event). Without a handler it handles nothing: subclasses
 * override the events they want. activate and deactivate do nothing here.
 */
class MouseManipulatorAdapter : public MouseManipulator
{
public:
  /// Wraps the handler; null wraps none.
  explicit MouseManipulatorAdapter(osgGA::GUIEventHandler* handler = nullptr);
  ~MouseManipulatorAdapter() override;

  int push(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int release(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int move(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int drag(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int doubleClick(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int scroll(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int frame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  void activate() override;
  void deactivate() override;

  /// The wrapped handler, or null.
  osgGA::GUIEventHandler* handler() const { return handler_.get(); }

private:
  int forward_(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa);

  osg::ref_ptr<osgGA::GUIEventHandler> handler_;
};

}
