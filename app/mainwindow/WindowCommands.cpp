/*
 * Loads the user's hot keys into a registry, then registers the window's actions with it from
 * tables that give group, name, tool tip and shortcut context. The constructor has to read the key
 * file before any registration, the add functions follow, and saveHotKeys writes the bindings back
 * at the end. Names are the link between the file and the actions, so a renamed command loses the
 * key its user gave it.
 */
#include "app/mainwindow/WindowCommands.h"

#include <QAction>
#include <QFileInfo>
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/DisplayToggles.h"
#include "app/mainwindow/kelMainWindow.h"
#include "ui_kelMainWindow.h"
#include "core/text/FileUtils.h"
#include "kelNotify/Notify.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane { namespace Gui {

namespace {

/// The hot-key file in the home data, and the older one read when it is missing.
const QString HOT_KEY_FILE = "/orvane10.qhotkey";
const QString OLD_HOT_KEY_FILE = "/orvane10.hotKey.ini";
const QString HOT_KEY_GROUP = "KeyBindings";

}

WindowCommands::WindowCommands(kelMainWindow& window, QWidget& mainViewFrame)
  : window_(window),
    registry_(std::make_unique<kelQt::ActionRegistry>(&mainViewFrame))
{
  // The older file counts only while the newer one is missing. Saving writes the newer name, so
  // after one successful save the older file is no longer read.
  const QString file = QFileInfo(homeHotKeyFile()).exists() ? homeHotKeyFile() : olderHomeHotKeyFile();
  QString why;
  // With neither file there, as on a first start, nothing is read and nothing reported. A failed
  // read is reported when it comes with a reason.
  if (QFileInfo(file).exists() && registry_->deserialize(file, HOT_KEY_GROUP, &why) != 0 && !why.isEmpty())
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Could not read hot key file " << file.toStdString() << ": "
                                               << why.toStdString() << "\n";
  // Bindings for these names may still stand in a user's file although no command takes them up;
  // dropped here, they are not carried along into the next save.
  for (const char* retired : {"Bookmark Events", "Next View Port", "Previous View Port", "View Ports Dialog", "Show TCS"})
    registry_->removeUnknownAction(retired);
  // Made here but registered in addFormCommands, so that it takes its place among the form's
  // commands while liveDataFlush() is valid right after construction.
  liveDataFlush_ = new QAction(QIcon(":/orvane/images/32/Trash Can.png"), tr("Live Data Flush"), &window);
  liveDataFlush_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
}

WindowCommands::~WindowCommands() = default;

QString WindowCommands::homeHotKeyFile()
{
  // The constant brings its own slash: with ORVANE_HOME set to /data/home the result is
  // /data/home/orvane10.qhotkey.
  return QString::fromStdString(kelCore::getEnvVar("ORVANE_HOME")) + HOT_KEY_FILE;
}

QString WindowCommands::olderHomeHotKeyFile()
{
  return QString::fromStdString(kelCore::getEnvVar("ORVANE_HOME")) + OLD_HOT_KEY_FILE;
}

kelQt::ActionRegistry& WindowCommands::registry() const
{
  return *registry_;
}

void WindowCommands::add_(const QString& group, const QString& name, QAction* action, const QString& title,
  const QString& description, Qt::ShortcutContext context)
{
  registry_->registerAction(group, name, action);
  action->setToolTip(kelQt::formatTooltip(title, description));
  // A QAction starts with Qt::WindowShortcut. With Qt::WidgetWithChildrenShortcut the key acts
  // only while the focus is in a widget that the action was added to, or in a child of it, so such
  // a command depends on the registry's frame.
  action->setShortcutContext(context);
}

void WindowCommands::addFormCommands(const Ui_kelMainWindow& form, DisplayToggles& toggles)
{
  // The queued connection runs close from the event loop, after the menu or key event that
  // triggered it has returned. Closing may ask a question and run an event loop of its own, which
  // would otherwise be nested inside that event.
  QObject::connect(form.actionQuit, &QAction::triggered, &window_, &kelMainWindow::close, Qt::QueuedConnection);
  registry_->registerAction("File", "Quit", form.actionQuit);
  form.actionQuit->setToolTip(kelQt::formatTooltip(tr("Quit"), tr("Close the application.")));

  const Qt::ShortcutContext window = Qt::WindowShortcut;
  const Qt::ShortcutContext withChildren = Qt::WidgetWithChildrenShortcut;
  // Group and name are registry keys and stay untranslated; title and description are marked with
  // QT_TR_NOOP and translated where the row is used. A null title means that the action is
  // registered as it is, without a tool tip.
  struct ActionRow
  {
    const char* group;
    const char* name;
    QAction* action;
    const char* title;
    const char* description;
    Qt::ShortcutContext context;
  };
  // In the registry's order: the entity toggles come between the two tables.
  const ActionRow table[] = {
    {"Help", "User Manual", form.actionUserManual, QT_TR_NOOP("User Manual"), QT_TR_NOOP("Open the ORVANE user manual."), window},
    {"Help", "Quick Start", form.actionQuickStart, QT_TR_NOOP("Quick Start"),
      QT_TR_NOOP("Open the ORVANE quick start user manual."), window},
    {"Help", "Web Site", form.actionWebSite, QT_TR_NOOP("Web Site"), QT_TR_NOOP("Open the ORVANE website in a web browser."),
      window},
    {"Help", "Issue Tracker", form.actionHelpDesk, QT_TR_NOOP("Issue Tracker"),
      QT_TR_NOOP("Open the ORVANE help desk web page in a web browser."), window},
    {"Help", "Command Line Options", form.actionCommandLineHelp, QT_TR_NOOP("Command Line Options"),
      QT_TR_NOOP("Open list of all the ORVANE command line options."), window},
    {"Eye", "Center Origin", form.actionCenter_Origin, QT_TR_NOOP("Center Origin"),
      QT_TR_NOOP("Center the view on the scenario reference origin.<p>If no scenario is loaded, the Initial View origin is "
        "used.<p>The Initial View origin can be changed using Advanced options in the Settings dialog."), window},
    {"Data Manager", "Live Data Flush", liveDataFlush_, nullptr, nullptr, window},
    {"Data Manager", "Confirm Live Data Flush", form.actionFlush, QT_TR_NOOP("Flush"),
      QT_TR_NOOP("Delete all entity data points from memory (live-mode only).<p>Useful when clearing data between events "
        "without having to restart."), window},
    {"Display", "Platform Labels", form.actionToggle_Labels, QT_TR_NOOP("Platform Labels"),
      QT_TR_NOOP("Toggle the display of all platform labels."), withChildren},
    {"Display", "Track Cycle", form.actionCycle_Tracks, QT_TR_NOOP("Cycle Tracks"),
      QT_TR_NOOP("Cycle through all track history draw modes (Off, Point, Line, Ribbon, and Bridge)."), withChildren},
    {"Display", "Toggle Dynamic Scale", form.actionToggle_Dynamic_Scale, QT_TR_NOOP("Dynamic Scale"),
      QT_TR_NOOP("Toggle dynamic scaling for all platforms.<p>Dynamic scaling attempts to maintain a constant size as you "
        "zoom out."), withChildren},
  };
  for (const auto& row : table)
  {
    // Live Data Flush is the row without a title. Its context column is not read then, which
    // changes nothing, since the action already has the window context that the row names.
    if (row.title)
      add_(row.group, row.name, row.action, tr(row.title), tr(row.description), row.context);
    else
      registry_->registerAction(row.group, row.name, row.action);
  }
  // The action's text serves as registry name, title and description at once, so changing that
  // text also changes the name under which a user's hot key is found.
  for (QAction* action : toggles.createEntityActions(window_))
    add_("Display", action->text(), action, action->text(), action->text(), withChildren);
  // Toggle All Bars has the application context, so its key works from whichever window of the
  // program is active, also when the menu that offers it is hidden.
  const ActionRow rest[] = {
    {"Display", "Toggle Beams", form.actionToggle_Beams, QT_TR_NOOP("Toggle Beams"),
      QT_TR_NOOP("Toggles visibility of all beam entities in the display."), withChildren},
    {"Display", "Toggle Gates", form.actionToggle_Gates, QT_TR_NOOP("Toggle Gates"),
      QT_TR_NOOP("Toggle visibility of all gate entities in the display."), withChildren},
    {"Eye", "Center Next", form.actionCenter_Next, QT_TR_NOOP("Center Next"),
      QT_TR_NOOP("Tether the selected viewport's eye position on the next entity."), withChildren},
    {"Eye", "Center Previous", form.actionCenter_Previous, QT_TR_NOOP("Center Previous"),
      QT_TR_NOOP("Tether the selected viewport's eye position on the previous entity."), withChildren},
    {"Eye", "Top Down North", form.actionTop_Down_North, QT_TR_NOOP("Top Down North"),
      QT_TR_NOOP("Orient the selected viewport's eye position such that azimuth is 0 degrees and elevation is 90 degrees, "
        "similar to a bird's eye view."), window},
    {"View", "Full Screen", form.actionFullscreen, QT_TR_NOOP("Full Screen"),
      QT_TR_NOOP("Set the ORVANE display to fullscreen."), withChildren},
    {"View", "Toggle All Bars", form.actionShow_All_Bars, QT_TR_NOOP("Toggle All Bars"),
      QT_TR_NOOP("Toggle the visibility of all toolbars, menus, status bars, and the time slider."), Qt::ApplicationShortcut},
  };
  // Each of these rows has a title, so the null case of the first loop does not arise here.
  for (const auto& row : rest)
    add_(row.group, row.name, row.action, tr(row.title), tr(row.description), row.context);
}

QAction* WindowCommands::liveDataFlush() const
{
  return liveDataFlush_;
}

QAction* WindowCommands::addGeoFilterToggle()
{
  // The action is left uncheckable and unconnected here: it reports a trigger and holds no state
  // of its own.
  auto* action = new QAction(tr("Toggle Geo-Filters"), &window_);
  registry_->registerAction("Display", "Toggle Geo-Filters", action);
  return action;
}

WindowCommands::ScaleCommands WindowCommands::addScaleCommands()
{
  // The order matters: index 0 is returned as up and index 1 as down.
  const struct { const char* text; Qt::Key key; } scales[] = {
    {QT_TR_NOOP("Scale All Up"), Qt::Key_Asterisk},
    {QT_TR_NOOP("Scale All Down"), Qt::Key_Slash},
  };
  QAction* made[2] = {};
  for (int index = 0; index < 2; ++index)
  {
    auto* action = new QAction(tr(scales[index].text), &window_);
    action->setShortcut(QKeySequence(scales[index].key));
    // The default key is set before this call, so that it cannot overwrite a key which the
    // registry gives the action from the user's file. The registry gets the untranslated text as
    // the name, while the action shows the translated one.
    registry_->registerAction("Display Scaling", scales[index].text, action);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    made[index] = action;
  }
  return {made[0], made[1]};
}

void WindowCommands::saveHotKeys() const
{
  const QString file = homeHotKeyFile();
  std::string why;
  // The file is written whatever the notify level is, because serialize comes first in the
  // condition; the level decides only whether a failure is reported. Without a reason the message
  // ends after the file name.
  if (registry_->serialize(file, HOT_KEY_GROUP, &why) != 0 && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not write hot key file " << file.toStdString()
                                              << (why.empty() ? "" : ": " + why) << std::endl;
}

} }
