#include "pluginserver/qthost/LoadErrorRecorder.h"

#include <QCoreApplication>
#include "pluginserver/dispatch/TimeBoundsHelper.h"
#include "pluginserver/qthost/PluginConsole.h"

namespace PIServer
{

namespace
{

/// The sentences with which readers and writers end their lines to send the user to the console. A box that
/// quotes the lines says where to read more once, in its own words, so the quoted lines lose these.
const QLatin1String CONSOLE_ADVICE[] = {
  QLatin1String("Check console for messages."),
  QLatin1String("Check the console for more information."),
  QLatin1String("Check console for error messages."),
};

/// The line without the advice to read the console that ends it, trimmed.
QString withoutConsoleAdvice(QString line)
{
  line = line.trimmed();
  for (const QLatin1String& advice : CONSOLE_ADVICE)
    if (line.endsWith(advice))
    {
      line.chop(advice.size());
      break;
    }
  return line.trimmed();
}

}

LoadErrorRecorder::LoadErrorRecorder(UTILS::AbstractConsole* console)
{
  auto* pluginConsole = dynamic_cast<PluginConsole*>(console);
  if (!pluginConsole)
    return;
  connection_ = QObject::connect(pluginConsole, &PluginConsole::textAdded,
    [this](kelNotify::NotifySeverity severity, const QString&, const QString& text) {
      if (severity == kelNotify::NOTIFY_FATAL || severity == kelNotify::NOTIFY_ERROR)
      {
        const QString line = text.trimmed();
        if (line != QLatin1String(CLOCK_BOUNDS_NOT_FOUND))
          lines_.append(line);
      }
      else if (severity == kelNotify::NOTIFY_WARN)
        consoleWarned_ = true;
    });
}

LoadErrorRecorder::~LoadErrorRecorder()
{
  QObject::disconnect(connection_);
}

QString LoadErrorRecorder::reasons() const
{
  QStringList lines;
  for (const QString& line : lines_)
    lines.append(withoutConsoleAdvice(line));
  for (const std::string& line : notifications_.lines())
    lines.append(withoutConsoleAdvice(QString::fromStdString(line)));
  lines.removeAll(QString());
  if (lines.size() <= MAXIMUM_LINES)
    return lines.join(QLatin1Char('\n'));
  return (lines.mid(0, MAXIMUM_LINES) << QStringLiteral("...")).join(QLatin1Char('\n'));
}

bool LoadErrorRecorder::warned() const
{
  return consoleWarned_ || !notifications_.warnings().empty();
}

QString LoadErrorRecorder::openedWithWarnings(const QString& files, bool append)
{
  const char* const context = "PIServer::LoadErrorRecorder";
  return QCoreApplication::translate(context, "%1 files with warnings: %2\nThe warnings are in the console: View > Console.")
    .arg(append ? QCoreApplication::translate(context, "Appended") : QCoreApplication::translate(context, "Opened"), files);
}

QString LoadErrorRecorder::cancelled(const QString& files)
{
  return QCoreApplication::translate("PIServer::LoadErrorRecorder",
    "Loading of %1 was cancelled. What was read before the cancel stays loaded.").arg(files);
}

}
