#pragma once

#include <memory>
#include <osg/ref_ptr>
#include "plugins/common/bookmarks/InsetChange.h"

namespace kelVis { class View; class ViewManager; }

namespace Orvane { namespace BookmarkEvents {

class InsetRenameMonitor;
class KelInsetSignalProvider;

/**
 * The inset bookmark in the program: shows or hides the inset view of its name in the main
 * view's view manager. It follows renames of its inset, and has its row redrawn when its inset
 * is renamed, added or removed; without a view of its name it is not valid. Its editor is an
 * InsetChangeFrame.
 */
class KelInsetChange : public Ternelo2::BookmarkEvents::InsetChange
{
public:
  /// The view manager, provider and monitor are not owned; they outlive every event.
  KelInsetChange(kelVis::ViewManager& viewManager, KelInsetSignalProvider& provider, InsetRenameMonitor& monitor);
  /// A copy with subscriptions of its own.
  KelInsetChange(const KelInsetChange& other);
  ~KelInsetChange() override;

  BMEvent* clone() const override;
  bool isEventValid() const override;
  std::string userTextString() const override;
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  bool isGuiValid(QWidget* parent) const override;
  bool executeInsetVisible(const std::string& insetName, bool show) override;

private:
  class RenameObserver;
  class TopLevelInsetChange;

  void subscribe_();
  void insetRenamed_(kelVis::View& view, const std::string& oldName);
  void insetAddRemove_(kelVis::View& view);

  kelVis::ViewManager& viewManager_;
  KelInsetSignalProvider& signals_;
  InsetRenameMonitor& monitor_;
  std::shared_ptr<RenameObserver> renameObserver_;
  osg::ref_ptr<TopLevelInsetChange> viewCallback_;
};

} }
