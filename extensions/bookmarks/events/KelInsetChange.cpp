/*
 * Shows or hides a view found by name, and keeps that name in step with the view manager. Two
 * small observers forward renames, additions and removals to the event; subscribe_ registers them
 * from both constructors, and the destructor takes them off again. No view pointer is kept:
 * validity, list text and execution each look the name up anew, so a removed view leaves nothing
 * dangling. Changes from outside are reported through the signal provider.
 */
#include "extensions/bookmarks/events/KelInsetChange.h"

#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/InsetChangeFrame.h"
#include "extensions/bookmarks/events/KelSignalProviders.h"
#include "extensions/bookmarks/extension/InsetRenameMonitor.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"

namespace Orvane { namespace BookmarkEvents {

/// Hands the renames of views to the event.
class KelInsetChange::RenameObserver : public InsetRenameObserver
{
public:
  explicit RenameObserver(KelInsetChange& event) : event_(event) {}
  void insetRenamed(kelVis::View& view, const std::string& oldName) override { event_.insetRenamed_(view, oldName); }

private:
  KelInsetChange& event_;
};

/// Hands the views added to and removed from the view manager to the event.
class KelInsetChange::TopLevelInsetChange : public kelVis::ViewManager::Callback
{
public:
  explicit TopLevelInsetChange(KelInsetChange& event) : event_(event) {}
  // The event type is ignored. Whatever the manager reports about a view is passed on, and
  // insetAddRemove_ picks out its own by name.
  void operator()(kelVis::View* view, const EventType&) override
  {
    if (view)
      event_.insetAddRemove_(*view);
  }

private:
  KelInsetChange& event_;
};

KelInsetChange::KelInsetChange(kelVis::ViewManager& viewManager, KelInsetSignalProvider& provider,
  InsetRenameMonitor& monitor)
  : viewManager_(viewManager),
    signals_(provider),
    monitor_(monitor)
{
  subscribe_();
}

KelInsetChange::KelInsetChange(const KelInsetChange& other)
  : InsetChange(other),
    viewManager_(other.viewManager_),
    signals_(other.signals_),
    monitor_(other.monitor_)
{
  // The copy needs observers that refer to itself; those of the other event would go on calling
  // the other event.
  subscribe_();
}

KelInsetChange::~KelInsetChange()
{
  // Both observers hold a plain reference to this event, so they must be off the two lists before
  // it is gone; a later callback would reach a destroyed object.
  monitor_.removeRenameObserver(renameObserver_);
  viewManager_.removeCallback(viewCallback_.get());
}

void KelInsetChange::subscribe_()
{
  renameObserver_ = std::make_shared<RenameObserver>(*this);
  monitor_.addRenameObserver(renameObserver_);
  viewCallback_ = new TopLevelInsetChange(*this);
  viewManager_.addCallback(viewCallback_.get());
}

Ternelo2::BookmarkEvents::BMEvent* KelInsetChange::clone() const
{
  return new KelInsetChange(*this);
}

bool KelInsetChange::isEventValid() const
{
  return !insetName_.empty() && viewManager_.getViewByName(insetName_) != nullptr;
}

std::string KelInsetChange::userTextString() const
{
  // The parentheses are needed because + binds tighter than ?:, and without them the name would be
  // added to the "Off" text alone. For a missing view "Radar" the result is "Inset Off: Radar
  // (N/A: Inset not found)".
  std::string text = (show_ ? "Inset On: " : "Inset Off: ") + insetName_;
  if (insetName_.empty())
    text += "Inset not specified";
  else if (!viewManager_.getViewByName(insetName_))
    text += " (N/A: Inset not found)";
  return text;
}

void KelInsetChange::constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  new InsetChangeFrame(parent, viewManager_, signals_, provider);
}

void KelInsetChange::populateFrame(QWidget* parent) const
{
  InsetChangeFrame* frame = frameOf<InsetChangeFrame>(parent);
  if (!frame)
    return;
  frame->setName(QString::fromStdString(insetName_));
  frame->setDraw(show_);
}

void KelInsetChange::updateFromFrame(QWidget* parent)
{
  const InsetChangeFrame* frame = frameOf<InsetChangeFrame>(parent);
  if (!frame)
    return;
  insetName_ = frame->name().toStdString();
  show_ = frame->draw();
}

bool KelInsetChange::isGuiValid(QWidget* parent) const
{
  const InsetChangeFrame* frame = frameOf<InsetChangeFrame>(parent);
  return frame && !frame->name().isEmpty();
}

bool KelInsetChange::executeInsetVisible(const std::string& insetName, bool show)
{
  kelVis::View* view = viewManager_.getViewByName(insetName);
  if (!view)
    return false;
  view->setVisible(show);
  return true;
}

void KelInsetChange::insetRenamed_(kelVis::View& view, const std::string& oldName)
{
  // The view already carries its new name here, so the match is made on the old one. When "Radar"
  // becomes "Radar 2", an event for "Radar" takes over "Radar 2" before it signals, and listeners
  // read the new name.
  if (insetName_ != oldName)
    return;
  insetName_ = view.getName();
  signals_.emitDataExternallyChanged(this);
}

void KelInsetChange::insetAddRemove_(kelVis::View& view)
{
  // There is no state to update, since isEventValid searches by name each time; the signal is
  // enough to have the changed validity shown.
  if (view.getName() == insetName_)
    signals_.emitDataExternallyChanged(this);
}

} }
