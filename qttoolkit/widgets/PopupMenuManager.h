#pragma once

#include "qttoolkit/widgets/WeightedMenuManager.h"

class QMenu;

namespace kelQt {

/// A weighted menu manager over one pop-up menu, which is its top-level menu: operations that are
/// given no menu fill the pop-up itself. Built anew for each pop-up; the order lives on the menu.
class PopupMenuManager : public WeightedMenuManager
{
public:
  /// A manager whose top-level menu is the pop-up menu (not owned).
  PopupMenuManager(QMenu& popupMenu, bool showWeights);
};

}
