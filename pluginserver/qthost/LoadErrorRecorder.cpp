#include "pluginserver/qthost/LoadErrorRecorder.h"

#include "pluginapi/FileLoadTelling.h"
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
  std::vector<std::string> lines;
  for (const QString& line : lines_)
    lines.push_back(line.toStdString());
  lines.insert(lines.end(), notifications_.lines().begin(), notifications_.lines().end());
  return QString::fromStdString(ZADezuri::FileLoadTelling::reasons(lines));
}

bool LoadErrorRecorder::warned() const
{
  return consoleWarned_ || !notifications_.warnings().empty();
}

}
