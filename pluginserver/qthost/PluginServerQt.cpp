/*
 * Runs the plug-in server inside a Qt application, adding Qt signals, timing and clean-up around
 * the base server's work. A plug-in's call enters handlePluginFunction, is tried on the Qt API
 * through the demarshaller and falls back to the base server, with currentPlugin_ naming the
 * caller meanwhile. Files go either to an open delegate or to a registered loader, and failures
 * and announcements leave as signals. Stopping a plug-in takes back its handlers and deletes its
 * Qt objects, so the delegate managers and the API must outlive the plug-ins.
 */
#include "pluginserver/qthost/PluginServerQt.h"

#include <optional>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "kelVis/ScopedStatsTimer.h"
#include "kelVis/StatsTimer.h"
#include "pluginserver/dispatch/Demarshall.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/FileLoadTeller.h"
#include "pluginserver/qthost/MessageBoxes.h"
#include "pluginserver/server/FileTypeHandler.h"
#include "pluginserver/server/PluginFOXException.h"
#include "pluginserver/server/PluginLoadErrors.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "utils/system/AbstractConsole.h"

namespace PIServer
{

namespace
{

/// Writes the text at the severity when that severity is enabled.
void notifyAt(kelNotify::NotifySeverity severity, const std::string& text)
{
  if (kelNotify::isNotifyEnabled(severity))
    kelNotify::notify(severity) << text;
}

/// Sets the current plug-in for the span of a call and restores the previous one on every path.
class CurrentPluginScope
{
public:
  // Calls can nest: if plug-in B calls in while A's call is running, B is current until its scope
  // ends and then A is again.
  CurrentPluginScope(const PluginClientData*& current, const PluginClientData* plugin)
    : current_(current), previous_(current)
  {
    current_ = plugin;
  }
  ~CurrentPluginScope() { current_ = previous_; }
  CurrentPluginScope(const CurrentPluginScope&) = delete;
  CurrentPluginScope& operator=(const CurrentPluginScope&) = delete;

private:
  // Refers to the caller's own pointer, so the destructor writes the old value back where it came
  // from.
  const PluginClientData*& current_;
  const PluginClientData* previous_;
};

}

PluginServerQt::PluginServerQt(ZADezuri::PIApplicationHost_t host, FX::FXObject* target, FX::FXuint objectMessage,
                               FX::FXuint firstTimerMessage, FX::FXMenuPane* pluginMenu, FX::FXToolBar* toolBar,
                               FX::FXMainWindow* mainWindow, int argc, char** argv, const std::string& sessionList)
  : QObject(nullptr),
    PluginServer(host, target, objectMessage, firstTimerMessage, mainWindow, argc, argv, sessionList),
    pluginMenu_(pluginMenu),
    toolBar_(toolBar),
    fileExportDelegateManager_(std::make_unique<FileExportDelegateManager>()),
    fileOpenDelegateManager_(std::make_unique<FileExportDelegateManager>()),
    messageBoxes_(std::make_shared<QtMessageBoxes>())
{
  // Qt needs the pointer type registered to carry it as an argument through a queued connection.
  qRegisterMetaType<const PluginClientData*>();
}

// The plug-ins go first, because stopPlugin uses both delegate managers and the API. The
// demarshaller goes before the API, whose raw pointer it was given.
PluginServerQt::~PluginServerQt()
{
  unloadAllPlugins(true);
  demarshall_.reset();
  fileOpenDelegateManager_.reset();
  fileExportDelegateManager_.reset();
  apiServiceTimer_.reset();
  apiEventTimer_.reset();
  pluginApi_.reset();
}

// The demarshaller is built on one particular API object, so a new API needs a new one. A null API
// leaves none, and handlePluginFunction then goes straight to the base server.
void PluginServerQt::setPluginApi(std::shared_ptr<PluginApi> api)
{
  if (api == pluginApi_)
    return;
  pluginApi_ = std::move(api);
  demarshall_.reset();
  if (pluginApi_)
    demarshall_ = std::make_unique<Demarshall>(pluginApi_.get());
}

void PluginServerQt::initStatsTimers(osgViewer::View* view)
{
  // The old timers go even when the view is null, which is how timing is switched off: the callers
  // then find no timer and skip the measurement.
  apiServiceTimer_.reset();
  apiEventTimer_.reset();
  if (!view)
    return;
  apiServiceTimer_ = std::make_unique<kelVis::StatsTimer>(view, "API Svc", kelVis::StatsTimer::RECORD_ALWAYS);
  apiEventTimer_ = std::make_unique<kelVis::StatsTimer>(view, "API Evt", kelVis::StatsTimer::RECORD_ALWAYS);
}

void PluginServerQt::startUp()
{
  initialize(false, nullptr);
}

void PluginServerQt::fireLoadFilePending()
{
  emit loadFilePending();
}

void PluginServerQt::setMessageBoxes(std::shared_ptr<MessageBoxes> boxes)
{
  // The pointer is never left null, so the code that shows a box uses it without a check.
  messageBoxes_ = boxes ? std::move(boxes) : std::make_shared<QtMessageBoxes>();
}

// The override name wins over the plug-in whose call is running. With neither, a member is
// returned and not a temporary, since the caller gets a reference.
const std::string& PluginServerQt::senderPluginName() const
{
  if (!overridePluginName_.empty())
    return overridePluginName_;
  if (currentPlugin_)
    return currentPlugin_->metaData().name;
  return emptyName_;
}

bool PluginServerQt::fileHasRegisterPlugin(const QString& path)
{
  // What is no regular file (a FIFO would hold the window until something wrote to it) registers nothing, and
  // the lines are read with their bound, so a file without line breaks is not taken whole.
  kelCore::RegularFileStream stream(QFile::encodeName(path).toStdString());
  // This is a plain text search, so the word in a comment counts too. Reading ends at the first
  // result that is not a line, and a file without a match by then gives false.
  for (std::string line; kelCore::readLine(stream, line) == kelCore::LineRead::LINE;)
  {
    if (line.find("registerPlugin") != std::string::npos)
      return true;
  }
  return false;
}

void* PluginServerQt::handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record)
{
  // Declared first and so destroyed last: the time covers the queueing and the whole call.
  std::optional<kelVis::ScopedStatsTimer> timing;
  if (apiServiceTimer_)
    timing.emplace(*apiServiceTimer_);

  void* result = nullptr;
  // A nonzero return ends the call here with whatever was stored in the result, before the current
  // plug-in is changed.
  if (threadQueuePluginFunction_(plugin, code, record, &result) != 0)
    return result;

  CurrentPluginScope scope(currentPlugin_, plugin);
  try
  {
    bool handled = false;
    if (demarshall_)
      result = demarshall_->execute(plugin, code, record, &handled);
    // Without a demarshaller the flag stays false, so the base server answers; its answer also
    // replaces that of a demarshaller which did not handle the code.
    if (!handled)
      result = PluginServer::handlePluginFunction(plugin, code, record);
  }
  catch (const PluginFOXException& exception)
  {
    // The plug-in is still the current one here, as the scope was opened outside the try block.
    // The exception goes no further, and the plug-in gets a normal return.
    handleFoxException_(exception);
  }
  return result;
}

void PluginServerQt::listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data)
{
  {
    // The inner block ends the measurement before the signal below, so the time its slots take is
    // not counted as event time.
    std::optional<kelVis::ScopedStatsTimer> timing;
    if (apiEventTimer_)
      timing.emplace(*apiEventTimer_);
    PluginServer::listenToEvents(plugin, event, data);
  }
  if (event == PI_APPEVENT_LOADFILE && data)
    emit loadFileCompleted();
}

int PluginServerQt::startPlugin(PluginClientData* plugin, bool crashSafety)
{
  const int result = PluginServer::startPlugin(plugin, crashSafety);
  if (result == 0)
    emit pluginStarted(plugin);
  return result;
}

// The first signal goes out while the plug-in still has its objects, the second after the base
// server has stopped it. For a null plug-in both are still sent, but there is nothing to clean up.
void PluginServerQt::stopPlugin(PluginClientData* plugin)
{
  emit aboutToStopPlugin(plugin);
  PluginServer::stopPlugin(plugin);
  emit pluginStopped(plugin);
  if (!plugin)
    return;

  // The handlers go before the plug-in's objects are deleted, so that no file is offered to a
  // handler of a plug-in already taken apart.
  fileOpenDelegateManager_->removeHandlers(plugin);
  fileExportDelegateManager_->removeHandlers(plugin);

  deletePluginObjects(plugin);

  if (pluginApi_)
    pluginApi_->notifyPluginStop(plugin);
  // Otherwise senderPluginName would go on reading the name from the stopped plug-in.
  if (currentPlugin_ == plugin)
    currentPlugin_ = nullptr;
}

// Works through actions, icons and then the other objects, each from the back. The API is told to
// forget an icon or object before it is deleted, so it is not left with a dead pointer.
void PluginServerQt::deletePluginObjects(PluginClientData* plugin)
{
  const bool debug = kelNotify::isNotifyEnabled(kelNotify::NOTIFY_DEBUG_FP);
  std::vector<kelQt::Action*>& actions = plugin->actions();
  for (auto action = actions.rbegin(); action != actions.rend(); ++action)
  {
    // Kept as a copy, so the text lasts through the removal whatever becomes of the action.
    const QString description = (*action)->description();
    if (debug)
      kelNotify::notify(kelNotify::NOTIFY_DEBUG_FP) << "About to delete action: " << description.toStdString() << "\n";
    (*action)->actionRegistry().removeAction(description);
  }

  std::set<QIcon*>& icons = plugin->icons();
  for (auto icon = icons.rbegin(); icon != icons.rend(); ++icon)
  {
    if (debug)
      kelNotify::notify(kelNotify::NOTIFY_DEBUG_FP) << "About to delete qIcon\n";
    if (pluginApi_)
      pluginApi_->removeQObject(*icon);
    delete *icon;
  }

  // Deleting an object also deletes its children, which may be later in the
  // set: each is watched, and one that went with its parent is only forgotten.
  std::vector<std::pair<QObject*, QPointer<QObject>>> objects;
  // All the watchers must exist before the first delete, as a QPointer cannot be made from an
  // object already gone. If a parent is deleted first, its child's watcher turns null by itself.
  for (auto object = plugin->qtObjects().rbegin(); object != plugin->qtObjects().rend(); ++object)
    objects.emplace_back(*object, QPointer<QObject>(*object));
  for (auto& [address, object] : objects)
  {
    if (object && debug)
      kelNotify::notify(kelNotify::NOTIFY_DEBUG_FP) << "About to delete: " << object->metaObject()->className()
                                                    << "\n";
    // The plain address is passed because the watcher may be null by now, and the API must forget
    // a child that went with its parent too.
    if (pluginApi_)
      pluginApi_->removeQObject(address);
    // Deleting null does nothing, so an object that went with its parent is not deleted twice.
    delete object.data();
  }

  plugin->qtObjects().clear();
  plugin->icons().clear();
  plugin->layouts().clear();
  plugin->actions().clear();
}

void PluginServerQt::initialOpen(const std::string& path)
{
  const PluginClientData::MetaData metaData = getMetaData(path, false);
  emit onLoadMessage(tr("Loading Plug-in: %1").arg(QString::fromStdString(metaData.name)));
}

void PluginServerQt::openLocation(PluginClientData* plugin, const std::string& location, int port,
                                  DOVeri::PINetworkProtocol_t protocol)
{
  // An existing regular file is opened as a single file, and port and protocol play no part;
  // everything else, such as a folder or a network address, goes to the base server with both.
  const QString file = QFile::decodeName(location.c_str());
  if (QFileInfo(file).isFile())
    openFile(plugin, file, 1);
  else
    PluginServer::openLocation(plugin, location, port, protocol);
}

void PluginServerQt::openFile(PluginClientData* plugin, const QString& file, int count)
{
  FileLoadTeller teller(getConsole(), count, false);
  const std::string location = QFile::encodeName(file).toStdString();
  const FileTypeHandler* handler = getFileLoader(location);
  const std::shared_ptr<FileExportDelegateManager::Entry> delegate =
    fileOpenDelegateManager_->filterForExtension(QFileInfo(file).suffix());
  // The delegate takes the file when there is no loader or when the loader's priority number is
  // not below the delegate's weight. With a weight of 50, a loader of priority 50 loses to the
  // delegate and one of priority 40 wins.
  if (delegate && (!handler || static_cast<long long>(handler->priority) >= delegate->weight()))
  {
    fileOpenDelegateManager_->processFiles({QFileInfo(file).absoluteFilePath()}, qtMainWindow_, nullptr, false,
      &teller);
    tell(teller.told());
    return;
  }
  teller.reading(file);
  if (!handler)
  {
    const std::string message = "Error while attempting to load file: " + location + ". No suitable file loaders found";
    notifyAt(kelNotify::NOTIFY_ERROR, message + "\n");
    emit fileLoadFailed(QString::fromStdString(message));
    return;
  }
  // The base version is named on purpose: this class's openLocation would send an existing file
  // straight back here, without end.
  PluginServer::openLocation(plugin, location, 0, static_cast<DOVeri::PINetworkProtocol_t>(0));
}

// No telling means no signal. A BOX goes out as a failure with its text alone; every other shape
// is announced with its title and the flag for a box.
void PluginServerQt::tell(const std::optional<ZADezuri::FileLoadTelling>& told)
{
  if (!told)
    return;
  if (told->shape == ZADezuri::FileLoadTelling::BOX)
    emit fileLoadFailed(QString::fromStdString(told->text));
  else
    emit fileLoadAnnounced(QString::fromStdString(told->title), QString::fromStdString(told->text),
      told->boxWithoutView);
}

void PluginServerQt::executePluginAction()
{
  // sender() names the object whose signal led here, so this works only as a slot; called directly
  // it would pass null.
  if (pluginApi_)
    pluginApi_->executeOpaque(sender(), nullptr);
}

void PluginServerQt::executePluginListSelection()
{
  auto* tree = qobject_cast<QTreeWidget*>(sender());
  if (!pluginApi_ || !tree)
    return;
  const QModelIndexList rows = tree->selectionModel()->selectedRows(0);
  // Rows count from 0, and an empty selection also gives 0, the same value as the first row.
  long row = rows.empty() ? 0 : rows.first().row();
  // The number itself travels in the pointer: row 3 is passed as the pointer value 3, which must
  // not be dereferenced.
  pluginApi_->executeOpaque(tree, reinterpret_cast<void*>(row));
}

void PluginServerQt::mouseEnteringWidget()
{
  dispatchCanvasCrossing_(PIGUI::PI_MOUSEEVENT_ENTER);
}

void PluginServerQt::mouseExitingWidget()
{
  dispatchCanvasCrossing_(PIGUI::PI_MOUSEEVENT_LEAVE);
}

// No Qt event is at hand, so the cursor position and the modifier keys are asked for directly.
// Without a main window the window coordinates stay 0, and the plug-ins' answer is not used.
void PluginServerQt::dispatchCanvasCrossing_(PIGUI::PIMouseEventType_t type)
{
  PIGUI::PIMouseEvent event{};
  const QPoint global = QCursor::pos();
  event.root_x = global.x();
  event.root_y = global.y();
  if (qtMainWindow_)
  {
    const QPoint local = qtMainWindow_->mapFromGlobal(global);
    event.mainWindow_x = local.x();
    event.mainWindow_y = local.y();
  }
  const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
  if (modifiers & Qt::ShiftModifier)
    event.state |= PIGUI::PI_MOUSESTATE_SHIFT;
  if (modifiers & Qt::ControlModifier)
    event.state |= PIGUI::PI_MOUSESTATE_CONTROL;
  if (modifiers & Qt::AltModifier)
    event.state |= PIGUI::PI_MOUSESTATE_ALT;
  if (modifiers & Qt::MetaModifier)
    event.state |= PIGUI::PI_MOUSESTATE_META;
  dispatchMouseToPlugins(type, event);
}

void PluginServerQt::handleFoxException_(const PluginFOXException& exception)
{
  PluginClientData* plugin = exception.plugin();
  const std::string name = plugin ? plugin->metaData().name : std::string();
  // The exception may come without a plug-in; the error is then logged with an empty name and
  // nothing is marked or disabled.
  if (plugin)
  {
    plugin->markForUnload();
    updateRegistryAction(plugin, PLUGIN_STATUS_ERROR);
  }
  notifyAt(kelNotify::NOTIFY_ERROR,
           "Attempting to call FOX code from plug-in detected (" + name + "), closing plug-in.\n");
  if (UTILS::AbstractConsole* console = getConsole())
    console->addError("\nERROR: Attempting to call FOX code from plug-in detected (%s), closing plug-in.\n",
                      name.c_str());
  // The box waits until the plug-in's call has returned: its event loop runs the per-frame pass, which stops the
  // marked plug-in, and a plug-in must not be stopped inside one of its own calls. The calls the plug-in makes
  // until the box is closed add no second box.
  if (!foxErrorBoxes_.insert(name).second)
    return;
  // Passing this as the context drops the pending box if the server is destroyed first. The name
  // is captured by value, since the exception will be gone by then.
  QTimer::singleShot(0, this, [this, name] {
    const QString text = QString::fromStdString(
      "Plug-in '" + name +
      "' is attempting to reference FOX Toolkit code from a different version, or attempting to access opaque FOX "
      "pointer from Qt-based application.\n\nPlease update the plug-in.  If you are the author of the plug-in, "
      "please use the function ZADezuri::registerFoxVersion() with appropriate parameters, and avoid making calls "
      "into the PIGUI's getFox___() functions in this application.\n\nThis plug-in will be disabled in the plug-in "
      "registry and will no longer automatically start.  To re-enable the plug-in, use the Plug-in Manager from the "
      "Plug-ins menu.");
    messageBoxes_->critical(qtMainWindow_, tr("Plug-in FOX Error"), text, QMessageBox::Ok, QMessageBox::Ok);
    foxErrorBoxes_.erase(name);
  });
}

bool PluginServerQt::alertUserToFaultyPlugin_(const std::string& path)
{
  // Both texts are filled in by one arg call, so a percent sign with a digit in the program's name
  // is not taken for a placeholder.
  const QString text =
    tr("Loading a plug-in has caused %1 to crash. The plug-in has been disabled and will no longer be loaded. To "
       "re-enable, use the Plug-in Manager or click Retry.\n\nAffected Plug-in: %2")
      .arg(QString::fromStdString(hostApplicationName_()), QFileInfo(QString::fromStdString(path)).fileName());
  const QMessageBox::StandardButton answer = messageBoxes_->critical(
    qtMainWindow_, tr("Plug-in Fatal Error"), text, QMessageBox::Ok | QMessageBox::Retry, QMessageBox::Retry);
  // Retry clears the path's record of failure before the caller goes on; Ok leaves it as it is,
  // yet both return true.
  if (answer == QMessageBox::Retry)
    pluginLoadErrors_()->markSafe(path);
  // Neither button is the escape: only the box's end without the user gives no button.
  return answer != QMessageBox::NoButton;
}

}
