#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include "kelUtil/MouseManipulatorAdapter.h"
#include "pluginapi/MenuPopupManipulator.h"

class QWidget;
namespace osgViewer { class View; }

namespace Lintra { namespace Extensions {

/**
 * Opens the context menu of a right click in the 3-D view. The listeners are asked in ascending
 * weight order (equal weights in the order added) what was clicked, the first answer winning
 * ("Scene" when none answers); then every listener adds its entries for that answer. A right
 * click is a right press and a right release with no drag between them. The menu opens at the
 * mouse cursor, deletes itself when hidden and is not shown when no listener added anything. In a
 * menu handed in filled, the listeners' entries follow those already there.
 * Mouse events are never consumed. GUI thread only.
 */
class ViewMenuPopupManipulator : public MenuPopupManipulator, public kelUtil::MouseManipulatorAdapter
{
public:
  ViewMenuPopupManipulator();

  int push(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int release(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;
  int drag(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa) override;

  void addDefinePopupListener(std::shared_ptr<DefinePopupMenuListener> listener, int weight) override;
  void removeDefinePopupListener(std::shared_ptr<DefinePopupMenuListener> listener) override;
  void populateMenu(QMenu& menu, WhatWasClicked* clicked) const override;

  /// Shows the menu of the entity at the mouse cursor (x and y are not used); false when it has no entry.
  bool popupMenuForEntity(uint64_t entityId, int x, int y);
  /// A filled menu for the record, not shown, that deletes itself when hidden.
  QMenu* newMenu(WhatWasClicked* clicked, QWidget* parent) const;

private:
  bool processRightMouseClick_(osgViewer::View* view, int x, int y);
  bool buildMenu_(WhatWasClicked* clicked, int x, int y);

  std::multimap<int, std::shared_ptr<DefinePopupMenuListener>> listeners_;
  bool armed_ = false;
};

} }
