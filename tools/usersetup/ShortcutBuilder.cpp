#include "tools/usersetup/ShortcutBuilder.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include "core/text/FileUtils.h"
#include "kelNotify/Notify.h"

namespace UserSetup
{

const char* const DEFAULT_APP_ICON = "$(ORVANE_DIR)/data/icons/orvaneSquare.png";

namespace
{

QString expanded(const QString& text)
{
  return QString::fromStdString(kelCore::expandEnv(text.toStdString()));
}

/// A string value of a desktop entry: a backslash would begin an escape, so it is doubled, and a
/// line break or tab, which would end the value or the line, is written as its escape.
QString entryValue(const QString& text)
{
  QString value = text;
  return value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
    .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
    .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
    .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
}

}

QString execArgument(const QString& path)
{
  // A "%" would begin a field code of the command line, so it is doubled wherever it stands.
  QString literal = path;
  literal.replace(QLatin1Char('%'), QStringLiteral("%%"));
  // Letters, digits and these marks are never reserved; any other character (blanks, line breaks,
  // quotes, "$", operators, wildcards, "~", "#") needs the argument quoted.
  static const QString PLAIN_MARKS = QStringLiteral("/._-+,:=@%");
  const bool plain =
    std::all_of(path.begin(), path.end(), [](QChar c) { return c.isLetterOrNumber() || PLAIN_MARKS.contains(c); });
  if (plain)
    return literal;
  // Inside the quotes of an Exec argument, quotes, backquotes, dollars and backslashes take a
  // backslash; the value's own escaping then doubles every backslash.
  QString quoted;
  for (const QChar c : literal)
  {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    quoted += c;
  }
  return entryValue(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

void ShortcutBuilderAdapter::clear()
{
  linkType_ = APPLICATION;
  target_.clear();
  workingPath_.clear();
  name_.clear();
  genericName_.clear();
  tooltip_.clear();
  icon_.clear();
  useTerminal_ = false;
  categories_.clear();
}

void ShortcutBuilderAdapter::setTarget(LinkType type, const QString& target, const QString& name)
{
  linkType_ = type;
  target_ = expanded(target);
  name_ = name;
}

void ShortcutBuilderAdapter::setGenericName(const QString& genericName)
{
  genericName_ = genericName;
}

void ShortcutBuilderAdapter::setTooltip(const QString& tooltip)
{
  tooltip_ = tooltip;
}

void ShortcutBuilderAdapter::setWorkingPath(const QString& path)
{
  workingPath_ = expanded(path);
}

void ShortcutBuilderAdapter::setIcon(const QString& path)
{
  icon_ = expanded(path);
}

void ShortcutBuilderAdapter::setUseTerminal(bool useTerminal)
{
  useTerminal_ = useTerminal;
}

void ShortcutBuilderAdapter::addCategory(Category category)
{
  categories_.append(category);
}

void ShortcutBuilderAdapter::addCategories(const QList<Category>& categories)
{
  for (const Category category : categories)
    addCategory(category);
}

void ShortcutBuilderAdapter::clearCategories()
{
  categories_.clear();
}

QString LinuxShortcutBuilder::categoryString_(Category category)
{
  static const char* const TEXTS[] = {"AudioVideo", "Audio", "Video", "Development", "Education", "Game", "Graphics",
    "Network", "Office", "Science", "Settings", "System", "Utility"};
  if (category < AUDIO_VIDEO || category > UTILITY)
    return QString();
  return QString::fromLatin1(TEXTS[category]);
}

int LinuxShortcutBuilder::save_(const QString& path, QString& reason) const
{
  if (!QFile::exists(target_))
  {
    reason = QStringLiteral("the target \"%1\" does not exist").arg(target_);
    return 1;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
  {
    reason = QStringLiteral("cannot open \"%1\" for writing: %2").arg(path, file.errorString());
    return 1;
  }
  QTextStream out(&file);
  out << "[Desktop Entry]\n"
      << "Encoding=UTF-8\n"
      << "Version=1.0\n"
      << "Name=" << name_ << "\n";
  if (!genericName_.isEmpty())
    out << "GenericName=" << genericName_ << "\n";
  if (!tooltip_.isEmpty())
    out << "Comment=" << tooltip_ << "\n";
  if (!icon_.isEmpty())
    out << "Icon=" << entryValue(icon_) << "\n";
  switch (linkType_)
  {
  case APPLICATION:
  {
    out << "Type=Application\n"
        << "Exec=" << execArgument(target_) << "\n"
        << "DBusActivatable=false\n";
    if (!workingPath_.isEmpty())
      out << "Path=" << entryValue(workingPath_) << "\n";
    out << "Terminal=" << (useTerminal_ ? "true" : "false") << "\n";
    if (icon_.isEmpty())
      out << "Icon=" << entryValue(expanded(QString::fromLatin1(DEFAULT_APP_ICON))) << "\n";
    QStringList categories;
    for (const Category category : categories_)
      categories.append(categoryString_(category));
    if (!categories.isEmpty())
      out << "Categories=" << categories.join(QLatin1Char(';')) << "\n";
    break;
  }
  case LINK:
    out << "Type=Link\n"
        << "URL=" << entryValue(target_) << "\n";
    break;
  case DIRECTORY:
    out << "Type=Directory\n"
        << "URL=" << entryValue(target_) << "\n";
    break;
  }
  out.flush();
  file.close();
  if (file.error() != QFileDevice::NoError)
  {
    reason = QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    return 1;
  }
  if (!file.setPermissions(file.permissions() | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther))
  {
    reason = QStringLiteral("cannot make \"%1\" executable: %2").arg(path, file.errorString());
    return 1;
  }
  return 0;
}

int LinuxShortcutBuilder::saveAndReport_(const QString& path, const char* kind) const
{
  QString reason;
  const int result = save_(path, reason);
  if (result != 0)
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to create " << kind << " shortcut for " << name_.toStdString()
                                               << ": " << reason.toStdString() << "\n";
  else
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "Created " << kind << " shortcut for " << name_.toStdString() << "\n";
  return result;
}

int LinuxShortcutBuilder::saveToDesktop(const QString& name) const
{
  if (!QFile::exists(target_) || !LocationProvider::isDesktopLocationValid(false))
    return 0;
  return saveAndReport_(LocationProvider::desktopLocation(false) + QStringLiteral("/%1.desktop").arg(name), "desktop");
}

int LinuxShortcutBuilder::saveToApplications(const QString& name, const QString& /*folder*/) const
{
  if (!QFile::exists(target_))
    return 0;
  const QString location = LocationProvider::applicationsLocation(false);
  if (location.isEmpty())
    return 0;
  if (!QDir().mkpath(location))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to make Menu path [" << location.toStdString() << "]\n";
    return 1;
  }
  return saveAndReport_(location + QStringLiteral("/%1.desktop").arg(name), "menu");
}

int LinuxShortcutBuilder::removeFromDesktop(const QString& name) const
{
  const QString location = LocationProvider::desktopLocation(false);
  if (!location.isEmpty())
    QFile::remove(QStringLiteral("%1/%2.desktop").arg(location, name));
  return 0;
}

int LinuxShortcutBuilder::removeFromApplications(const QString& name, const QString& /*folder*/) const
{
  const QString location = LocationProvider::applicationsLocation(false);
  if (!location.isEmpty())
    QFile::remove(QStringLiteral("%1/%2.desktop").arg(location, name));
  return 0;
}

QString LocationProvider::applicationsLocation(bool /*allUsers*/)
{
  return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

QString LocationProvider::desktopLocation(bool /*allUsers*/)
{
  return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

bool LocationProvider::isApplicationsLocationValid(bool allUsers)
{
  return !applicationsLocation(allUsers).isEmpty();
}

bool LocationProvider::isDesktopLocationValid(bool allUsers)
{
  return !desktopLocation(allUsers).isEmpty();
}

}
