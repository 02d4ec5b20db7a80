#pragma once

#include <QObject>
#include <osg/ref_ptr>

class QAction;
namespace kelQt { class BoundColorSetting; class BoundIntegerSetting; }
namespace kelVis { class View; }
namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace Gui {

/**
 * The per-view camera commands of the main window and the focus borders of the views: the
 * checkable "Overhead" and "Cockpit Mode" actions, which act on the focused view and show its
 * state (disabled while no view has focus); seven key-pad hot keys that shift the focused view's
 * position offset by 1 along x, y or z, or reset it; and the border colour and thickness of focused
 * and unfocused inset views, pushed to the focus manager whenever their settings change. The
 * border colours are set back to white (unfocused) and yellow (focused) at every start. GUI thread
 * only.
 */
class ViewSupport : public QObject
{
  Q_OBJECT

public:
  /// Everything acted on comes from the provider, which must outlive this object.
  explicit ViewSupport(Extensions::ServiceProvider* provider);
  ~ViewSupport() override;

public slots:
  /// Switches the focused view's overhead mode.
  void toggleOverhead(bool on);
  /// Locks the focused view's eye to its tethered platform, or ends cockpit mode.
  void toggleCockpitMode();
  void xOffsetDown();
  void yOffsetDown();
  void zOffsetDown();
  void xOffsetUp();
  void yOffsetUp();
  void zOffsetUp();
  /// Sets the focused view's position offset back to zero.
  void resetOffset();

private slots:
  void updateUnfocusedBorderProperties_();
  void updateFocusedBorderProperties_();

private:
  class FocusCallback;
  class ViewManagerCallback;
  class ViewCallback;

  void createOffsetAction_(const QString& text, int key, void (ViewSupport::*slot)());
  kelVis::View* focusedView_() const;
  void fixActionsForView_(kelVis::View* view);
  void applyPosOffsetDelta_(double dx, double dy, double dz);

  Extensions::ServiceProvider* provider_;
  osg::ref_ptr<FocusCallback> focusCallback_;
  osg::ref_ptr<ViewCallback> viewCallback_;
  osg::ref_ptr<ViewManagerCallback> viewManagerCallback_;
  QAction* overheadAction_ = nullptr;
  QAction* cockpitAction_ = nullptr;
  kelQt::BoundColorSetting* unfocusedBorderColor_ = nullptr;
  kelQt::BoundIntegerSetting* unfocusedBorderThickness_ = nullptr;
  kelQt::BoundColorSetting* focusedBorderColor_ = nullptr;
  kelQt::BoundIntegerSetting* focusedBorderThickness_ = nullptr;
};

} }
