#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include <osg/ref_ptr>
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"

namespace Orvane { namespace BookmarkEvents {

/// Hears that a view was renamed.
class InsetRenameObserver
{
public:
  virtual ~InsetRenameObserver() = default;
  /// The view now carries its new name; `oldName` is the one it had.
  virtual void insetRenamed(kelVis::View& view, const std::string& oldName) = 0;
};

/// Keeps one view name current: a name equal to the old name becomes the new one.
class StringUpdateInsetRenameObserver : public InsetRenameObserver
{
public:
  /// The string is not owned and outlives the observer's registration.
  explicit StringUpdateInsetRenameObserver(std::string* name);
  void insetRenamed(kelVis::View& view, const std::string& oldName) override;

private:
  std::string* name_;
};

/**
 * Watches every view of a view manager (the views drawn over a host as its HUD excepted), remembers each one's last
 * known name and tells its observers, in registration order, the old name on every rename. Register
 * it as a callback of the view manager so that views added later are watched too. GUI thread only.
 */
class InsetRenameMonitor : public kelVis::ViewManager::Callback
{
public:
  InsetRenameMonitor();

  /// Watches every view the manager has now.
  void init(kelVis::ViewManager& manager);
  void addRenameObserver(std::shared_ptr<InsetRenameObserver> observer);
  /// Removes every registration of that observer.
  void removeRenameObserver(std::shared_ptr<InsetRenameObserver> observer);

  void operator()(kelVis::View* view, const kelVis::ViewManager::Callback::EventType& event) override;

protected:
  ~InsetRenameMonitor() override;

private:
  class ViewObserver;

  void attachToView_(kelVis::View* view);
  void removeFromView_(kelVis::View* view);
  void viewRenamed_(kelVis::View* view);

  std::map<kelVis::View*, std::string> names_;
  std::vector<std::shared_ptr<InsetRenameObserver>> observers_;
  osg::ref_ptr<ViewObserver> viewObserver_;
};

} }
