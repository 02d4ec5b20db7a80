/*
 * Lets plug-ins create, run, query and change named actions, bind hot keys to them and keep the
 * bindings in files. An action is looked up by name in actionRegistry_, and without a registry the
 * calls give back a failure value, false, 0 or nothing. createAction() writes the new name into
 * the plug-in's record, and setActionProperty_() later reads that record to decide who may change
 * the action's state. Hot keys cross this interface as unsigned numbers holding one key
 * combination, with 0 standing for no key.
 */
#include "pluginserver/qthost/ZaDezuriImpl.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include "core/text/FileSearch.h"
#include "core/text/FileUtils.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/qthost/ActionManager.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/CaughtExceptionReport.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"

namespace PIServer
{

namespace
{

/// The group of the hot-key files.
const char* const KEY_BINDINGS_GROUP = "KeyBindings";

}

// Returns 0 on success, 1 when the registry or the server is not set, and -1 when the name is
// taken.
int ZaDezuriImpl::createAction(PluginClientData* plugin, const std::string& group, const std::string& name,
                               FunctorTwoParams__* callback)
{
  if (!actionRegistry_ || !server_)
    return 1;
  // This comes before the QAction is allocated, so a refusal leaves nothing to free. The lookup
  // finds aliases too, so an alias of another action also blocks the name.
  if (actionRegistry_->findAction(QString::fromStdString(name)))
  {
    warningMsg_("Unable to create action \"" + name + "\".  An action by that name already exists.");
    return -1;
  }
  // Without a Qt parent, no other object deletes this action on its own destruction; the plug-in's
  // record below keeps the pointer.
  auto* action = new QAction(QString::fromStdString(name), nullptr);
  // The signal does not carry the call-back, so the plug-in API is told separately which function
  // belongs to this action.
  QObject::connect(action, &QAction::triggered, server_, &PluginServerQt::executePluginAction);
  if (const std::shared_ptr<PluginApi> api = server_->pluginApi())
    api->changeObjectFunction(plugin, action, callback);
  kelQt::Action* registered =
    actionRegistry_->registerAction(QString::fromStdString(group), QString::fromStdString(name), action);
  if (actionManager_)
    actionManager_->registerKelQtAction(registered, action, callback);
  if (plugin)
  {
    // setActionProperty_() checks this set for ownership. With a null plug-in the action is still
    // registered, but no record gains the right to change it.
    plugin->actionNames().insert(name);
    plugin->qtObjects().insert(action);
    plugin->actions().push_back(registered);
  }
  return 0;
}

int ZaDezuriImpl::executeAction(const std::string& name)
{
  return actionRegistry_ ? actionRegistry_->execute(QString::fromStdString(name)) : 1;
}

bool ZaDezuriImpl::doesActionExist(const std::string& name)
{
  return actionRegistry_ && actionRegistry_->findAction(QString::fromStdString(name));
}

namespace
{

/// The QAction of the named action; null when there is none.
QAction* namedQAction(kelQt::ActionRegistry* registry, const std::string& name)
{
  const kelQt::Action* action = registry ? registry->findAction(QString::fromStdString(name)) : nullptr;
  return action ? action->action() : nullptr;
}

}

// False can also mean that the name is unknown or the registry is not set; doesActionExist() tells
// these apart from a disabled action. The next two queries work the same way.
bool ZaDezuriImpl::isActionEnabled(const std::string& name)
{
  const QAction* action = namedQAction(actionRegistry_, name);
  return action && action->isEnabled();
}

bool ZaDezuriImpl::isActionChecked(const std::string& name)
{
  const QAction* action = namedQAction(actionRegistry_, name);
  return action && action->isChecked();
}

bool ZaDezuriImpl::isActionShown(const std::string& name)
{
  const QAction* action = namedQAction(actionRegistry_, name);
  return action && action->isVisible();
}

// Shared body of the three setters below; operation is the public name that starts the error text.
// A missing registry fails silently, while an unknown action, a null plug-in or a plug-in that is
// not the owner also reports an error.
int ZaDezuriImpl::setActionProperty_(const PluginClientData* plugin, const std::string& name, bool value,
                                     ActionProperty property, const char* operation)
{
  if (!actionRegistry_)
    return 1;
  QAction* action = namedQAction(actionRegistry_, name);
  if (!action || !plugin)
  {
    errorMsg_(std::string(operation) + "(): Invalid action " + name + "\n");
    return 1;
  }
  // The record offers its containers for changing only; this reads one.
  if (const_cast<PluginClientData*>(plugin)->actionNames().count(name) == 0)
  {
    errorMsg_(std::string(operation) + "(): Only owner plug-in can manage action " + name + "\n");
    return 1;
  }
  switch (property)
  {
  case ActionProperty::ENABLED:
    action->setEnabled(value);
    break;
  case ActionProperty::CHECKED:
    // Qt ignores setChecked() on an action that is not checkable, so this has to come first. Even
    // a value of false leaves the action checkable.
    action->setCheckable(true);
    action->setChecked(value);
    break;
  case ActionProperty::VISIBLE:
    action->setVisible(value);
    break;
  }
  return 0;
}

int ZaDezuriImpl::setActionEnabled(const PluginClientData* plugin, const std::string& name, bool value)
{
  return setActionProperty_(plugin, name, value, ActionProperty::ENABLED, "setActionEnabled");
}

int ZaDezuriImpl::setActionChecked(const PluginClientData* plugin, const std::string& name, bool value)
{
  return setActionProperty_(plugin, name, value, ActionProperty::CHECKED, "setActionChecked");
}

int ZaDezuriImpl::setActionVisible(const PluginClientData* plugin, const std::string& name, bool value)
{
  return setActionProperty_(plugin, name, value, ActionProperty::VISIBLE, "setActionVisible");
}

void ZaDezuriImpl::getActionNames(std::vector<std::string>& names)
{
  if (!actionRegistry_)
    return;
  // Names are appended, so whatever the caller already had in the vector stays.
  for (const kelQt::Action* action : actionRegistry_->actions())
    names.push_back(action->description().toStdString());
}

unsigned int ZaDezuriImpl::getHotKey(const std::string& name, int index)
{
  const kelQt::Action* action = actionRegistry_ ? actionRegistry_->findAction(QString::fromStdString(name)) : nullptr;
  if (!action)
    return 0;
  const QList<QKeySequence> hotkeys = action->hotkeys();
  if (index < 0 || index >= hotkeys.size() || hotkeys[index].isEmpty())
    return 0;
  // A sequence can hold several combinations, but one number holds one: for "Ctrl+K, Ctrl+C" the
  // caller gets Ctrl+K.
  return static_cast<unsigned int>(hotkeys[index][0]);
}

int ZaDezuriImpl::setHotKey(const std::string& name, unsigned int key, int index)
{
  if (!actionRegistry_)
    return 1;
  kelQt::Action* action = actionRegistry_->findAction(QString::fromStdString(name));
  if (!action)
  {
    errorMsg_("setHotKey() could not find action '" + name + "'.\n");
    return 1;
  }
  // Key 0 means remove the binding at index. A negative index turns into a very large unsigned
  // number here.
  if (key == 0)
    return actionRegistry_->removeHotKey(action, static_cast<unsigned int>(index));
  QList<QKeySequence> hotkeys = action->hotkeys();
  const QKeySequence sequence(static_cast<int>(key));
  // An index outside the list appends instead of failing: with two keys and index 5, the new key
  // becomes the third, at index 2.
  if (index >= 0 && index < hotkeys.size())
    hotkeys[index] = sequence;
  else
    hotkeys.append(sequence);
  // The registry takes the whole list, so the untouched keys have to be passed along with the
  // changed one.
  return actionRegistry_->setHotKeys(action, hotkeys);
}

std::string ZaDezuriImpl::getActionForHotKey(unsigned int key)
{
  if (!actionRegistry_)
    return std::string();
  QString name;
  if (actionRegistry_->getKeySequenceAssignment(QKeySequence(static_cast<int>(key)), name) == 0)
    return std::string();
  return name.toStdString();
}

// Accepts the older spelling with "Ctl" and dashes as well as Qt's own, and returns 0 for text
// that yields no key.
unsigned int ZaDezuriImpl::parseAccelerator(const std::string& text)
{
  QString accelerator = QString::fromStdString(text);
  accelerator.replace("Ctl", "Ctrl", Qt::CaseSensitive);
  accelerator.replace("-", "+", Qt::CaseSensitive);
  // A final dash is the key itself and not a separator, so it is put back: "Ctl--" becomes
  // "Ctrl--", then "Ctrl++", and here "Ctrl+-".
  if (!text.empty() && text.back() == '-')
    accelerator[accelerator.size() - 1] = '-';
  const QKeySequence sequence(accelerator, QKeySequence::NativeText);
  if (sequence.isEmpty() || sequence[0] == Qt::Key_unknown)
    return 0;
  return static_cast<unsigned int>(sequence[0]);
}

std::string ZaDezuriImpl::unparseAccelerator(unsigned int key)
{
  // The portable form does not depend on the platform or language. Text parsed from "Ctl-A" comes
  // back as "Ctrl+A", not in its old spelling.
  return QKeySequence(static_cast<int>(key)).toString(QKeySequence::PortableText).toStdString();
}

void ZaDezuriImpl::saveHotKeyFile(const std::string& filename)
{
  const QString expanded = QFile::decodeName(kelCore::expandEnv(filename).c_str());
  if (actionRegistry_ && actionRegistry_->serialize(expanded, KEY_BINDINGS_GROUP) == 0)
    return;
  // Reached for a missing registry as well as for a failed write. The message shows the name as
  // the caller gave it, before variables were expanded.
  warningMsg_("Unable to serialize to " + filename);
}

int ZaDezuriImpl::loadHotKeyFile(const std::string& filename)
{
  if (!fileSearch_)
    return 1;
  try
  {
    const std::string found = fileSearch_->findFile(filename, kelCore::FileSearch::FILE_HOTKEY);
    if (found.empty())
    {
      warningMsg_("Unable to find hot key file " + filename);
      return 1;
    }
    QString why;
    if (actionRegistry_ && actionRegistry_->deserialize(QFile::decodeName(found.c_str()), KEY_BINDINGS_GROUP, &why) == 0)
      return 0;
    // The reason stays empty when there is no registry or none was given, and the colon is then
    // left out.
    warningMsg_("Unable to deserialize from " + filename + (why.isEmpty() ? "" : ": " + why.toStdString()));
    return 1;
  }
  catch (...)
  {
    // Exceptions from the search or the registry end here, so the caller sees a plain failure
    // code.
    reportCaughtException("loading hot key file");
    return 1;
  }
}

}
