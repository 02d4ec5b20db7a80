#pragma once

#include "pluginserver/qthost/MultiUrlDropHandler.h"

namespace PIServer
{

/// A drop handler that opens the files it takes one by one.
class UrlDropHandler : public MultiUrlDropHandler
{
public:
  /// True for one file it takes; for several, whether it takes several at once.
  bool canAccept(const QList<QUrl>& urls) const override;
  /// Opens each file it takes; the opened ones leave the list.
  int accept(QList<QUrl>& urls, QStringList& recentFiles, Qt::KeyboardModifiers modifiers) override;

  /// Whether a drop of several of its files is taken.
  virtual bool allowMultipleFiles() const = 0;

protected:
  /// Whether an opened file goes to the recent files.
  virtual bool canAddToMru_() const = 0;
  /// Whether it takes the file.
  virtual bool canAccept_(const QUrl& url) const = 0;
  /// Opens the file; 0 when it was opened.
  virtual int accept_(const QUrl& url, Qt::KeyboardModifiers modifiers) = 0;
};

}
