/*
 * Moves one dock widget between three places: inline in the central widget's layout, in the main
 * window's dock areas, and floating. The undock action, the tabbable setting and initializeState
 * start a move; Qt's topLevelChanged then updates the title bar and the action and runs
 * configureAfterRedock_, which finishes a docking. The central widget is shown when the dock goes
 * inline and hidden when it goes to the dock areas. The constructor does not apply the stored
 * placement, so initializeState has to follow it.
 */
#include "app/mainwindow/MainViewDockWidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMainWindow>
#include "app/extensions/ExtensionConstants.h"
#include "pluginapi/ServiceProvider.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;

namespace {

/// Movable and floatable, never closable.
const QDockWidget::DockWidgetFeatures MOVABLE_AND_FLOATABLE =
  QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;

/// The status-bar place of the undock button.
const int UNDOCK_STATUS_BAR_WEIGHT = 1110;

/// The size of the first floating window.
const QSize DEFAULT_FLOATING_SIZE(640, 480);

}

MainViewDockWidget::MainViewDockWidget(const QString& title, QHBoxLayout* layout, Settings* settings,
  QMainWindow* mainWindow)
  : kelQt::DockWidget(title, mainWindow, Qt::WindowFlags()),
    layout_(layout),
    window_(mainWindow),
    undockMainViewAction_(new QAction(tr("Undock Main View"), this)),
    tabbableSetting_(nullptr),
    floatingSize_(DEFAULT_FLOATING_SIZE),
    settings_(settings)
{
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFeatures(MOVABLE_AND_FLOATABLE);
  connect(this, &MainViewDockWidget::topLevelChanged, this, &MainViewDockWidget::setTitleBarVisible);
  // Qt runs slots in the order they were connected, so the title bar is already switched when
  // configureAfterRedock_ runs.
  connect(this, &MainViewDockWidget::topLevelChanged, this, &MainViewDockWidget::configureAfterRedock_);

  undockMainViewAction_->setToolTip(kelQt::formatTooltip(tr("Undock Main View"),
    tr("Undocks the Main View into a floating window.<p>To re-dock, drag window over dock area, re-click the button or "
       "click the dock icon in the upper-right corner.")));
  undockMainViewAction_->setIcon(QIcon(":/orvane/images/24/Window Dock.png"));
  undockMainViewAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_U));
  undockMainViewAction_->setShortcutContext(Qt::ApplicationShortcut);
  undockMainViewAction_->setCheckable(true);
  undockMainViewAction_->setChecked(isFloating());
  undockMainViewAction_->setEnabled(isDockable());
  // The triggered signal comes from the user's click or shortcut and not from setChecked, so the
  // check mark can follow topLevelChanged without starting another move.
  connect(undockMainViewAction_, &QAction::triggered, this, &MainViewDockWidget::setFloatingState);
  connect(this, &MainViewDockWidget::topLevelChanged, undockMainViewAction_, &QAction::setChecked);
  connect(this, &MainViewDockWidget::isDockableChanged, undockMainViewAction_, &QAction::setEnabled);

  tabbableSetting_ = new kelQt::BoundBooleanSetting(this, *settings_, Extensions::DISPLAY_MAINVIEW_TABBABLE,
    Settings::MetaData::makeBoolean(false, tr("Permit tabbing dock widgets on top of Main View.  May resize Main View."),
      Settings::ADVANCED));
  connect(tabbableSetting_, &kelQt::BoundBooleanSetting::valueChanged, this, &MainViewDockWidget::setTabbableState_);
}

MainViewDockWidget::~MainViewDockWidget()
{
  saveSettings_();
  settings_->setValue(DISPLAY_MAINVIEW_FLOATING, isFloating());
}

void MainViewDockWidget::manageActions(Orvane::Extensions::ServiceProvider& provider)
{
  kelQt::Action* action = provider.registerAction("View", "Undock Main View", undockMainViewAction_);
  provider.insertStatusBarAction(UNDOCK_STATUS_BAR_WEIGHT, action);
}

void MainViewDockWidget::initializeState()
{
  const bool floating = settings_->value(DISPLAY_MAINVIEW_FLOATING,
    Settings::MetaData::makeBoolean(false, tr("Main View can float."), Settings::PRIVATE), Settings::ObserverPtr()).toBool();
  // The tabbable setting is not applied to a floating start: setTabbableState_ ignores a floating
  // dock, and configureAfterRedock_ reads the setting when it docks.
  if (floating)
    setFloating(true);
  else
    setTabbableState_(tabbableSetting_->value());
}

void MainViewDockWidget::setFullscreen(bool fullscreen)
{
  if (fullscreen == mainViewFullscreen_ || !isFloating())
    return;
  mainViewFullscreen_ = fullscreen;
  setTitleBarVisible(!fullscreen);
  if (fullscreen)
  {
    setStyleSheet("QDockWidget { border: 0px; }");
    maximize_();
  }
  else
  {
    setStyleSheet(QString());
    restore_();
  }
}

bool MainViewDockWidget::isMainViewFullscreen() const
{
  return mainViewFullscreen_;
}

QSize MainViewDockWidget::sizeHint() const
{
  return floatingSize_;
}

void MainViewDockWidget::setFloatingState(bool floating)
{
  if (isFloating() == floating)
    return;
  if (!floating)
  {
    // Docking ends in configureAfterRedock_, which puts the view back inline.
    dock_();
    return;
  }
  // An inline dock belongs to the central widget's layout, so it is first handed back to the main
  // window's dock areas; a tabbable one is there already.
  if (!tabbableSetting_->value() && window_)
  {
    window_->centralWidget()->hide();
    restoreIntoMainWindow_();
  }
  // Inline the dock has no features, so they come back before it floats; without them the user
  // could not drag the window back to a dock area.
  setFeatures(MOVABLE_AND_FLOATABLE);
  undock_();
}

void MainViewDockWidget::configureAfterRedock_()
{
  if (isFloating())
  {
    if (window_)
      window_->centralWidget()->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    floatingSize_ = size();
    return;
  }
  if (tabbableSetting_->value() || !window_ || !layout_)
    return;
  // Adding the dock to the layout reparents it to the central widget, which takes it out of the
  // main window's dock areas.
  layout_->addWidget(this, 0, Qt::Alignment());
  window_->centralWidget()->show();
  setTitleBarVisible(false);
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  window_->centralWidget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MainViewDockWidget::setTabbableState_(bool tabbable)
{
  if (!window_ || !layout_ || isFloating())
    return;
  // An item in the layout is taken as the sign that the dock is inline, so a move is needed just
  // when both flags agree: tabbable true with one item moves it out, tabbable true with an empty
  // layout returns at once.
  const bool inLayout = layout_->count() > 0;
  if (tabbable != inLayout)
    return;
  // The move gives the dock a new parent and place, so its size is kept here and asked for again
  // at the end.
  const QSize currentSize = size();
  if (tabbable)
  {
    setFeatures(MOVABLE_AND_FLOATABLE);
    window_->centralWidget()->hide();
    restoreIntoMainWindow_();
  }
  else
  {
    setTitleBarVisible(false);
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    layout_->addWidget(this);
    window_->centralWidget()->show();
  }
  resize(currentSize);
}

void MainViewDockWidget::resizeEvent(QResizeEvent* event)
{
  kelQt::DockWidget::resizeEvent(event);
  // Docked sizes are left out, so sizeHint still gives the last floating size after docking.
  if (isFloating())
    floatingSize_ = size();
}

void MainViewDockWidget::restoreIntoMainWindow_()
{
  if (!window_->restoreDockWidget(this))
    window_->addDockWidget(Qt::RightDockWidgetArea, this);
}

} }
