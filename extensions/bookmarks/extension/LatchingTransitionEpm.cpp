/*
 * Defers eye moves and forwards everything else at once. Both applyEyePositionToPort and
 * moveToEyePosition end in the pending_ map, and each request queues a call to the owner's slot.
 * commit then empties the map and carries the moves out on the wrapped manager, so several
 * requests for one view between two commits cost a single move.
 */
#include "extensions/bookmarks/extension/LatchingTransitionEpm.h"

#include <QMetaObject>
#include <QObject>

namespace Orvane { namespace BookmarkEvents {

// The wrapped manager must not be null, since calls go to it unchecked. The owner is only pointed
// to.
LatchingTransitionEpm::LatchingTransitionEpm(std::shared_ptr<kelVis::EyePositionManager> wrapped,
  QObject* owner)
  : wrapped_(std::move(wrapped)),
    owner_(owner)
{
}

LatchingTransitionEpm::~LatchingTransitionEpm() = default;

void LatchingTransitionEpm::reset() { wrapped_->reset(); }
void LatchingTransitionEpm::addCallback(EyePositionCallbackPtr callback) { wrapped_->addCallback(std::move(callback)); }
void LatchingTransitionEpm::removeCallback(EyePositionCallbackPtr callback) { wrapped_->removeCallback(std::move(callback)); }

kelVis::EyePosition* LatchingTransitionEpm::createEyePosition(const std::string& name)
{
  return wrapped_->createEyePosition(name);
}

int LatchingTransitionEpm::applyEyePosition(const std::string& name, kelVis::View* view)
{
  // Not latched: a move already waiting for this view is still carried out afterwards, at the next
  // commit.
  return wrapped_->applyEyePosition(name, view);
}

int LatchingTransitionEpm::loadFile(const std::string& fileName) { return wrapped_->loadFile(fileName); }
int LatchingTransitionEpm::loadFile(std::istream& input) { return wrapped_->loadFile(input); }
int LatchingTransitionEpm::saveFile(const std::string& fileName) { return wrapped_->saveFile(fileName); }

int LatchingTransitionEpm::saveFile(std::ostream& output, bool includeInsets)
{
  return wrapped_->saveFile(output, includeInsets);
}

std::string LatchingTransitionEpm::eyePositionString(kelVis::View* view) const
{
  return wrapped_->eyePositionString(view);
}

std::string LatchingTransitionEpm::insetString(kelVis::View* view) const { return wrapped_->insetString(view); }

int LatchingTransitionEpm::cycleEyeView(kelVis::View* view, bool forward)
{
  return wrapped_->cycleEyeView(view, forward);
}

kelVis::EyePosition* LatchingTransitionEpm::eyePositionByName(const std::string& name) const
{
  return wrapped_->eyePositionByName(name);
}

int LatchingTransitionEpm::applyEyePositionToPort(kelVis::EyePosition* eyePosition, kelVis::View* view)
{
  // Zero seconds share the latch with timed moves, so whichever was requested last for the view
  // wins.
  return moveToEyePosition(eyePosition, view, 0.0);
}

int LatchingTransitionEpm::removeEyePosition(kelVis::EyePosition* eyePosition)
{
  return wrapped_->removeEyePosition(eyePosition);
}

int LatchingTransitionEpm::removeEyePosition(const std::string& name) { return wrapped_->removeEyePosition(name); }

int LatchingTransitionEpm::moveToEyePosition(kelVis::EyePosition* eyePosition, kelVis::View* view, double seconds)
{
  // A move to P over 2.0 seconds, then one to Q over 0.0 for the same view, leaves only Q with
  // 0.0. Just the pointers are kept, so both objects must still exist at the commit.
  pending_[view] = EyePositionTransitionData{eyePosition, seconds};
  // A commit with nothing latched does nothing, so this call is harmless after the clock's commit.
  QMetaObject::invokeMethod(owner_, "commitEyeTransitions", Qt::QueuedConnection);
  // Zero means latched, not moved; the host's own result comes later and is not passed back.
  return 0;
}

void LatchingTransitionEpm::getEyePositions(std::vector<kelVis::EyePosition*>& eyePositions) const
{
  wrapped_->getEyePositions(eyePositions);
}

std::vector<std::string> LatchingTransitionEpm::tetherNames(const kelVis::EyePosition& eyePosition) const
{
  return wrapped_->tetherNames(eyePosition);
}

std::string LatchingTransitionEpm::watchName(const kelVis::EyePosition& eyePosition) const
{
  return wrapped_->watchName(eyePosition);
}

void LatchingTransitionEpm::commit()
{
  // Taken first: a host manager that requests another move while moving latches it for the next commit.
  std::map<kelVis::View*, EyePositionTransitionData> moves;
  // Requests for three views queue three calls: the first to run moves all three views, and the
  // other two find the map empty.
  moves.swap(pending_);
  for (const auto& move : moves)
    wrapped_->moveToEyePosition(move.second.eyePosition, move.first, move.second.duration);
}

} }
