#pragma once

#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "kelUtil/MouseManipulatorAdapter.h"

namespace kelVis
{
class EntityNode;
class Picker;
class PopupHandler;
class View;
}

namespace kelUtil
{

/**
 * Shows a balloon about the entity the picker reports under the mouse: its name as the title and,
 * for a platform, its hover text (the label content of its hover display fields) as the content.
 * While enabled, each frame shows the balloon when the pick changes to an entity, hides it when
 * nothing is picked, keeps its text up to date and places it next to the entity (or in the lower
 * right corner of the view). It never consumes an event. The drawing and timing are its pop-up
 * handler's.
 */
class PlatformPopupManipulator : public MouseManipulatorAdapter
{
public:
  /// Follows the picker and draws in the view (neither is held). A view set up as a HUD places
  /// the balloon by where the entity is in its host view.
  PlatformPopupManipulator(kelVis::Picker& picker, kelVis::View& view);
  ~PlatformPopupManipulator() override;

  /// Turns the balloon on or off; off hides it at once.
  void enable(bool enabled);
  bool isEnabled() const { return enabled_; }
  /// Whether the balloon sits in the lower right corner of the view instead of next to the entity.
  void setShowInCorner(bool corner);
  /// The drawing half, for its appearance and timing.
  kelVis::PopupHandler* popupHandler() const;
  /// Hides the balloon now; it comes back when the pick changes to another entity.
  void clear();

  int frame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;

private:
  void place_(kelVis::EntityNode& entity) const;

  osg::observer_ptr<kelVis::Picker> picker_;
  osg::observer_ptr<kelVis::View> view_;
  osg::ref_ptr<kelVis::PopupHandler> handler_;
  osg::observer_ptr<kelVis::EntityNode> shown_;
  bool enabled_ = true;
};

}
