#pragma once

#include <set>
#include <QString>
#include "pluginserver/qthost/UrlDropHandler.h"

namespace PIServer
{

/// A drop handler that takes the files of its extensions (compared in lower case).
class UrlExtensionDropAdapter : public UrlDropHandler
{
protected:
  bool canAccept_(const QUrl& url) const override;
  /// Adds the extension (without the dot); an empty one or one that starts with a dot is ignored.
  void addExtension_(const QString& extension);

private:
  std::set<QString> extensions_;
};

}
