/*
 * Turns printf-style calls and ready-made text into lines sent out by a signal. Each addText(),
 * addWarning() and addError() ends in append_(), which holds the pieces in one buffer shared by
 * all severities and plug-ins, so pieces of different callers can join in one line.
 */
#include "pluginserver/qthost/PluginConsole.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include "pluginserver/qthost/PluginServerQt.h"

namespace PIServer
{

PluginConsole::PluginConsole(QObject* parent) : QObject(parent)
{
}

void PluginConsole::addText(kelNotify::NotifySeverity severity, const std::string& text, const std::string& channel)
{
  append_(severity, QString::fromStdString(text), QString::fromStdString(channel));
}

void PluginConsole::addText(const char* format, ...)
{
  va_list arguments;
  va_start(arguments, format);
  appendFormatted_(kelNotify::NOTIFY_INFO, format, arguments);
  va_end(arguments);
}

void PluginConsole::addWarning(const char* format, ...)
{
  va_list arguments;
  va_start(arguments, format);
  appendFormatted_(kelNotify::NOTIFY_WARN, format, arguments);
  va_end(arguments);
}

void PluginConsole::addError(const char* format, ...)
{
  va_list arguments;
  va_start(arguments, format);
  appendFormatted_(kelNotify::NOTIFY_ERROR, format, arguments);
  va_end(arguments);
}

void PluginConsole::appendFormatted_(kelNotify::NotifySeverity severity, const char* format, va_list arguments)
{
  // The text is formatted whole, however long: a long load error or list of plug-ins is still shown.
  va_list measured;
  // Measuring uses up an argument list, so it works on a copy and leaves the original for the
  // second pass.
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);
  if (length <= 0)
    return;
  std::string text(static_cast<size_t>(length), '\0');
  // The extra one is for the terminating null, for which the string keeps room behind its text.
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  append_(severity, QString::fromStdString(text), QString());
}

void PluginConsole::append_(kelNotify::NotifySeverity severity, const QString& text, const QString& channel)
{
  pending_ += text;
  // Only the end is looked at: "a\nb" waits, and "a\nb\n" goes out as one text with a line feed
  // inside.
  if (!pending_.endsWith('\n'))
    return;
  QString category = channel;
  if (category.isEmpty() && pluginServer_)
    category = QString::fromStdString(pluginServer_->senderPluginName());
  if (category.isEmpty())
    category = tr("Plug-ins");
  const QString line = pending_.left(pending_.size() - 1);
  pending_.clear();
  emit textAdded(severity, category, line);
}

}
