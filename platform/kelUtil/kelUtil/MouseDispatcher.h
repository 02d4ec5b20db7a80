#pragma once

#include <memory>
#include <vector>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgGA/GUIEventHandler>

namespace osgViewer { class View; }
namespace kelVis { class ViewManager; }

namespace kelUtil
{

class MouseManipulator;

/**
 * Hands the mouse events of the views it serves to mouse manipulators, one at a time, in weight
 * order (lowest weight first; equal weights in the order added), until one consumes the event.
 *
 * Exclusive manipulators are registered inactive. While one is activated it alone receives the
 * events; activating another first deactivates the current one. The dispatcher records a
 * manipulator's new state before it calls activate or deactivate, so a manipulator that asks the
 * dispatcher again from inside those calls changes nothing: neither call is ever made twice in a
 * row on the same manipulator.
 *
 * A view is served once the dispatcher's event handler is among its event handlers (addToView),
 * or while it belongs to the view manager the dispatcher serves (setViewManager).
 * Everything runs on the thread that runs the views' events.
 */
class MouseDispatcher
{
public:
  MouseDispatcher();
  ~MouseDispatcher();
  MouseDispatcher(const MouseDispatcher&) = delete;
  MouseDispatcher& operator=(const MouseDispatcher&) = delete;

  /// Adds a manipulator at the weight; one already added is moved to the new weight.
  void addManipulator(int weight, std::shared_ptr<MouseManipulator> manipulator);
  /// Registers an exclusive manipulator, inactive until activateExclusive.
  void addExclusiveManipulator(std::shared_ptr<MouseManipulator> manipulator);
  /// Removes a manipulator of either kind; an active exclusive one is deactivated first.
  void removeManipulator(std::shared_ptr<MouseManipulator> manipulator);
  /// Makes the registered exclusive manipulator the only receiver of events (registering it when
  /// it is not yet registered); does nothing when it is already active.
  void activateExclusive(std::shared_ptr<MouseManipulator> manipulator);
  /// Ends the exclusive mode of that manipulator; does nothing when it is not the active one.
  void deactivateExclusive(std::shared_ptr<MouseManipulator> manipulator);
  /// The active exclusive manipulator, or null.
  std::shared_ptr<MouseManipulator> activeExclusiveManipulator() const;

  /// The scene-graph event handler that feeds the dispatcher.
  osgGA::GUIEventHandler* eventHandler() const;
  /// Starts serving the view (adds the event handler first among the view's handlers).
  void addToView(osgViewer::View* view);
  /// Stops serving the view.
  void removeFromView(osgViewer::View* view);
  /// Serves every view of the view manager (held weakly), insets included, and the views it gains
  /// later; views it loses are no longer served. The views of the manager served before are left;
  /// null serves no manager.
  void setViewManager(kelVis::ViewManager* viewManager);

  /// Hands one event to the manipulators; true when one consumed it. Frames reach every
  /// manipulator (the active exclusive one first) and are never consumed; events that are no mouse
  /// events or frames are left alone.
  bool dispatch(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa);

private:
  class Handler;
  class ViewWatch;
  struct Entry
  {
    int weight;
    std::shared_ptr<MouseManipulator> manipulator;
  };

  osg::ref_ptr<Handler> handler_;
  osg::observer_ptr<kelVis::ViewManager> viewManager_;
  osg::ref_ptr<ViewWatch> viewWatch_;
  std::vector<Entry> manipulators_;
  std::vector<std::shared_ptr<MouseManipulator>> exclusive_;
  std::shared_ptr<MouseManipulator> active_;
};

}
