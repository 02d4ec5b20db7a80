#pragma once

#include <osg/observer_ptr>
#include "app/extensions/CloudStateManager.h"

namespace kelQt { class Action; class ActionRegistry; }
namespace osgEarth { class Map; class MapNode; }

namespace Orvane { namespace Gui {

/**
 * The user's toggle of the cloud imagery: the checkable "Cloud Texture" action (Shift+C) in the
 * "Display" menu. A cloud layer is an image layer of the map with an enabled alpha colour filter.
 * Toggling opens and shows, or closes and hides, every cloud layer of the current map and tells
 * the extensions through drawClouds, so that a sky model can follow. The check mark is on while a
 * visible cloud layer was found in the map or the sky model reports that it draws clouds; a refresh
 * of the check mark never touches a layer. GUI thread only.
 */
class CloudStateManagerImpl : public Extensions::CloudStateManager
{
  Q_OBJECT

public:
  /// Builds the action and registers it in the group "Display" as "Cloud Texture"; no map yet.
  explicit CloudStateManagerImpl(kelQt::ActionRegistry& registry);
  ~CloudStateManagerImpl() override;

  void setSkyModelDrawClouds(bool draw) override;
  /// Inserts the action into the top-level "Display" menu (made at weight 500 when missing) at weight 660.
  void addToMenu(Extensions::ServiceProvider& services) override;

public slots:
  /// Follows the scene's map (may be null): checks the action when the map has a visible cloud layer.
  void setMapNode(osgEarth::MapNode* mapNode);

private slots:
  void setDrawClouds_(bool draw);

private:
  void checkCurrentState_();

  kelQt::Action* action_ = nullptr;
  bool cloudLayers_ = false;
  bool skyModel_ = false;
  osg::observer_ptr<osgEarth::Map> map_;
};

} }
