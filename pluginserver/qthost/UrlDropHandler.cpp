/*
 * A drop runs in two passes over the same URL test: canAccept() counts the takeable files,
 * accept() opens them. The extension adapter supplies that test by file suffix.
 */
#include "pluginserver/qthost/UrlDropHandler.h"

#include <QFileInfo>
#include "pluginserver/qthost/UrlExtensionDropAdapter.h"

namespace PIServer
{

bool UrlDropHandler::canAccept(const QList<QUrl>& urls) const
{
  int taken = 0;
  for (const QUrl& url : urls)
    taken += canAccept_(url) ? 1 : 0;
  // URLs it does not take do not hinder the drop: one takeable file among three passes, two need
  // allowMultipleFiles().
  return taken == 1 || (taken > 1 && allowMultipleFiles());
}

int UrlDropHandler::accept(QList<QUrl>& urls, QStringList& recentFiles, Qt::KeyboardModifiers modifiers)
{
  QList<QUrl> left;
  bool opened = false;
  for (const QUrl& url : urls)
  {
    if (canAccept_(url) && accept_(url, modifiers) == 0)
    {
      opened = true;
      if (canAddToMru_())
        recentFiles.append(url.toLocalFile());
    }
    else
      left.append(url);
  }
  // A file that failed to open stays listed too.
  urls = left;
  return opened ? 0 : 1;
}

bool UrlExtensionDropAdapter::canAccept_(const QUrl& url) const
{
  return extensions_.count(QFileInfo(url.toLocalFile()).suffix().toLower()) > 0;
}

void UrlExtensionDropAdapter::addExtension_(const QString& extension)
{
  if (!extension.isEmpty() && !extension.startsWith('.'))
    extensions_.insert(extension.toLower());
}

}
