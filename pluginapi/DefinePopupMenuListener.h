#pragma once

namespace kelQt { class WeightedMenuManager; }
namespace osgViewer { class View; }

namespace Lintra { namespace Extensions {

struct WhatWasClicked;

/// Takes part in the context menus of the 3-D view: may say what a click hit, and adds its entries.
class DefinePopupMenuListener
{
public:
  virtual ~DefinePopupMenuListener() = default;
  /// A new record when the listener recognises what lies under the click (the caller deletes it), else null.
  virtual WhatWasClicked* identifyClick(osgViewer::View* view, int x, int y) = 0;
  /// Adds the listener's entries for the record to the menu, or nothing.
  virtual void addToMenu(const WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) = 0;
};

} }
