#pragma once

#include <map>
#include <string>
#include <vector>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/PIORVANEContextMenuData.h"

namespace PIGUI
{
class PIIcon;
}

/**
 * The plug-in's part in the host's right-click menus (code 440): callbacks
 * that the host calls when a menu opens, and the calls with which a callback
 * fills the menu it was given. Callbacks belong to the plug-in, which removes
 * them before destroying them. Unanswered, the calls return 1 and
 * addContextMenuSubMenu a null menu.
 */
namespace PIORVANE
{

/// A menu of the host; the plug-in only passes it back.
class ContextMenu;

/// What the user right-clicked.
enum WhatWasClicked : int32_t
{
  CLICKED_ENTITY = 0,
  CLICKED_MINIMAP = 1,
  CLICKED_SCENE = 2,
  CLICKED_GUI_ENTITIES = 3,
  CLICKED_GOG = 4
};

/// Called by the host on its GUI thread when a context menu opens over an entity or the scene.
class ContextMenuCallback
{
public:
  virtual ~ContextMenuCallback() = default;
  /// Fills menu for what was clicked and the entity clicked.
  virtual void menuRequested(WhatWasClicked whatWasClicked, DOVeri::UniqueID_t entityId, ContextMenu* menu) = 0;
};

/// A context-menu callback that also receives every selected entity and the click's metadata.
class ContextMenuCallbackV2 : public ContextMenuCallback
{
public:
  using ContextMenuCallback::menuRequested;
  /// Fills menu for what was clicked, the selected entities and the click's metadata.
  virtual void menuRequested(WhatWasClicked whatWasClicked, const std::vector<DOVeri::UniqueID_t>& entities,
    const std::map<std::string, std::string>& metadata, ContextMenu* menu) = 0;
};

/// A context-menu callback that also serves the host's GOG and bookmark lists.
class ContextMenuCallbackV3 : public ContextMenuCallbackV2
{
public:
  using ContextMenuCallbackV2::menuRequested;
  /// Fills menu for the named list (CLICKED_GUI_GOG_LIST_NAME or CLICKED_GUI_BOOKMARK_LIST_NAME) and its selection.
  virtual void menuRequested(const std::string& name, ContextMenuData* data, ContextMenu* menu) = 0;
};

/// Registers the callback until removeContextMenuCallback.
int registerContextMenuCallback(ContextMenuCallback* callback);
/// Removes a registered callback.
int removeContextMenuCallback(ContextMenuCallback* callback);
/// Adds an item at the weight that calls callbackFunc when chosen; the functor and icon stay the caller's
/// and must outlive the menu.
int addContextMenuItem(ContextMenu* menu, const std::string& text, FunctorTwoParams__* callbackFunc, int weight,
  PIGUI::PIIcon* icon = nullptr, bool isEnabled = true);
/// Adds a separator at the weight.
int addContextMenuSeparator(ContextMenu* menu, int weight);
/// Adds a sub-menu at the weight and returns it; null when unanswered.
ContextMenu* addContextMenuSubMenu(ContextMenu* parentMenu, const std::string& text, int weight);

}
