#pragma once

#include <osg/observer_ptr>
#include "pluginserver/qthost/UrlExtensionDropAdapter.h"

namespace kelVis { class SceneManager; }

namespace Orvane { namespace MapEditor {

/**
 * Takes shape files dropped on the main window, several at once, and adds each as a feature layer of
 * the scene's current map, named after its file. A file that cannot be read, or a drop while there is no
 * map, is refused silently and left to the next handler. Dropped shape files are not recent files.
 */
class LoadShpFileHandler : public PIServer::UrlExtensionDropAdapter
{
public:
  /// Reaches the map through the scene manager (observed) at each drop; takes ".shp" files.
  explicit LoadShpFileHandler(kelVis::SceneManager* sceneManager);

  bool allowMultipleFiles() const override;

protected:
  bool canAddToMru_() const override;
  int accept_(const QUrl& url, Qt::KeyboardModifiers modifiers) override;

private:
  osg::observer_ptr<kelVis::SceneManager> sceneManager_;
};

} }
