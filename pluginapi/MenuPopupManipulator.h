#pragma once

#include <memory>

class QMenu;

namespace Lintra { namespace Extensions {

class DefinePopupMenuListener;
struct WhatWasClicked;

/**
 * The host's context menus as extensions see them: the popup-menu listeners, kept in ascending
 * weight order, add their entries to every menu the host builds, and a window that builds a
 * context menu of its own hands it here so the listeners add theirs. GUI thread only.
 */
class MenuPopupManipulator
{
public:
  virtual ~MenuPopupManipulator() = default;

  /// Adds the listener under the weight, after those of equal or lower weight; nothing when already held.
  virtual void addDefinePopupListener(std::shared_ptr<DefinePopupMenuListener> listener, int weight) = 0;
  /// Removes the listener; nothing when it is not held.
  virtual void removeDefinePopupListener(std::shared_ptr<DefinePopupMenuListener> listener) = 0;
  /// Lets every listener, in weight order, add its entries for the record (not null) after those in the menu.
  virtual void populateMenu(QMenu& menu, WhatWasClicked* clicked) const = 0;
};

} }
