/*
 * Defines the list names and the destructors of the data classes handed to context-menu callbacks.
 */
#include "pluginapi/PIORVANEContextMenuData.h"

namespace PIORVANE
{

const std::string CLICKED_GUI_GOG_LIST_NAME = "orvaneid/PIORVANE/ClickedGuiGogList/1.0";
const std::string CLICKED_GUI_BOOKMARK_LIST_NAME = "orvaneid/PIORVANE/ClickedGuiBookmarkList/1.0";

// The base destructor is virtual, so deleting through a ContextMenuData pointer also destroys the
// derived vector.
ContextMenuData::~ContextMenuData() = default;
GogContextMenuData::~GogContextMenuData() = default;
BookmarkContextMenuData::~BookmarkContextMenuData() = default;

}
