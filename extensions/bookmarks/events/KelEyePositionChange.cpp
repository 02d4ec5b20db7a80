/*
 * Binds a bookmark's eye position and viewport names to live objects and keeps them in step. Three
 * small listeners forward notices from the eye position manager, the rename monitor and the view
 * manager to private handlers, which update the names or resolved_ and then emit
 * emitDataExternallyChanged(). The eye position is cached in resolved_ for validity, text and
 * editor, while the viewport is looked up by name at each use. Each listener holds a plain
 * reference to its event, so every constructor has to subscribe and the destructor has to
 * unsubscribe.
 */
#include "extensions/bookmarks/events/KelEyePositionChange.h"

#include "extensions/bookmarks/events/EyePositionChangeFrame.h"
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "extensions/bookmarks/extension/InsetRenameMonitor.h"
#include "kelVis/EyePositionManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"

namespace Orvane { namespace BookmarkEvents {

/// Hands the eye positions added, removed and renamed to the event.
class KelEyePositionChange::EyePosListener : public kelVis::EyePositionManager::EyePositionCallback
{
public:
  explicit EyePosListener(KelEyePositionChange& event) : event_(event) {}
  void operator()(kelVis::EyePosition* eyePosition, EventType type) override
  {
    event_.eyePositionUpdate_(eyePosition, type);
  }

private:
  KelEyePositionChange& event_;
};

/// Hands the renames of views to the event.
class KelEyePositionChange::RenameObserver : public InsetRenameObserver
{
public:
  explicit RenameObserver(KelEyePositionChange& event) : event_(event) {}
  void insetRenamed(kelVis::View& view, const std::string& oldName) override { event_.insetRenamed_(view, oldName); }

private:
  KelEyePositionChange& event_;
};

/// Hands the views added to and removed from the view manager to the event.
class KelEyePositionChange::TopLevelInsetChange : public kelVis::ViewManager::Callback
{
public:
  explicit TopLevelInsetChange(KelEyePositionChange& event) : event_(event) {}
  void operator()(kelVis::View* view, const EventType&) override
  {
    // The kind of change is not looked at: whether a view came or went, the event only has to
    // compare its name.
    if (view)
      event_.insetAddRemove_(*view);
  }

private:
  KelEyePositionChange& event_;
};

KelEyePositionChange::KelEyePositionChange(KelEyePositionSignalProvider& provider, kelVis::View& mainView,
  const std::shared_ptr<kelVis::EyePositionManager>& manager, InsetRenameMonitor& monitor)
  : manager_(manager),
    mainView_(mainView),
    signals_(provider),
    monitor_(monitor)
{
  subscribe_();
}

// Copying the listener members as well would leave them reporting to the other event, so they are
// left empty here and subscribe_() makes new ones.
KelEyePositionChange::KelEyePositionChange(const KelEyePositionChange& other)
  : EyePositionChange(other),
    manager_(other.manager_),
    mainView_(other.mainView_),
    resolved_(other.resolved_),
    signals_(other.signals_),
    monitor_(other.monitor_)
{
  subscribe_();
}

KelEyePositionChange::~KelEyePositionChange()
{
  monitor_.removeRenameObserver(renameObserver_);
  // The same test as in subscribe_(): without a manager no listener was made.
  if (manager_)
    manager_->removeCallback(listener_);
  if (kelVis::ViewManager* views = mainView_.getViewManager())
    views->removeCallback(viewCallback_.get());
}

void KelEyePositionChange::subscribe_()
{
  renameObserver_ = std::make_shared<RenameObserver>(*this);
  monitor_.addRenameObserver(renameObserver_);
  viewCallback_ = new TopLevelInsetChange(*this);
  if (kelVis::ViewManager* views = mainView_.getViewManager())
    views->addCallback(viewCallback_.get());
  if (!manager_)
    return;
  listener_ = std::make_shared<EyePosListener>(*this);
  manager_->addCallback(listener_);
  // Gives a copy of an unresolved event another chance to find its eye position.
  if (!resolved_ && !eyePositionName_.empty())
    resolved_ = manager_->eyePositionByName(eyePositionName_);
}

Ternelo2::BookmarkEvents::BMEvent* KelEyePositionChange::clone() const
{
  return new KelEyePositionChange(*this);
}

kelVis::View* KelEyePositionChange::viewportView_() const
{
  // The view is never stored, so a removed view leaves no stale pointer behind.
  kelVis::ViewManager* views = mainView_.getViewManager();
  return views && !viewport_.empty() ? views->getViewByName(viewport_) : nullptr;
}

bool KelEyePositionChange::viewportMissing_() const
{
  // Without a view manager the name cannot be checked and does not count as missing.
  return !viewport_.empty() && mainView_.getViewManager() && !viewportView_();
}

bool KelEyePositionChange::isEventValid() const
{
  return resolved_ && !viewportMissing_();
}

std::string KelEyePositionChange::userTextString() const
{
  // With eye position Tower unresolved and viewport Left missing, the row reads "Tower (N/A:
  // EyePos not found)", the duration, then "[Left (N/A: Viewport not found)]".
  std::string text = eyePositionName_;
  if (!resolved_)
    text += " (N/A: EyePos not found)";
  text += ": " + std::to_string(duration_) + " sec";
  if (!viewport_.empty())
  {
    text += " [" + viewport_;
    if (viewportMissing_())
      text += " (N/A: Viewport not found)";
    text += "]";
  }
  return text;
}

void KelEyePositionChange::resolve_()
{
  // The result replaces the old one even when it is null, so a new name never keeps the eye
  // position of the former name.
  if (manager_)
    resolved_ = manager_->eyePositionByName(eyePositionName_);
}

void KelEyePositionChange::setText(const std::string& text, const UTILS::FilenameFormatter* formatter)
{
  EyePositionChange::setText(text, formatter);
  // Has to follow the base call, which reads the name that is looked up here.
  resolve_();
}

void KelEyePositionChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter)
{
  EyePositionChange::fromXml(element, formatter);
  resolve_();
}

void KelEyePositionChange::constructFrame(QWidget* parent,
  Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  new EyePositionChangeFrame(parent, mainView_.getViewManager(), manager_, signals_, provider);
}

void KelEyePositionChange::populateFrame(QWidget* parent) const
{
  EyePositionChangeFrame* frame = frameOf<EyePositionChangeFrame>(parent);
  if (!frame)
    return;
  frame->populateViews();
  frame->setEyePosition(resolved_);
  frame->setDuration(duration_);
  frame->setViewportName(QString::fromStdString(viewport_));
}

void KelEyePositionChange::updateFromFrame(QWidget* parent)
{
  const EyePositionChangeFrame* frame = frameOf<EyePositionChangeFrame>(parent);
  if (!frame)
    return;
  resolved_ = frame->eyePosition();
  // With nothing chosen the old name is kept, so an eye position added under it later can still
  // resolve the event.
  if (resolved_)
    eyePositionName_ = resolved_->name();
  duration_ = frame->duration();
  viewport_ = frame->viewportName().toStdString();
}

bool KelEyePositionChange::isGuiValid(QWidget* parent) const
{
  const EyePositionChangeFrame* frame = frameOf<EyePositionChangeFrame>(parent);
  return frame && frame->eyePosition();
}

bool KelEyePositionChange::transitionEyePosition(double seconds)
{
  if (!manager_)
    return false;
  // Looked up anew: the resolved one may have gone since the last notice.
  kelVis::EyePosition* eyePosition = manager_->eyePositionByName(eyePositionName_);
  if (!eyePosition)
    return false;
  kelVis::View* target = viewportView_();
  // An empty or missing viewport falls back to the main view, so the move takes place even where
  // viewportMissing_() is true.
  manager_->moveToEyePosition(eyePosition, target ? target : &mainView_, seconds);
  return true;
}

void KelEyePositionChange::eyePositionUpdate_(kelVis::EyePosition* eyePosition, int event)
{
  using Callback = kelVis::EyePositionManager::EyePositionCallback;
  if (!eyePosition)
    return;
  switch (event)
  {
  // The name decides here, and a newly added eye position replaces one already resolved.
  case Callback::ADDED:
    if (eyePosition->name() != eyePositionName_)
      return;
    resolved_ = eyePosition;
    break;
  // Compared by pointer, not by name. The name stays, so adding an eye position of that name again
  // restores the link.
  case Callback::REMOVED:
    if (eyePosition != resolved_)
      return;
    resolved_ = nullptr;
    break;
  // Two renames matter. If the resolved Tower becomes Harbour, the stored name follows; if nothing
  // is resolved and some other eye position becomes Tower, it is adopted.
  case Callback::RENAMED:
    if (eyePosition == resolved_)
      eyePositionName_ = eyePosition->name();
    else if (!resolved_ && eyePosition->name() == eyePositionName_)
      resolved_ = eyePosition;
    else
      return;
    break;
  default:
    return;
  }
  // Reached only when the name or the resolved eye position was set; the other cases have
  // returned.
  signals_.emitDataExternallyChanged(this);
}

void KelEyePositionChange::insetRenamed_(kelVis::View& view, const std::string& oldName)
{
  if (viewport_ != oldName)
    return;
  viewport_ = view.getName();
  signals_.emitDataExternallyChanged(this);
}

void KelEyePositionChange::insetAddRemove_(kelVis::View& view)
{
  // Nothing is stored to update: the notice makes the row ask again whether the viewport exists.
  if (view.getName() == viewport_)
    signals_.emitDataExternallyChanged(this);
}

} }
