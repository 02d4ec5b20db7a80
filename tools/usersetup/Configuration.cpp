/*
 * Holds what the user chose for an installation run and carries it out through an Installer. The
 * flag setters go through setFlag_(), whose scoped watcher compares the emptiness before and after
 * the change and signals a difference. execute() then works through the chosen operations and adds
 * up their results, while handleStopProcess() reaches it through the shared stop_ flag.
 */
#include "tools/usersetup/Configuration.h"

#include "app/startup/UserEnvironmentFile.h"
#include "tools/usersetup/EnvironmentDir.h"
#include "tools/usersetup/Installer.h"

namespace UserSetup
{

Configuration::Configuration(QObject* parent)
  : QObject(parent),
    orvaneUserDir_(environmentDir("ORVANE_USER_DIR")),
    orvaneTerrain_(environmentDir("ORVANE_TERRAIN"))
{
  // A variable that the user's environment file already sets starts out as chosen, so a new
  // configuration need not be empty. The flags are written directly here, without a signal.
  const UserHome::UserEnvironmentFile file;
  changeOrvaneUserDir_ = file.isSet(UserHome::UserEnvironmentFile::USER_DIR);
  changeOrvaneTerrain_ = file.isSet(UserHome::UserEnvironmentFile::TERRAIN);
}

bool Configuration::changePath() const
{
  return changePath_;
}

bool Configuration::changeOrvaneUserDir() const
{
  return changeOrvaneUserDir_;
}

QString Configuration::orvaneUserDir() const
{
  return orvaneUserDir_;
}

bool Configuration::changeOrvaneTerrain() const
{
  return changeOrvaneTerrain_;
}

QString Configuration::orvaneTerrain() const
{
  return orvaneTerrain_;
}

bool Configuration::clearUserSettings() const
{
  return clearUserSettings_;
}

bool Configuration::deleteShortcuts() const
{
  return deleteShortcuts_;
}

bool Configuration::createStartMenu() const
{
  return createStartMenu_;
}

bool Configuration::createDesktop() const
{
  return createDesktop_;
}

bool Configuration::isEmpty() const
{
  // A new operation flag must be added here too, or a run with that flag alone would count as
  // empty. The two directories do not count.
  return !changePath_ && !changeOrvaneUserDir_ && !changeOrvaneTerrain_ && !clearUserSettings_ && !deleteShortcuts_ &&
    !createStartMenu_ && !createDesktop_;
}

int Configuration::execute()
{
  // Drops a stop request left from before, which would otherwise cut this run short.
  stop_ = false;
  Installer installer(stop_);
  int result = 0;
  if (clearUserSettings_)
  {
    result = installer.clearFoxRegistry();
    emit setFileDeletionWidgetsEnabled(true);
    result += installer.clearQtSettings();
    emit setFileDeletionWidgetsEnabled(false);
    // Tested after the signal above, so that the widgets are disabled on a stopped run too.
    // Without a stop, a failed step does not keep the later ones from running.
    if (stop_)
      return result;
    result += installer.clearOrvane10FoxRegistry();
  }
  // Removal comes before the creation below, so that with both chosen the new shortcuts are not
  // there yet to be deleted.
  if (deleteShortcuts_)
  {
    result += installer.deleteStartMenuItems();
    result += installer.deleteDesktopShortcuts();
  }
  if (changePath_)
    result += installer.addToPath();
  if (changeOrvaneUserDir_)
    result += installer.setOrvaneUserDir(orvaneUserDir_);
  if (changeOrvaneTerrain_)
    result += installer.setOrvaneTerrain(orvaneTerrain_);
  if (createStartMenu_)
    result += installer.createStartMenuShortcuts();
  if (createDesktop_)
    result += installer.createDesktopShortcuts();
  return result;
}

void Configuration::setFlag_(bool& member, bool flag)
{
  // Must be made before the assignment, as it notes the old state; its destructor compares after
  // it. Setting a second flag signals nothing, clearing the last one signals true.
  const ScopedIsEmptyWatcher watch(*this);
  member = flag;
}

void Configuration::setChangePath(bool flag)
{
  setFlag_(changePath_, flag);
}

void Configuration::setChangeOrvaneUserDir(bool flag)
{
  setFlag_(changeOrvaneUserDir_, flag);
}

void Configuration::setOrvaneUserDir(const QString& dir)
{
  orvaneUserDir_ = dir;
}

void Configuration::setChangeOrvaneTerrain(bool flag)
{
  setFlag_(changeOrvaneTerrain_, flag);
}

void Configuration::setOrvaneTerrain(const QString& terrain)
{
  orvaneTerrain_ = terrain;
}

void Configuration::setClearUserSettings(bool flag)
{
  setFlag_(clearUserSettings_, flag);
}

void Configuration::setCreateStartMenu(bool flag)
{
  setFlag_(createStartMenu_, flag);
}

void Configuration::setCreateDesktop(bool flag)
{
  setFlag_(createDesktop_, flag);
}

void Configuration::setDeleteShortcuts(bool flag)
{
  setFlag_(deleteShortcuts_, flag);
}

void Configuration::handleStopProcess()
{
  stop_ = true;
}

void Configuration::emitEmptyChanged_(bool nowEmpty)
{
  emit isEmptyChanged(nowEmpty);
}

Configuration::ScopedIsEmptyWatcher::ScopedIsEmptyWatcher(Configuration& configuration)
  : configuration_(configuration),
    wasEmpty_(configuration.isEmpty())
{
}

Configuration::ScopedIsEmptyWatcher::~ScopedIsEmptyWatcher()
{
  const bool nowEmpty = configuration_.isEmpty();
  // Directly connected slots run inside this destructor, which is noexcept by default, so they
  // must let no exception out.
  if (nowEmpty != wasEmpty_)
    configuration_.emitEmptyChanged_(nowEmpty);
}

}
