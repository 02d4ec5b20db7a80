#pragma once

#include <string>
#include <vector>
#include "pluginapi/PIORVANECallFrame.h"

/**
 * What the host hands to a context-menu callback together with the name of
 * the list the user right-clicked: the GOG overlays or bookmark events
 * selected in that list.
 */
namespace PIORVANE
{

/// Base of the data of a context-menu callback.
class ContextMenuData
{
public:
  virtual ~ContextMenuData();
};

/// The GOG overlays selected in the main program's list of overlays.
class GogContextMenuData : public ContextMenuData
{
public:
  ~GogContextMenuData() override;

  std::vector<PIGOGObject_t> gogs;
};

/// The bookmark events selected in the main program's list of bookmarks.
class BookmarkContextMenuData : public ContextMenuData
{
public:
  ~BookmarkContextMenuData() override;

  std::vector<PIBookmarkID_t> bookmarks;
};

/// List name passed when the user right-clicks the list of GOG overlays; the data is a GogContextMenuData.
extern const std::string CLICKED_GUI_GOG_LIST_NAME;
/// List name passed when the user right-clicks the list of bookmarks; the data is a BookmarkContextMenuData.
extern const std::string CLICKED_GUI_BOOKMARK_LIST_NAME;

}
