#include "tools/usersetup/ShortcutDefinitions.h"

namespace UserSetup
{

namespace
{

const QString MENU_FOLDER = QStringLiteral("ORVANE");
const QString EXEC_DIR = QStringLiteral("$(ORVANE_DIR)/bin/amd64-linux/");

/// Every shortcut operation uses a builder of its own.
std::shared_ptr<ShortcutBuilder> newShortcutBuilder_()
{
  return std::make_shared<LinuxShortcutBuilder>();
}

}

MainAppShortcut::MainAppShortcut(const QString& executable, const QString& name, const QString& genericName,
  const QString& tooltip, const QString& icon, bool useTerminal, const QList<ShortcutBuilder::Category>& categories)
  : executable_(executable),
    name_(name),
    genericName_(genericName),
    tooltip_(tooltip),
    icon_(icon),
    useTerminal_(useTerminal),
    categories_(categories)
{
}

std::shared_ptr<ShortcutBuilder> MainAppShortcut::filledBuilder_() const
{
  const std::shared_ptr<ShortcutBuilder> builder = newShortcutBuilder_();
  builder->setTarget(ShortcutBuilder::APPLICATION, EXEC_DIR + executable_, name_);
  builder->setGenericName(genericName_);
  builder->setTooltip(tooltip_);
  builder->setIcon(icon_);
  builder->setUseTerminal(useTerminal_);
  builder->addCategories(categories_);
  return builder;
}

int MainAppShortcut::saveToApplications() const
{
  return filledBuilder_()->saveToApplications(name_, MENU_FOLDER);
}

int MainAppShortcut::saveToDesktop() const
{
  return filledBuilder_()->saveToDesktop(name_);
}

int MainAppShortcut::removeFromApplications() const
{
  return newShortcutBuilder_()->removeFromApplications(name_, MENU_FOLDER);
}

int MainAppShortcut::removeFromDesktop() const
{
  return newShortcutBuilder_()->removeFromDesktop(name_);
}

OtherAppShortcut::OtherAppShortcut(const QString& executable, const QString& name, const QString& subFolder,
  const QList<ShortcutBuilder::Category>& categories)
  : executable_(executable),
    name_(name),
    subFolder_(subFolder),
    categories_(categories)
{
}

OtherAppShortcut::OtherAppShortcut(const QString& executable, const QString& name, const QString& subFolder,
  ShortcutBuilder::Category category)
  : OtherAppShortcut(executable, name, subFolder, QList<ShortcutBuilder::Category>{category})
{
}

QString OtherAppShortcut::menuFolder_() const
{
  return subFolder_.isEmpty() ? MENU_FOLDER : MENU_FOLDER + QLatin1Char('/') + subFolder_;
}

int OtherAppShortcut::saveToApplications() const
{
  const std::shared_ptr<ShortcutBuilder> builder = newShortcutBuilder_();
  builder->setTarget(ShortcutBuilder::APPLICATION, EXEC_DIR + executable_, name_);
  builder->addCategories(categories_);
  return builder->saveToApplications(name_, menuFolder_());
}

int OtherAppShortcut::saveToDesktop() const
{
  return 0;
}

int OtherAppShortcut::removeFromApplications() const
{
  return newShortcutBuilder_()->removeFromApplications(name_, menuFolder_());
}

int OtherAppShortcut::removeFromDesktop() const
{
  return 0;
}

DocShortcut::DocShortcut(const QString& document, const QString& name, const QString& folder)
  : document_(document),
    name_(name),
    folder_(folder)
{
}

int DocShortcut::saveToApplications() const
{
  const std::shared_ptr<ShortcutBuilder> builder = newShortcutBuilder_();
  builder->setTarget(ShortcutBuilder::LINK, QStringLiteral("$(ORVANE_DIR)/doc/") + document_, name_);
  return builder->saveToApplications(name_, MENU_FOLDER + QLatin1Char('/') + folder_);
}

int DocShortcut::saveToDesktop() const
{
  return 0;
}

int DocShortcut::removeFromApplications() const
{
  return newShortcutBuilder_()->removeFromApplications(name_, MENU_FOLDER + QLatin1Char('/') + folder_);
}

int DocShortcut::removeFromDesktop() const
{
  return 0;
}

// The main program's shortcut names the executable that the installation holds.
const QList<MainAppShortcut> MAIN_APP_DEFINITIONS = {
  {QStringLiteral("orvane"), QStringLiteral("ORVANE"), QStringLiteral("Advanced Scenario Visualization"),
    QStringLiteral("Visualization and analysis software, Version 10"), QStringLiteral("$(ORVANE_DIR)/data/icons/orvane10.png"),
    false, {ShortcutBuilder::SCIENCE, ShortcutBuilder::GRAPHICS, ShortcutBuilder::OFFICE}},
};

const QList<OtherAppShortcut> OTHER_APP_DEFINITIONS = {
  {QStringLiteral("usersetup"), QStringLiteral("ORVANE User Install"), QString(), ShortcutBuilder::SETTINGS},
  {QStringLiteral("../../uninstall_ORVANE"), QStringLiteral("Uninstall ORVANE"), QString(), ShortcutBuilder::SETTINGS},
};

const QList<DocShortcut> DOC_DEFINITIONS = {
  {QStringLiteral("ORVANE/ORVANE_Data_Scripts.pdf"), QStringLiteral("ORVANE Data Scripts Reference"),
    QStringLiteral("Documentation/Other")},
  {QStringLiteral("ORVANE/ORVANE10_Manual.pdf"), QStringLiteral("ORVANE User Manual"), QStringLiteral("Documentation")},
  {QStringLiteral("ORVANE/ORVANE_Quick_Start_Guide.pdf"), QStringLiteral("ORVANE 10 Quick Start"),
    QStringLiteral("Documentation")},
};

}
