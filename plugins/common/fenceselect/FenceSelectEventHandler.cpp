/*
 * Turns a box dragged over a view into the list of platforms seen inside it. The handler passes
 * mouse events to the box base class while enabled, and that class reports a box to
 * processGeometry_, which projects platforms to screen pixels and emits the ids that fall inside.
 * Switching off ends the drag before telling listeners.
 */
#include "plugins/common/fenceselect/FenceSelectEventHandler.h"

#include <algorithm>
#include "kelData/DataStore.h"
#include "kelUtil/ScreenCoordinateCalculator.h"
#include "kelVis/EntityNode.h"
#include "kelVis/SceneManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "pluginapi/ServiceProvider.h"

namespace Orvane::PrefsTool
{

FenceSelectEventHandler::FenceSelectEventHandler(Orvane::Extensions::ServiceProvider& provider)
  : QObject(nullptr),
    provider_(provider)
{
}

FenceSelectEventHandler::~FenceSelectEventHandler() = default;

void FenceSelectEventHandler::setEnabled(bool enabled)
{
  // Repeating the current state is a no-op, so disabled is emitted on a real change from on to off
  // and not twice.
  if (enabled == enabled_)
    return;
  enabled_ = enabled;
  if (enabled_)
    return;
  // The flag is already false and the drag stopped when listeners run, so a slot that queries the
  // handler sees its final state.
  stopDrag_();
  emit disabled();
}

bool FenceSelectEventHandler::handle(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter& aa)
{
  return enabled_ && kelVis::BoxMouseHandler::handle(ea, aa);
}

void FenceSelectEventHandler::processGeometry_(double x, double y, double width, double height)
{
  kelVis::View* view = boxView_();
  kelData::DataStore* store = provider_.dataStore();
  kelVis::SceneManager* scene = provider_.sceneManager();
  if (view == nullptr || store == nullptr || scene == nullptr || scene->getScenario() == nullptr)
    return;
  kelData::DataStore::IdList ids;
  store->idList(&ids, kelData::PLATFORM);

  // A drag to the left or downwards gives a negative extent: x = 110 with width -20 becomes left
  // 90, right 110.
  const double left = std::min(x, x + width);
  const double right = std::max(x, x + width);
  const double bottom = std::min(y, y + height);
  const double top = std::max(y, y + height);
  kelUtil::ScreenCoordinateCalculator calculator;
  calculator.updateMatrix(*view);

  QList<uint64_t> inside;
  for (const kelData::ObjectId id : ids)
  {
    const kelVis::EntityNode* node = scene->getScenario()->find(id);
    if (node == nullptr || !node->isActive() || !node->isVisible())
      continue;
    const kelUtil::ScreenCoordinate coordinate = calculator.calculate(*node);
    if (coordinate.isBehindCamera() || coordinate.isOffScreen() || coordinate.isOverHorizon())
      continue;
    const double px = coordinate.position().x();
    const double py = coordinate.position().y();
    if (px >= left && px <= right && py >= bottom && py <= top)
      inside.append(id);
  }
  // An empty box emits nothing, so listeners are not told to clear an earlier selection.
  if (!inside.isEmpty())
    emit selectedIds(inside);
}

}
