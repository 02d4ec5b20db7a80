#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "tools/usersetup/ShortcutBuilder.h"

namespace UserSetup
{

/// One shortcut that the installation puts into the menu or onto the desktop. Every operation
/// answers 0 on success or when nothing had to be done, 1 on failure.
class GenericShortcut
{
public:
  virtual ~GenericShortcut() = default;
  virtual int saveToApplications() const = 0;
  virtual int saveToDesktop() const = 0;
  virtual int removeFromApplications() const = 0;
  virtual int removeFromDesktop() const = 0;
};

/// A main program, in the menu folder "ORVANE" and on the desktop.
class MainAppShortcut : public GenericShortcut
{
public:
  MainAppShortcut(const QString& executable, const QString& name, const QString& genericName, const QString& tooltip,
    const QString& icon, bool useTerminal, const QList<ShortcutBuilder::Category>& categories);

  int saveToApplications() const override;
  int saveToDesktop() const override;
  int removeFromApplications() const override;
  int removeFromDesktop() const override;

private:
  /// A builder holding every property of the shortcut.
  std::shared_ptr<ShortcutBuilder> filledBuilder_() const;

  QString executable_;
  QString name_;
  QString genericName_;
  QString tooltip_;
  QString icon_;
  bool useTerminal_;
  QList<ShortcutBuilder::Category> categories_;
};

/// A companion program, in the menu folder "ORVANE" or a sub-folder of it; never on the desktop.
class OtherAppShortcut : public GenericShortcut
{
public:
  OtherAppShortcut(const QString& executable, const QString& name, const QString& subFolder,
    const QList<ShortcutBuilder::Category>& categories);
  OtherAppShortcut(const QString& executable, const QString& name, const QString& subFolder,
    ShortcutBuilder::Category category);

  int saveToApplications() const override;
  int saveToDesktop() const override;
  int removeFromApplications() const override;
  int removeFromDesktop() const override;

private:
  QString menuFolder_() const;

  QString executable_;
  QString name_;
  QString subFolder_;
  QList<ShortcutBuilder::Category> categories_;
};

/// A document below the documentation directory, in the menu folder "ORVANE/" + folder.
class DocShortcut : public GenericShortcut
{
public:
  DocShortcut(const QString& document, const QString& name, const QString& folder);

  int saveToApplications() const override;
  int saveToDesktop() const override;
  int removeFromApplications() const override;
  int removeFromDesktop() const override;

private:
  QString document_;
  QString name_;
  QString folder_;
};

/// The installation's shortcuts: its main programs, its companion programs and its documents.
extern const QList<MainAppShortcut> MAIN_APP_DEFINITIONS;
extern const QList<OtherAppShortcut> OTHER_APP_DEFINITIONS;
extern const QList<DocShortcut> DOC_DEFINITIONS;

}
