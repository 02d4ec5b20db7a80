#include "pluginserver/qthost/LoadErrorRecorder.h"

#include <QCoreApplication>
#include "pluginserver/qthost/PluginConsole.h"

namespace PIServer
{

LoadErrorRecorder::LoadErrorRecorder(UTILS::AbstractConsole* console)
{
  auto* pluginConsole = dynamic_cast<PluginConsole*>(console);
  if (!pluginConsole)
    return;
  connection_ = QObject::connect(pluginConsole, &PluginConsole::textAdded,
    [this](kelNotify::NotifySeverity severity, const QString&, const QString& text) {
      if (severity == kelNotify::NOTIFY_FATAL || severity == kelNotify::NOTIFY_ERROR)
        lines_.append(text.trimmed());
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
  QStringList lines = lines_;
  for (const std::string& line : notifications_.lines())
    lines.append(QString::fromStdString(line).trimmed());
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

}
