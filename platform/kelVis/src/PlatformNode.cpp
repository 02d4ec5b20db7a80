#include "kelVis/PlatformNode.h"

#include <cfloat>
#include <osg/NodeVisitor>
#include "core/extras/Prefetch.h"
#include "core/extras/RCSLUT.h"
#include "core/extras/RcsFileParser.h"
#include "kelNotify/Notify.h"
#include "kelVis/EntityGeometry.h"
#include "kelVis/Registry.h"

namespace kelVis {

namespace {

/// Whether two updates put the platform at the same place, turned the same way.
bool samePlace(const kelData::PlatformUpdate& a, const kelData::PlatformUpdate& b)
{
  return a.time() == b.time() && a.x() == b.x() && a.y() == b.y() && a.z() == b.z() && a.psi() == b.psi() &&
         a.theta() == b.theta() && a.phi() == b.phi();
}

bool hasPosition(const kelData::PlatformUpdate& update)
{
  return update.x() != DBL_MAX && update.y() != DBL_MAX && update.z() != DBL_MAX;
}

bool hasOrientation(const kelData::PlatformUpdate& update)
{
  return update.psi() != FLT_MAX && update.theta() != FLT_MAX && update.phi() != FLT_MAX;
}

}

PlatformNode::PlatformNode(kelData::ObjectId id, PlatformClamping* clamping)
  : EntityNode(kelData::PLATFORM, id, new Locator),
    clamping_(clamping),
    modelLocator_(new LocatorNode(getLocator(), Locator::COMP_ALL)),
    model_(new PlatformModelNode),
    track_(new TrackHistoryNode),
    rcsNode_(new RcsNode),
    rcsLocator_(new LocatorNode),
    highlight_(new CircleHighlightNode(model_.get())),
    highlightLocator_(new LocatorNode)
{
  setName("PlatformNode");
  takePrefs_();
  modelLocator_->addChild(model_);
  addChild(modelLocator_);
  addChild(track_);
  rcsLocator_->addChild(rcsNode_);
  highlightLocator_->addChild(highlight_);
}

PlatformNode::~PlatformNode() = default;

std::string PlatformNode::createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const
{
  return content.createString(prefs_, update_, fields);
}

void PlatformNode::takePrefs_()
{
  clamps_ = clamping_ && PlatformClamping::clamps(prefs_);
  drawn_ = drawnBy_(prefs_.commonprefs());
}

void PlatformNode::loadRcs_()
{
  rcsFile_ = prefs_.rcsfile();
  rcs_.reset();
  if (rcsFile_.empty())
    return;
  const std::string path = Registry::instance()->findOtherFile(rcsFile_);
  if (path.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not find the radar cross-section file \"" << rcsFile_
                                               << "\" of platform " << getEntityName() << std::endl;
    return;
  }
  rcs_.reset(kelCore::RcsFileParser::loadRCSFile(path));
  if (!rcs_)
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not load the radar cross-section file \"" << path
                                               << "\" of platform " << getEntityName() << std::endl;
}

void PlatformNode::carry_(LocatorNode& carrier, unsigned int components, bool drawn)
{
  if (drawn == containsNode(&carrier))
    return;
  carrier.setLocator(drawn ? getLocator() : nullptr, components);
  if (drawn)
    addChild(&carrier);
  else
    removeChild(&carrier);
}

bool PlatformNode::drawnByBatchOnly_() const
{
  // The children are then the model's locator, carrying the model, and the track node, which holds nothing.
  return model_->drawsNothing() && onlyOwnParts_();
}

bool PlatformNode::onlyOwnParts_() const
{
  if (!ownPartsKnown_)
  {
    ownPartsOnly_ = getNumChildren() == 2;
    ownPartsKnown_ = true;
  }
  return ownPartsOnly_;
}

void PlatformNode::childInserted(unsigned int)
{
  ownPartsKnown_ = false;
}

void PlatformNode::childRemoved(unsigned int, unsigned int)
{
  ownPartsKnown_ = false;
}

osg::BoundingSphere PlatformNode::computeBound() const
{
  // As the model's bound carried by its locator, without walking them nor taking the model locator's
  // matrix: its origin is the locator's position.
  if (drawnByBatchOnly_())
    return osg::BoundingSphere(osg::Vec3f(getLocator()->getLocatorPosition()), 0.0f);
  return EntityNode::computeBound();
}

void PlatformNode::accept(osg::NodeVisitor& nv)
{
  if (nv.getVisitorType() == osg::NodeVisitor::CULL_VISITOR && drawnByBatchOnly_())
    return;
  EntityNode::accept(nv);
}

void PlatformNode::prefetchUpdate() const
{
  kelCore::prefetch(&update_);
  kelCore::prefetch(getLocator());
  modelLocator_->prefetchChange();
  model_->prefetchLook();
}

void PlatformNode::prefetchDrawing() const
{
  getLocator()->prefetchPosition();
  model_->prefetchLook();
  getLabel()->prefetchLook();
  track_->prefetchDrawing();
}

void PlatformNode::updateFromDataStore(const kelData::DataStore& store, bool prefsChanged)
{
  // Asked for now, to come while the platform moves.
  getLocator()->prefetchCallbacks();
  trackDue_.reset();
  const kelData::DataStore::PlatformUpdateSlice* slice = store.platformUpdateSlice(getId());
  if (!slice)
    return;
  if (prefsChanged)
  {
    kelData::DataStore::Transaction txn;
    const kelData::PlatformPrefs* prefs = store.platformPrefs(getId(), &txn);
    if (!prefs)
      return;
    prefs_ = *prefs;
    takePrefs_();
    applyName_(prefs_.commonprefs());
    model_->setPrefs(prefs_);
    // What the model shows makes the bound, and its changes stop at the model's locator node.
    dirtyBound();
    if (prefs_.rcsfile() != rcsFile_)
      loadRcs_();
    rcsNode_->update(rcs_.get(), prefs_);
    carry_(*rcsLocator_, Locator::COMP_ALL, rcsNode_->isDrawn());
    highlight_->update(prefs_);
    carry_(*highlightLocator_, Locator::COMP_POSITION, highlight_->isDrawn());
    track_->setPrefs(prefs_.trackprefs(), EntityGeometry::colorOf(prefs_.commonprefs()));
    if (clamping_ && PlatformClamping::clampsPosition(prefs_))
      track_->setPointClamp([this](osg::Vec3d& point) {
        kelCore::Vec3 ecef(point.x(), point.y(), point.z());
        clamping_->clampPosition(prefs_, ecef);
        point.set(ecef.x(), ecef.y(), ecef.z());
      });
    else
      track_->setPointClamp(nullptr);
  }

  const kelData::PlatformUpdate* current = slice->current();
  const bool active = current && hasPosition(*current);
  // New preferences may clamp the platform otherwise.
  const bool moved = active && (!hasUpdate_ || prefsChanged || !samePlace(*current, update_));
  if (moved)
  {
    // Orientation left unset keeps the last one.
    kelCore::Coordinate coordinate(kelCore::COORD_SYS_ECEF, kelCore::Vec3(current->x(), current->y(), current->z()));
    if (hasOrientation(*current))
      coordinate.setOrientation(current->psi(), current->theta(), current->phi());
    else if (hasUpdate_)
      coordinate.setOrientation(orientation_);
    if (clamps_)
    {
      const kelCore::Vec3 velocity(current->vx(), current->vy(), current->vz());
      const bool hasVelocity = current->vx() != FLT_MAX && current->vy() != FLT_MAX && current->vz() != FLT_MAX;
      clamping_->apply(prefs_, hasVelocity ? &velocity : nullptr, coordinate);
    }
    update_ = *current;
    hasUpdate_ = true;
    getLocator()->setCoordinate(coordinate, current->time());
    // The bound may be made from the position (see computeBound) rather than from the children,
    // which then tell nothing of the move. Only this node's is made dirty: the scenario manager, its
    // parent, makes its own dirty after every update.
    _boundingSphereComputed = false;
    if (coordinate.hasOrientation())
      orientation_ = coordinate.orientation();
    else
    {
      kelCore::Coordinate drawn;
      getLocator()->getCoordinate(&drawn);
      orientation_ = drawn.orientation();
    }
  }
  if (modelLocator_->getComponents() != model_->getLocatorComponents())
    modelLocator_->setLocator(getLocator(), model_->getLocatorComponents());
  // The bound a move made dirty is made again now, while what it reads is at hand, rather than when
  // the scene's bound is next asked for.
  getBound();
  applyVisibility_(active, drawn_);
  updateLabel_(prefsChanged);
  if (!isVisible())
    return;
  trackDue_ = TrackDue{slice, store.updateTime(), getLocator()->getLocatorPosition()};
}

void PlatformNode::updateTrack()
{
  if (!trackDue_)
    return;
  track_->update(*trackDue_->slice, trackDue_->time, trackDue_->position);
  trackDue_.reset();
}

bool PlatformNode::trackClampedToTerrain() const
{
  return track_->clampsPoints();
}

}
