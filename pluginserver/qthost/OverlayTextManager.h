#pragma once

#include <map>
#include <memory>
#include <string>
#include <osg/observer_ptr>
#include "pluginapi/ZADezuriOverlayText.h"

namespace kelUtil
{
class HudManager;
class HudText;
}
namespace osg
{
class Group;
}
namespace osgViewer
{
class View;
}

namespace PIServer
{

/**
 * The texts that plug-ins place over the 3-D view, on the HUD of the HUD view,
 * under the smallest free identifier. The HUD keeps the texts alive; the
 * manager holds weak references only. GUI thread only.
 */
class OverlayTextManager
{
public:
  /// The identifier answered for a null record.
  static constexpr int INVALID_ID = 2147483647;

  OverlayTextManager(osgViewer::View* hudView, osg::Group* hudGroup);
  virtual ~OverlayTextManager();
  OverlayTextManager(const OverlayTextManager&) = delete;
  OverlayTextManager& operator=(const OverlayTextManager&) = delete;

  /// A new text named name (when not empty); its identifier, INVALID_ID for a null record.
  int createOverlayText(const ZADezuri::PIOverlayText* record, const std::string& name);
  /// 0 updated, 2 unknown identifier, 1 for a null record.
  int updateOverlayText(int id, const ZADezuri::PIOverlayText* record);
  /// 0 filled, 2 unknown identifier, 1 for a null record.
  int getOverlayText(int id, ZADezuri::PIOverlayText* record) const;
  /// 0 removed, 2 unknown identifier.
  int removeOverlayText(int id);
  /// 0 set, 1 unknown identifier.
  int setBackgroundColor(int id, uint32_t color);
  /// 0 read, 1 unknown identifier; the colour is 0 first.
  int getBackgroundColor(int id, uint32_t& color) const;

private:
  /// The live text of the identifier; null when unknown or gone.
  kelUtil::HudText* text_(int id) const;

  std::unique_ptr<kelUtil::HudManager> hudManager_;
  std::map<int, osg::observer_ptr<kelUtil::HudText>> texts_;
};

}
