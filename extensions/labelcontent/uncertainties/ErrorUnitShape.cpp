/*
 * Draws an uncertainty shape by scaling a unit prototype to the size in a table row and standing
 * it at the row's position and attitude, with recoloured copies for earlier rows. Each update()
 * finds the row in force, asks the subclass for the prototype, adjusts the scene graph under the
 * entity's node and then rebuilds the history. Placements pass between two maps, from active to
 * pending at the start of a drawing and back when a row is shown again, so only new rows are read.
 * Subclasses vary the prototype, the source of the position or the lighting.
 */
#include <algorithm>
#include <cfloat>
#include <osgEarth/Color>
#include <osgEarth/LineDrawable>
#include "core/geodesy/Coordinate.h"
#include "core/geodesy/CoordinateConverter.h"
#include "kelData/DataTable.h"
#include "kelVis/CustomRenderingNode.h"
#include "kelVis/LocatorNode.h"
#include "kelVis/OverrideColor.h"
#include "kelVis/Utils.h"
#include "extensions/labelcontent/uncertainties/CustomShapeManager.h"
#include "extensions/labelcontent/uncertainties/ErrorUnitShape.h"

namespace Orvane { namespace CustomUncertainties {

namespace {

/// Stands `locator` at the geodetic position and attitude of `placement`, taken at `time`.
void place(kelVis::Locator& locator, const Placement& placement, double time)
{
  locator.setCoordinate(kelCore::Coordinate(kelCore::COORD_SYS_LLA, placement.position, placement.orientation, 0.0),
    time, DBL_MAX, true);
}

// The prototypes have unit extents, so a size of (200, 100, 50) gives a shape of 200 by 100 by 50
// metres.
osg::Matrixd scaleBy(const kelCore::Vec3& size)
{
  return osg::Matrixd::scale(size.x(), size.y(), size.z());
}

}

ErrorUnitShape::ErrorUnitShape(CustomShapeManager& manager, kelVis::CustomRenderingNode* node,
  const ShapeConvention& convention)
  : CustomShapeAdapter(manager, node, convention),
    centerAxis_(buildCenterAxis_(true))
{
}

ErrorUnitShape::~ErrorUnitShape()
{
  // Detaches the transform and the history group from the entity's node, which holds references to
  // them and would go on drawing them.
  clearGraphics_();
}

osg::ref_ptr<osg::Node> ErrorUnitShape::buildCenterAxis_(bool twoPass)
{
  osg::ref_ptr<osgEarth::LineDrawable> cross = new osgEarth::LineDrawable(GL_LINES);
  cross->setName("3D Plus Sign");
  if (twoPass)
    cross->getOrCreateStateSet()->setRenderBinDetails(15, "TwoPassAlphaRenderBin", osg::StateSet::USE_RENDERBIN_DETAILS);
  else
    cross->getOrCreateStateSet()->setRenderBinDetails(13, "DepthSortedBin", osg::StateSet::USE_RENDERBIN_DETAILS);
  cross->setColor(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
  cross->setLineWidth(2.0f);
  for (int axis = 0; axis < 3; ++axis)
  {
    osg::Vec3 end;
    // Each arm runs from -0.15 to 0.15 and is scaled with the prototype: along an extent of 200
    // metres the line is 60 metres long.
    end[axis] = 0.15f;
    cross->pushVertex(end);
    cross->pushVertex(-end);
  }
  cross->dirty();
  return cross;
}

// Also returns 1 when the shape is ready already, so update() tests initialized_ before calling
// it.
int ErrorUnitShape::initialize_()
{
  if (initialized_ || dataTable() == nullptr)
    return 1;
  initialized_ = true;
  return 0;
}

// The kept placements came from the old table and are dropped with the graphics; clearing
// initialized_ makes the next update() look for a table again.
void ErrorUnitShape::clearTable()
{
  CustomShapeAdapter::clearTable();
  clearGraphics_();
  initialized_ = false;
}

// The row moves to active_, so it survives the clearing of pending_ at the end of the drawing. The
// pointer leads into a map element and stays valid when other rows are added.
const Placement* ErrorUnitShape::takePending_(double rowTime)
{
  const auto found = pending_.find(rowTime);
  if (found == pending_.end())
    return nullptr;
  const Placement* kept = &(active_[rowTime] = found->second);
  pending_.erase(found);
  return kept;
}

int ErrorUnitShape::getPosOriSize_(double time, double persistence, double& rowTime, Placement& placement)
{
  placement = Placement();
  if (!initialized_ || getRowTimeAtOrBeforeCurrentTime_(time, rowTime) != 0 || rowTime > time)
    return 1;
  // A row at 10 with a persistence of 5 is in force from 10 up to, but not including, 15. A
  // negative persistence sets no limit, and 0 means the row is never in force.
  if (persistence >= 0.0 && time >= rowTime + persistence)
    return 1;
  if (const Placement* kept = takePending_(rowTime))
  {
    placement = *kept;
    return 0;
  }
  // The names line up with the triples below, component by component. One failed read rejects the
  // whole placement, and nothing is kept for the row.
  const char* const names[3][3] = {{"Latitude", "Longitude", "Altitude"}, {"Heading", "Pitch", "Roll"},
    {"X Size", "Y Size", "Z Size"}};
  kelCore::Vec3* const triples[3] = {&placement.position, &placement.orientation, &placement.size};
  for (int triple = 0; triple < 3; ++triple)
  {
    for (int i = 0; i < 3; ++i)
    {
      if (getValue(names[triple][i], rowTime, (*triples[triple])[i]) != 0)
        return 1;
    }
  }
  keep_(rowTime, placement);
  return 0;
}

int ErrorUnitShape::update(double time)
{
  if (!initialized_ && initialize_() != 0)
    return 1;
  updatePreferences_();
  // Must come before the first getPosOriSize_(), which looks in pending_ for the rows of the
  // drawing before.
  moveActiveToPending_();
  double rowTime = 0.0;
  Placement placement;
  osg::Node* prototype = nullptr;
  if (getPosOriSize_(time, persistence(), rowTime, placement) != 0 || (prototype = getCurrentShape_(time)) == nullptr)
  {
    // Takes away the shape of an earlier drawing, which would otherwise stay on screen after its
    // row has expired.
    clearGraphics_();
    return 1;
  }
  if (!transform_)
  {
    transform_ = new osg::MatrixTransform;
    transform_->addChild(prototype);
    node()->locatorNode()->addChild(transform_);
    node()->setCustomActive(true);
  }
  else if (transform_->getNumChildren() == 0 || transform_->getChild(0) != prototype)
  {
    // The prototype changes when outlines are switched or a row names another form. The cross goes
    // too, so that the prototype is child 0 again; the next step puts the cross back.
    transform_->removeChildren(0, transform_->getNumChildren());
    transform_->addChild(prototype);
  }
  // Child 0 is the prototype and child 1 the cross, so the number of children tells whether the
  // cross is shown.
  if (transform_->getNumChildren() == 1 && showCenter())
    transform_->addChild(centerAxis_);
  else if (!showCenter() && transform_->getNumChildren() == 2)
    transform_->removeChild(1, 1);
  transform_->setMatrix(scaleBy(placement.size));
  place(*node()->getLocator(), placement, time);

  drawHistory_(time, rowTime);
  node()->dirtyBound();
  // Only after the history, which takes its rows from pending_ as well; what is left belongs to
  // rows no longer shown.
  clearPending_();
  return 0;
}

void ErrorUnitShape::drawHistory_(double time, double rowTime)
{
  moveHistoryToCache_();
  const std::vector<double>& times = rowTimes();
  // A negative seconds history starts after the current row: no history.
  const auto earliest = std::lower_bound(times.begin(), times.end(), rowTime - secondsHistory());
  // The later of two starts wins. With rows at 0, 10, 20 and 30, the current row at 30 and a
  // history of 15 seconds, the first row at or after 15 is 20; with 5 points allowed, only 20 gets
  // a copy. The comparison with the number of earlier rows keeps the iterator from going before
  // the beginning.
  const auto current = std::lower_bound(times.begin(), times.end(), rowTime);
  const auto before = static_cast<size_t>(current - times.begin());
  const auto firstByCount = pointsHistory() >= before ? times.begin() : current - pointsHistory();
  for (auto it = std::max(earliest, firstByCount); it != times.end() && *it < rowTime; ++it)
  {
    const double historyTime = *it;
    double placedTime = 0.0;
    Placement placement;
    // The row found must be the history row itself; the first row that cannot be placed ends the
    // history.
    if (getPosOriSize_(historyTime, persistence(), placedTime, placement) != 0 || placedTime != historyTime)
      break;
    HistoryNode copy = takeHistoryNode_();
    // A recycled copy still holds the prototype of the row it last showed.
    copy.scale->removeChildren(0, copy.scale->getNumChildren());
    if (osg::Node* prototype = getCurrentShape_(historyTime))
      copy.scale->addChild(prototype);
    place(*copy.locatorNode->getLocator(), placement, time);
    copy.scale->setMatrix(scaleBy(placement.size));
    copy.color->setColor(getColor_(historyTime));
    copy.locatorNode->dirtyBound();
    // The group hangs on the node itself and not on its locator node, because each copy has its
    // own locator and must not move with the current row.
    if (!historyGroup_)
    {
      historyGroup_ = new osg::Group;
      node()->addChild(historyGroup_);
    }
    historyGroup_->addChild(copy.locatorNode);
    historyInUse_.push_back(copy);
  }
}

ErrorUnitShape::HistoryNode ErrorUnitShape::takeHistoryNode_()
{
  if (!historyCache_.empty())
  {
    HistoryNode copy = historyCache_.back();
    historyCache_.pop_back();
    return copy;
  }
  HistoryNode copy;
  copy.locatorNode = new kelVis::LocatorNode(new kelVis::Locator, kelVis::Locator::COMP_ALL);
  copy.scale = new osg::MatrixTransform;
  copy.locatorNode->addChild(copy.scale);
  copy.color = new kelVis::OverrideColor(copy.locatorNode->getOrCreateStateSet());
  // The colour multiplies that of the prototype, so white leaves it as it is.
  copy.color->setCombineMode(kelVis::OverrideColor::MULTIPLY_COLOR);
  return copy;
}

// The first that applies wins: the history override colour, the entity's override colour, the
// entity's data colour at the row's time, then white.
osg::Vec4f ErrorUnitShape::getColor_(double rowTime) const
{
  const osg::Vec4f white(1.0f, 1.0f, 1.0f, 1.0f);
  if (useHistoryOverrideColor())
    return osgEarth::Color(historyOverrideColor(), osgEarth::Color::RGBA);
  kelData::DataStore::Transaction txn;
  const kelData::CustomRenderingPrefs* prefs = manager().dataStore().customRenderingPrefs(node()->getId(), &txn);
  if (prefs == nullptr)
    return white;
  if (prefs->commonprefs().useoverridecolor())
    return osgEarth::Color(prefs->commonprefs().overridecolor(), osgEarth::Color::RGBA);
  // The preferences are not used past this point, so the transaction ends before the colour source
  // is called.
  txn.release();
  uint32_t color = 0;
  if (!manager().entityColor(node()->getId(), rowTime, color))
    return white;
  // A data colour of 0 means that the entity has none; opaque yellow stands in for it.
  return osgEarth::Color(color == 0 ? 0xffff00ffu : color, osgEarth::Color::RGBA);
}

void ErrorUnitShape::moveActiveToPending_()
{
  pending_.swap(active_);
  active_.clear();
}

void ErrorUnitShape::moveHistoryToCache_()
{
  // Copies are detached before they are cached; the references in the cache keep them alive for
  // takeHistoryNode_().
  if (historyGroup_)
    historyGroup_->removeChildren(0, historyGroup_->getNumChildren());
  historyCache_.insert(historyCache_.end(), historyInUse_.begin(), historyInUse_.end());
  historyInUse_.clear();
}

// Can be called repeatedly, since each part is skipped when there is nothing to detach. Both
// placement maps end up empty, but the cached history nodes remain for reuse.
void ErrorUnitShape::clearGraphics_()
{
  if (transform_)
  {
    node()->locatorNode()->removeChild(transform_);
    node()->setCustomActive(false);
    transform_ = nullptr;
  }
  if (historyGroup_)
  {
    moveHistoryToCache_();
    node()->removeChild(historyGroup_);
    historyGroup_ = nullptr;
  }
  moveActiveToPending_();
  clearPending_();
}

StaticShape::StaticShape(CustomShapeManager& manager, kelVis::CustomRenderingNode* node,
  const ShapeConvention& convention, osg::Node* shape, osg::Node* outline)
  : ErrorUnitShape(manager, node, convention),
    shape_(shape),
    outline_(outline)
{
}

osg::Node* StaticShape::getCurrentShape_(double) const
{
  return outline_ && showOutline() ? outline_.get() : shape_.get();
}

void LightedStaticShape::updatePreferences_()
{
  StaticShape::updatePreferences_();
  kelData::DataStore::Transaction txn;
  const kelData::CustomRenderingPrefs* prefs = manager().dataStore().customRenderingPrefs(node()->getId(), &txn);
  // The state set is touched only when the preference changes. Without preferences the last
  // lighting stays.
  if (prefs == nullptr || prefs->showlighted() == lighting_)
    return;
  lighting_ = prefs->showlighted();
  kelVis::setLighting(node()->getOrCreateStateSet(), lighting_ ? osg::StateAttribute::ON : osg::StateAttribute::OFF);
}

int StaticShapeRelative::getPosOriSize_(double time, double persistence, double& rowTime, Placement& placement)
{
  placement = Placement();
  if (!initialized() || getRowTimeAtOrBeforeCurrentTime_(time, rowTime) != 0 || rowTime > time)
    return 1;
  if (persistence >= 0.0 && time >= rowTime + persistence)
    return 1;
  // The host's position is taken at `time`, so a history copy, asked for at its row's time, stands
  // where the host was then. A shape without a host is not drawn.
  const kelVis::EntityNode* host = node()->host();
  kelCore::Vec3 ecef;
  if (host == nullptr || getPlatformPosition_(host->getId(), time, ecef) != 0 ||
    kelCore::CoordinateConverter::convertEcefToGeodeticPos(ecef, placement.position) != 0)
    return 1;
  // Only attitude and size are reused: the host can move while the same row stays in force, so the
  // kept position may be out of date.
  if (const Placement* kept = takePending_(rowTime))
  {
    placement.orientation = kept->orientation;
    placement.size = kept->size;
  }
  else
  {
    const char* const names[2][3] = {{"Heading", "Pitch", "Roll"}, {"X Size", "Y Size", "Z Size"}};
    kelCore::Vec3* const triples[2] = {&placement.orientation, &placement.size};
    for (int triple = 0; triple < 2; ++triple)
    {
      for (int i = 0; i < 3; ++i)
      {
        if (getValue(names[triple][i], rowTime, (*triples[triple])[i]) != 0)
          return 1;
      }
    }
  }
  keep_(rowTime, placement);
  return 0;
}

VariousShapes::VariousShapes(CustomShapeManager& manager, kelVis::CustomRenderingNode* node,
  const ShapeConvention& convention)
  : ErrorUnitShape(manager, node, convention)
{
}

// Adding a form again replaces its prototypes. A null outline may be stored; such a form is drawn
// with `shape` even when outlines are on.
void VariousShapes::addShape(const std::string& form, osg::Node* shape, osg::Node* outline)
{
  forms_[form] = shape;
  outlines_[form] = outline;
}

int VariousShapes::initialize_()
{
  if (ErrorUnitShape::initialize_() != 0)
    return 1;
  // The base is marked initialized by now, so without the column later updates do not come back
  // here; getCurrentShape_() then returns null and nothing is drawn until the table is cleared.
  shapeColumn_ = dataTable()->findColumn("Shape");
  return shapeColumn_ == nullptr ? 1 : 0;
}

osg::Node* VariousShapes::getCurrentShape_(double time) const
{
  double rowTime = 0.0;
  if (shapeColumn_ == nullptr || getRowTimeAtOrBeforeCurrentTime_(time, rowTime) != 0)
    return nullptr;
  auto cell = shapeColumn_->iteratorAt(rowTime);
  std::string form;
  if (!cell.hasNext() || !cell.next()->value(form).isSuccess())
    return nullptr;
  if (showOutline())
  {
    const auto outline = outlines_.find(form);
    if (outline != outlines_.end() && outline->second)
      return outline->second.get();
  }
  // A form that was never added gives null: update() then clears the graphics, while a history
  // copy stays empty.
  const auto shape = forms_.find(form);
  return shape == forms_.end() ? nullptr : shape->second.get();
}

} }
