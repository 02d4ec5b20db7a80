#pragma once

#include <QString>

namespace PIGUI
{
class PIMenuItem;
}

namespace PluginUtils
{

/// Gives the menu item the PNG image at the Qt resource path, loaded from the resource's bytes; a path
/// that cannot be opened leaves the item without an icon.
void setMenuItemIcon(PIGUI::PIMenuItem& item, const QString& resourcePath);

}
