/*
 * Gives the focused view its overhead and cockpit switches and its keypad offset commands, and
 * passes the border settings to the focus manager. Commands look up the focused view when they run
 * and do nothing without one. State flows back through callbacks: a change of focus or mode leads
 * to fixActionsForView_, which makes the two check marks show the view's own state. The callbacks
 * hold plain pointers to this object, so the destructor takes them off again through the provider,
 * which must still be usable then.
 */
#include "app/mainwindow/ViewSupport.h"

#include <vector>
#include <QAction>
#include <QMainWindow>
#include "pluginapi/ServiceProvider.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"
#include "qttoolkit/settings/BoundColorSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/QtConversion.h"

namespace Orvane { namespace Gui {

namespace {

const QString BORDER_COLOR = "Main Window/Display/Border Color";
const QString BORDER_THICKNESS = "Main Window/Display/Border Thickness";
const QString FOCUSED_BORDER_COLOR = "Main Window/Display/Focused Border Color";
const QString FOCUSED_BORDER_THICKNESS = "Main Window/Display/Focused Border Thickness";

}

/// Follows the focus: the actions show the state of the view that gained it.
class ViewSupport::FocusCallback : public kelVis::FocusManager::Callback
{
public:
  explicit FocusCallback(ViewSupport* support) : support_(support) {}

  void operator()(kelVis::View* view, const EventType& event) override
  {
    // The view that gained the focus comes with the event, so no lookup is needed here.
    if (event == VIEW_FOCUSED)
      support_->fixActionsForView_(view);
    // Losing the focus without another view gaining it leaves the actions without a view.
    else if (event == VIEW_UNFOCUSED)
      support_->fixActionsForView_(support_->focusedView_());
  }

private:
  ViewSupport* support_;
};

/// Follows the mode changes of every view.
class ViewSupport::ViewCallback : public kelVis::View::Callback
{
public:
  explicit ViewCallback(ViewSupport* support) : support_(support) {}

  void operator()(kelVis::View*, const EventType& event) override
  {
    // Reads the focused view, not the one that reported the change: the actions describe the
    // focused view, and a mode change elsewhere must not alter their marks.
    if (event == VIEW_OVERHEAD_MODE_CHANGE || event == VIEW_COCKPIT_MODE_CHANGE)
      support_->fixActionsForView_(support_->focusedView_());
  }

private:
  ViewSupport* support_;
};

/// Puts the view callback on views added later, and takes it off views removed.
class ViewSupport::ViewManagerCallback : public kelVis::ViewManager::Callback
{
public:
  explicit ViewManagerCallback(ViewSupport* support) : support_(support) {}

  void operator()(kelVis::View* view, const EventType& event) override
  {
    // All views share the one callback object, which is possible because it keeps no state of its
    // own about a view.
    if (event == VIEW_ADDED && view)
      view->addCallback(support_->viewCallback_.get());
    else if (event == VIEW_REMOVED && view)
      view->removeCallback(support_->viewCallback_.get());
  }

private:
  ViewSupport* support_;
};

ViewSupport::ViewSupport(Extensions::ServiceProvider* provider)
  : provider_(provider)
{
  // The actions are children of the main window, not of this object, but their connections have
  // this object as receiver and end with it.
  QMainWindow* window = provider_->mainWindow();
  overheadAction_ = new QAction(QIcon(":/orvane/images/32/Download.png"), "Overhead", window);
  overheadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  overheadAction_->setShortcutContext(Qt::ApplicationShortcut);
  overheadAction_->setCheckable(true);
  overheadAction_->setToolTip(kelQt::formatTooltip(tr("Overhead"), tr("Set the eye position to a 2D top-down North "
    "view.<p>All entities are drawn on the surface, regardless of their position.<p>Use the mouse or arrow keys to "
    "pan display.")));
  // The toggled signal also comes when fixActionsForView_ changes the mark, and toggleOverhead
  // then runs with the state just read from the view.
  connect(overheadAction_, &QAction::toggled, this, &ViewSupport::toggleOverhead);
  kelQt::Action* overhead = provider_->registerAction("Eye", "Overhead", overheadAction_);
  QMenu* eye = provider_->getOrCreateMenu(nullptr, 160, tr("Eye"));
  provider_->insertMenuAction(eye, 452, overhead);
  provider_->insertToolBarAction(250, overhead);

  cockpitAction_ = new QAction(QIcon(":/orvane/images/32/Pilot.png"), "Cockpit Mode", window);
  cockpitAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Z));
  cockpitAction_->setShortcutContext(Qt::ApplicationShortcut);
  cockpitAction_->setCheckable(true);
  cockpitAction_->setToolTip(kelQt::formatTooltip(tr("Cockpit Mode"), tr("Lock the eye position of the current "
    "selected viewport to the current selected platform's position and orientation, simulating a cockpit style "
    "perspective.<p>Requires that the viewport be tethered to a platform, otherwise has no effect.")));
  // Uses triggered, which setChecked does not emit, so bringing the mark up to date never switches
  // the cockpit mode. With toggled, each such update would flip the mode.
  connect(cockpitAction_, &QAction::triggered, this, &ViewSupport::toggleCockpitMode);
  provider_->insertMenuAction(eye, 451, provider_->registerAction("Eye", "Cockpit Mode", cockpitAction_));

  focusCallback_ = new FocusCallback(this);
  if (kelVis::FocusManager* focus = provider_->focusManager())
    focus->addCallback(focusCallback_.get());
  viewManagerCallback_ = new ViewManagerCallback(this);
  // Has to exist before the manager callback is registered below, since that one hands it to views
  // as they are added.
  viewCallback_ = new ViewCallback(this);
  kelVis::View* mainView = provider_->mainView();
  // The view manager is reached through the main view; without either, no view gets a callback and
  // mode changes are not followed.
  if (kelVis::ViewManager* views = mainView ? mainView->getViewManager() : nullptr)
  {
    views->addCallback(viewManagerCallback_.get());
    std::vector<kelVis::View*> all;
    // Views that exist already were added before the manager callback was there to hear of it, so
    // they get theirs here.
    views->getViews(all);
    for (kelVis::View* view : all)
      view->addCallback(viewCallback_.get());
  }

  kelQt::Settings& settings = *provider_->settings();
  unfocusedBorderColor_ = new kelQt::BoundColorSetting(this, settings, BORDER_COLOR, BORDERCOLOR_METADATA);
  unfocusedBorderThickness_ = new kelQt::BoundIntegerSetting(this, settings, BORDER_THICKNESS, BORDERTHICKNESS_METADATA);
  focusedBorderColor_ = new kelQt::BoundColorSetting(this, settings, FOCUSED_BORDER_COLOR, FOCUSCOLOR_METADATA);
  focusedBorderThickness_ = new kelQt::BoundIntegerSetting(this, settings, FOCUSED_BORDER_THICKNESS,
    FOCUSTHICKNESS_METADATA);
  unfocusedBorderColor_->setValue(Qt::white);
  focusedBorderColor_->setValue(Qt::yellow);
  connect(unfocusedBorderColor_, &kelQt::BoundColorSetting::valueChanged,
    this, &ViewSupport::updateUnfocusedBorderProperties_);
  connect(unfocusedBorderThickness_, &kelQt::BoundIntegerSetting::valueChanged,
    this, &ViewSupport::updateUnfocusedBorderProperties_);
  connect(focusedBorderColor_, &kelQt::BoundColorSetting::valueChanged,
    this, &ViewSupport::updateFocusedBorderProperties_);
  connect(focusedBorderThickness_, &kelQt::BoundIntegerSetting::valueChanged,
    this, &ViewSupport::updateFocusedBorderProperties_);
  // The connections were made after the colours were set, so the starting values are passed on by
  // hand.
  updateFocusedBorderProperties_();
  updateUnfocusedBorderProperties_();

  // The keys follow the keypad's layout: 4 and 6 move along x, 2 and 8 along y, 1 and 7 along z,
  // and 5 in the middle resets.
  const struct { const char* text; int key; void (ViewSupport::*slot)(); } offsets[] = {
    {QT_TR_NOOP("X Offset Down"), Qt::Key_4, &ViewSupport::xOffsetDown},
    {QT_TR_NOOP("Y Offset Down"), Qt::Key_2, &ViewSupport::yOffsetDown},
    {QT_TR_NOOP("Z Offset Down"), Qt::Key_1, &ViewSupport::zOffsetDown},
    {QT_TR_NOOP("X Offset Up"), Qt::Key_6, &ViewSupport::xOffsetUp},
    {QT_TR_NOOP("Y Offset Up"), Qt::Key_8, &ViewSupport::yOffsetUp},
    {QT_TR_NOOP("Z Offset Up"), Qt::Key_7, &ViewSupport::zOffsetUp},
    {QT_TR_NOOP("Reset Offset"), Qt::Key_5, &ViewSupport::resetOffset},
  };
  // The keypad modifier ties each shortcut to the keypad, which leaves the digits of the main row
  // free.
  for (const auto& offset : offsets)
    createOffsetAction_(tr(offset.text), Qt::KeypadModifier | offset.key, offset.slot);
}

// Mirrors the registration in the constructor. The views are listed afresh, because some may have
// come or gone since; those removed earlier lost their callback through the manager callback.
ViewSupport::~ViewSupport()
{
  if (kelVis::FocusManager* focus = provider_->focusManager())
    focus->removeCallback(focusCallback_.get());
  kelVis::View* mainView = provider_->mainView();
  if (kelVis::ViewManager* views = mainView ? mainView->getViewManager() : nullptr)
  {
    views->removeCallback(viewManagerCallback_.get());
    std::vector<kelVis::View*> all;
    views->getViews(all);
    for (kelVis::View* view : all)
      view->removeCallback(viewCallback_.get());
  }
}

// Takes the slot as a member pointer, so one routine can connect each row of the table. The
// translated text is both the action's label and the name it is registered under.
void ViewSupport::createOffsetAction_(const QString& text, int key, void (ViewSupport::*slot)())
{
  auto* action = new QAction(text, provider_->mainWindow());
  action->setShortcut(QKeySequence(key));
  action->setShortcutContext(Qt::ApplicationShortcut);
  connect(action, &QAction::triggered, this, slot);
  provider_->registerAction("Camera", text, action);
}

// Null without a focus manager or a focused view, so each caller has to check the result.
kelVis::View* ViewSupport::focusedView_() const
{
  kelVis::FocusManager* focus = provider_->focusManager();
  return focus ? focus->getFocusedView() : nullptr;
}

// Without a view both actions are disabled and their marks stay as they were. With one, the marks
// are copied from the view; setChecked emits toggled only on a real change, which keeps the round
// trip through toggleOverhead from going on for ever.
void ViewSupport::fixActionsForView_(kelVis::View* view)
{
  overheadAction_->setEnabled(view != nullptr);
  cockpitAction_->setEnabled(view != nullptr);
  if (!view)
    return;
  overheadAction_->setChecked(view->isOverheadEnabled());
  cockpitAction_->setChecked(view->isCockpitEnabled());
}

void ViewSupport::toggleOverhead(bool on)
{
  if (kelVis::View* view = focusedView_())
    view->enableOverheadMode(on);
}

// Decides by the view's own state and not by the action's mark, which the click has already
// flipped. A view in cockpit mode leaves it, a tethered one enters it, and an untethered one is
// given null as well.
void ViewSupport::toggleCockpitMode()
{
  kelVis::View* view = focusedView_();
  if (!view)
    return;
  osg::Node* tether = view->getCameraTether();
  if (!tether || view->isCockpitEnabled())
    view->enableCockpitMode(nullptr);
  else
  {
    view->enableCockpitMode(tether);
    // Read after the mode is switched on; angles, range and offset are then all overwritten, so
    // that none of the earlier framing carries over into the cockpit.
    osgEarth::Viewpoint viewpoint = view->getViewpoint();
    viewpoint.heading() = osgEarth::Angle(0.0, osgEarth::Units::DEGREES);
    viewpoint.pitch() = osgEarth::Angle(0.0, osgEarth::Units::DEGREES);
    viewpoint.range() = osgEarth::Distance(-1.0, osgEarth::Units::METERS);
    viewpoint.positionOffset() = osg::Vec3d(0.0, 0.0, 0.0);
    view->setViewpoint(viewpoint, 0.0);
  }
  // Triggering flipped the check mark; on an untethered view nothing changed, so show the view's own state.
  fixActionsForView_(view);
}

// Each command moves the offset by one unit along one axis, so the steps add up: two presses of X
// up and one of Y down change it by (2, -1, 0).
void ViewSupport::xOffsetDown() { applyPosOffsetDelta_(-1.0, 0.0, 0.0); }
void ViewSupport::yOffsetDown() { applyPosOffsetDelta_(0.0, -1.0, 0.0); }
void ViewSupport::zOffsetDown() { applyPosOffsetDelta_(0.0, 0.0, -1.0); }
void ViewSupport::xOffsetUp() { applyPosOffsetDelta_(1.0, 0.0, 0.0); }
void ViewSupport::yOffsetUp() { applyPosOffsetDelta_(0.0, 1.0, 0.0); }
void ViewSupport::zOffsetUp() { applyPosOffsetDelta_(0.0, 0.0, 1.0); }

void ViewSupport::applyPosOffsetDelta_(double dx, double dy, double dz)
{
  kelVis::View* view = focusedView_();
  if (!view)
    return;
  // The stored components count whether or not the offset is marked as set.
  osg::Vec3d offset = view->getViewpoint().positionOffset().value();
  offset += osg::Vec3d(dx, dy, dz);
  // Only the offset is set in this fresh viewpoint; heading, pitch and range stay unset instead of
  // being restated. An offset of (2, 0, 0) with X down is sent as (1, 0, 0).
  osgEarth::Viewpoint shift;
  shift.positionOffset() = offset;
  view->setViewpoint(shift, 0.0);
}

void ViewSupport::resetOffset()
{
  kelVis::View* view = focusedView_();
  if (!view)
    return;
  const osgEarth::Viewpoint now = view->getViewpoint();
  const osgEarth::optional<osg::Vec3d>& offset = now.positionOffset();
  // With no offset set, or one that is already zero, the view is not touched at all.
  if (!offset.isSet() || offset.value() == osg::Vec3d(0.0, 0.0, 0.0))
    return;
  osgEarth::Viewpoint reset;
  reset.positionOffset() = osg::Vec3d(0.0, 0.0, 0.0);
  view->setViewpoint(reset, 0.0);
}

// Colour and thickness go to the focus manager as one value, so a change to either setting sends
// both. This is why both signals lead to the same slot.
void ViewSupport::updateUnfocusedBorderProperties_()
{
  if (kelVis::FocusManager* focus = provider_->focusManager())
    focus->setUnfocusedBorderProperties(kelVis::View::BorderProperties(
      kelQt::getOsgColorFromQt(unfocusedBorderColor_->value()), unfocusedBorderThickness_->value()));
}

// Works like its counterpart above, for the view that has the focus. Without a focus manager the
// settings keep their values and nothing is drawn from them here.
void ViewSupport::updateFocusedBorderProperties_()
{
  if (kelVis::FocusManager* focus = provider_->focusManager())
    focus->setFocusedBorderProperties(kelVis::View::BorderProperties(
      kelQt::getOsgColorFromQt(focusedBorderColor_->value()), focusedBorderThickness_->value()));
}

} }
