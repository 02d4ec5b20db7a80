// The main window's form: the menu, tool and status bars, the main view and
// console docks, the title and the dock widgets' tabs.

#include "app/mainwindow/kelMainWindow.h"

#include <QBoxLayout>
#include <QChildEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolBar>
#include "app/extensions/ExtensionConstants.h"
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/DockTabPosition.h"
#include "app/mainwindow/LayoutManager.h"
#include "app/mainwindow/MainViewDockWidget.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/TimeSlider.h"
#include "app/mainwindow/WindowBars.h"
#include "app/mainwindow/WindowStatusBar.h"
#include "app/scenario/Scenario.h"
#include "ui_kelMainWindow.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/DockWidget.h"

namespace Orvane { namespace Gui {

/// Hands drags and drops on the 3-D view to the window, so that they behave as on its frame; a child
/// of the window, which deletes it.
class kelMainWindow::DragEventFilter : public QObject
{
public:
  explicit DragEventFilter(kelMainWindow& window) : QObject(&window), window_(window)
  {
    setObjectName("MainViewDragEventFilter");
  }

  // Returning true ends the event here, so the dock does not handle it a second time. Every other
  // event, and one whose cast fails, goes on to the base class.
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::DragEnter)
    {
      if (auto* dragEnter = dynamic_cast<QDragEnterEvent*>(event))
      {
        window_.dragEnterEvent(dragEnter);
        return true;
      }
    }
    else if (event->type() == QEvent::Drop)
    {
      if (auto* drop = dynamic_cast<QDropEvent*>(event))
      {
        window_.dropEvent(drop);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  kelMainWindow& window_;
};

// Builds the dock and an empty frame with a layout for the 3-D view. It reads mainForm_, so
// initForms_ must have run before.
void kelMainWindow::initMainViewContainer_()
{
  mainDock_ = new MainViewDockWidget(QObject::tr(Extensions::DISPLAY_DOCK_WIDGET), mainForm_->horizontalLayout,
    settings_.get(), this);
  // Starts hidden; nothing in this method shows it again.
  mainDock_->hide();
  mainDock_->setTitleBarVisible(false);
  mainDock_->setEscapeClosesWidget(false);
  mainDock_->installEventFilter(new DragEventFilter(*this));
  // Qt sends drag events to widgets that accept drops, so without this the filter installed above
  // would not see them.
  mainDock_->setAcceptDrops(true);
  addDockWidget(Qt::RightDockWidgetArea, mainDock_);

  mainViewFrame_ = new QWidget(mainDock_);
  auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, mainViewFrame_);
  // Zero margins let the view fill the dock to its edges.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setObjectName("MainViewLayout");
  mainViewFrame_->setObjectName("MainViewFrame");
  mainViewFrame_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  mainDock_->setWidget(mainViewFrame_);
}

// Builds the title from the version and the scenario's data mode. For an existing file
// /data/run.txt it appends "[run.txt]  /data"; for a file that no longer exists, just the
// bracketed name. With no scenario or another mode the version stands alone.
void kelMainWindow::updateTitleBar()
{
  QString title = KEL_VERSION + "   ";
  if (scenario_)
  {
    switch (scenario_->dataMode())
    {
    case PIServer::BaseScenario::FILE_MODE:
    {
      const QString fileName = QString::fromStdString(scenario_->scenarioFilename());
      if (!fileName.isEmpty())
      {
        const QFileInfo file(fileName);
        title += "[" + file.fileName() + "]  ";
        if (file.exists())
          title += QDir::toNativeSeparators(file.absolutePath());
      }
      break;
    }
    case PIServer::BaseScenario::LIVE_MODE:
      // The sender's name comes from the plug-in server, so a fixed text stands in while none is
      // attached.
      title += "[LIVE] " + (pluginServer_ ? pluginServer_->senderPluginName() : QString("Plug-in Server"));
      break;
    default:
      break;
    }
  }
  setWindowTitle(title);
}

// Creates the form that the other set-up methods read through mainForm_, so it has to run before
// them.
void kelMainWindow::initForms_()
{
  mainForm_ = std::make_unique<Ui_kelMainWindow>();
  mainForm_->setupUi(this);
  // Suppresses the context menu with which QMainWindow lists its docks and tool bars.
  setContextMenuPolicy(Qt::NoContextMenu);
  // Leaves the whole area inside the bars to the dock widgets.
  mainForm_->centralwidget->hide();
  // The window also holds "Show All Bars", so that its shortcut works while the menu bar is hidden.
  addAction(mainForm_->actionShow_All_Bars);

  // The menu bar and the status bar sit in tool bars of their own, so that the user can move them.
  QMenuBar* menuBar = mainForm_->menubar;
  menuToolBar_ = new QToolBar(menuBar->windowTitle(), this);
  // QMainWindow::saveState tells tool bars apart by object name, so a changed name would no longer
  // match a saved state.
  menuToolBar_->setObjectName("OrvaneMenuBar");
  menuToolBar_->setAllowedAreas(Qt::TopToolBarArea);
  menuBar->setObjectName("OrvaneMenuBar");
  menuToolBar_->addWidget(menuBar);
  // Both calls insert before the form's tool bar: the menu bar goes in front of it, and the break
  // then moves the tool bar to a row of its own below.
  insertToolBar(mainForm_->toolBar, menuToolBar_);
  insertToolBarBreak(mainForm_->toolBar);

  statusBar_ = std::make_unique<WindowStatusBar>(*this);
}

// A middle click on a dock's tab closes that dock. Qt offers no direct way from a tab to its dock,
// so the two are matched by title; where docks share a title, the first one found is closed. Any
// other click goes to the base class.
void kelMainWindow::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::MiddleButton)
  {
    QMainWindow::mousePressEvent(event);
    return;
  }
  const QPoint global = event->globalPos();
  for (QTabBar* tabBar : findChildren<QTabBar*>())
  {
    // tabAt expects the tab bar's own coordinates and gives -1 for a point outside its tabs, in
    // which case the next tab bar is tried.
    const int tab = tabBar->tabAt(tabBar->mapFromGlobal(global));
    if (tab < 0)
      continue;
    const QString title = tabBar->tabText(tab);
    for (QDockWidget* dock : findChildren<QDockWidget*>())
    {
      if (dock->windowTitle() == title)
      {
        dock->close();
        event->accept();
        return;
      }
    }
    // The click hit a tab that belongs to no dock. No other tab bar needs testing, and the event
    // goes to the base class.
    break;
  }
  QMainWindow::mousePressEvent(event);
}

void kelMainWindow::setFullscreen(bool fullscreen)
{
  // The layout manager may not exist, and the request is then dropped.
  if (layoutManager_)
    layoutManager_->setFullscreen(fullscreen, false);
}

void kelMainWindow::setAllBarsShown(bool show)
{
  bars_->setAllShown(show);
}

void kelMainWindow::showMenuBar_(bool showIt) { bars_->setShown(WindowBars::MENU_BAR, showIt); }
void kelMainWindow::showStatusBar_(bool showIt) { bars_->setShown(WindowBars::STATUS_BAR, showIt); }
void kelMainWindow::showToolBar_(bool showIt) { bars_->setShown(WindowBars::TOOL_BAR, showIt); }
void kelMainWindow::showTimeSlider_(bool showIt) { bars_->setTimeSliderShown(showIt); }
void kelMainWindow::setStandardBarsShown_(bool show) { bars_->setStandardShown(show); }

void kelMainWindow::updateSystemTimeLabel_() { statusBar_->updateClock(); }
void kelMainWindow::setDockWidgetsUseTopTabs_(bool currentVal) { dockTabs_->place(currentVal); }
void kelMainWindow::setTimeSliderInverted_(bool inverted) { timeSlider_->setInverted(inverted); }
void kelMainWindow::setTimeSliderPosition_(int edge) { timeSlider_->setEdge(edge); }

void kelMainWindow::updateShowBars()
{
  bars_->showAsSettingsSay();
}

// Gives each dock that joins the window the shared settings. ChildAdded can arrive while the child
// is still being constructed, when the cast does not yet recognise a DockWidget; ChildPolished
// comes later and catches it. A dock can therefore receive the settings twice.
void kelMainWindow::childEvent(QChildEvent* event)
{
  QMainWindow::childEvent(event);
  if (event->type() != QEvent::ChildAdded && event->type() != QEvent::ChildPolished)
    return;
  // The main view dock places itself, whatever the switches of the other docks say.
  if (event->child() == mainDock_)
    return;
  if (auto* dock = dynamic_cast<kelQt::DockWidget*>(event->child()))
    dock->setGlobalSettings(settings_.get());
}

} }
