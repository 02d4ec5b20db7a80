#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

namespace PIServer
{

/// One handler of the files dropped on the main window or handed over by an extension.
class MultiUrlDropHandler
{
public:
  virtual ~MultiUrlDropHandler() = default;
  /// Whether the handler takes some of the files.
  virtual bool canAccept(const QList<QUrl>& urls) const = 0;
  /// Opens the files it takes and removes them from the list, naming them in the recent files; 0 when one was opened.
  virtual int accept(QList<QUrl>& urls, QStringList& recentFiles, Qt::KeyboardModifiers modifiers) = 0;
};

}
