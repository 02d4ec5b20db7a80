/*
 * Carries out the single steps of a user setup, each as a call that returns a failure count.
 * Variables are handed to the user environment file, shortcuts are saved or removed by looping
 * over the shared definition lists, and stored settings are deleted as directory trees. The steps
 * do not call for each other, except that creating the menu shortcuts first deletes the old ones.
 * They share only the stop flag, which the tree removal polls between entries.
 */
#include "tools/usersetup/Installer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "kelNotify/Notify.h"
#include "tools/usersetup/ShortcutDefinitions.h"
#include "tools/usersetup/SystemPathManager.h"

namespace UserSetup
{

const char* const ORGANIZATION_NAME = "Tarnwick";

const QString FILE_DELETION_PREFIX = QObject::tr("Deleting file: ");

// Keeps a reference, so the flag must outlive the installer, and a change to it is seen during a
// running removal.
Installer::Installer(bool& stop)
  : stop_(stop)
{
}

Installer::~Installer() = default;

int Installer::addToPath()
{
  kelNotify::notify(kelNotify::NOTIFY_INFO)
    << "Adding [" << QDir::toNativeSeparators(QStringLiteral("${ORVANE_DIR}/bin/amd64-linux")).toStdString()
    << "] to PATH if necessary...\n";
  return SystemPathManager::addOrvaneDirToPath();
}

int Installer::setOrvaneUserDir(const QString& dir)
{
  return setEnvironmentVariable_(UserHome::UserEnvironmentFile::USER_DIR, dir);
}

int Installer::setOrvaneTerrain(const QString& terrain)
{
  return setEnvironmentVariable_(UserHome::UserEnvironmentFile::TERRAIN, terrain);
}

// Passing an empty string to either public setter is how a variable is removed; the result of the
// file operation is returned unchanged.
int Installer::setEnvironmentVariable_(UserHome::UserEnvironmentFile::Variable variable, const QString& value) const
{
  UserHome::UserEnvironmentFile file;
  const std::string name = UserHome::UserEnvironmentFile::variableToString(variable);
  if (!value.isEmpty())
  {
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "Setting " << name << " to [" << value.toStdString() << "]\n";
    return file.set(variable, value.toStdString());
  }
  kelNotify::notify(kelNotify::NOTIFY_INFO) << "Unsetting " << name << "\n";
  return file.unset(variable);
}

// Adds up the results, so one shortcut that fails does not keep the others from being written.
int Installer::createDesktopShortcuts()
{
  int failures = 0;
  for (const MainAppShortcut& shortcut : MAIN_APP_DEFINITIONS)
    failures += shortcut.saveToDesktop();
  return failures;
}

// The result counts the saves only; what deleteStartMenuItems() returns is not added.
int Installer::createStartMenuShortcuts()
{
  deleteStartMenuItems();
  int failures = 0;
  for (const MainAppShortcut& shortcut : MAIN_APP_DEFINITIONS)
    failures += shortcut.saveToApplications();
  for (const OtherAppShortcut& shortcut : OTHER_APP_DEFINITIONS)
    failures += shortcut.saveToApplications();
  for (const DocShortcut& shortcut : DOC_DEFINITIONS)
    failures += shortcut.saveToApplications();
  return failures;
}

// Goes through the same three lists as createStartMenuShortcuts(). A list added there has to be
// added here too, or its old entries would stay in the menu.
int Installer::deleteStartMenuItems()
{
  int failures = 0;
  for (const OtherAppShortcut& shortcut : OTHER_APP_DEFINITIONS)
    failures += shortcut.removeFromApplications();
  for (const DocShortcut& shortcut : DOC_DEFINITIONS)
    failures += shortcut.removeFromApplications();
  for (const MainAppShortcut& shortcut : MAIN_APP_DEFINITIONS)
    failures += shortcut.removeFromApplications();
  return failures;
}

int Installer::deleteDesktopShortcuts()
{
  for (const MainAppShortcut& shortcut : MAIN_APP_DEFINITIONS)
    shortcut.removeFromDesktop();
  return 0;
}

int Installer::clearFoxRegistry()
{
  const QString path = QStringLiteral("%1/%2").arg(QDir::homePath(), QStringLiteral(".foxrc/") + QLatin1String(ORGANIZATION_NAME));
  kelNotify::notify(kelNotify::NOTIFY_INFO) << "Removing FOX Registry files at [" << path.toStdString() << "]\n";
  return removeDirectory_(path);
}

// The user environment file lies in this folder, so a caller that also sets variables must clear
// first; otherwise the values just written are deleted with it.
int Installer::clearQtSettings()
{
  return remDirWithOutputStatement_(QStringLiteral("Qt Settings files"),
    QStringLiteral("%1/%2").arg(QDir::homePath(), QStringLiteral(".config/") + QLatin1String(ORGANIZATION_NAME)));
}

int Installer::clearOrvane10FoxRegistry()
{
  return 0;
}

int Installer::remDirWithOutputStatement_(const QString& label, const QString& path) const
{
  kelNotify::notify(kelNotify::NOTIFY_INFO) << "Removing " << label.toStdString() << " at ["
                                            << QDir::toNativeSeparators(path).toStdString() << "]\n";
  return removeDirectory_(path);
}

int Installer::removeDirectory_(const QString& path) const
{
  QDir dir(path);
  // A directory that does not exist counts as removed, so clearing the settings twice is no
  // failure.
  if (!dir.exists())
    return 0;
  // A symbolic link is an entry of its own: the link goes, its target is never entered.
  const QFileInfoList entries = dir.entryInfoList(
    QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
  // The listing was taken before the loop, so deleting entries does not disturb the iteration.
  for (const QFileInfo& entry : entries)
  {
    // Lets a pending stop request be delivered, so it has to come before the flag is tested.
    QCoreApplication::processEvents();
    if (stop_)
      return 0;
    int result = 0;
    // isDir() follows links, so the second test is needed to send a link to a directory to the
    // plain file removal below.
    if (entry.isDir() && !entry.isSymLink())
      result = removeDirectory_(entry.absoluteFilePath());
    else
    {
      // One piece of text, so that the log window sees the whole line as file-removal progress.
      kelNotify::notify(kelNotify::NOTIFY_INFO)
        << (FILE_DELETION_PREFIX + QDir::toNativeSeparators(entry.absoluteFilePath()) + QLatin1Char('\n')).toStdString();
      if (!QFile::remove(entry.absoluteFilePath()))
      {
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to remove file [" << entry.absoluteFilePath().toStdString()
                                                   << "]\n";
        result = 1;
      }
    }
    // The first failure is passed up through every level, so the parent directories are left in
    // place. What was deleted before it stays deleted.
    if (result != 0)
      return result;
  }
  // A stop inside a subdirectory returns 0 to its parent, just like a success. If that
  // subdirectory was the last entry, the loop ends without another test; without this one the
  // parent would try to remove a directory that is not empty and report 1 for a mere stop.
  if (stop_)
    return 0;
  // rmdir() removes only an empty directory, so a file created after the listing was taken makes
  // this return 1.
  return QDir().rmdir(path) ? 0 : 1;
}

}
