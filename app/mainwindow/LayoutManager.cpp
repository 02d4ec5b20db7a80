/*
 * Moves the window layout between the live main window and a settings store backed by the layout
 * file in the home data. saveLayout_ copies the window's state into the store and restoreLayout_
 * applies it back; loading and saving files work on the store, not on the window. A file loaded
 * after start-up reaches the window through the store's layoutLoaded signal, which queues a
 * restore for the next turn of the event loop. initializeLayout must run first, as it makes that
 * connection. Restoring ends in a second queued step that selects the dock tabs.
 */
#include "app/mainwindow/LayoutManager.h"

#include <functional>
#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QRect>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/MainViewDockWidget.h"
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/MessageBoxApi.h"
#include "app/mainwindow/kelMainWindow.h"
#include "core/text/FilePatterns.h"
#include "core/text/FileUtils.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/settings/SettingsGroup.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/settings/StartupLayoutManager.h"
#include "qttoolkit/widgets/DockWidget.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/Toast.h"
#include "utils/qt/FileFailureBox.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

namespace {

/// The layout file in the home data.
const QString LAYOUT_FILE = "/ORVANELayout.ini";

/// The menu the layout commands go into, and its weight when it has to be made.
const char* const DISPLAY_MENU = QT_TRANSLATE_NOOP("Orvane::Gui::LayoutManager", "Display");
const int DISPLAY_MENU_WEIGHT = 50;

/// How far below the top of its screen a window is put when its top lies off the screen.
const int TOP_MARGIN = 30;
/// The share of a smaller screen that a window too big for it takes.
const double SCREEN_SHARE = 0.75;

/// The records of the layout keys: no limits, 2 decimals, empty tool tips, private.
Settings::MetaData layoutMetaData(Settings::DataTypes type, const QVariant& defaultValue)
{
  return Settings::MetaData(type, defaultValue, QString(), Settings::PRIVATE);
}

/// The flags and lists of the layout carry the size type, as stored layouts always have.
Settings::MetaData storedAsSizeMetaData(const QVariant& defaultValue = QVariant())
{
  return layoutMetaData(Settings::SIZE, defaultValue);
}

// Offers the widget's present screen as the default, so a layout without a stored number leaves
// the widget on the screen where it is.
Settings::MetaData screenNumberMetaData(int currentScreen)
{
  return layoutMetaData(Settings::INTEGER, currentScreen);
}

}

LayoutManager::LayoutManager(kelMainWindow& mainWindow)
  : QObject(),
    mainWindow_(mainWindow)
{
  QSettings file(homeLayoutFile(), QSettings::IniFormat);
  layoutStore_ = new kelQt::SettingsModel(this, file);

  // One row per layout command: the menu text, icon, tool tip parts, registered name, menu weight
  // and the method to run. QT_TR_NOOP only marks the texts; tr translates them in the loop below.
  const struct
  {
    const char* text;
    const char* icon;
    const char* title;
    const char* description;
    // Stays untranslated, so the registered name does not change with the user's language.
    const char* registeredAs;
    int weight;
    std::function<void()> run;
  } commands[] = {
    {QT_TR_NOOP("Load Layout..."), ":/orvane/images/32/Folder 1.png", QT_TR_NOOP("Load Layout"),
      QT_TR_NOOP("Load window layout from a file."), "Load Layout From File", 921, [this] { loadLayoutFile_(); }},
    {QT_TR_NOOP("Save Layout"), ":/orvane/images/32/Save.png", QT_TR_NOOP("Save Layout"),
      QT_TR_NOOP("Save the current window layout to local settings."), "Save Layout", 922, [this] { saveLayout_(); }},
    {QT_TR_NOOP("Save Layout As..."), ":/orvane/images/32/Save.png", QT_TR_NOOP("Save Layout"),
      QT_TR_NOOP("Save the current window layout to a file."), "Save Layout To File", 923, [this] { saveLayoutFile_(); }},
    {QT_TR_NOOP("Restore Layout"), ":/orvane/images/32/Refresh.png", QT_TR_NOOP("Restore Layout"),
      QT_TR_NOOP("Restore the window layout to the last saved settings."), "Restore Layout", 924,
      [this] { restoreLayout_(); }},
  };
  ExtensionServices* provider = mainWindow_.serviceProvider();
  QMenu* menu = provider->getOrCreateMenu(nullptr, DISPLAY_MENU_WEIGHT, tr(DISPLAY_MENU));
  for (const auto& command : commands)
  {
    auto* action = new QAction(QIcon(command.icon), tr(command.text), this);
    action->setToolTip(kelQt::formatTooltip(tr(command.title), tr(command.description)));
    // With the manager as context the connection ends when the manager is destroyed, so the
    // captured pointer is not used after that.
    connect(action, &QAction::triggered, this, command.run);
    provider->insertMenuAction(menu, command.weight, provider->registerAction("Display", command.registeredAs, action));
  }
}

// Qt deletes the children after this body has run, so the flag is set in time to reach the store.
LayoutManager::~LayoutManager()
{
  // The store, a child of the manager, would write itself when deleted: only save and "Save Layout
  // As..." write layouts.
  layoutStore_->setReadOnly(true);
}

QString LayoutManager::homeLayoutFile()
{
  return QString::fromStdString(kelCore::getEnvVar("ORVANE_HOME")) + LAYOUT_FILE;
}

// The order matters: clearing comes first so that the given file fills an empty store, and the
// restore then applies the result. If the file cannot be loaded, the error is only logged and the
// restore goes on with what the store holds.
void LayoutManager::initializeLayout(bool clear, const QString& layoutFile)
{
  if (clear)
    layoutStore_->clear();
  if (!layoutFile.isEmpty())
    loadLayout_(layoutFile, false);
  restoreAndSaveLayout_(false);
  // Connected after the load above, so that load queues no second restore. The unique connection
  // keeps a repeated call from restoring twice per load.
  connect(layoutStore_, &kelQt::SettingsModel::layoutLoaded, this, &LayoutManager::queueRestoreLayout_, Qt::UniqueConnection);
}

// Brings the store up to date with the window and then writes it to its file; the toast appears
// only when that write returns 0.
void LayoutManager::save()
{
  saveLayout_(false);
  // The store's own save warns where its file is not written.
  if (layoutStore_->save() == 0)
    tellSaved_();
}

// Saving straight after the restore puts the layout as really applied into the store, including
// places that were moved to fit the screens.
void LayoutManager::restoreAndSaveLayout_(bool showToast)
{
  restoreLayout_(showToast);
  saveLayout_(false);
}

// The delay lets the store finish loading before its values are read and written again.
void LayoutManager::queueRestoreLayout_()
{
  QTimer::singleShot(0, this, [this]() { restoreAndSaveLayout_(); });
}

void LayoutManager::loadLayoutFile_()
{
  const QString file = kelQt::FileDialog::loadFile(&mainWindow_, tr("Load Layout"), "SETTINGS/LastLayoutLoaded",
    QString::fromStdString(kelCore::ORVANE10_SETTINGS_FILE_LOAD_PATTERNS));
  if (!file.isEmpty())
    loadLayout_(file, true);
}

// Fills the store only; the window follows through layoutLoaded or through initializeLayout. A
// result of 0 is success, 2 means the file holds no window layout, and for other results the
// reason comes from the store. With inBox false, as at start-up, the failure goes to the log
// without a box.
void LayoutManager::loadLayout_(const QString& file, bool inBox)
{
  QString why;
  // A settings file that holds nothing of the window's layout is no layout: loaded, it would change nothing, without
  // a word.
  const int loaded = layoutStore_->loadSettingsFile(file, &why, keys::PRIVATE_MAIN_WINDOW);
  if (loaded == 0)
    return;
  if (loaded == 2)
    why = tr("it holds no window layout");
  // Both values go into one arg call, so a "%2" inside the file name is not taken for a place to
  // fill.
  const QString text = tr("Unable to load layout file %1: %2").arg(QDir::toNativeSeparators(file), why);
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << text.toStdString() << "\n";
  if (inBox)
    mainWindow_.messageBoxes().critical(&mainWindow_, tr("Load Layout"), text);
}

void LayoutManager::saveLayoutFile_()
{
  const QString file = kelQt::FileDialog::saveFile(&mainWindow_, tr("Save Layout"), "SETTINGS/LastLayoutFile",
    QString::fromStdString(kelCore::ORVANE10_SETTINGS_FILE_PATTERNS));
  if (file.isEmpty())
    return;
  // The store may be older than the window, so the present layout is copied in before the file is
  // written.
  saveLayout_(false);
  const UTILS::FileFailureBox failure;
  // The layout's own file is written when the program saves its layout, as after "Save Layout".
  if (layoutStore_->saveSettingsFileAs(file, false) == 0 || layoutStore_->isOwnFile(file))
  {
    tellSaved_();
    return;
  }
  // The settings file says only that it was not written; a file replaced the same way, beside the
  // layout file, learns why.
  QSaveFile probe(file);
  const QString cause = probe.open(QIODevice::WriteOnly) ? tr("the settings could not be written") : probe.errorString();
  // The probe is never committed, so a file already at that path keeps its content.
  probe.cancelWriting();
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Could not write " << file.toStdString() << ": " << cause.toStdString()
                                             << "\n";
  failure.show(mainWindow_.dialogRunner(), &mainWindow_, tr("Layout Not Saved"), tr("%1 was not saved:").arg(file));
}

// Applies the store to the window in a fixed order: startup tasks, geometry, maximized state, dock
// state, full screen, floating docks and, later, the tabs. Values missing from the store fall back
// to defaults or leave that part of the window alone.
void LayoutManager::restoreLayout_(bool showToast)
{
  kelMainWindow& window = mainWindow_;
  // Runs before restoreState, which can place only docks that exist by then. The group is the one
  // saveLayout_ writes to.
  if (kelQt::StartupLayoutManager* startup = window.startupManager())
  {
    kelQt::SettingsGroup group(layoutStore_, keys::MAIN_WINDOW);
    startup->executeTasks(group);
  }

  const QVariant geometry = layoutStore_->value(keys::GEOMETRY);
  // With no stored rectangle the window keeps its present geometry. It is set before maximizing so
  // that the window has a normal size to return to.
  if (geometry.isValid())
  {
    const int screen = layoutStore_->value(keys::SCREEN_NUMBER, screenNumberMetaData(screenNumber_(&window)),
      Settings::ObserverPtr()).toInt();
    setGeometryInScreen_(&window, geometry.toRect(), screen);
  }

  if (layoutStore_->value(keys::MAXIMIZED, storedAsSizeMetaData(false), Settings::ObserverPtr()).toBool())
    window.showMaximized();
  window.show();

  // The version 0 must equal the one given to saveState; on a mismatch Qt rejects the data and
  // leaves the docks as they are.
  window.restoreState(layoutStore_->value(keys::STATE, WINDOWS_LAYOUT_KEY_META_DATA, Settings::ObserverPtr())
    .toByteArray(), 0);
  // Comes after restoreState because setFullscreen asks whether the main dock floats, and that is
  // settled only there.
  setFullscreen(layoutStore_->value(keys::FULLSCREEN, storedAsSizeMetaData(false), Settings::ObserverPtr()).toBool(),
    true);
  window.updateShowBars();

  const QVariant docks = layoutStore_->value(keys::VISIBLE_DOCK_WIDGET, storedAsSizeMetaData(), Settings::ObserverPtr());
  // A layout without a list leaves the docks alone; an empty but valid list would close them all.
  if (docks.isValid())
  {
    const QStringList names = docks.toStringList();
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
    {
      const QString name = dock->objectName();
      // A dock the list does not name, such as one added since the layout was saved, is closed.
      if (!names.contains(name))
      {
        dock->close();
        continue;
      }
      // Docked widgets already stand where restoreState put them; the rest of the loop handles the
      // floating ones.
      if (!layoutStore_->value(keys::FLOATING + name, layoutMetaData(Settings::BOOLEAN, false),
            Settings::ObserverPtr()).toBool())
        continue;
      // The main view's dock and the toolkit's docks have their own ways to float, so plain
      // setFloating is left for other docks.
      if (dock == window.mainDock())
        window.mainDock()->setFloatingState(true);
      else if (auto* toolkitDock = qobject_cast<kelQt::DockWidget*>(dock))
        toolkitDock->undock();
      else
        dock->setFloating(true);
      const QRect rectangle = layoutStore_->value(keys::SAVED_LAYOUT + name, storedAsSizeMetaData(),
        Settings::ObserverPtr()).toRect();
      const int screen = layoutStore_->value(keys::DISPLAY_SCREEN_NUMBER + name, screenNumberMetaData(screenNumber_(dock)),
        Settings::ObserverPtr()).toInt();
      setGeometryInScreen_(dock, rectangle, screen);
    }
  }

  // The tab bars of the docks restored above exist only once the event loop has run. The tabs are
  // read now: a save before then stores the tabs still showing.
  tabsToRestore_ = layoutStore_->value(keys::CURRENT_TABS, storedAsSizeMetaData(), Settings::ObserverPtr());
  QTimer::singleShot(0, this, &LayoutManager::restoreTabIndices_);
  if (showToast)
    window.toast()->showText(tr("Layout restored"), kelQt::Toast::DURATION_SHORT);
}

// Copies the live window into the store without asking for the layout file to be written; save
// does that.
void LayoutManager::saveLayout_(bool showToast) const
{
  kelMainWindow& window = mainWindow_;
  if (!window.isFullScreen() && !(window.isMaximized() && window.isMinimized()))
    layoutStore_->setValue(keys::GEOMETRY, window.geometry());
  layoutStore_->setValue(keys::SCREEN_NUMBER, screenNumber_(&window));
  const MainViewDockWidget* mainDock = window.mainDock();
  // Either the window or a floating main view may be full screen. One flag is enough, since
  // setFullscreen picks the target again by whether the main dock floats.
  layoutStore_->setValue(keys::FULLSCREEN, window.isFullScreen() || (mainDock && mainDock->isMainViewFullscreen()));
  layoutStore_->setValue(keys::MAXIMIZED, window.isMaximized());
  layoutStore_->setValue(keys::STATE, window.saveState(0), WINDOWS_LAYOUT_KEY_META_DATA, Settings::ObserverPtr());

  QStringList names;
  for (const QDockWidget* dock : window.findChildren<QDockWidget*>())
  {
    const QString name = dock->objectName();
    names.append(name);
    layoutStore_->setValue(keys::FLOATING + name, dock->isFloating());
    // A docked widget gets no rectangle here; one stored earlier stays in the store, unread while
    // the floating flag is false.
    if (dock->isFloating())
    {
      layoutStore_->setValue(keys::SAVED_LAYOUT + name, dock->geometry());
      layoutStore_->setValue(keys::DISPLAY_SCREEN_NUMBER + name, screenNumber_(dock));
    }
  }
  layoutStore_->setValue(keys::VISIBLE_DOCK_WIDGET, names);

  if (kelQt::StartupLayoutManager* startup = window.startupManager())
  {
    kelQt::SettingsGroup group(layoutStore_, keys::MAIN_WINDOW);
    startup->saveToSettings(group);
  }

  // Tabs are kept by their text, not their index, so they can be found again when their order has
  // changed. A bar without tabs adds an empty text.
  QStringList tabs;
  for (const QTabBar* tabBar : window.findChildren<QTabBar*>())
    tabs.append(tabBar->tabText(tabBar->currentIndex()));
  layoutStore_->setValue(keys::CURRENT_TABS, tabs);

  if (showToast)
    tellSaved_();
}

void LayoutManager::tellSaved_() const
{
  mainWindow_.toast()->showText(tr("Layout saved"), kelQt::Toast::DURATION_SHORT);
}

// Runs from the event loop after a restore. In each tab bar it selects the first tab whose text is
// in the stored list: with "B" stored, a bar holding A, B, C switches to index 1. A bar without a
// match keeps its current tab.
void LayoutManager::restoreTabIndices_()
{
  if (!tabsToRestore_.isValid())
    return;
  const QStringList tabs = tabsToRestore_.toStringList();
  for (QTabBar* tabBar : mainWindow_.findChildren<QTabBar*>())
  {
    for (int index = 0; index < tabBar->count(); ++index)
    {
      if (tabs.contains(tabBar->tabText(index)))
      {
        tabBar->setCurrentIndex(index);
        break;
      }
    }
  }
}

// Switches the main view's dock when it floats, otherwise the whole window. screenFromStore is
// true while a layout is restored: the stored screen is then used and the stored geometry is left
// as it is.
void LayoutManager::setFullscreen(bool fullscreen, bool screenFromStore)
{
  kelMainWindow& window = mainWindow_;
  MainViewDockWidget* mainDock = window.mainDock();
  const bool mainViewFloats = mainDock && mainDock->isFloating();
  if (mainViewFloats)
  {
    mainDock->setFullscreen(fullscreen);
    // The window itself leaves full screen whatever was asked.
    if (!window.isFullScreen())
      return;
  }
  else if (fullscreen == window.isFullScreen())
    return;

  QAction* action = window.fullscreenAction();
  if (fullscreen && !mainViewFloats)
  {
    // Keeps the windowed rectangle for the way back. saveLayout_ does not replace it while the
    // window is full screen, so it is still there on leaving.
    if (!screenFromStore)
      layoutStore_->setValue(keys::GEOMETRY, window.geometry());
    else
    {
      const int screen = layoutStore_->value(keys::SCREEN_NUMBER, screenNumberMetaData(screenNumber_(&window)),
        Settings::ObserverPtr()).toInt();
      const QList<QScreen*> screens = QGuiApplication::screens();
      // The number may name a screen that is gone, and a window has no handle before it is
      // created; in both cases the window stays on its present screen.
      if (screen >= 0 && screen < screens.size() && window.windowHandle())
        window.windowHandle()->setScreen(screens[screen]);
    }
    // Adding or removing just this flag leaves the other window states, such as maximized,
    // unchanged.
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    if (action)
      action->setChecked(true);
    return;
  }

  window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
  if (action)
    action->setChecked(false);
  const QVariant geometry = layoutStore_->value(keys::GEOMETRY);
  if (geometry.isValid())
    setGeometryInScreen_(&window, geometry.toRect(), screenNumber_(&window));
}

// Places the widget so that it can be reached even when the screens have changed since the layout
// was saved. On a 1920 x 1080 screen at the origin, a rectangle of 2560 x 1400 at (100, 50)
// becomes 1440 x 810 and keeps its corner. On a screen that begins at x = 1920, a left edge of 100
// moves to 1920.
void LayoutManager::setGeometryInScreen_(QWidget* widget, const QRect& rectangle, int screenNumber) const
{
  const QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* screen = widget->screen();
  // A number past the last screen keeps the widget's own screen, and a negative one, as
  // screenNumber_ gives for a screen not found, selects the primary screen.
  if (screenNumber < screens.size())
    screen = screenNumber < 0 ? QGuiApplication::primaryScreen() : screens[screenNumber];
  const QRect area = screen->geometry();

  QRect result = rectangle;
  if (area.height() < rectangle.height())
    result.setHeight(static_cast<int>(SCREEN_SHARE * area.height()));
  if (area.width() < rectangle.width())
    result.setWidth(static_cast<int>(SCREEN_SHARE * area.width()));
  // The geometry leaves out the window frame, so the margin leaves room for a title bar: a top of
  // 0 on a screen starting at 0 becomes 30.
  if (rectangle.top() < area.top() + TOP_MARGIN || rectangle.top() > area.bottom())
    result.moveTop(area.top() + TOP_MARGIN);
  if (rectangle.left() < area.left() || rectangle.left() > area.right())
    result.moveLeft(area.left());
  widget->setGeometry(result);
}

// The number is an index into Qt's present list of screens, so it can mean another screen once
// monitors are added or removed. It is -1 when the screen is not in the list.
int LayoutManager::screenNumber_(const QWidget* widget)
{
  return QGuiApplication::screens().indexOf(widget->screen());
}

} }
