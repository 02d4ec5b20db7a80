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
  if (lines_.size() <= MAXIMUM_LINES)
    return lines_.join(QLatin1Char('\n'));
  return (lines_.mid(0, MAXIMUM_LINES) << QStringLiteral("...")).join(QLatin1Char('\n'));
}

}
