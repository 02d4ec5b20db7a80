/*
 * Reads a PNG through Qt, which can open resource paths, and passes its bytes to the host's icon
 * class, so that a menu item can show a bundled image.
 */
#include "plugins/common/pluginutils/qt/ResourceIcon.h"

#include <QByteArray>
#include <QFile>
#include "pluginapi/PIIcon.h"
#include "pluginapi/PIMenu.h"

namespace PluginUtils
{

void setMenuItemIcon(PIGUI::PIMenuItem& item, const QString& resourcePath)
{
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly))
    return;
  const QByteArray bytes = file.readAll();
  PIGUI::PIIcon icon(nullptr);
  icon.loadPNGByArray(reinterpret_cast<const unsigned char*>(bytes.constData()), false);
  item.setIcon(&icon);
}

}
