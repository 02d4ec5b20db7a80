/*
 * Turns a view's rename event, which carries only the view, into a notification that also carries
 * the earlier name. The names_ map supplies that name: an entry is made when a view is attached,
 * replaced at a rename and erased on removal. An entry exists as long as viewObserver_ is
 * registered on its view. init covers the views already present, the manager's events those that
 * come and go later.
 */
#include "extensions/bookmarks/extension/InsetRenameMonitor.h"

#include <algorithm>

namespace Orvane { namespace BookmarkEvents {

namespace {

/// A view drawn over its host as a HUD has no name of its own that bookmarks follow.
bool isWatched(const kelVis::View* view)
{
  // Null counts as not watched, so the callers need no check of their own.
  return view && view->type() != kelVis::View::VIEW_SUPERHUD;
}

}

StringUpdateInsetRenameObserver::StringUpdateInsetRenameObserver(std::string* name)
  : name_(name)
{
}

void StringUpdateInsetRenameObserver::insetRenamed(kelVis::View& view, const std::string& oldName)
{
  // The string follows a chain of renames, "A" to "B" to "C", but is left alone once it holds some
  // other name.
  if (*name_ == oldName)
    *name_ = view.getName();
}

/// Passes the renames of the watched views to the monitor.
class InsetRenameMonitor::ViewObserver : public kelVis::View::Callback
{
public:
  explicit ViewObserver(InsetRenameMonitor& monitor) : monitor_(monitor) {}

  void operator()(kelVis::View* view, const kelVis::View::Callback::EventType& event) override
  {
    if (event == kelVis::View::Callback::VIEW_NAME_CHANGE)
      monitor_.viewRenamed_(view);
  }

private:
  InsetRenameMonitor& monitor_;
};

InsetRenameMonitor::InsetRenameMonitor()
  : viewObserver_(new ViewObserver(*this))
{
}

InsetRenameMonitor::~InsetRenameMonitor()
{
  // The view observer holds a plain reference to this monitor, so it has to leave the remaining
  // views before the monitor is gone.
  for (const auto& entry : names_)
    entry.first->removeCallback(viewObserver_.get());
}

void InsetRenameMonitor::init(kelVis::ViewManager& manager)
{
  std::vector<kelVis::View*> views;
  manager.getViews(views);
  for (kelVis::View* view : views)
  {
    if (isWatched(view))
      attachToView_(view);
  }
}

void InsetRenameMonitor::addRenameObserver(std::shared_ptr<InsetRenameObserver> observer)
{
  observers_.push_back(std::move(observer));
}

void InsetRenameMonitor::removeRenameObserver(std::shared_ptr<InsetRenameObserver> observer)
{
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void InsetRenameMonitor::operator()(kelVis::View* view, const kelVis::ViewManager::Callback::EventType& event)
{
  if (!isWatched(view))
    return;
  if (event == kelVis::ViewManager::Callback::VIEW_ADDED)
    attachToView_(view);
  else if (event == kelVis::ViewManager::Callback::VIEW_REMOVED)
    removeFromView_(view);
}

void InsetRenameMonitor::attachToView_(kelVis::View* view)
{
  names_[view] = view->getName();
  view->addCallback(viewObserver_.get());
}

void InsetRenameMonitor::removeFromView_(kelVis::View* view)
{
  view->removeCallback(viewObserver_.get());
  names_.erase(view);
}

void InsetRenameMonitor::viewRenamed_(kelVis::View* view)
{
  const auto found = names_.find(view);
  if (found == names_.end())
    return;
  const std::string oldName = found->second;
  // Stored before the observers are told, so a further rename made by one of them starts from the
  // current name.
  found->second = view->getName();
  // A copy: an observer may register or remove observers while it is told.
  const std::vector<std::shared_ptr<InsetRenameObserver>> observers = observers_;
  for (const auto& observer : observers)
    observer->insetRenamed(*view, oldName);
}

} }
