#include "pluginserver/qthost/LoadErrorRecorder.h"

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

}
