#pragma once

#include <vector>
#include <osg/Referenced>
#include <osg/observer_ptr>
#include <osg/ref_ptr>

namespace osg { class View; }
namespace osgGA { class GUIEventHandler; }

namespace kelVis {

class EntityNode;
class PlatformNode;
class ScenarioManager;
class Viewer;

/// Knows the entity under the mouse (the picked entity) and tells its callbacks when it changes.
/// The pick is held as an observer: an entity that goes away leaves nothing picked. A picker given
/// a viewer picks at the mouse as it moves, drags or is pressed in the viewer's views.
class Picker : public osg::Referenced
{
public:
  /// Hears of a new pick.
  class Callback : public osg::Referenced
  {
  public:
    /// `picked` is the newly picked entity, or null when nothing is picked now.
    virtual void pickChanged(EntityNode* picked) = 0;

  protected:
    ~Callback() override = default;
  };

  /// The picked entity; null when none (or when it went away).
  EntityNode* pickedEntity() const { return picked_.get(); }
  /// The platform of the picked entity (the entity itself, or the platform it sits on); null when none.
  PlatformNode* pickedPlatform() const;

  void addCallback(Callback* callback);
  void removeCallback(Callback* callback);

  /// Picks at a window point of a view (pixels from the lower left) now.
  virtual void pickAt(osg::View* view, float x, float y) = 0;

protected:
  /// Listens to the viewer's events (the viewer is not held; null listens to none).
  Picker(Viewer* viewer, ScenarioManager* scenario);
  ~Picker() override;

  /// Makes `entity` the pick and tells the callbacks when it changed.
  void setPicked_(EntityNode* entity);
  ScenarioManager* scenarioManager_() const { return scenario_.get(); }

private:
  class MouseHandler;

  osg::observer_ptr<Viewer> viewer_;
  osg::ref_ptr<osgGA::GUIEventHandler> handler_;
  osg::observer_ptr<ScenarioManager> scenario_;
  osg::observer_ptr<EntityNode> picked_;
  std::vector<osg::ref_ptr<Callback>> callbacks_;
};

}
