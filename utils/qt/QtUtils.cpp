#include "utils/qt/QtUtils.h"

#include <algorithm>
#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QProgressDialog>
#include <QUrl>
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundIntegerSetting.h"
#include "qttoolkit/console/ConsoleLogger.h"
#include "qttoolkit/console/RemovableFiles.h"
#include "utils/qt/SettingsKeys.h"

namespace UTILS
{

namespace
{

/// The handler installed before the filter; written once, before any other thread exists.
QtMessageHandler defaultMessageHandler = nullptr;

/// Warnings that say nothing useful to the user.
const char* const IGNORED_WARNINGS[] = {
  "Attempt to set a screen on a child window",
  "No such plugin for spec ",
  "SetProcessDpiAwareness failed: \"COM error 0xffffffff80070005  (Unknown error 0x0ffffffff80070005)\"",
  "QWindowsWindow::setGeometryDp: Unable to set geometry",
  "QWindowsWindow::setGeometry: Unable to set geometry",
  "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to"};

void ignoreSetTopLevelScreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
  if (!defaultMessageHandler)
    return;
  if (type == QtWarningMsg)
  {
    for (const char* ignored : IGNORED_WARNINGS)
    {
      if (message.contains(QLatin1String(ignored), Qt::CaseSensitive))
        return;
    }
  }
  defaultMessageHandler(type, context, message);
}

/// One limit of the log clean-up: a switch and its integer value.
struct CleanUpLimit
{
  const QString& enableKey;
  bool enabledByDefault;
  const QString& valueKey;
  int defaultValue;
  int minimum;
  int maximum;
  const char* enableToolTip;
  const char* valueToolTip;
};

const CleanUpLimit AGE_LIMIT = {CONSOLE_ENABLE_MAXLOGDAYS, true, CONSOLE_MAXLOGDAYS, 14, 1, 3650,
  "Maximum age for console file logs, in days.  Older logs are deleted.",
  "Maximum age for console file logs, in days.  Older logs are deleted.."};
const CleanUpLimit SIZE_LIMIT = {CONSOLE_ENABLE_MAXLOGSIZE, true, CONSOLE_MAXLOGSIZE, 100, 1, 100000,
  "The oldest log files are deleted until the total disk space is less than the specified amount.",
  "The oldest log files are deleted until the total disk space is less than the specified amount."};
const CleanUpLimit COUNT_LIMIT = {CONSOLE_ENABLE_MAXNUM, false, CONSOLE_MAXNUM, 10, 1, 3650,
  "The oldest log files are deleted until the number of log files equals the specified amount.",
  "The oldest log files are deleted until the number of log files equals the specified amount."};

/// A limit's settings as read at one moment: its switch and its value kept within the declared range,
/// since a value edited by hand in the settings file must not overflow the limit computed from it.
struct CleanUpSetting
{
  bool enabled;
  int value;
};

CleanUpSetting readLimit(const CleanUpLimit& limit, kelQt::ConsoleLogger& logger, kelQt::Settings& settings)
{
  typedef kelQt::Settings::MetaData MetaData;
  const kelQt::BoundBooleanSetting enabled(&logger, settings, limit.enableKey,
    MetaData::makeBoolean(limit.enabledByDefault, QObject::tr(limit.enableToolTip), kelQt::Settings::PRIVATE));
  const kelQt::BoundIntegerSetting value(&logger, settings, limit.valueKey,
    MetaData::makeInteger(limit.defaultValue, QObject::tr(limit.valueToolTip), kelQt::Settings::PRIVATE,
      limit.minimum, limit.maximum));
  return {enabled.value(), std::clamp(value.value(), limit.minimum, limit.maximum)};
}

const qint32 SECONDS_PER_DAY = 86400;
const qint64 BYTES_PER_MEGABYTE = 1048576;

}

void QtUtils::installTopLevelScreenMessageFilter()
{
  const QtMessageHandler previous = qInstallMessageHandler(ignoreSetTopLevelScreen);
  // A second installation must not make the filter its own next handler.
  if (previous != ignoreSetTopLevelScreen)
    defaultMessageHandler = previous;
}

QColor QtUtils::convertFromRGBA(unsigned int rgba)
{
  QColor color;
  color.setRed(rgba >> 24);
  color.setGreen((rgba >> 16) & 0xFF);
  color.setBlue((rgba >> 8) & 0xFF);
  color.setAlpha(rgba & 0xFF);
  return color;
}

unsigned int QtUtils::convertToRGBA(const QColor& color)
{
  return (static_cast<unsigned int>(color.red()) << 24) + (static_cast<unsigned int>(color.green()) << 16) +
    (static_cast<unsigned int>(color.blue()) << 8) + static_cast<unsigned int>(color.alpha());
}

QString QtUtils::formatHtmlTable(const QString& text)
{
  QString table = text.trimmed();
  table.insert(0, QLatin1String("<html><table width=\"100%\"><tr><td><b>"));
  table.replace(QLatin1String("\n"), QLatin1String("</td></tr>\n<tr><td><b>"), Qt::CaseSensitive);
  table.replace(QLatin1String(" = "), QLatin1String("</b></td><td>"), Qt::CaseSensitive);
  table.append(QLatin1String("</td></tr>\n</table></html>"));
  return table;
}

bool QtUtils::dragAndDropCanAccept(const QDropEvent* event, const QStringList& suffixes, Qt::CaseSensitivity sensitivity)
{
  const QMimeData* mimeData = event->mimeData();
  if (mimeData->hasUrls() && event->dropAction() != Qt::CopyAction)
    return false;
  for (const QUrl& url : mimeData->urls())
  {
    const QFileInfo file(url.toLocalFile());
    if (!file.isFile() || !suffixes.contains(file.suffix(), sensitivity))
      return false;
  }
  return true;
}

void QtUtils::cancelDialog(QDialog& dialog)
{
  // A progress dialog's rejection would only hide it, and the task it shows would go on to its end. Its Cancel
  // button announces the cancel, which the dialog answers by cancelling itself: a task that listens to the
  // announcement rather than asking the dialog is told so too, once. A dialog that its task showed again after
  // the cancel is cancelled again without a second announcement.
  if (auto* progress = qobject_cast<QProgressDialog*>(&dialog))
  {
    if (!progress->wasCanceled())
      emit progress->canceled();
    progress->cancel();
  }
  else
    dialog.reject();
}

void QtUtils::endPopupsAndDrag()
{
  // A pop-up that closes leaves the stack of pop-ups, and the one under it comes in front.
  QWidget* popup = QApplication::activePopupWidget();
  while (popup)
  {
    popup->close();
    QWidget* next = QApplication::activePopupWidget();
    popup = next == popup ? nullptr : next;
  }
  QDrag::cancel();
}

void QtUtils::cancelModalDialogs(const QWidget* below)
{
  // A dialog that hides leaves the stack of modal windows, and the one under it comes in front.
  QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  while (dialog && dialog != below)
  {
    cancelDialog(*dialog);
    QDialog* next = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    dialog = next == dialog ? nullptr : next;
  }
}

void QtUtils::cleanLoggerWithSettings(kelQt::ConsoleLogger& logger, kelQt::Settings& settings)
{
  const CleanUpSetting age = readLimit(AGE_LIMIT, logger, settings);
  const CleanUpSetting size = readLimit(SIZE_LIMIT, logger, settings);
  const CleanUpSetting count = readLimit(COUNT_LIMIT, logger, settings);
  const kelQt::RemovableFiles policy(age.enabled, age.value * SECONDS_PER_DAY, size.enabled,
    size.value * BYTES_PER_MEGABYTE, count.enabled, count.value);
  logger.clean(policy);
}

}
