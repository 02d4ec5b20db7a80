/*
 * Collects error and warning lines from two sources during the recorder's lifetime: a signal
 * connection to the plug-in console and a recorder of notifications. The two are kept apart and
 * joined only when a text is asked for.
 */
#include "pluginserver/qthost/LoadErrorRecorder.h"

#include "pluginapi/FileLoadTelling.h"
#include "pluginserver/qthost/PluginConsole.h"

namespace PIServer
{

LoadErrorRecorder::LoadErrorRecorder(UTILS::AbstractConsole* console)
{
  auto* pluginConsole = dynamic_cast<PluginConsole*>(console);
  // Without a plug-in console the connection stays empty, which the destructor's disconnect
  // accepts; notifications are still recorded.
  if (!pluginConsole)
    return;
  connection_ = QObject::connect(pluginConsole, &PluginConsole::textAdded,
    [this](kelNotify::NotifySeverity severity, const QString&, const QString& text) {
      // Error lines are kept without a limit, while console warnings stop at MAXIMUM_WARNINGS.
      if (severity == kelNotify::NOTIFY_FATAL || severity == kelNotify::NOTIFY_ERROR)
        lines_.append(text.trimmed());
      else if (severity == kelNotify::NOTIFY_WARN &&
               consoleWarnings_.size() < static_cast<int>(kelNotify::ErrorLineRecorder::MAXIMUM_WARNINGS))
        consoleWarnings_.append(text.trimmed());
    });
}

LoadErrorRecorder::~LoadErrorRecorder()
{
  // The connected lambda holds this recorder's address and has no context object that would end
  // the connection, so a later console line would otherwise reach a destroyed recorder.
  QObject::disconnect(connection_);
}

namespace
{

/// The console's lines and then the notifications', as a box quotes them.
QString quoted(const QStringList& console, const std::vector<std::string>& notifications)
{
  std::vector<std::string> lines;
  for (const QString& line : console)
    lines.push_back(line.toStdString());
  // The order matters because the quote is cut after five lines: 4 console lines and 3
  // notifications show just one notification.
  lines.insert(lines.end(), notifications.begin(), notifications.end());
  return QString::fromStdString(ZADezuri::FileLoadTelling::reasons(lines));
}

}

QString LoadErrorRecorder::reasons() const
{
  return quoted(lines_, notifications_.lines());
}

bool LoadErrorRecorder::warned() const
{
  return !consoleWarnings_.isEmpty() || !notifications_.warnings().empty();
}

QString LoadErrorRecorder::warnings() const
{
  return quoted(consoleWarnings_, notifications_.warnings());
}

}
