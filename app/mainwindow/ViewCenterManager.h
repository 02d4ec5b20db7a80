#pragma once

#include <cstdint>
#include <memory>
#include <QObject>
#include <osg/observer_ptr>

class QAction;
namespace kelData { class DataStore; }
namespace kelVis { class EntityNode; class FocusManager; class ScenarioManager; class View; }
namespace osg { class Node; }
namespace kelQt { class WeightedMenuManager; }
namespace Lintra { namespace Extensions { class ViewMenuPopupManipulator; struct WhatWasClicked; } }

namespace Orvane { namespace Gui {

/**
 * Moves the camera of the focused view: onto the next or previous platform of the data store, onto
 * the scenario's reference origin (the Initial View settings when it has none), or, from the entity
 * context menu, onto the entity right-clicked. Centring tethers the camera to the entity, keeping
 * heading, pitch and range. The entity the view is tethered to already is skipped by next and
 * previous, and is offered as "Uncenter" in its context menu. Without a focused view every command
 * leaves the views alone. GUI thread only.
 */
class ViewCenterManager : public QObject
{
  Q_OBJECT

public:
  /// Nothing is owned; the store and the menu manipulator must outlive the manager. Adds the
  /// manager's entry to the entity context menu at weight 100.
  ViewCenterManager(kelData::DataStore* dataStore, kelVis::ScenarioManager* scenarioManager,
    kelVis::FocusManager* focusManager, Lintra::Extensions::ViewMenuPopupManipulator& menuManipulator);
  ~ViewCenterManager() override;

public slots:
  /// Tethers the focused view to the next platform that can be centred.
  void centerNext();
  /// Tethers the focused view to the previous platform that can be centred.
  void centerPrev();
  /// Releases the focused view's tether and looks at the scenario's reference origin.
  void centerOrigin();
  /// The context menu's item: centres on the entity it was built for, or releases the tether.
  void center_();

private:
  class MenuListener;

  kelVis::View* getFocus_() const;
  int nextPlatformOffset_(int delta, int size) const;
  bool canCenter_(const osg::Node* tether, const kelVis::EntityNode* entity) const;
  bool isValidCenterEntity_(const kelVis::EntityNode* entity) const;
  void tetherTo_(kelVis::View& view, osg::Node* node) const;
  void centerDelta_(int delta);
  void addToMenu_(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu);

  kelData::DataStore* dataStore_;
  osg::observer_ptr<kelVis::ScenarioManager> scenarioManager_;
  osg::observer_ptr<kelVis::FocusManager> focusManager_;
  Lintra::Extensions::ViewMenuPopupManipulator& menuManipulator_;
  int platformOffset_ = -1;
  std::shared_ptr<MenuListener> listener_;
  QAction* centerAction_ = nullptr;
  uint64_t centerId_ = 0;
};

} }
