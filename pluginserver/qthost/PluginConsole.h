#pragma once

#include <QObject>
#include <QString>
#include "kelNotify/NotifySeverity.h"
#include "utils/system/AbstractConsole.h"

Q_DECLARE_INTERFACE(UTILS::AbstractConsole, "UTILS::AbstractConsole")

namespace PIServer
{

class PluginServerQt;

/**
 * The console that the plug-in server and the plug-in API implementations
 * write to. Pieces are collected until a line is complete; each complete line
 * goes out with the severity and the channel of the piece that completed it,
 * the channel being, unless given, the name of the plug-in whose call runs.
 * GUI thread only.
 */
class PluginConsole : public QObject, public UTILS::AbstractConsole
{
  Q_OBJECT
  Q_INTERFACES(UTILS::AbstractConsole)

public:
  explicit PluginConsole(QObject* parent = nullptr);

  /// The server whose calling plug-in names the lines; may be null.
  void setPluginServer(PluginServerQt* server) { pluginServer_ = server; }

  void addText(kelNotify::NotifySeverity severity, const std::string& text, const std::string& channel) override;
  void addText(const char* format, ...) override;
  void addWarning(const char* format, ...) override;
  void addError(const char* format, ...) override;

signals:
  /// One complete line, without its final line feed.
  void textAdded(kelNotify::NotifySeverity severity, const QString& category, const QString& text);

private:
  /// Adds the formatted piece at the severity; nothing when it is empty or cannot be formatted.
  void appendFormatted_(kelNotify::NotifySeverity severity, const char* format, va_list arguments);
  /// Adds the piece and hands the line on when it ends with a line feed.
  void append_(kelNotify::NotifySeverity severity, const QString& text, const QString& channel);

  PluginServerQt* pluginServer_ = nullptr;
  QString pending_;
};

}
