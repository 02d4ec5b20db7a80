/*
 * Gives a host application its export, directory export, re-export, open and append actions and
 * keeps their enabled state in step with the host. Two start methods serve two kinds of host; both
 * run start_ and then connect the host's signals. enableDisableSave_ alone decides which actions
 * are enabled. It runs at start, on scenario creation and deletion, on clock mode and filter
 * changes, and from a retry timer while no file reader is registered. Close unregisters the clock
 * observer and clears the provider, after which the enabling rule does nothing.
 */
#include <QAction>
#include <QMainWindow>
#include <QTimer>
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceProvider.h"
#include "core/time/Clock.h"
#include "extensions/export/ExportExtension.h"
#include "kelNotify/NotifyContext.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/ScopedApiToken.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/FileExtensionQuery.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/settings/Settings.h"

namespace Orvane { namespace Export {

namespace {

/// How often the actions are checked again while no file reader is registered, in milliseconds.
constexpr int READER_RETRY_MS = 4500;
/// The text of the export filter that writes the scenario into a zip archive or a directory.
const QString ZIP_FILTER_TEXT = QStringLiteral("ZIP Archive of Supported Formats (*.zip)");

/// A rich tool tip: the title with the action's hot keys, then the description.
QString toolTip(const QString& title, const QString& description)
{
  // Both texts go in with one call, so a percent sign with a digit in the title is not taken for a
  // further placeholder.
  const QString heading = QStringLiteral("<strong>%1%2</strong>").arg(title, kelQt::HOT_KEY_TAG);
  if (description.isEmpty())
    return heading;
  // The description goes in as rich text and is not escaped, because the callers' texts bring
  // their own paragraph tags.
  return heading + QStringLiteral("<div style=\"margin-left: 1em; margin-right: 1em;\"><p>%1</p></div>").arg(description);
}

}

/// Re-applies the enabling rule when the clock changes between live and file mode.
class ExportExtension::ClockModeObserver : public kelCore::Clock::ModeChangeObserver
{
public:
  // Keeps a plain reference, so the observer must be unregistered before the extension goes away.
  // Close does that.
  explicit ClockModeObserver(ExportExtension& extension)
    : extension_(extension)
  {
  }

  // The mode passed in is not needed: the rule asks the clock itself whether it is live.
  void onModeChange(kelCore::Clock::Mode) override { extension_.enableDisableSave_(); }
  // The rule reads nothing from the clock but live mode, so the remaining notifications need no
  // reaction.
  void onDirectionChange(kelCore::TimeDirection) override {}
  void onScaleChange(double) override {}
  void onBoundsChange(const kelCore::TimeStamp&, const kelCore::TimeStamp&) override {}
  void onCanLoopChange(bool) override {}
  void onUserEditableChanged(bool) override {}

private:
  ExportExtension& extension_;
};

ExportExtension::ExportExtension()
  : readerRetry_(new QTimer(this))
{
  // Only the connection is made here. The timer starts when enableDisableSave_ finds no reader,
  // and it repeats until that method stops it.
  connect(readerRetry_, &QTimer::timeout, this, &ExportExtension::enableDisableSave_);
}

ExportExtension::~ExportExtension() = default;

void ExportExtension::StartUp(Orvane::Extensions::ServiceProvider* services)
{
  // Comes before the signals are connected, so the provider and the actions exist by the time a
  // signal can call the enabling rule.
  start_(services);
  connectHostSignals_(services->extensionSignals());
  plottingHost_ = false;
}

void ExportExtension::lintraStartUp(Lintra::Extensions::LintraServiceProvider* services)
{
  start_(services);
  connectHostSignals_(services->lintraSignals());
  plottingHost_ = true;
}

// For a host whose signal object has a known type, so the compiler checks these connections.
void ExportExtension::connectHostSignals_(Orvane::Extensions::ExtensionSignals* hostSignals)
{
  using Orvane::Extensions::ExtensionSignals;
  connect(hostSignals, &ExtensionSignals::scenarioCreated, this, &ExportExtension::enableDisableSave_);
  connect(hostSignals, &ExtensionSignals::deletedScenario, this, &ExportExtension::enableDisableSave_);
  // Deleting a scenario also forgets the last export directory, so that it is not carried over
  // into the next scenario.
  connect(hostSignals, &ExtensionSignals::deletedScenario, this, &ExportExtension::clearLastDirectory_);
}

// For a host that gives its signals as a plain QObject. The names are looked up at run time, so a
// renamed signal or slot still compiles and the connection then fails with no more than a warning
// from Qt.
void ExportExtension::connectHostSignals_(QObject* hostSignals)
{
  connect(hostSignals, SIGNAL(scenarioCreated()), this, SLOT(enableDisableSave_()));
  connect(hostSignals, SIGNAL(deletedScenario()), this, SLOT(enableDisableSave_()));
  connect(hostSignals, SIGNAL(deletedScenario()), this, SLOT(clearLastDirectory_()));
}

void ExportExtension::start_(Lintra::Extensions::BaseProvider* provider)
{
  kelNotify::installNotifyContext(provider->notifyContext());
  // Set before the actions are made, since addAction_ works through this member.
  provider_ = provider;
  // Kept as a member because Close has to pass the same observer to the clock to unregister it.
  clockModeObserver_ = std::make_shared<ClockModeObserver>(*this);
  provider->clock()->registerModeChangeCallback(clockModeObserver_);

  QMenu* fileMenu = provider->getOrCreateMenu(nullptr, 50, tr("File"));
  exportAction_ = addAction_(fileMenu, QStringLiteral(":/export/images/Save.png"), tr("Export..."),
    QStringLiteral("Export"), QKeySequence(Qt::CTRL + Qt::Key_E), tr("Export"),
    tr("Export current scenario data to a file.<p>Data can be exported to ASI, HDF5, or ZIP.<p>Exporting subsets of data is also supported."),
    150, 150, &ExportExtension::showExportDialog_);
  exportDirectoryAction_ = addAction_(fileMenu, QStringLiteral(":/export/images/Save All.png"), tr("Export Directory..."),
    QStringLiteral("Export Directory"), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_E), tr("Export Directory"),
    tr("Export current scenario data to a directory.<p>Data can be exported to ASI."), 150, -1,
    &ExportExtension::showExportDirectoryDialog_);
  // With no menu and both weights negative, this action is registered with its hot key but gets
  // neither a menu entry nor a tool bar button.
  reexportDirectoryAction_ = addAction_(nullptr, QStringLiteral(":/export/images/Save All.png"),
    tr("Re-Export Directory..."), QStringLiteral("Re-Export Directory"), QKeySequence(Qt::CTRL + Qt::ALT + Qt::Key_E),
    tr("Re-Export Directory"), tr("Export current scenario data to the last exported directory.<p>Data can be exported to ASI."),
    -1, -1, &ExportExtension::reexportDirectory_);
  // Hot keys saved under the earlier name of Export apply to it.
  provider->actionRegistry()->registerAlias(QStringLiteral("Export"), QStringLiteral("Export ASI"));
  openAction_ = addAction_(fileMenu, QStringLiteral(":/export/images/Folder 1.png"), tr("Open..."), QStringLiteral("Open"),
    QKeySequence(Qt::CTRL + Qt::Key_O), tr("Open"),
    tr("Open a data file.<p>Supported file formats are determined by loaded plug-ins."), 140, 140,
    &ExportExtension::showOpenDialog_);
  // The empty key sequence means that Append has no hot key by default.
  appendAction_ = addAction_(fileMenu, QStringLiteral(":/export/images/Folder 1 Add.png"), tr("Append..."),
    QStringLiteral("Append"), QKeySequence(), tr("Append"),
    tr("Append a data file.<p>Supported file formats are determined by loaded plug-ins."), 141, -1,
    &ExportExtension::showAppendDialog_);

  // Either manager may be null. Filters can change after the start, and each change runs the
  // enabling rule again.
  for (PIServer::FileExportDelegateManager* delegates : {provider->fileExportDelegateManager(), provider->fileOpenDelegateManager()})
    if (delegates)
      connect(delegates, &PIServer::FileExportDelegateManager::filtersChanged, this, &ExportExtension::enableDisableSave_);
  // The first pass has to wait until all five actions exist, because the rule uses them without
  // testing for null.
  enableDisableSave_();

  // The returned value is not used. The call supplies the setting's metadata: a boolean, false by
  // default, at the advanced level.
  provider->settings()->value(NATIVE_FILE_DIALOG_KEY,
    kelQt::Settings::MetaData::makeBoolean(false, tr("Use native file dialog for export, options are not supported."),
      kelQt::Settings::ADVANCED),
    nullptr);
}

// Creates an action, registers it with the host and places it by weight. A null menu or a negative
// menu weight leaves out the menu entry, a negative tool bar weight leaves out the button. Export
// Directory, for example, passes 150 and -1 and so appears in the menu only.
QAction* ExportExtension::addAction_(QMenu* fileMenu, const QString& iconFile, const QString& text,
  const QString& description, const QKeySequence& hotKey, const QString& toolTipTitle, const QString& toolTipText,
  int menuWeight, int toolBarWeight, void (ExportExtension::*slot)())
{
  // The main window is the parent and owns the action, so Close just clears the pointers.
  auto* action = new QAction(QIcon(iconFile), text, provider_->mainWindow());
  action->setShortcut(hotKey);
  action->setToolTip(toolTip(toolTipTitle, toolTipText));
  connect(action, &QAction::triggered, this, slot);
  // Registration comes before placement, because menu and tool bar take the registered action it
  // returns. The caller gets the plain action, which is what the enabling rule switches.
  kelQt::Action* registered = provider_->registerAction(QStringLiteral("File"), description, action);
  if (fileMenu && menuWeight >= 0)
    provider_->insertMenuAction(fileMenu, menuWeight, registered);
  if (toolBarWeight >= 0)
    provider_->insertToolBarAction(toolBarWeight, registered);
  return action;
}

// Can be called before a start or a second time: without a provider there is no clock to leave,
// and the rest only clears what is already empty.
void ExportExtension::Close()
{
  if (provider_)
    provider_->clock()->removeModeChangeCallback(clockModeObserver_);
  clockModeObserver_.reset();
  // From here on a late signal or timer expiry ends at the provider test in enableDisableSave_ and
  // does not reach the cleared action pointers.
  provider_ = nullptr;
  appendAction_ = nullptr;
  exportAction_ = nullptr;
  exportDirectoryAction_ = nullptr;
  reexportDirectoryAction_ = nullptr;
  openAction_ = nullptr;
}

void ExportExtension::lintraClose()
{
  Close();
}

QString ExportExtension::Name() const
{
  return QStringLiteral("File Export");
}

QString ExportExtension::lintraName() const
{
  return Name();
}

QStringList ExportExtension::ProvidedDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.Export")};
}

QStringList ExportExtension::lintraProvidedDependencies() const
{
  return ProvidedDependencies();
}

QStringList ExportExtension::RequiredDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.PluginAdapter")};
}

QStringList ExportExtension::lintraRequiredDependencies() const
{
  return RequiredDependencies();
}

// Position of the zip filter among the export filters, found by comparing the whole text, so the
// two wordings must match exactly. Gives -1 before the start, without a delegate manager, or when
// no filter matches.
int ExportExtension::getZipIndex_() const
{
  const PIServer::FileExportDelegateManager* delegates = provider_ ? provider_->fileExportDelegateManager() : nullptr;
  if (!delegates)
    return -1;
  for (int index = 0; index < delegates->numFilters(); ++index)
    if (delegates->filterText(index) == ZIP_FILTER_TEXT)
      return index;
  return -1;
}

void ExportExtension::clearLastDirectory_()
{
  lastExportDirectory_.clear();
}

// Works out the state of all five actions afresh on each call, so callers need not say what has
// changed. Before the start and after Close it does nothing.
void ExportExtension::enableDisableSave_()
{
  if (!provider_)
    return;
  const PIServer::FileExportDelegateManager* delegates = provider_->fileExportDelegateManager();
  const int filters = delegates ? delegates->numFilters() : 0;
  bool scenario = false;
  // If the host offers no plugin interface, the scenario counts as missing, which disables
  // everything except Open.
  if (const std::shared_ptr<PIServer::PluginApi> api = provider_->pluginApi())
  {
    // The token lives just for this block, so it is released before any action is touched.
    PIServer::ScopedApiToken token(*api, "Export");
    scenario = api->isScenarioInitialized();
  }
  exportAction_->setEnabled(filters > 0 && scenario);
  // Directory export relies on the zip filter. With other filters registered but not this one,
  // Export is enabled while both directory actions stay disabled.
  const bool zip = getZipIndex_() >= 0;
  exportDirectoryAction_->setEnabled(zip && scenario);
  reexportDirectoryAction_->setEnabled(zip && scenario);

  if (PIServer::FileExtensionQuery(provider_->pluginServer()).hasValidExtensions())
  {
    // Neither opening nor appending is offered in live mode. Append also needs a scenario to add
    // to, which Open does not.
    const bool live = provider_->clock()->isLiveMode();
    openAction_->setEnabled(!live);
    appendAction_->setEnabled(scenario && !live);
    readerRetry_->stop();
  }
  else
  {
    openAction_->setEnabled(false);
    appendAction_->setEnabled(false);
    // Starting a running timer begins its interval again, so a check triggered by something else
    // puts the next retry a full 4500 milliseconds away.
    readerRetry_->start(READER_RETRY_MS);
  }
}

} }
