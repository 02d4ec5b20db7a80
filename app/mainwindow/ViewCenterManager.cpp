/*
 * Picks an entity and tethers the focused view's camera to it, or lets the camera go. Stepping
 * walks the store's platform list with platformOffset_ as its place in it. The context menu works
 * in two steps: addToMenu_ records the clicked entity in centerId_ and labels the action, and
 * center_ acts on that id when the action is triggered, with 0 standing for release. Both ways use
 * the same checks and the same tethering, and centring from the menu also moves platformOffset_,
 * so that stepping goes on from there.
 */
#include "app/mainwindow/ViewCenterManager.h"

#include <algorithm>
#include <QAction>
#include <QSettings>
#include <osg/Math>
#include "core/time/Angle.h"
#include "pluginapi/DefinePopupMenuListener.h"
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "pluginapi/WhatWasClicked.h"
#include "kelData/DataStore.h"
#include "kelVis/CustomRenderingNode.h"
#include "kelVis/FocusManager.h"
#include "kelVis/PlatformModelNode.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "utils/qt/SettingsKeys.h"

namespace Orvane { namespace Gui {

namespace {

/// The node a camera tethered to the entity follows: a platform's model, a custom rendering's
/// locator node; null for other kinds.
osg::Node* tetherPoint(kelVis::EntityNode* entity)
{
  // canCenter_ compares the current tether with these same nodes, so a change to the node chosen
  // here has to be made there too.
  if (auto* platform = dynamic_cast<kelVis::PlatformNode*>(entity))
    return platform->getModel();
  if (auto* custom = dynamic_cast<kelVis::CustomRenderingNode*>(entity))
    return custom->locatorNode();
  return nullptr;
}

}

/// Offers centring in the entity context menu; never says what a click hit.
class ViewCenterManager::MenuListener : public Lintra::Extensions::DefinePopupMenuListener
{
public:
  explicit MenuListener(ViewCenterManager* manager) : manager_(manager) {}

  Lintra::Extensions::WhatWasClicked* identifyClick(osgViewer::View*, int, int) override { return nullptr; }
  void addToMenu(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu) override
  {
    manager_->addToMenu_(clicked, menu);
  }

private:
  ViewCenterManager* manager_;
};

ViewCenterManager::ViewCenterManager(kelData::DataStore* dataStore, kelVis::ScenarioManager* scenarioManager,
  kelVis::FocusManager* focusManager, Lintra::Extensions::ViewMenuPopupManipulator& menuManipulator)
  : dataStore_(dataStore),
    scenarioManager_(scenarioManager),
    focusManager_(focusManager),
    menuManipulator_(menuManipulator),
    listener_(std::make_shared<MenuListener>(this))
{
  menuManipulator_.addDefinePopupListener(listener_, 100);
}

ViewCenterManager::~ViewCenterManager()
{
  // The listener holds a plain pointer to this manager, so it has to be taken out before the
  // manager goes.
  menuManipulator_.removeDefinePopupListener(listener_);
}

void ViewCenterManager::centerNext()
{
  centerDelta_(1);
}

void ViewCenterManager::centerPrev()
{
  centerDelta_(-1);
}

// Null when the focus manager is gone or no view has the focus; callers then leave without
// touching a view.
kelVis::View* ViewCenterManager::getFocus_() const
{
  osg::ref_ptr<kelVis::FocusManager> focus;
  return focusManager_.lock(focus) ? focus->getFocusedView() : nullptr;
}

// Steps the offset and wraps at both ends: with 5 platforms, 4 plus 1 gives 0, and 0 minus 1 gives
// 4. From the initial -1 the first step forward gives 0 and the first step back gives the last
// platform. An offset left too large by a list that has shrunk also comes back to 0.
int ViewCenterManager::nextPlatformOffset_(int delta, int size) const
{
  const int next = platformOffset_ + delta;
  if (next >= size)
    return 0;
  if (next < 0)
    return size - 1;
  return next;
}

// An untethered view can centre on whatever entity is passed; a tethered one refuses the entity it
// already follows. For a non-null platform or custom rendering, false therefore means that it is
// the current tether, which addToMenu_ uses to choose its label.
bool ViewCenterManager::canCenter_(const osg::Node* tether, const kelVis::EntityNode* entity) const
{
  if (!entity)
    return false;
  if (!tether)
    return true;
  if (auto* platform = dynamic_cast<const kelVis::PlatformNode*>(entity))
    return tether != platform->getModel();
  if (auto* custom = dynamic_cast<const kelVis::CustomRenderingNode*>(entity))
    return tether != custom->locatorNode();
  return false;
}

bool ViewCenterManager::isValidCenterEntity_(const kelVis::EntityNode* entity) const
{
  return entity && entity->isActive() && entity->isVisible();
}

// Clears the position offset, as a shift made earlier would otherwise keep the entity away from
// the middle of the view. A null node releases the camera.
void ViewCenterManager::tetherTo_(kelVis::View& view, osg::Node* node) const
{
  osgEarth::Viewpoint viewpoint = view.getViewpoint();
  viewpoint.positionOffset() = osg::Vec3d(0.0, 0.0, 0.0);
  view.tetherCamera(node, viewpoint, 0.0);
}

void ViewCenterManager::centerDelta_(int delta)
{
  osg::ref_ptr<kelVis::ScenarioManager> scenario;
  if (!scenarioManager_.lock(scenario) || !dataStore_)
    return;
  kelData::DataStore::IdList ids;
  dataStore_->idList(&ids, kelData::PLATFORM);
  if (ids.empty())
  {
    platformOffset_ = 0;
    return;
  }
  kelVis::View* view = getFocus_();
  if (!view)
    return;
  const osg::Node* tether = view->getCameraTether();
  const int size = static_cast<int>(ids.size());
  // Bounds the search so that it ends even if no platform qualifies. With 3 platforms and an
  // offset of 0, stepping forward tries 1, 2, 0 and 1 again. The offset moves with every try and
  // stays at the last one.
  for (int attempt = 0; attempt <= size; ++attempt)
  {
    platformOffset_ = nextPlatformOffset_(delta, size);
    // The lookup can give null for an id, which canCenter_ turns down before the other checks use
    // the pointer.
    kelVis::EntityNode* entity = scenario->find(ids[platformOffset_]);
    if (canCenter_(tether, entity) && isValidCenterEntity_(entity))
    {
      tetherTo_(*view, tetherPoint(entity));
      return;
    }
  }
}

void ViewCenterManager::center_()
{
  kelVis::View* view = getFocus_();
  if (!view)
    return;
  // Zero is what addToMenu_ leaves behind when it labels the action "Uncenter".
  if (centerId_ == 0)
  {
    tetherTo_(*view, nullptr);
    return;
  }
  osg::ref_ptr<kelVis::ScenarioManager> scenario;
  // Looks the entity up again by id, since it may have gone between the building of the menu and
  // the click.
  kelVis::EntityNode* entity = scenarioManager_.lock(scenario) ? scenario->find(centerId_) : nullptr;
  if (canCenter_(view->getCameraTether(), entity) && isValidCenterEntity_(entity))
  {
    tetherTo_(*view, tetherPoint(entity));
    kelData::DataStore::IdList ids;
    if (dataStore_)
      dataStore_->idList(&ids, kelData::PLATFORM);
    // With platform ids 11, 12 and 13, centring on 12 sets the offset to 1, so the next step
    // forward tries 13 first. A custom rendering is not in the platform list and leaves the offset
    // alone.
    const auto found = std::find(ids.begin(), ids.end(), centerId_);
    if (found != ids.end())
      platformOffset_ = static_cast<int>(found - ids.begin());
  }
  centerId_ = 0;
}

void ViewCenterManager::addToMenu_(const Lintra::Extensions::WhatWasClicked& clicked, kelQt::WeightedMenuManager& menu)
{
  kelVis::View* view = getFocus_();
  if (!view)
    return;
  if (clicked.type != Lintra::Extensions::CLICKED_ENTITY ||
      !clicked.properties.contains(Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID))
    return;
  centerId_ = clicked.properties.value(Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID).toULongLong();
  // One action serves all menus: it is made on first use, and its placeholder text is replaced
  // below before it is inserted.
  if (!centerAction_)
  {
    centerAction_ = new QAction(tr("Pending"), this);
    connect(centerAction_, &QAction::triggered, this, &ViewCenterManager::center_);
  }
  osg::ref_ptr<kelVis::ScenarioManager> scenario;
  kelVis::EntityNode* entity = scenarioManager_.lock(scenario) ? scenario->find(centerId_) : nullptr;
  if (!entity || (entity->type() != kelData::PLATFORM && entity->type() != kelData::CUSTOM_RENDERING))
  {
    centerId_ = 0;
    return;
  }
  if (canCenter_(view->getCameraTether(), entity))
    centerAction_->setText(tr("Center"));
  else
  {
    centerAction_->setText(tr("Uncenter"));
    // Without an id, center_ takes its release branch.
    centerId_ = 0;
  }
  menu.insertMenuAction(nullptr, 300, centerAction_);
}

void ViewCenterManager::centerOrigin()
{
  kelData::CoordinateFrame::ReferencePosition origin;
  if (dataStore_)
  {
    kelData::DataStore::Transaction txn;
    // The position is copied out while the transaction is open, so nothing below needs the
    // properties.
    if (const kelData::ScenarioProperties* properties = dataStore_->scenarioProperties(&txn))
      origin = properties->coordinateframe().referencella();
    txn.release();
  }
  kelVis::View* view = getFocus_();
  if (!view)
    return;
  // The tether goes first, so that the viewpoint read next is the free camera's. Parts of it that
  // are not set count as 0.
  view->tetherCamera(nullptr);
  const osgEarth::Viewpoint now = view->getViewpoint();
  const double heading = now.heading().isSet() ? now.heading()->as(osgEarth::Units::DEGREES) : 0.0;
  const double pitch = now.pitch().isSet() ? now.pitch()->as(osgEarth::Units::DEGREES) : 0.0;
  const double range = now.range().isSet() ? now.range()->as(osgEarth::Units::METERS) : 0.0;
  if (origin.has_lat() && origin.has_lon())
  {
    // The origin is held in radians and lookAt is given degrees: a latitude of 0.5 becomes about
    // 28.65. The altitude passes unchanged.
    view->lookAt(origin.lat() * kelCore::RAD2DEG, origin.lon() * kelCore::RAD2DEG, origin.alt(), heading, pitch,
      range, 0.0);
    return;
  }
  QSettings settings;
  // Used when latitude or longitude is missing from the origin. Heading, elevation and range then
  // come from the settings too, not from the current view, and a missing key reads as 0.
  const auto initial = [&settings](const char* name) {
    return settings.value(UTILS::INITIAL_EYE_POSITION + "/" + name, 0.0).toDouble();
  };
  view->lookAt(initial("Latitude"), initial("Longitude"), initial("Altitude"), initial("Heading"),
    initial("Elevation"), initial("Range"), 0.0);
}

} }
