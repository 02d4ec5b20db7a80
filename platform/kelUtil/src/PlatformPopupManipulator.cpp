/*
 * Shows a popup beside the entity that the picker currently reports. All the work happens in
 * frame, which compares the picked entity with shown_, opens, refreshes or clears the popup, has
 * place_ anchor it and finally gives the popup handler its own frame call.
 */
#include "kelUtil/PlatformPopupManipulator.h"

#include <string>
#include <osgGA/GUIEventAdapter>
#include "kelUtil/ScreenCoordinateCalculator.h"
#include "kelVis/EntityNode.h"
#include "kelVis/Picker.h"
#include "kelVis/PopupHandler.h"
#include "kelVis/View.h"

namespace kelUtil
{

PlatformPopupManipulator::PlatformPopupManipulator(kelVis::Picker& picker, kelVis::View& view)
  : picker_(&picker),
    view_(&view),
    handler_(new kelVis::PopupHandler(&view))
{
}

PlatformPopupManipulator::~PlatformPopupManipulator() = default;

void PlatformPopupManipulator::enable(bool enabled)
{
  enabled_ = enabled;
  if (!enabled)
  {
    handler_->clear();
    // Forgotten as well, so that the same entity counts as new and gets its popup again after
    // enabling.
    shown_ = nullptr;
  }
}

void PlatformPopupManipulator::setShowInCorner(bool corner)
{
  handler_->setShowInCorner(corner);
}

kelVis::PopupHandler* PlatformPopupManipulator::popupHandler() const
{
  return handler_.get();
}

void PlatformPopupManipulator::clear()
{
  // Here shown_ is kept, so frame does not open the popup again until the picked entity changes.
  handler_->clear();
}

int PlatformPopupManipulator::frame(const osgGA::GUIEventAdapter& ea, osgGA::GUIActionAdapter&)
{
  osg::ref_ptr<kelVis::Picker> picker;
  if (!enabled_ || !picker_.lock(picker))
    return 0;
  osg::ref_ptr<kelVis::EntityNode> entity = picker->pickedEntity();
  if (entity != shown_.get())
  {
    shown_ = entity.get();
    if (entity)
      handler_->showPopup(entity->getEntityName(), entity->hoverText(), ea.getTime());
    else
      handler_->clear();
  }
  else if (entity && handler_->isShowing())
    handler_->setText(entity->getEntityName(), entity->hoverText());
  // Placed on every frame, because the entity and the camera can both move while the pick stays
  // the same.
  if (entity && handler_->isShowing())
    place_(*entity);
  handler_->frame(ea.getTime());
  return 0;
}

void PlatformPopupManipulator::place_(kelVis::EntityNode& entity) const
{
  osg::ref_ptr<kelVis::View> view;
  if (!view_.lock(view))
    return;
  // A HUD view draws over its host, where the entity is seen.
  const kelVis::View* seen = view->type() == kelVis::View::VIEW_SUPERHUD && view->getHostView() ? view->getHostView() : view.get();
  ScreenCoordinateCalculator calculator;
  calculator.updateMatrix(*seen);
  const ScreenCoordinate coordinate = calculator.calculate(entity);
  // Behind the camera there is no usable screen position, so the last anchor stays.
  if (coordinate.isBehindCamera())
    return;
  double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
  seen->getPixelRect(&x, &y, &width, &height);
  // Beside the entity, clear of its symbol.
  const float offset = 10.0f;
  // The anchor is relative to the view's own corner: an entity at (500, 300) in a view starting at
  // (400, 0) gives (110, 310).
  handler_->setAnchor(osg::Vec2f(coordinate.position().x() - static_cast<float>(x) + offset,
    coordinate.position().y() - static_cast<float>(y) + offset));
}

}
