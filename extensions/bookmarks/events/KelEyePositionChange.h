#pragma once

#include <memory>
#include <osg/ref_ptr>
#include "plugins/common/bookmarks/EyePositionChange.h"

namespace kelVis { class EyePosition; class EyePositionManager; class View; }

namespace Orvane { namespace BookmarkEvents {

class InsetRenameMonitor;
class KelEyePositionSignalProvider;

/**
 * The eye-position bookmark in the program: moves the main view, or the view of its viewport
 * name, to the saved eye position of its name. It keeps the eye position its name resolves to,
 * follows renames of that eye position and of its viewport, and has its row redrawn when either
 * changes; without a resolved eye position, or with a viewport no view bears, it is not valid.
 * Its editor is an EyePositionChangeFrame.
 */
class KelEyePositionChange : public Ternelo2::BookmarkEvents::EyePositionChange
{
public:
  /// The provider, view and monitor are not owned and outlive every event; the manager may be empty.
  KelEyePositionChange(KelEyePositionSignalProvider& provider, kelVis::View& mainView,
    const std::shared_ptr<kelVis::EyePositionManager>& manager, InsetRenameMonitor& monitor);
  /// A copy with subscriptions of its own.
  KelEyePositionChange(const KelEyePositionChange& other);
  ~KelEyePositionChange() override;

  BMEvent* clone() const override;
  bool isEventValid() const override;
  std::string userTextString() const override;
  void setText(const std::string& text, const UTILS::FilenameFormatter* formatter) override;
  void fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter) override;
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  bool isGuiValid(QWidget* parent) const override;
  bool transitionEyePosition(double seconds) override;

private:
  class EyePosListener;
  class RenameObserver;
  class TopLevelInsetChange;

  void subscribe_();
  /// The view of the viewport name, null when the name is empty, the main view has no view
  /// manager or no view bears the name.
  kelVis::View* viewportView_() const;
  /// Whether the viewport name counts and no view bears it.
  bool viewportMissing_() const;
  void resolve_();
  void eyePositionUpdate_(kelVis::EyePosition* eyePosition, int event);
  void insetRenamed_(kelVis::View& view, const std::string& oldName);
  void insetAddRemove_(kelVis::View& view);

  std::shared_ptr<kelVis::EyePositionManager> manager_;
  kelVis::View& mainView_;
  kelVis::EyePosition* resolved_ = nullptr;
  KelEyePositionSignalProvider& signals_;
  std::shared_ptr<EyePosListener> listener_;
  InsetRenameMonitor& monitor_;
  std::shared_ptr<RenameObserver> renameObserver_;
  osg::ref_ptr<TopLevelInsetChange> viewCallback_;
};

} }
