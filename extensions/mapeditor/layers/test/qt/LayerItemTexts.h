#pragma once

#include <QStringList>
#include "pluginapi/AbstractLayerItem.h"

namespace Orvane { namespace MapEditor { namespace test {

/// The texts of the item's children, in order.
inline QStringList childTexts(const Extensions::AbstractLayerItem& item)
{
  QStringList texts;
  for (int i = 0; i < item.childCount(); ++i)
    texts << item.child(i)->text();
  return texts;
}

} } }
