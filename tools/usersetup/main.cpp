// The per-user installation tool: the window by default, or without a window the operations of a
// configuration file (install mode) or the removal of the user's settings and shortcuts.
#include <iostream>
#include <memory>
#include <string>

#include <QApplication>

#include "app/startup/InitializeVariables.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "kelNotify/NotifyHandler.h"
#include "tools/usersetup/CommandLineProcessor.h"
#include "tools/usersetup/Configuration.h"
#include "tools/usersetup/ConfigurationXml.h"
#include "tools/usersetup/InstallWidget.h"
#include "tools/usersetup/Installer.h"
#include "utils/system/ShellWindow.h"

namespace
{

/// Writes messages as they are, with no severity prefix: fatal errors, errors and warnings to
/// standard error, everything else to standard output.
class NoPrefixNotifyHandler : public kelNotify::NotifyHandler
{
public:
  ~NoPrefixNotifyHandler() override = default;

  void notifyPrefix() override
  {
  }

  void notify(const std::string& message) override
  {
    const int value = severity();
    const bool problem = value >= kelNotify::NOTIFY_FATAL && value <= kelNotify::NOTIFY_WARN;
    (problem ? std::cerr : std::cout) << message;
  }
};

/// Removes the settings and then the shortcuts that the command line asked for.
void removeAsked(const UserSetup::CommandLineProcessor& commandLine)
{
  bool stop = false;
  UserSetup::Installer installer(stop);
  if (commandLine.removeSettings())
  {
    installer.clearFoxRegistry();
    installer.clearQtSettings();
    installer.clearOrvane10FoxRegistry();
  }
  if (commandLine.removeShortcuts())
  {
    installer.deleteStartMenuItems();
    installer.deleteDesktopShortcuts();
  }
}

}

int main(int argc, char** argv)
{
  ORVANE::initializeVariables(argc, argv, nullptr);
  kelNotify::setNotifyLevel(kelNotify::NOTIFY_INFO);
  kelNotify::setNotifyHandlers(std::make_shared<NoPrefixNotifyHandler>());

  UserSetup::CommandLineProcessor commandLine;
  const int parsed = commandLine.processCommandLine(argc, argv);
  if (parsed == 1)
    return 1;
  if (parsed == 2)
  {
    if (!UTILS::ShellWindow::wasRunFromShell())
    {
      std::cout << "Press [Enter] to close this window." << std::endl;
      std::string line;
      std::getline(std::cin, line);
    }
    return 0;
  }

  if (commandLine.uninstall())
  {
    removeAsked(commandLine);
    return 0;
  }

  UserSetup::Configuration configuration;
  const std::string file = commandLine.loadFile();
  if (!file.empty())
  {
    kelCore::RegularFileStream in(file);
    if (!in.is_open())
    {
      std::cerr << kelCore::cannotRead(file, in.error()) << "\n";
      return 1;
    }
    if (UserSetup::ConfigurationXml().fromXml(configuration, in) != 0)
    {
      std::cerr << "Unable to load file.\n";
      return 1;
    }
  }

  if (commandLine.install())
  {
    if (configuration.isEmpty())
    {
      std::cerr << "Empty configuration.  Nothing to do.\n";
      return 1;
    }
    return configuration.execute();
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ORVANE User Install"));
  // The program's own organisation, so that the settings removal also clears what the window keeps.
  QApplication::setOrganizationName(QString::fromLatin1(UserSetup::ORGANIZATION_NAME));
  QApplication::setOrganizationDomain(QStringLiteral("orvane.tarnwick.com"));
  UserSetup::InstallWidget window;
  if (!file.empty())
    window.setGui(configuration);
  if (!UTILS::ShellWindow::wasRunFromShell())
    UTILS::ShellWindow::setVisible(false);
  window.show();
  return QApplication::exec();
}
