#pragma once

#include <QList>
#include <QString>

namespace UserSetup
{

/// The icon of application shortcuts that name none.
extern const char* const DEFAULT_APP_ICON;

/// Collects the properties of one shortcut and writes or removes it for the current user.
class ShortcutBuilder
{
public:
  /// What a shortcut opens.
  enum LinkType : int
  {
    APPLICATION = 0, ///< a program to run
    LINK = 1,        ///< a document or address to open
    DIRECTORY = 2
  };

  /// The main menu categories.
  enum Category : int
  {
    AUDIO_VIDEO = 0,
    AUDIO = 1,
    VIDEO = 2,
    DEVELOPMENT = 3,
    EDUCATION = 4,
    GAME = 5,
    GRAPHICS = 6,
    NETWORK = 7,
    OFFICE = 8,
    SCIENCE = 9,
    SETTINGS = 10,
    SYSTEM = 11,
    UTILITY = 12
  };

  virtual ~ShortcutBuilder() = default;

  /// Resets every property to its initial value.
  virtual void clear() = 0;
  /// The link type, the target (environment references "$(NAME)" expanded) and the name.
  virtual void setTarget(LinkType type, const QString& target, const QString& name) = 0;
  virtual void setGenericName(const QString& genericName) = 0;
  virtual void setTooltip(const QString& tooltip) = 0;
  /// The working directory, environment references expanded.
  virtual void setWorkingPath(const QString& path) = 0;
  /// The icon file, environment references expanded.
  virtual void setIcon(const QString& path) = 0;
  virtual void setUseTerminal(bool useTerminal) = 0;
  virtual void addCategory(Category category) = 0;
  virtual void addCategories(const QList<Category>& categories) = 0;
  virtual void clearCategories() = 0;

  /// Writes the shortcut to the desktop; 0 on success or when there is nothing to write, 1 on failure.
  virtual int saveToDesktop(const QString& name) const = 0;
  /// Writes the shortcut to the applications menu; 0 on success or when there is nothing to write, 1 on failure.
  virtual int saveToApplications(const QString& name, const QString& folder) const = 0;
  /// Removes a desktop shortcut; 0.
  virtual int removeFromDesktop(const QString& name) const = 0;
  /// Removes a menu shortcut; 0.
  virtual int removeFromApplications(const QString& name, const QString& folder) const = 0;
};

/// The properties of a shortcut as the setters collect them.
class ShortcutBuilderAdapter : public ShortcutBuilder
{
public:
  void clear() override;
  void setTarget(LinkType type, const QString& target, const QString& name) override;
  void setGenericName(const QString& genericName) override;
  void setTooltip(const QString& tooltip) override;
  void setWorkingPath(const QString& path) override;
  void setIcon(const QString& path) override;
  void setUseTerminal(bool useTerminal) override;
  void addCategory(Category category) override;
  void addCategories(const QList<Category>& categories) override;
  void clearCategories() override;

protected:
  LinkType linkType_ = APPLICATION;
  QString target_;
  QString workingPath_;
  QString name_;
  QString genericName_;
  QString tooltip_;
  QString icon_;
  bool useTerminal_ = false;
  QList<Category> categories_;
};

/// Shortcuts as desktop-entry files in the current user's desktop and applications folders.
class LinuxShortcutBuilder : public ShortcutBuilderAdapter
{
public:
  int saveToDesktop(const QString& name) const override;
  /// The folder is not used: menus are built from the categories.
  int saveToApplications(const QString& name, const QString& folder) const override;
  int removeFromDesktop(const QString& name) const override;
  int removeFromApplications(const QString& name, const QString& folder) const override;

  /// The main-category text of the category; empty for an unknown one.
  static QString categoryString_(Category category);

private:
  /// Writes the desktop-entry file at the path; 1 when the target is missing or the file cannot be written,
  /// with the reason (which step failed and why) in `reason`.
  int save_(const QString& path, QString& reason) const;
  /// Writes the entry at the path and reports the outcome for the kind of shortcut ("desktop", "menu").
  int saveAndReport_(const QString& path, const char* kind) const;
};

/// The current user's desktop and applications folders; the all-users flag is ignored here.
class LocationProvider
{
public:
  static QString applicationsLocation(bool allUsers);
  static QString desktopLocation(bool allUsers);
  static bool isApplicationsLocationValid(bool allUsers);
  static bool isDesktopLocationValid(bool allUsers);
};

/// The path as the command of a desktop entry's Exec key, each "%" doubled: otherwise unchanged
/// when plain, else one quoted argument.
QString execArgument(const QString& path);

}
