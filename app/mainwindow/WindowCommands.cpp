#include "app/mainwindow/WindowCommands.h"

#include <QAction>
#include <QFileInfo>
#include "app/mainwindow/AttachedPluginServerApi.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/scenario/Scenario.h"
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

WindowCommands::WindowCommands(kelMainWindow& window)
  : window_(window),
    registry_(std::make_unique<kelQt::ActionRegistry>(&window))
{
  const QString home = QString::fromStdString(kelCore::getEnvVar("ORVANE_HOME"));
  if (QFileInfo(home + HOT_KEY_FILE).exists())
    registry_->deserialize(home + HOT_KEY_FILE, HOT_KEY_GROUP);
  else if (QFileInfo(home + OLD_HOT_KEY_FILE).exists())
    registry_->deserialize(home + OLD_HOT_KEY_FILE, HOT_KEY_GROUP);
  for (const char* retired : {"Bookmark Events", "Next View Port", "Previous View Port", "View Ports Dialog", "Show TCS"})
    registry_->removeUnknownAction(retired);
  liveDataFlush_ = new QAction(QIcon(":/orvane/images/32/Trash Can.png"), tr("Live Data Flush"), &window);
  liveDataFlush_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
}

WindowCommands::~WindowCommands() = default;

kelQt::ActionRegistry& WindowCommands::registry() const
{
  return *registry_;
}

void WindowCommands::add(const QString& group, const QString& name, QAction* action, const QString& title,
  const QString& description, Qt::ShortcutContext context)
{
  registry_->registerAction(group, name, action);
  action->setToolTip(kelQt::formatTooltip(title, description));
  action->setShortcutContext(context);
}

QAction* WindowCommands::liveDataFlush() const
{
  return liveDataFlush_;
}

void WindowCommands::addGeoFilterToggle()
{
  auto* action = new QAction(tr("Toggle Geo-Filters"), &window_);
  QObject::connect(action, &QAction::triggered, &window_, [&window = window_] {
    if (AttachedPluginServerApi* server = window.pluginServer())
      server->server()->toggleGeoFilters();
  });
  registry_->registerAction("Display", "Toggle Geo-Filters", action);
}

void WindowCommands::addScaleCommands(Orvane::Scenario::Scenario& scenario)
{
  const struct { const char* text; Qt::Key key; void (Scenario::Scenario::*scale)(); } scales[] = {
    {QT_TR_NOOP("Scale All Up"), Qt::Key_Asterisk, &Scenario::Scenario::scalePlatformsUp},
    {QT_TR_NOOP("Scale All Down"), Qt::Key_Slash, &Scenario::Scenario::scalePlatformsDown},
  };
  for (const auto& scale : scales)
  {
    auto* action = new QAction(tr(scale.text), &window_);
    action->setShortcut(QKeySequence(scale.key));
    QObject::connect(action, &QAction::triggered, &window_, [&scenario, scale = scale.scale] { (scenario.*scale)(); });
    registry_->registerAction("Display Scaling", scale.text, action);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
}

void WindowCommands::saveHotKeys() const
{
  const QString file = QString::fromStdString(kelCore::getEnvVar("ORVANE_HOME")) + HOT_KEY_FILE;
  if (registry_->serialize(file, HOT_KEY_GROUP) != 0 && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Could not write hot key file " << file.toStdString() << std::endl;
}

} }
