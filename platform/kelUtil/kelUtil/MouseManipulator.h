#pragma once

namespace osgGA
{
class GUIActionAdapter;
class GUIEventAdapter;
}

namespace kelUtil
{

/**
 * A receiver of a view's mouse events through the mouse dispatcher. Each event operation answers
 * non-zero when it consumed the event: the dispatcher then gives it to no later manipulator. The
 * dispatcher calls activate and deactivate on exclusive manipulators when their mode starts and
 * ends, never twice in a row with the same call.
 */
class MouseManipulator
{
public:
  virtual ~MouseManipulator() = default;

  /// A mouse button went down.
  virtual int push(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) = 0;
  /// A mouse button went up.
  virtual int release(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) = 0;
  /// The pointer moved with no button down.
  virtual int move(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) = 0;
  /// The pointer moved with a button down.
  virtual int drag(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) = 0;
  /// A button was clicked twice.
  virtual int doubleClick(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) = 0;
  /// The wheel turned.
  virtual int scroll(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) = 0;
  /// A frame is about to be drawn.
  virtual int frame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) = 0;
  /// The manipulator's exclusive mode starts.
  virtual void activate() = 0;
  /// The manipulator's exclusive mode ends.
  virtual void deactivate() = 0;
};

}
