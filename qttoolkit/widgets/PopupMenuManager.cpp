/*
 * Hands the pop-up to the base class through setMenuBar.
 */
#include "qttoolkit/widgets/PopupMenuManager.h"

#include <QMenu>

namespace kelQt {

PopupMenuManager::PopupMenuManager(QMenu& popupMenu, bool showWeights)
  : WeightedMenuManager(showWeights)
{
  setMenuBar(&popupMenu);
}

}
