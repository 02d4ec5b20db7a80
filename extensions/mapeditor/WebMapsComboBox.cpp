/*
 * Fills a combo box from one section's list, in list order, skipping names without an entry and
 * entries of another layer kind.
 */
#include "extensions/mapeditor/WebMaps.h"

#include <QComboBox>
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane { namespace MapEditor {

void WebMaps::fillComboBox(QComboBox& comboBox, const std::vector<std::string>& items,
  const std::map<std::string, MapLayerInfo>& layers, int layerType) const
{
  comboBox.clear();
  // Equals the row count: it advances for each row or separator added, not for skipped items, so
  // each tool tip lands on the row just added.
  int index = 0;
  for (const std::string& item : items)
  {
    if (item.find("LineSeparator") != std::string::npos)
    {
      if (comboBox.count() > 0)
        comboBox.insertSeparator(index++);
      continue;
    }
    const auto found = layers.find(item);
    if (found == layers.end() || found->second.layerType != layerType)
      continue;
    const QString name = QString::fromStdString(found->second.name);
    comboBox.addItem(name);
    comboBox.setItemData(index++, kelQt::formatTooltip(name, QString::fromStdString(found->second.description)),
      Qt::ToolTipRole);
  }
}

} }
